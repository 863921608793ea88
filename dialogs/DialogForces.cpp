// The forces dialog: the list of load cases with its commands, the fields of the load case shown and
// what "Ok" writes into the joint.

#include "dialogs/DialogForces.h"

#include "dialogs/NumberInput.h"
#include "model/Forces.h"
#include "model/LoadCaseCsv.h"
#include "model/OSCBJoint.h"
#include "model/RootItem.h"
#include "model/Workspace.h"

// The list's ID_CASE reaches onCmdCase both as a command and as a change of its current item;
// onCmdCase returns early when the item is already the one shown, so a second message for the same
// move does nothing.
FXDEFMAP(DialogForces) DialogForcesMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_CASE, DialogForces::onCmdCase),
    FXMAPFUNC(FX::SEL_CHANGED, DialogForces::ID_CASE, DialogForces::onCmdCase),
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_NEWCASE, DialogForces::onCmdNewCase),
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_COPYCASE, DialogForces::onCmdCopyCase),
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_RENAMECASE, DialogForces::onCmdRenameCase),
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_DELETECASE, DialogForces::onCmdDeleteCase),
    FXMAPFUNC(FX::SEL_COMMAND, DialogForces::ID_PASTECASES, DialogForces::onCmdPasteCases),
};

FXIMPLEMENT(DialogForces, PartDialog, DialogForcesMap, ARRAYNUMBER(DialogForcesMap))

namespace {

const int listRows = 8;
const char* const loadCasesTitle = "Lastfaelle";

// Without a workspace the text is dropped and nothing is shown.
void warn(const std::string& text) {
    if (workspace) workspace->warning(loadCasesTitle, text);
}

}  // namespace

