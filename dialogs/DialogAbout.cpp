// Builds the About dialog: texts with the program's version, library list and the picture the
// program carries.

#include "dialogs/DialogAbout.h"

#include <string>

#include "app/Icon.h"
#include "dialogs/AboutPicture.h"

// Registers the dialog with the toolkit's message system; it adds no handlers of its own, so "Ok"
// is handled by FXDialogBox through ID_ACCEPT.
FXIMPLEMENT(DialogAbout, FX::FXDialogBox, nullptr, 0)

namespace {

// The version comes from NODRIN_VERSION, pasted in as a string literal by the preprocessor, so the
// text shown is fixed when the program is built.
const std::string programText =
    "Nodrin\n"
    "Version " NODRIN_VERSION "\n"
    "\n"
    "2006 Orvane\n"
    "\n"
    "Verwendete Bibliotheken:\n"
    "\n"
    "FOX Toolkit (http://www.fox-toolkit.org)\n"
    "Expat XML-Parser (https://libexpat.github.io)\n"
    "OpenGL und GLU (https://www.mesa3d.org)\n"
    "Cairo und Pango: PDF-Bericht (https://cairographics.org, https://pango.gnome.org)\n"
    "M-phi-Diagramm: eigene Zeichenschicht von Nodrin";

const char* const disclaimerText =
    "Dieses Programm wurde nach bestem Wissen erstellt; seine Benutzung erfolgt auf eigene Gefahr.\n"
    "Es wird keine Haftung uebernommen fuer direkte Schaeden (an Hardware, anderer Software u. ae.)\n"
    "und fuer indirekte Schaeden (z. B. durch falsche Ergebnisse von Berechnungen).";

}  // namespace

DialogAbout::DialogAbout(FX::FXWindow* owner)
    : FX::FXDialogBox(owner, "Info ueber Nodrin", FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE) {
    setIcon(Icon::getIcon("application"));
    // Made before anything is read, so the destructor has an image to delete whether or not the
    // pixels load; IMAGE_ALPHAGUESS lets the toolkit guess the transparent colour from the image.
    picture = new FX::FXGIFImage(getApp(), nullptr, FX::IMAGE_ALPHAGUESS);
    // The picture is part of the program, so it does not depend on the working directory.
    FX::FXMemoryStream stream;
    // The stream reads the embedded bytes where they are; the const_cast is needed only because
    // open takes a non-const buffer.
    if (stream.open(FX::FXStreamLoad, aboutPictureSize, const_cast<FX::FXuchar*>(aboutPicture))) {
        // loaded decides whether the frame gets the image and whether create() realises it.
        loaded = picture->loadPixels(stream);
        stream.close();
    }

    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* row = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);
    // When the picture did not read, the frame is built empty and the rest of the dialog is
    // unchanged.
    new FX::FXImageFrame(row, loaded ? picture : nullptr, FX::FRAME_SUNKEN | FX::FRAME_THICK);
    new FX::FXLabel(row, programText.c_str(), nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_CENTER_Y);
    new FX::FXLabel(content, disclaimerText, nullptr, FX::JUSTIFY_LEFT);
    new FX::FXHorizontalSeparator(content, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X);
    new FX::FXButton(content, "Ok", nullptr, this, ID_ACCEPT,
                     FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::FRAME_RAISED | FX::FRAME_THICK | FX::LAYOUT_CENTER_X);
}

// The image frame does not own the image, so it is deleted here.
DialogAbout::~DialogAbout() { delete picture; }

void DialogAbout::create() {
    FX::FXDialogBox::create();
    // The base create() realises the windows only; the image must be created on its own before it
    // can be drawn, and only when its pixels were read.
    if (loaded) picture->create();
}
