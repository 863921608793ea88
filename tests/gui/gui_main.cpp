// Entry of the window tests: one toolkit application on the test run's X server.

#include <gtest/gtest.h>

#include <fx.h>

#include "app/Icon.h"
#include "files/Config.h"

// One toolkit application for all window tests, connected to the X server of the test run.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    FX::FXApp app("Nodrin", "Orvane");
    app.init(argc, argv);
    app.create();
    Icon icons;
    const int result = RUN_ALL_TESTS();
    // The window tests load the catalogue; freeing it keeps the leak check of sanitizer builds clean.
    Config::clear();
    return result;
}
