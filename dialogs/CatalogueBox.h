#ifndef NODRIN_CATALOGUEBOX_H
#define NODRIN_CATALOGUEBOX_H

// The box of catalogue records in the dialogs (CatalogueBox): profiles, steels and bolts listed by
// series and then by size, and found by typing the start of their name.

#include <string>
#include <utility>
#include <vector>

#include <fx.h>

// A non-editable box of catalogue names, each entry carrying its record. Typing while it has the
// focus chooses the first entry that begins with the letters typed so far ("heb3" gives HEB300);
// a pause starts a new search. A choice made so tells the target as a click in the list does.
class CatalogueBox : public FX::FXComboBox {
    FXDECLARE(CatalogueBox)
protected:
    CatalogueBox() {}

public:
    // entries: names and records in any order; current: the record to stand at (the first entry
    // when it is not among them).
    CatalogueBox(FX::FXComposite* parent, int rows, std::vector<std::pair<std::string, void*>> entries,
                 const void* current, FX::FXObject* target, FX::FXSelector sel, FX::FXuint layout);

    long onKeyPress(FX::FXObject*, FX::FXSelector, void*);

    // The typed letters as a person types them; false when no entry begins with them.
    bool typeAhead(const std::string& letters, FX::FXuint time);

private:
    std::vector<std::string> names;
    std::string typed;
    FX::FXuint lastKey = 0;
};

#endif
