#ifndef NODRIN_CONTEXTMENU_H
#define NODRIN_CONTEXTMENU_H

// The context menu of a part: a caption, a separator and the part's commands, popped up at the
// pointer. Its pane belongs to the window the editing interface names and lives only while it is shown.

#include <string>
#include <vector>

#include <fx.h>

struct MenuEntry {
    const char* text;
    FX::FXObject* target;
    FX::FXSelector id;
    bool enabled;
};

// Pops the menu up at the screen position and returns when it is closed (after a chosen command
// has run). Without an editing interface nothing opens.
void showContextMenu(const std::string& caption, const std::vector<MenuEntry>& entries, int x, int y);

// The menu of a part of a variant: "Aendern ..." (disabled while its dialog is not there) and, for
// parts a variant can do without, "Loeschen".
void showPartMenu(FX::FXObject* part, const std::string& caption, int dialog, bool deletable, int x, int y);

#endif
