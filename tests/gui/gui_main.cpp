// Entry of the window tests: one toolkit application on the test run's X server.

#include <gtest/gtest.h>

#include <fx.h>

#include "app/Icon.h"

// One toolkit application for all window tests, connected to the X server of the test run.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    FX::FXApp app("Nodrin", "Orvane");
    app.init(argc, argv);
    app.create();
    Icon icons;
    return RUN_ALL_TESTS();
}