DialogForces::DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces)
    : PartDialog(owner, "Einwirkungen", Mode::Change, model) {
    // When the forces' joint is not an OSCBJoint, dynamic_cast leaves joint null; the dialog then
    // edits its own list and Ok writes it nowhere.
    joint = dynamic_cast<OSCBJoint*>(RootItem::jointOf(forces));
    if (joint) list = joint->loadCases();
    // The list is never empty, so current = 0 always indexes a case; a joint without load cases
    // starts with one named LoadCase::firstName and two default force sets.
    if (list.empty()) list.push_back(LoadCase{LoadCase::firstName, ForceSet(), ForceSet()});

    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    // The set that was clicked first, then the other one.
    const bool columnClicked = joint && forces == joint->columnForces;
    auto* setsRow = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);
    const LoadCase& first = list.front();
    // Two passes build the two group boxes with the clicked set first: with the column clicked,
    // beam is false in the first pass, so "Stuetze oben" comes left and "Traeger" right.
    for (bool beam : {!columnClicked, columnClicked}) {
        auto* group = new FX::FXGroupBox(setsRow, beam ? "Traeger" : "Stuetze oben",
                                         FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
        auto* grid = new FX::FXMatrix(group, 2, FX::MATRIX_BY_COLUMNS);
        const ForceSet& set = beam ? first.beam : first.column;
        // A shear force is entered as its magnitude.
        DIALOG_CONTROLS::ForceFields f = DIALOG_CONTROLS::forceFields(grid, beam, set.msd, set.nsd, set.vsd, 0);
        // at points to fields[0] for the beam and to fields[3] for the column, so fields keeps the
        // order beam then column whatever the display order; storeCurrent and showCase rely on
        // that order.
        NumberField** at = fields + (beam ? 0 : 3);
        at[0] = f.msd;
        at[1] = f.nsd;
        at[2] = f.vsd;
    }
    // These aliases follow the display: with the column clicked they are fields[3], fields[4] and
    // fields[5].
    msdField = fields[columnClicked ? 3 : 0];
    nsdField = fields[columnClicked ? 4 : 1];
    vsdField = fields[columnClicked ? 5 : 2];
    auto* casesGroup = new FX::FXGroupBox(content, loadCasesTitle, FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
    auto* casesRow = new FX::FXHorizontalFrame(casesGroup, FX::LAYOUT_FILL_X);
    auto* listFrame = new FX::FXVerticalFrame(casesRow, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X |
                                                            FX::LAYOUT_FILL_Y,
                                              0, 0, 0, 0, 0, 0, 0, 0);
    caseList = new FX::FXList(listFrame, this, ID_CASE, FX::LIST_BROWSESELECT | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    caseList->setNumVisible(listRows);
    auto* commands = new FX::FXVerticalFrame(casesRow, FX::PACK_UNIFORM_WIDTH);
    const struct {
        const char* text;
        FX::FXSelector id;
    } buttons[] = {{"Neu", ID_NEWCASE},
                   {"Kopieren", ID_COPYCASE},
                   {"Umbenennen ...", ID_RENAMECASE},
                   {"Loeschen", ID_DELETECASE},
                   {"Aus Zwischenablage", ID_PASTECASES}};
    // Each button sends its own selector to this dialog, which the message map above routes to its
    // handler.
    for (const auto& b : buttons) new FX::FXButton(commands, b.text, nullptr, this, b.id, FX::FRAME_RAISED | FX::FRAME_THICK);

    addButtons(content);
    // The list is filled before showCase, because showCase selects the list item by its index and
    // that item must exist.
    fillList();
    showCase(0);
}

void DialogForces::fillList() {
    caseList->clearItems();
    for (const LoadCase& c : list) caseList->appendItem(c.name.c_str());
}

bool DialogForces::storeCurrent() {
    // When any field refuses its text, nothing is written, and callers leave the case shown in
    // place; an index past the list's end stores nothing but still counts as success.
    if (!commitNumberInputs(this)) return false;
    if (current >= list.size()) return true;
    LoadCase& c = list[current];
    double* values[] = {&c.beam.msd, &c.beam.nsd, &c.beam.vsd, &c.column.msd, &c.column.nsd, &c.column.vsd};
    // The index order matches fields: for example fields[4] goes into column.nsd.
    for (int i = 0; i < 6; ++i) *values[i] = fields[i]->getValue();
    return true;
}

void DialogForces::showCase(std::size_t index) {
    // An index past the end is ignored and current keeps its value.
    if (index >= list.size()) return;
    current = index;
    const LoadCase& c = list[index];
    const double values[] = {c.beam.msd, c.beam.nsd, c.beam.vsd, c.column.msd, c.column.nsd, c.column.vsd};
    for (int i = 0; i < 6; ++i) fields[i]->setValue(values[i]);
    // Current item, selection and scrolling are all moved, so the highlighted list entry always
    // names the case in the fields.
    caseList->setCurrentItem(static_cast<FX::FXint>(index));
    caseList->selectItem(static_cast<FX::FXint>(index));
    caseList->makeItemVisible(static_cast<FX::FXint>(index));
}

long DialogForces::onCmdCase(FX::FXObject*, FX::FXSelector, void*) {
    const FX::FXint chosen = caseList->getCurrentItem();
    // A negative index means no item; choosing the case already shown stores nothing.
    if (chosen < 0 || static_cast<std::size_t>(chosen) == current) return 1;
    // A refused field keeps its load case shown, so that the user can mend it.
    if (!storeCurrent()) {
        // The list's selection moves back to the case still held in current.
        showCase(current);
        return 1;
    }
    showCase(static_cast<std::size_t>(chosen));
    return 1;
}

long DialogForces::onCmdNewCase(FX::FXObject*, FX::FXSelector, void*) {
    if (!storeCurrent()) return 1;
    // A new case starts with default force sets and gets a proposed name from the list's size:
    // with 3 cases the proposal is "LF 4", passed with the list to LoadCase::freeName.
    LoadCase c;
    c.name = LoadCase::freeName(list, "LF " + std::to_string(list.size() + 1));
    list.push_back(c);
    fillList();
    showCase(list.size() - 1);
    return 1;
}

long DialogForces::onCmdCopyCase(FX::FXObject*, FX::FXSelector, void*) {
    if (!storeCurrent()) return 1;
    // The copy is taken after storeCurrent, so it holds what was typed, and it is inserted right
    // after its original: copying case 1 of 3 puts it at index 2 and shows it.
    LoadCase c = list[current];
    c.name = LoadCase::freeName(list, c.name);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(current) + 1, c);
    fillList();
    showCase(current + 1);
    return 1;
}

bool DialogForces::renameCase(const std::string& name) {
    // The whole list is checked with the new name in place on a copy, so a refused name leaves
    // both list and list item unchanged.
    std::vector<LoadCase> renamed = list;
    renamed[current].name = name;
    const std::string refusal = LoadCase::refusal(renamed);
    if (!refusal.empty()) {
        warn(refusal);
        return false;
    }
    list[current].name = name;
    // Only the item's text changes; the list is not refilled and the selection stays.
    caseList->setItemText(static_cast<FX::FXint>(current), name.c_str());
    return true;
}

long DialogForces::onCmdRenameCase(FX::FXObject*, FX::FXSelector, void*) {
    FX::FXString name = list[current].name.c_str();
    // A refused name is offered again as typed, until one is taken or the user cancels.
    while (FX::FXInputDialog::getString(name, this, "Lastfall umbenennen", "Name:"))
        if (renameCase(name.text())) break;
    return 1;
}

long DialogForces::onCmdDeleteCase(FX::FXObject*, FX::FXSelector, void*) {
    // At least one case is kept, which preserves the constructor's rule that the list is never
    // empty.
    if (list.size() < 2) {
        warn("Der letzte Lastfall kann nicht geloescht werden");
        return 1;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    fillList();
    // The case that moved into the erased slot is shown, or the new last one: deleting index 2 of
    // 3 leaves 2 cases and shows index 1.
    showCase(current < list.size() ? current : list.size() - 1);
    return 1;
}

bool DialogForces::pasteTable(const std::string& text) {
    const LoadCaseCsv::Table table = LoadCaseCsv::parse(text);
    if (!table.ok()) {
        warn("Nichts eingefuegt:\n" + LoadCaseCsv::message(table));
        return false;
    }
    // The whole list is replaced, including the case shown; values typed into the fields but not
    // yet stored go with the old list.
    list = table.cases;
    fillList();
    showCase(0);
    return true;
}

long DialogForces::onCmdPasteCases(FX::FXObject*, FX::FXSelector, void*) {
    FX::FXuchar* data = nullptr;
    FX::FXuint size = 0;
    // The clipboard is asked for text; a failed request or no data leaves the list unchanged.
    if (!getDNDData(FX::FROM_CLIPBOARD, FX::FXWindow::stringType, data, size) || !data) {
        warn("Die Zwischenablage enthaelt keinen Text");
        return 1;
    }
    // Exactly size bytes are copied into the string before FXFREE releases the buffer that
    // getDNDData allocated.
    const std::string text(reinterpret_cast<const char*>(data), size);
    FXFREE(&data);
    // pasteTable shows its own warning, so its result is not needed here.
    pasteTable(text);
    return 1;
}

long DialogForces::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    // The case shown is stored first so its last edits reach the joint; when a field refuses, the
    // dialog stays open.
    if (!storeCurrent()) return 1;
    // The first load case goes into the joint's items; the joint's recalculation derives the column
    // below from them.
    if (joint) joint->setLoadCases(list);
    accept();
    return 1;
}
