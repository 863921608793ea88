#include <gtest/gtest.h>

#include "model/Workspace.h"

// Every test runs inside a workspace without a display: the model's parts need its trees and
// the toolkit application behind them.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    HeadlessWorkspace headless;
    return RUN_ALL_TESTS();
}
