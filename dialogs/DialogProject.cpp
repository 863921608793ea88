// The project data dialog: a text field per field of the title block, the remark over several lines.

#include "dialogs/DialogProject.h"

#include "app/Icon.h"

// Only "Ok" is intercepted, to check the data first; "Abbrechen" and the close box keep
// FXDialogBox's own handling.
FXDEFMAP(DialogProject) DialogProjectMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, FX::FXDialogBox::ID_ACCEPT, DialogProject::onAccept),
};

FXIMPLEMENT(DialogProject, FX::FXDialogBox, DialogProjectMap, ARRAYNUMBER(DialogProjectMap))

namespace {

// Width of every text field and of the remark, in characters.
const int fieldColumns = 40;
const int remarkRows = 4;

}  // namespace

DialogProject::DialogProject(FX::FXWindow* owner, const ProjectData& data)
    : FX::FXDialogBox(owner, "Projektangaben", FX::DECOR_TITLE | FX::DECOR_BORDER | FX::DECOR_CLOSE) {
    setIcon(Icon::getIcon("application"));
    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    new FX::FXLabel(content, "Angaben fuer das Deckblatt der Ergebnisberichte (alle freiwillig):", nullptr,
                    FX::JUSTIFY_LEFT);
    auto* grid = new FX::FXMatrix(content, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    // Each field brings a label and a pointer to a string member of ProjectData. The remark gets a
    // multi-line FXText, every other field one FXTextField appended to lines, so lines follows
    // fields() with the remark left out.
    for (const ProjectData::Field& field : ProjectData::fields()) {
        new FX::FXLabel(grid, (std::string(field.label) + ":").c_str(), nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_CENTER_Y);
        const std::string& text = data.*field.text;
        if (field.text == &ProjectData::remark) {
            // The frame gives the FXText the sunken border that the text fields draw themselves;
            // its zero padding keeps the border tight.
            auto* frame = new FX::FXHorizontalFrame(grid, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X |
                                                              FX::LAYOUT_FILL_COLUMN, 0, 0, 0, 0, 0, 0, 0, 0);
            // The remark breaks at the field's width, so that all of it stays in sight.
            remark = new FX::FXText(frame, nullptr, 0, FX::TEXT_WORDWRAP | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
            remark->setVisibleColumns(fieldColumns);
            remark->setVisibleRows(remarkRows);
            // The length is passed explicitly, so the whole string is taken as text.
            remark->setText(text.c_str(), static_cast<FX::FXint>(text.size()));
        } else {
            lines.push_back(new FX::FXTextField(grid, fieldColumns, nullptr, 0,
                                                FX::TEXTFIELD_NORMAL | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_COLUMN));
            lines.back()->setText(text.c_str());
        }
    }
    new FX::FXHorizontalSeparator(content, FX::SEPARATOR_GROOVE | FX::LAYOUT_FILL_X);
    auto* buttons = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X | FX::PACK_UNIFORM_WIDTH);
    new FX::FXButton(buttons, "Ok", nullptr, this, ID_ACCEPT,
                     FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL | FX::FRAME_RAISED | FX::FRAME_THICK);
    new FX::FXButton(buttons, "Abbrechen", nullptr, this, ID_CANCEL, FX::FRAME_RAISED | FX::FRAME_THICK);
}

// Walks fields() in the same order as the constructor did, which is what lets lines[line++] meet
// the matching field; any other order would swap the values.
ProjectData DialogProject::values() const {
    ProjectData data;
    std::size_t line = 0;
    for (const ProjectData::Field& field : ProjectData::fields()) {
        if (field.text == &ProjectData::remark)
            data.*field.text = remark->getText().text();
        else
            data.*field.text = lines[line++]->getText().text();
    }
    return data;
}

long DialogProject::onAccept(FX::FXObject* sender, FX::FXSelector selector, void* data) {
    const std::string refusal = values().refusal();
    // A non-empty refusal keeps the dialog open with the entries as typed, so the user can correct
    // them.
    if (!refusal.empty()) {
        FX::FXMessageBox::warning(this, FX::MBOX_OK, "Projektangaben", "%s", refusal.c_str());
        return 1;
    }
    // Only valid data reaches the base handler, which closes the dialog as accepted.
    return FX::FXDialogBox::onCmdAccept(sender, selector, data);
}
