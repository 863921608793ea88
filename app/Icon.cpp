/*
 * Keeps a process-wide registry of named icons built from embedded XPM pictures, and makes tool
 * bar icons on request. build() fills the static map with one icon per entry of the paired name
 * and picture arrays, and getIcon() looks names up by their text. The destructor deletes every
 * registered icon and marks the registry unbuilt. Tool bar icons never enter the map:
 * makeToolBarIcon() builds a fresh one from the table of pictures on each call and hands it to the
 * caller. FXApp::instance() must already return the application when build() runs, since every
 * registered icon is made for it.
 */
#include "app/Icon.h"

#include <fx.h>

// Keys are the name pointers from iconarrayname, compared by their text through NameLess. A lookup
// with any equal string finds the entry, not only one with the same pointer. The map owns the
// icons its values point to.
std::map<const char*, FX::FXIcon*, Icon::NameLess> Icon::_iconmap;
// True from build() until the destructor has freed the icons. The destructor does nothing while it
// is false, so a second Icon object destroyed after the first deletes nothing twice.
bool Icon::_build = false;

namespace {

// 16 x 16 pictures; the background of the tool bar pictures is the colour that becomes transparent.
const char* const filenew_xpm[] = {
    "16 16 4 1",
    ". c #c0c0c0",
    "k c #000000",
    "w c #ffffff",
    "g c #808080",
    "................",
    "...kkkkkkk......",
    "...kwwwwwkg.....",
    "...kwwwwwkgg....",
    "...kwwwwwkkkk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kwwwwwwwwk...",
    "...kkkkkkkkkk...",
    "................"
};

const char* const fileopen_xpm[] = {
    "16 16 4 1",
    ". c #c0c0c0",
    "k c #000000",
    "y c #f0d060",
    "d c #a08020",
    "................",
    "................",
    "................",
    "..kkkk..........",
    ".kkkkkkkkkkkk...",
    ".kddddddddddk...",
    ".kddddddddddk...",
    ".kddkkkkkkkkkkkk",
    ".kddkyyyyyyyyyk.",
    ".kdkyyyyyyyyyyk.",
    ".kdkyyyyyyyyyk..",
    ".kkyyyyyyyyyyk..",
    ".kkyyyyyyyyyk...",
    ".kkkkkkkkkkkk...",
    "................",
    "................"
};

const char* const filesave_xpm[] = {
    "16 16 5 1",
    ". c #c0c0c0",
    "k c #000000",
    "w c #ffffff",
    "g c #808080",
    "b c #3060c0",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbbggggggbbbk.",
    ".kbbbggggkgbbbk.",
    ".kbbbggggggbbbk.",
    ".kkkkkkkkkkkkkk.",
    "................"
};

const char* const filesaveas_xpm[] = {
    "16 16 6 1",
    ". c #c0c0c0",
    "k c #000000",
    "w c #ffffff",
    "g c #808080",
    "b c #3060c0",
    "r c #c03020",
    "kkkkkkkkkkkk....",
    "kbbwwwwwwbbk....",
    "kbbwwwwwwbbk....",
    "kbbwwwwwwbbk....",
    "kbbwwwwwwbbk....",
    "kbbwwwwwwbbk....",
    "kbbbbbbbbbbk....",
    "kbbbbbbbbbbk....",
    "kbbbggggbbbk....",
    "kbbbggkgbbbk..r.",
    "kbbbggggbbbk.rr.",
    "kkkkkkkkkkkkrr..",
    "...........rr...",
    "..........rr....",
    ".........rr.....",
    "........kk......"
};

// Here and in the next five pictures, the '.' colour #c0c0c0 is FXRGB(192, 192, 192), the colour
// their table rows make transparent.
const char* const perspective_xpm[] = {
    "16 16 3 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kk..........kk.",
    ".k.k........k.k.",
    ".k..k......k..k.",
    ".k...kggggk...k.",
    ".k...g....g...k.",
    ".k...g....g...k.",
    ".k...g....g...k.",
    ".k...g....g...k.",
    ".k...kggggk...k.",
    ".k..k......k..k.",
    ".k.k........k.k.",
    ".kk..........kk.",
    ".kkkkkkkkkkkkkk.",
    "................"
};

const char* const parallel_xpm[] = {
    "16 16 3 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "................",
    ".....kkkkkkkkkk.",
    "....k........kk.",
    "...k.g......k.k.",
    "..k........k..k.",
    ".kkkkkkkkkk...k.",
    ".k........k...k.",
    ".k...g....k...k.",
    ".k........k...k.",
    ".k...g....k...k.",
    ".k...g.g.gkg.gk.",
    ".k........k..k..",
    ".k.g......k.k...",
    ".k........kk....",
    ".kkkkkkkkkk.....",
    "................"
};

const char* const frontview_xpm[] = {
    "16 16 4 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "l c #b0c8f0",
    "................",
    ".....kkkkkkkkkk.",
    "....k........kk.",
    "...k.g......k.k.",
    "..k........k..k.",
    ".kkkkkkkkkk...k.",
    ".kllllllllk...k.",
    ".kllllllllk...k.",
    ".kllllllllk...k.",
    ".kllllllllk...k.",
    ".kllllllllkg.gk.",
    ".kllllllllk..k..",
    ".kllllllllk.k...",
    ".kllllllllkk....",
    ".kkkkkkkkkk.....",
    "................"
};

const char* const backview_xpm[] = {
    "16 16 5 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "b c #3060c0",
    "l c #b0c8f0",
    "................",
    ".....kkkkkkkkkk.",
    "....kblllllllkk.",
    "...k.bllllllklk.",
    "..k..blllllkllk.",
    ".kkkkkkkkkklllk.",
    ".k...bllllklllk.",
    ".k...bllllklllk.",
    ".k...bllllklllk.",
    ".k...bllllklllk.",
    ".k...bbbbbkbbbk.",
    ".k........k..k..",
    ".k.g......k.k...",
    ".k........kk....",
    ".kkkkkkkkkk.....",
    "................"
};

const char* const leftview_xpm[] = {
    "16 16 5 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "b c #3060c0",
    "l c #b0c8f0",
    "................",
    ".....kkkkkkkkkk.",
    "....kb.......kk.",
    "...klb......k.k.",
    "..kllb.....k..k.",
    ".kkkkkkkkkk...k.",
    ".klllb....k...k.",
    ".klllb....k...k.",
    ".klllb....k...k.",
    ".klllb....k...k.",
    ".klllb.g.gkg.gk.",
    ".kllb.....k..k..",
    ".klb......k.k...",
    ".kb.......kk....",
    ".kkkkkkkkkk.....",
    "................"
};

const char* const rightview_xpm[] = {
    "16 16 4 1",
    ". c #c0c0c0",
    "k c #000000",
    "g c #808080",
    "l c #b0c8f0",
    "................",
    ".....kkkkkkkkkk.",
    "....k........kk.",
    "...k.g......klk.",
    "..k........kllk.",
    ".kkkkkkkkkklllk.",
    ".k........klllk.",
    ".k...g....klllk.",
    ".k........klllk.",
    ".k...g....klllk.",
    ".k...g.g.gklllk.",
    ".k........kllk..",
    ".k.g......klk...",
    ".k........kk....",
    ".kkkkkkkkkk.....",
    "................"
};

const char* const topview_xpm[] = {
    "16 16 4 1",
    "k c #000000",
    "g c #808080",
    "l c #b0c8f0",
    "o c #d4d0c8",
    "oooooooooooooooo",
    "oooookkkkkkkkkko",
    "ooookllllllllkko",
    "oookllllllllkoko",
    "ookllllllllkooko",
    "okkkkkkkkkkoooko",
    "okooooooookoooko",
    "okooogooookoooko",
    "okooooooookoooko",
    "okooogooookoooko",
    "okooogogogkgogko",
    "okooooooookookoo",
    "okogooooookokooo",
    "okooooooookkoooo",
    "okkkkkkkkkkooooo",
    "oooooooooooooooo"
};

const char* const bottomview_xpm[] = {
    "16 16 5 1",
    "k c #000000",
    "g c #808080",
    "b c #3060c0",
    "l c #b0c8f0",
    "o c #d4d0c8",
    "oooooooooooooooo",
    "oooookkkkkkkkkko",
    "ooookooooooookko",
    "oookogooooookoko",
    "ookooooooookooko",
    "okkkkkkkkkkoooko",
    "okooooooookoooko",
    "okooogooookoooko",
    "okooooooookoooko",
    "okooogooookoooko",
    "okooobbbbbkbbbko",
    "okooblllllkllkoo",
    "okobllllllklkooo",
    "okblllllllkkoooo",
    "okkkkkkkkkkooooo",
    "oooooooooooooooo"
};

const char* const application_xpm[] = {
    "16 16 4 1",
    ". c #c0c0c0",
    "g c #808080",
    "l c #e4e4e4",
    "y c #ffff80",
    ".gllg...........",
    ".gllg...........",
    ".gllg...........",
    ".gllgyy.........",
    ".gllgyg.........",
    ".gllgyyggggggggg",
    ".gllgyylllllllll",
    ".gllgyylllllllll",
    ".gllgyylllllllll",
    ".gllgyylllllllll",
    ".gllgyyggggggggg",
    ".gllgyg.........",
    ".gllgyy.........",
    ".gllg...........",
    ".gllg...........",
    ".gllg..........."
};


// Names and pictures pair up by index: name i is registered with picture i of iconarrayxpm.
// build() takes its count from this array, so both arrays must grow together and in the same
// order.
const char* const iconarrayname[] = {"application"};
const char* const* const iconarrayxpm[] = {application_xpm};

// One row of the tool bar table: the name makeToolBarIcon() matches, the picture, the colour to
// make transparent and the image options.
struct ToolBarPicture {
    const char* name;
    const char* const* xpm;
    // Only meaningful with IMAGE_ALPHACOLOR; the rows using IMAGE_ALPHAGUESS or IMAGE_OPAQUE leave
    // it 0.
    FX::FXColor transparent;
    FX::FXuint options;
};

// The four file pictures find their transparent colour in their corners; top and bottom view are
// drawn on the tool bar's own colour and stay opaque.
const ToolBarPicture toolBarPictures[] = {
    {"filenew", filenew_xpm, 0, FX::IMAGE_ALPHAGUESS},
    {"fileopen", fileopen_xpm, 0, FX::IMAGE_ALPHAGUESS},
    {"filesave", filesave_xpm, 0, FX::IMAGE_ALPHAGUESS},
    {"filesaveas", filesaveas_xpm, 0, FX::IMAGE_ALPHAGUESS},
    {"perspective", perspective_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"parallel", parallel_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"frontview", frontview_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"backview", backview_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"leftview", leftview_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"rightview", rightview_xpm, FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR},
    {"topview", topview_xpm, 0, FX::IMAGE_OPAQUE},
    {"bottomview", bottomview_xpm, 0, FX::IMAGE_OPAQUE},
};

// FXXPMIcon takes the picture as non-const strings although it only reads them.
const FX::FXchar** pixels(const char* const* xpm) { return const_cast<const FX::FXchar**>(xpm); }

}  // namespace

