// Program entry: locale, toolkit application, catalogue, icons, main window and event loop.

#include <clocale>

#include <fx.h>

#include "app/Icon.h"
#include "app/MainWindow.h"
#include "files/Config.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "German");

    // The toolkit's initialisation puts the numeric conventions back to the classic ones, so numbers
    // are written and read with a decimal point from here on.
    auto* app = new FX::FXApp("Nodrin", "Orvane");
    app->init(argc, argv);

    int code;
    {
        Config config(FX::FXSystem::getCurrentDirectory().text());
        if (!Config::built) {
            // The message box needs the display's root window, which creation makes available.
            app->create();
            FX::FXMessageBox::warning(app, FX::MBOX_OK, "Cfg-Fehler", "%s", Config::lastError().c_str());
        }
        Icon icons;
        auto* mainWindow = new MainWindow(app);
        app->create();
        // A joint file named on the command line opens as if chosen in the open dialog; the
        // toolkit has taken its own options out of the arguments.
        if (argc > 1) mainWindow->openFile(FX::FXPath::absolute(argv[1]).text(), true);
        code = app->run();
    }
    delete app;
    return code;
}
