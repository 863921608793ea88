#ifndef NODRIN_GUI_FIXTURE_H
#define NODRIN_GUI_FIXTURE_H

// The fixture of the window tests: a working directory with the catalogue and a main window of its own.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include <fx.h>

#include "app/MainWindow.h"

// A press and release of the left or right button at (x, y) of the widget, without motion.
inline void clickAt(FX::FXWindow* widget, FX::FXint x, FX::FXint y, bool right = false) {
    FX::FXEvent event{};
    event.win_x = event.last_x = event.click_x = x;
    event.win_y = event.last_y = event.click_y = y;
    widget->translateCoordinatesTo(event.root_x, event.root_y, widget->getRoot(), x, y);
    event.click_count = 1;
    event.click_button = event.code = right ? FX::RIGHTBUTTON : FX::LEFTBUTTON;
    event.type = right ? FX::SEL_RIGHTBUTTONPRESS : FX::SEL_LEFTBUTTONPRESS;
    widget->handle(widget, FXSEL(event.type, 0), &event);
    event.type = right ? FX::SEL_RIGHTBUTTONRELEASE : FX::SEL_LEFTBUTTONRELEASE;
    widget->handle(widget, FXSEL(event.type, 0), &event);
}

// Each window test gets a fresh working directory with the shipped catalogue and builds its own
// main window there, so the settings file the window reads and writes is the test's own.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nodrin_gui_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        home = std::filesystem::current_path();
        std::filesystem::path catalogue = std::filesystem::path(NODRIN_SOURCE_DIR) / "data" / "nodrin.cfg";
        if (std::filesystem::exists(catalogue)) std::filesystem::copy_file(catalogue, dir / "nodrin.cfg");
        std::filesystem::current_path(dir);
    }

    void TearDown() override {
        closeWindow();
        std::filesystem::current_path(home);
        std::filesystem::remove_all(dir);
    }

    static FX::FXApp* app() { return FX::FXApp::instance(); }

    void openWindow(bool show = false) {
        win = new MainWindow(app());
        win->create();
        if (show) win->show();
        settle();
    }

    // The window's destructor writes the settings file.
    void closeWindow() {
        delete win;
        win = nullptr;
    }

    // Lets the toolkit lay out, map and paint whatever is pending.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            app()->flush(true);
            app()->runWhileEvents();
            app()->repaint();
        }
    }

    std::filesystem::path dir;
    std::filesystem::path home;
    MainWindow* win = nullptr;
};

#endif
