#ifndef NODRIN_BENCH_DISPLAY_APP_H
#define NODRIN_BENCH_DISPLAY_APP_H

// The benchmarks' toolkit application on the X display, for those that paint.

#include <cstdlib>

#include <fx.h>

// The application of the process connected to the display, once; none without a display.
inline FX::FXApp* displayApp() {
    static bool tried = false;
    static FX::FXApp* app = nullptr;
    if (tried) return app;
    tried = true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !FX::FXApp::instance()) return nullptr;
    static char name[] = "nodrin_bench";
    static char* argv[] = {name, nullptr};
    // The toolkit keeps the argument count it was given.
    static int argc = 1;
    app = FX::FXApp::instance();
    app->init(argc, argv);
    app->getRootWindow()->create();
    return app;
}

#endif
