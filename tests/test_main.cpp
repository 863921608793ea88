// Entry of the tests without a display: one headless workspace for all of them.

#include <gtest/gtest.h>

#include "files/Config.h"
#include "model/Workspace.h"

// Every test runs inside a workspace without a display: the model's parts need its trees and
// the toolkit application behind them.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    int status;
    {
        HeadlessWorkspace headless;
        status = RUN_ALL_TESTS();
    }
    // Fixtures load the shipped catalogue and leave it for the next test; free it at the end so
    // that a leak check reports only real leaks.
    Config::clear();
    return status;
}
