// The forces dialog: the list of load cases with its commands, the spinners of the load case shown
// and what "Ok" writes into the joint.

#include "dialogs/DialogForces.h"

#include <cmath>

#include "model/Forces.h"
#include "model/LoadCaseCsv.h"
#include "model/OSCBJoint.h"
#include "model/RootItem.h"
#include "model/Workspace.h"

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

const int forceLimit = 1000000;  // kN and kNcm
const int listRows = 8;
const char* const title = "Lastfaelle";

void warn(const std::string& text) {
    if (workspace) workspace->warning(title, text);
}

}  // namespace

DialogForces::DialogForces(FX::FXWindow* owner, BaseModel* model, Forces* forces)
    : PartDialog(owner, "Einwirkungen", Mode::Change, model) {
    joint = dynamic_cast<OSCBJoint*>(RootItem::jointOf(forces));
    if (joint) list = joint->loadCases();
    if (list.empty()) list.push_back(LoadCase{LoadCase::firstName, ForceSet(), ForceSet()});

    auto* content = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    auto* casesGroup = new FX::FXGroupBox(content, title, FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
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
    for (const auto& b : buttons) new FX::FXButton(commands, b.text, nullptr, this, b.id, FX::FRAME_RAISED | FX::FRAME_THICK);

    auto* setsRow = new FX::FXHorizontalFrame(content, FX::LAYOUT_FILL_X);
    auto set = [&](const char* name, FX::FXSpinner** out) {
        auto* group = new FX::FXGroupBox(setsRow, name, FX::GROUPBOX_TITLE_LEFT | FX::FRAME_GROOVE);
        auto* grid = new FX::FXMatrix(group, 3, FX::MATRIX_BY_COLUMNS);
        const char* labels[] = {"Msd", "Nsd", "Vsd"};
        const char* units[] = {"kNcm", "kN", "kN"};
        for (int i = 0; i < 3; ++i) {
            new FX::FXLabel(grid, labels[i]);
            out[i] = new FX::FXSpinner(grid, 7, nullptr, 0, FX::SPIN_NORMAL | FX::FRAME_SUNKEN | FX::FRAME_THICK);
            // A shear force is entered as its magnitude.
            out[i]->setRange(i == 2 ? 0 : -forceLimit, forceLimit);
            new FX::FXLabel(grid, units[i]);
        }
    };
    set("Traeger", spinners);
    set("Stuetze oben", spinners + 3);
    const bool column = joint && forces == joint->columnForces;
    msdSpinner = spinners[column ? 3 : 0];
    nsdSpinner = spinners[column ? 4 : 1];
    vsdSpinner = spinners[column ? 5 : 2];
    addButtons(content);
    fillList();
    showCase(0);
}

int DialogForces::wholeValue(double value, int lowest, int highest) {
    if (!(value > lowest)) return lowest;  // also for a value that is not a number
    if (value > highest) return highest;
    return static_cast<int>(std::trunc(value));
}

void DialogForces::fillList() {
    caseList->clearItems();
    for (const LoadCase& c : list) caseList->appendItem(c.name.c_str());
}

// What the spinners showed is what a load case keeps, as whole numbers; load cases never shown keep
// their values as they are.
void DialogForces::storeCurrent() {
    if (current >= list.size()) return;
    LoadCase& c = list[current];
    double* fields[] = {&c.beam.msd, &c.beam.nsd, &c.beam.vsd, &c.column.msd, &c.column.nsd, &c.column.vsd};
    for (int i = 0; i < 6; ++i) *fields[i] = spinners[i]->getValue();
}

void DialogForces::showCase(std::size_t index) {
    if (index >= list.size()) return;
    current = index;
    const LoadCase& c = list[index];
    const double values[] = {c.beam.msd, c.beam.nsd, c.beam.vsd, c.column.msd, c.column.nsd, c.column.vsd};
    for (int i = 0; i < 6; ++i) {
        FX::FXint lowest = 0, highest = 0;
        spinners[i]->getRange(lowest, highest);
        spinners[i]->setValue(wholeValue(values[i], lowest, highest));
    }
    caseList->setCurrentItem(static_cast<FX::FXint>(index));
    caseList->selectItem(static_cast<FX::FXint>(index));
    caseList->makeItemVisible(static_cast<FX::FXint>(index));
}

long DialogForces::onCmdCase(FX::FXObject*, FX::FXSelector, void*) {
    const FX::FXint chosen = caseList->getCurrentItem();
    if (chosen < 0 || static_cast<std::size_t>(chosen) == current) return 1;
    storeCurrent();
    showCase(static_cast<std::size_t>(chosen));
    return 1;
}

long DialogForces::onCmdNewCase(FX::FXObject*, FX::FXSelector, void*) {
    storeCurrent();
    LoadCase c;
    c.name = LoadCase::freeName(list, "LF " + std::to_string(list.size() + 1));
    list.push_back(c);
    fillList();
    showCase(list.size() - 1);
    return 1;
}

long DialogForces::onCmdCopyCase(FX::FXObject*, FX::FXSelector, void*) {
    storeCurrent();
    LoadCase c = list[current];
    c.name = LoadCase::freeName(list, c.name);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(current) + 1, c);
    fillList();
    showCase(current + 1);
    return 1;
}

bool DialogForces::renameCase(const std::string& name) {
    std::vector<LoadCase> renamed = list;
    renamed[current].name = name;
    const std::string refusal = LoadCase::refusal(renamed);
    if (!refusal.empty()) {
        warn(refusal);
        return false;
    }
    list[current].name = name;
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
    if (list.size() < 2) {
        warn("Der letzte Lastfall kann nicht geloescht werden");
        return 1;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    fillList();
    showCase(current < list.size() ? current : list.size() - 1);
    return 1;
}

bool DialogForces::pasteTable(const std::string& text) {
    const LoadCaseCsv::Table table = LoadCaseCsv::parse(text);
    if (!table.ok()) {
        warn("Nichts eingefuegt:\n" + LoadCaseCsv::message(table));
        return false;
    }
    list = table.cases;
    fillList();
    showCase(0);
    return true;
}

long DialogForces::onCmdPasteCases(FX::FXObject*, FX::FXSelector, void*) {
    FX::FXuchar* data = nullptr;
    FX::FXuint size = 0;
    if (!getDNDData(FX::FROM_CLIPBOARD, FX::FXWindow::stringType, data, size) || !data) {
        warn("Die Zwischenablage enthaelt keinen Text");
        return 1;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    FXFREE(&data);
    pasteTable(text);
    return 1;
}

long DialogForces::onAccept(FX::FXObject*, FX::FXSelector, void*) {
    storeCurrent();
    // The first load case goes into the joint's items; the joint's recalculation derives the column
    // below from them.
    if (joint) joint->setLoadCases(list);
    accept();
    return 1;
}
