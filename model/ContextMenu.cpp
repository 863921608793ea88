// Builds and pops up the context menu of a part.

#include "model/ContextMenu.h"

#include <memory>

#include "model/Component.h"
#include "model/Editing.h"

Editing* editing = nullptr;

Editing::~Editing() {
    if (editing == this) editing = nullptr;
}

void showContextMenu(const std::string& caption, const std::vector<MenuEntry>& entries, int x, int y) {
    FX::FXWindow* owner = editing ? editing->menuOwner() : nullptr;
    if (!owner) return;
    std::unique_ptr<FX::FXMenuPane> pane(new FX::FXMenuPane(owner));
    new FX::FXMenuCaption(pane.get(), caption.c_str());
    new FX::FXMenuSeparator(pane.get());
    for (const MenuEntry& entry : entries) {
        auto* command = new FX::FXMenuCommand(pane.get(), entry.text, nullptr, entry.target, entry.id);
        if (!entry.enabled) command->disable();
    }
    pane->create();
    pane->popup(nullptr, x, y);
    // The keys go to the menu, not to the window it stands over: Escape closes it, the arrows and
    // Enter choose.
    pane->grabKeyboard();
    owner->getApp()->runModalWhileShown(pane.get());
    pane->ungrabKeyboard();
}

void showPartMenu(FX::FXObject* part, const std::string& caption, int dialog, bool deletable, int x, int y) {
    bool changeable = editing && editing->hasDialog(static_cast<Editing::Dialog>(dialog));
    std::vector<MenuEntry> entries = {{"Aendern ...", part, Component::ID_CHANGE, changeable}};
    if (deletable) entries.push_back({"Loeschen", part, Component::ID_DELETE, true});
    showContextMenu(caption, entries, x, y);
}
