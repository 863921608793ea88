// The catalogue box: its order of entries and the type-ahead.

#include "dialogs/CatalogueBox.h"

#include <algorithm>

#include "dialogs/DialogValues.h"

FXDEFMAP(CatalogueBox) CatalogueBoxMap[] = {
    FXMAPFUNC(FX::SEL_KEYPRESS, 0, CatalogueBox::onKeyPress),
};

FXIMPLEMENT(CatalogueBox, FX::FXComboBox, CatalogueBoxMap, ARRAYNUMBER(CatalogueBoxMap))

namespace {
// A longer pause between two keys starts a new search (ms).
const FX::FXuint typeAheadPause = 1000;
}

// The entries arrive by value, so sorting leaves the caller's list alone, and stable_sort keeps
// equal names in their given order. names follows the item order, so type-ahead indices are item
// indices. The first entry whose data is current is selected, otherwise the first item; an empty
// list selects nothing.
CatalogueBox::CatalogueBox(FX::FXComposite* parent, int rows, std::vector<std::pair<std::string, void*>> entries,
                           const void* current, FX::FXObject* target, FX::FXSelector sel, FX::FXuint layout)
    : FX::FXComboBox(parent, 12, target, sel, FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK | layout) {
    setNumVisible(rows);
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return DIALOG_VALUES::catalogueOrder(a.first, b.first);
    });
    bool found = false;
    for (const auto& entry : entries) {
        int index = appendItem(entry.first.c_str(), entry.second);
        names.push_back(entry.first);
        if (entry.second == current && !found) {
            setCurrentItem(index);
            found = true;
        }
    }
    if (!found && getNumItems() > 0) setCurrentItem(0);
}

bool CatalogueBox::typeAhead(const std::string& letters, FX::FXuint time) {
    // A pause longer than 1000 ms between keys starts a new search. Unsigned subtraction also
    // copes when the time wraps.
    if (time - lastKey > typeAheadPause) typed.clear();
    lastKey = time;
    typed += letters;
    int index = DIALOG_VALUES::typeAhead(names, typed);
    // A letter that fits no longer search may begin a new one.
    if (index < 0 && typed != letters) {
        typed = letters;
        index = DIALOG_VALUES::typeAhead(names, typed);
    }
    if (index < 0) return false;
    // The item is set and its target notified only when the match differs. On no match the
    // selection is kept.
    if (index != getCurrentItem()) setCurrentItem(index, true);
    return true;
}

long CatalogueBox::onKeyPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    const bool modified = event->state & (FX::CONTROLMASK | FX::ALTMASK | FX::METAMASK);
    // Only an unmodified single byte above space goes to type-ahead, so space, navigation keys and
    // multi-byte characters reach the combo box.
    if (isEnabled() && !modified && event->text.length() == 1 && static_cast<unsigned char>(event->text[0]) > ' ') {
        if (!typeAhead(event->text.text(), event->time)) getApp()->beep();
        return 1;
    }
    return FX::FXComboBox::onKeyPress(sender, sel, ptr);
}