// Building at construction puts the registry in place for the object's whole lifetime, so the
// object has to be made after the application that FXApp::instance() returns.
Icon::Icon() { build(); }

// Afterwards every pointer handed out by getIcon() dangles, and getIcon() returns nullptr until
// build() runs again.
Icon::~Icon() {
    if (!_build) return;
    for (auto& entry : _iconmap) delete entry.second;
    _iconmap.clear();
    _build = false;
}

// Can be called again without leaking. For a new name, operator[] inserts a null slot, and
// deleting null does nothing; an existing slot's icon is deleted before it is replaced. For
// example, a second call deletes the first "application" icon and stores a new one, so pointers
// fetched before that call no longer hold.
void Icon::build() {
    _build = true;
    FX::FXApp* app = FX::FXApp::instance();
    for (std::size_t i = 0; i < sizeof(iconarrayname) / sizeof(iconarrayname[0]); ++i) {
        FX::FXIcon*& slot = _iconmap[iconarrayname[i]];
        delete slot;
        // The application picture's '.' colour #c0c0c0 equals FXRGB(192, 192, 192), so its
        // background becomes transparent.
        slot = new FX::FXXPMIcon(app, pixels(iconarrayxpm[i]), FXRGB(192, 192, 192), FX::IMAGE_ALPHACOLOR);
    }
}

// Looks the name up by its text. The result is nullptr before build(), after the destructor, or
// for a name not in iconarrayname; a found icon stays owned by the registry.
FX::FXIcon* Icon::getIcon(const char* name) {
    auto it = _iconmap.find(name);
    return it == _iconmap.end() ? nullptr : it->second;
}

// A linear search of toolBarPictures by text. Each match makes a new FXXPMIcon that the caller
// must delete, so two calls with one name give two separate icons.
FX::FXIcon* Icon::makeToolBarIcon(FX::FXApp* app, const char* name) {
    for (const ToolBarPicture& picture : toolBarPictures)
        if (std::strcmp(picture.name, name) == 0)
            return new FX::FXXPMIcon(app, pixels(picture.xpm), picture.transparent, picture.options);
    // Any name without a row in toolBarPictures gives nullptr.
    return nullptr;
}
