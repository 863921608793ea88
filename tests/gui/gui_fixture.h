#ifndef NODRIN_GUI_FIXTURE_H
#define NODRIN_GUI_FIXTURE_H

// The fixture every window test builds on: a working directory with the catalogue, a main window of
// its own, and the helpers that find widgets and click them as the X server would.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fx.h>

#include "app/MainWindow.h"
#include "files/Config.h"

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

// Widgets of a class below a window, depth first.
template <class W>
void collectWidgets(FX::FXWindow* root, std::vector<W*>& found) {
    for (FX::FXWindow* child = root->getFirst(); child; child = child->getNext()) {
        if (auto* hit = dynamic_cast<W*>(child)) found.push_back(hit);
        collectWidgets<W>(child, found);
    }
}

template <class W>
W* findWidget(FX::FXWindow* root) {
    std::vector<W*> found;
    collectWidgets<W>(root, found);
    return found.empty() ? nullptr : found.front();
}

// The menu title of that text below the window, or none.
inline FX::FXMenuTitle* menuTitle(FX::FXWindow* root, const std::string& text) {
    std::vector<FX::FXMenuTitle*> titles;
    collectWidgets<FX::FXMenuTitle>(root, titles);
    for (FX::FXMenuTitle* title : titles)
        if (text == title->getText().text()) return title;
    return nullptr;
}

// The middle of an item's row in a tree list; -1 when the row is not visible.
inline FX::FXint rowOf(FX::FXTreeList* list, FX::FXTreeItem* item) {
    for (FX::FXint y = 0; y < list->getHeight(); ++y)
        if (list->getItemAt(0, y) == item) return y + list->getItemHeight(item) / 2;
    return -1;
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

    // The window as the user starts it: the catalogue of the working directory read, shown.
    void openWithCatalogue() {
        Config::clear();
        ASSERT_TRUE(Config::loadFile("nodrin.cfg")) << Config::lastError();
        openWindow(true);
    }

    // A click into the middle of the item's row, scrolled into view first.
    void clickItem(FX::FXTreeList* list, FX::FXTreeItem* item, bool right = false) {
        list->makeItemVisible(item);
        settle();
        const FX::FXint y = rowOf(list, item);
        ASSERT_GE(y, 0) << "row of " << item->getText().text() << " not visible";
        clickAt(list, list->getWidth() / 2, y, right);
        settle();
    }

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
