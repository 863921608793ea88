#include "model/ContextMenu.h"

#include <memory>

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
    owner->getApp()->runModalWhileShown(pane.get());
}
