// The main window: menus, tool bars, splitters and tabs, the file commands, the recent files, the
// window state in the settings file, and the workspace the joint model lives in.

#include "app/MainWindow.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "app/Icon.h"
#include "app/LTree.h"
#include "app/RTree.h"
#include "dialogs/DialogAbout.h"
#include "chart/DrawingWindow.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/DialogProject.h"
#include "files/Ini.h"
#include "model/BaseModel.h"
#include "model/Component.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "results/Canvas.h"
#include "results/Diagram.h"
#include "results/PlateDrawing.h"
#include "results/Report.h"
#include "results/Spring.h"
#include "results/VariantSummary.h"
#include "view3d/SceneBuilder.h"
#include "view3d/Viewer.h"


MainWindow* window = nullptr;

FXDEFMAP(MainWindow) MainWindowMap[] = {
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_NEW, MainWindow::onCmdNew),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_OPEN, MainWindow::onCmdOpen),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_SAVE, MainWindow::onCmdSave),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_SAVEAS, MainWindow::onCmdSaveas),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_SAVERESULTS, MainWindow::onCmdSaveResults),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_PROJECT, MainWindow::onCmdProject),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_EXPORTSPRING, MainWindow::onCmdExportSpring),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_IMPORTLOADCASES, MainWindow::onCmdImportLoadCases),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_LOADCASE, MainWindow::onCmdLoadCase),
    FXMAPFUNC(FX::SEL_CLIPBOARD_REQUEST, 0, MainWindow::onClipboardRequest),
    FXMAPFUNC(FX::SEL_CLICKED, MainWindow::ID_TREE, MainWindow::onCmdTreeClick),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_BOX, MainWindow::onCmdBoxClick),
    FXMAPFUNC(FX::SEL_RIGHTBUTTONRELEASE, MainWindow::ID_TREE, MainWindow::onCmdTreeRightClick),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_LAST1, MainWindow::onCmdLast1),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_LAST2, MainWindow::onCmdLast2),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_LAST3, MainWindow::onCmdLast3),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_LAST4, MainWindow::onCmdLast4),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_NEWMODEL, MainWindow::onCmdNewModel),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_ABOUT, MainWindow::onCmdAbout),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_QUIT, MainWindow::onCmdQuit),
    FXMAPFUNC(FX::SEL_CLOSE, 0, MainWindow::onCmdQuit),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_UNDO, MainWindow::onCmdUndo),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_REDO, MainWindow::onCmdRedo),
    FXMAPFUNC(FX::SEL_UPDATE, MainWindow::ID_UNDO, MainWindow::onUpdUndo),
    FXMAPFUNC(FX::SEL_UPDATE, MainWindow::ID_REDO, MainWindow::onUpdRedo),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_DELETE, MainWindow::onCmdDelete),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_RECALC, MainWindow::onCmdRecalc),
    FXMAPFUNC(FX::SEL_COMMAND, MainWindow::ID_COMPARISON, MainWindow::onCmdComparison),
};

FXIMPLEMENT(MainWindow, FX::FXMainWindow, MainWindowMap, ARRAYNUMBER(MainWindowMap))

namespace {

const char* const lastFileKeys[MainWindow::lastFileCount] = {"last1", "last2", "last3", "last4"};
// On a first start the 3D view takes this share of the window's width and the details this share
// of its height.
const double firstViewerShare = 0.4;
const double firstDetailsShare = 0.5;
// The least sizes (pixels) at which the panes are still of use: a few lines of the model tree, the
// tab headers with a few lines, the tree's names, a view one can turn.
const int leastTreeHeight = 100;
const int leastTabsHeight = 150;
const int leastTreeWidth = 250;
const int leastViewerWidth = 200;
// Room (pixels) around the text of a column of the comparison of the variants.
const int comparisonPadding = 16;

// Tool bar icons in the order the window keeps them.
const char* const toolIconNames[] = {"filenew",   "fileopen",  "filesave", "filesaveas",
                                     "perspective", "parallel", "frontview", "backview",
                                     "leftview",  "rightview", "topview",  "bottomview",
                                     "undo",      "redo"};
enum ToolIcon { FileNew, FileOpen, FileSave, FileSaveAs, Perspective, Parallel, FrontView, BackView,
                LeftView, RightView, TopView, BottomView, Undo, Redo };

const FX::FXuint toolButtonStyle = FX::BUTTON_TOOLBAR | FX::FRAME_RAISED;

// The report's forms in the save dialog; the plain text comes in two encodings.
const char* const reportPatterns =
    "PDF-Dokument (*.pdf)\nHTML-Seite zum Drucken (*.html)\nTextdatei UTF-8 (*.txt)\nTextdatei Latin-1 (*.txt)";
const int latin1Pattern = 3;
const char* const noPlate = "Kein Stirnblech zu zeichnen";

}  // namespace

std::string patternExtension(const std::string& pattern) {
    const std::size_t star = pattern.rfind("*.");
    if (star == std::string::npos) return std::string();
    const std::size_t end = pattern.find_first_of(") ,;", star);
    return pattern.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
}

namespace {

// Gives the buttons below the window the texts that belong to their toolkit texts.
void relabelButtons(FX::FXWindow* window, const std::vector<std::pair<std::string, std::string>>& texts) {
    for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext()) {
        if (auto* button = dynamic_cast<FX::FXButton*>(child)) {
            std::string text = button->getText().text();
            text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
            for (const auto& pair : texts)
                if (text == pair.first) button->setText(pair.second.c_str());
        }
        relabelButtons(child, texts);
    }
}

}  // namespace

std::string withDefaultExtension(const std::string& name, const std::string& extension) {
    if (name.find('.') != std::string::npos) return name;
    return name + extension;
}

MainWindow::MainWindow(FX::FXApp* app)
    : FX::FXMainWindow(app, "Nodrin", Icon::getIcon("application"), nullptr, FX::DECOR_ALL, 0, 0, 800, 600) {
    // Reading the settings may already have to warn the user.
    useWorkspace(this);

    new Ini(FX::FXSystem::getCurrentDirectory().text());
    doc = new Document;
    glVisual = new FX::FXGLVisual(app, FX::VISUAL_DOUBLEBUFFER);
    statusBar = new FX::FXStatusBar(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X | FX::STATUSBAR_WITH_DRAGCORNER);

    topDock = new FX::FXDockSite(this, FX::DOCKSITE_NO_WRAP | FX::LAYOUT_SIDE_TOP | FX::LAYOUT_FILL_X);
    bottomDock = new FX::FXDockSite(this, FX::LAYOUT_SIDE_BOTTOM | FX::LAYOUT_FILL_X);
    leftDock = new FX::FXDockSite(this, FX::LAYOUT_SIDE_LEFT | FX::LAYOUT_FILL_Y);
    rightDock = new FX::FXDockSite(this, FX::LAYOUT_SIDE_RIGHT | FX::LAYOUT_FILL_Y);

    menuShell = new FX::FXToolBarShell(this, FX::FRAME_RAISED);
    menuBar = new FX::FXMenuBar(topDock, menuShell,
                                FX::LAYOUT_DOCK_NEXT | FX::LAYOUT_SIDE_TOP | FX::LAYOUT_FILL_X | FX::FRAME_RAISED);
    new FX::FXToolBarGrip(menuBar, menuBar, FX::FXMenuBar::ID_TOOLBARGRIP, FX::TOOLBARGRIP_DOUBLE);

    for (int i = 0; i < toolIconCount; ++i) toolIcons[i] = Icon::makeToolBarIcon(app, toolIconNames[i]);

    fileShell = new FX::FXToolBarShell(this, FX::FRAME_RAISED);
    fileBar = new FX::FXToolBar(topDock, fileShell, FX::LAYOUT_DOCK_NEXT | FX::LAYOUT_SIDE_TOP | FX::FRAME_RAISED);
    new FX::FXToolBarGrip(fileBar, fileBar, FX::FXToolBar::ID_TOOLBARGRIP, FX::TOOLBARGRIP_DOUBLE);
    new FX::FXButton(fileBar, "\tNeu\tNeuer Knoten.", toolIcons[FileNew], this, ID_NEW, toolButtonStyle);
    new FX::FXButton(fileBar, "\tOeffnen\tBestehenden Knoten oeffnen.", toolIcons[FileOpen], this, ID_OPEN,
                     toolButtonStyle);
    saveButton = new FX::FXButton(fileBar, "\tSpeichern\tKnoten speichern.", toolIcons[FileSave], this, ID_SAVE,
                                  toolButtonStyle);
    saveasButton = new FX::FXButton(fileBar, "\tSpeichern unter ..\tKnoten unter anderem Namen speichern.",
                                    toolIcons[FileSaveAs], this, ID_SAVEAS, toolButtonStyle);
    new FX::FXSeparator(fileBar, FX::SEPARATOR_GROOVE);
    new FX::FXButton(fileBar, "\tRueckgaengig (Ctrl+Z)\tLetzten Befehl rueckgaengig machen.", toolIcons[Undo], this,
                     ID_UNDO, toolButtonStyle);
    new FX::FXButton(fileBar, "\tWiederherstellen (Ctrl+Y)\tRueckgaengig gemachten Befehl wiederherstellen.",
                     toolIcons[Redo], this, ID_REDO, toolButtonStyle);

    viewShell = new FX::FXToolBarShell(this, FX::FRAME_RAISED);
    viewBar = new FX::FXToolBar(topDock, viewShell, FX::LAYOUT_DOCK_SAME | FX::LAYOUT_SIDE_TOP | FX::FRAME_RAISED);
    new FX::FXToolBarGrip(viewBar, viewBar, FX::FXToolBar::ID_TOOLBARGRIP, FX::TOOLBARGRIP_DOUBLE);

    hSplitter = new FX::FXSplitter(this, FX::SPLITTER_HORIZONTAL | FX::SPLITTER_REVERSED | FX::SPLITTER_TRACKING |
                                             FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    vSplitter = new FX::FXSplitter(hSplitter, FX::SPLITTER_VERTICAL | FX::SPLITTER_REVERSED | FX::SPLITTER_TRACKING |
                                                  FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X |
                                                  FX::LAYOUT_FILL_Y);
    auto* viewerFrame = new FX::FXVerticalFrame(
        hSplitter, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* treeFrame = new FX::FXVerticalFrame(
        vSplitter, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* tabFrame = new FX::FXVerticalFrame(vSplitter, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);

    modelList = new LTree(treeFrame, this, ID_TREE,
                          FX::TREELIST_SINGLESELECT | FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES |
                              FX::TREELIST_ROOT_BOXES | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);

    auto* tabBook = new FX::FXTabBook(tabFrame, nullptr, 0, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    new FX::FXTabItem(tabBook, "Details");
    auto* detailsFrame = new FX::FXVerticalFrame(
        tabBook, FX::FRAME_THICK | FX::FRAME_RAISED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    loadCaseRow = new FX::FXHorizontalFrame(detailsFrame, FX::LAYOUT_FILL_X);
    new FX::FXLabel(loadCaseRow, "Lastfall:");
    loadCaseBox = new FX::FXComboBox(loadCaseRow, 30, this, ID_LOADCASE,
                                     FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X);
    loadCaseRow->hide();
    resultList = new RTree(detailsFrame, nullptr, 0,
                           FX::TREELIST_EXTENDEDSELECT | FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES |
                               FX::TREELIST_ROOT_BOXES | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    new FX::FXTabItem(tabBook, "M-phi-Diagramm");
    auto* diagramFrame = new FX::FXVerticalFrame(
        tabBook, FX::FRAME_THICK | FX::FRAME_RAISED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* boxRow = new FX::FXHorizontalFrame(diagramFrame, FX::LAYOUT_FILL_X);
    diagramBox = new FX::FXComboBox(boxRow, 20, this, ID_BOX, FX::COMBOBOX_STATIC | FX::FRAME_SUNKEN | FX::FRAME_THICK);
    diagramBox->appendItem("Alle Modelle");
    diagramBox->appendItem("Aktives Modell");
    diagramBox->setNumVisible(2);
    diagramBox->setCurrentItem(0);
    diagram = new Canvas(diagramFrame, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    new FX::FXTabItem(tabBook, "Vergleich");
    auto* comparisonFrame = new FX::FXVerticalFrame(
        tabBook, FX::FRAME_THICK | FX::FRAME_RAISED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    comparison = new FX::FXIconList(comparisonFrame, this, ID_COMPARISON,
                                    FX::ICONLIST_DETAILED | FX::ICONLIST_BROWSESELECT | FX::LAYOUT_FILL_X |
                                        FX::LAYOUT_FILL_Y);
    for (int i = 0; i < comparisonColumns; ++i) comparison->appendHeader(comparisonHeads[i]);
    new FX::FXTabItem(tabBook, "Stirnblech");
    auto* plateFrame = new FX::FXVerticalFrame(
        tabBook, FX::FRAME_THICK | FX::FRAME_RAISED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
    plate = new DrawingWindow(plateFrame, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    plate->setDrawing(Drawing(), noPlate);

    glViewer = new Viewer(viewerFrame, glVisual, nullptr, 0, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
    editing = new DialogCommands(this, glViewer);
    // The tool buttons' tips show only where the application has a tool-tip window.
    toolTip = new FX::FXToolTip(app);

    fileMenu = new FX::FXMenuPane(this);
    new FX::FXMenuCommand(fileMenu, "Neu..\tCtrl+N", nullptr, this, ID_NEW);
    openEntry = new FX::FXMenuCommand(fileMenu, "Oeffnen\tCtrl+O", nullptr, this, ID_OPEN);
    saveEntry = new FX::FXMenuCommand(fileMenu, "Speichern\tCtrl+S", nullptr, this, ID_SAVE);
    saveasEntry = new FX::FXMenuCommand(fileMenu, "Speichern unter ...", nullptr, this, ID_SAVEAS);
    projectEntry = new FX::FXMenuCommand(fileMenu, "Projektangaben ...", nullptr, this, ID_PROJECT);
    saveResultsEntry = new FX::FXMenuCommand(fileMenu, "Ergebnisse speichern ...", nullptr, this, ID_SAVERESULTS);
    new FX::FXMenuCommand(fileMenu, "Feder exportieren ...", nullptr, this, ID_EXPORTSPRING);
    new FX::FXMenuCommand(fileMenu, "Lastfaelle importieren ...", nullptr, this, ID_IMPORTLOADCASES);
    new FX::FXMenuSeparator(fileMenu);
    for (int i = 0; i < lastFileCount; ++i)
        lastEntry[i] = new FX::FXMenuCommand(fileMenu, FX::FXString::null, nullptr, this, ID_LAST1 + i);
    new FX::FXMenuSeparator(fileMenu);
    new FX::FXMenuCommand(fileMenu, "Beenden", nullptr, this, ID_QUIT);
    new FX::FXMenuTitle(menuBar, "&Datei", nullptr, fileMenu);

    editMenu = new FX::FXMenuPane(this);
    new FX::FXMenuCommand(editMenu, "Rueckgaengig\tCtrl+Z", nullptr, this, ID_UNDO);
    new FX::FXMenuCommand(editMenu, "Wiederherstellen\tCtrl+Y", nullptr, this, ID_REDO);
    new FX::FXMenuSeparator(editMenu);
    new FX::FXMenuCommand(editMenu, "Loeschen\tDel", nullptr, this, ID_DELETE);
    new FX::FXMenuCommand(editMenu, "Neu berechnen\tF5", nullptr, this, ID_RECALC);
    new FX::FXMenuTitle(menuBar, "Bearbeiten", nullptr, editMenu);

    insertTitle = new FX::FXMenuTitle(menuBar, "Einfuegen");
    insertTitle->disable();

    viewMenu = new FX::FXMenuPane(this);
    new FX::FXMenuRadio(viewMenu, "Parallel", glViewer, FX::FXGLViewer::ID_PARALLEL);
    new FX::FXMenuRadio(viewMenu, "Perspektive", glViewer, FX::FXGLViewer::ID_PERSPECTIVE);
    new FX::FXMenuSeparator(viewMenu);
    new FX::FXMenuRadio(viewMenu, "Frontalansicht", glViewer, FX::FXGLViewer::ID_FRONT);
    new FX::FXMenuRadio(viewMenu, "Rueckwaertige Ansicht", glViewer, FX::FXGLViewer::ID_BACK);
    new FX::FXMenuRadio(viewMenu, "Ansicht von links", glViewer, FX::FXGLViewer::ID_LEFT);
    new FX::FXMenuRadio(viewMenu, "Ansicht von rechts", glViewer, FX::FXGLViewer::ID_RIGHT);
    new FX::FXMenuRadio(viewMenu, "Draufsicht", glViewer, FX::FXGLViewer::ID_TOP);
    new FX::FXMenuRadio(viewMenu, "Ansicht von unten", glViewer, FX::FXGLViewer::ID_BOTTOM);
    new FX::FXMenuTitle(menuBar, "Ansicht", nullptr, viewMenu);

    helpMenu = new FX::FXMenuPane(this);
    new FX::FXMenuCommand(helpMenu, "Info ueber Nodrin ...", nullptr, this, ID_ABOUT);
    new FX::FXMenuTitle(menuBar, "?", nullptr, helpMenu);

    for (int i = 0; i < lastFileCount; ++i) {
        const char* value = ini->getString("LastFiles", lastFileKeys[i], "none");
        if (!value || !*value || std::string(value) == "none") {
            lastEntry[i]->hide();
        } else {
            lastEntry[i]->setText(value);
            recentFiles.push_back(value);
        }
    }

    const FX::FXuint viewButtonStyle = FX::BUTTON_AUTOGRAY | toolButtonStyle;
    new FX::FXButton(viewBar, "\tPerspektive\tAuf perspektivische Projektion umschalten.", toolIcons[Perspective],
                     glViewer, FX::FXGLViewer::ID_PERSPECTIVE, viewButtonStyle);
    new FX::FXButton(viewBar, "\tParallelprojektion\tAuf Parallelprojektion umschalten.", toolIcons[Parallel],
                     glViewer, FX::FXGLViewer::ID_PARALLEL, viewButtonStyle);
    new FX::FXSeparator(viewBar, FX::SEPARATOR_GROOVE);
    new FX::FXButton(viewBar, "\tFrontalansicht\tFrontalansicht.", toolIcons[FrontView], glViewer,
                     FX::FXGLViewer::ID_FRONT, viewButtonStyle);
    new FX::FXButton(viewBar, "\tRueckwaertige Ansicht\tRueckwaertige Ansicht.", toolIcons[BackView], glViewer,
                     FX::FXGLViewer::ID_BACK, viewButtonStyle);
    new FX::FXButton(viewBar, "\tAnsicht von links\tAnsicht von links.", toolIcons[LeftView], glViewer,
                     FX::FXGLViewer::ID_LEFT, viewButtonStyle);
    new FX::FXButton(viewBar, "\tAnsicht von rechts\tAnsicht von rechts.", toolIcons[RightView], glViewer,
                     FX::FXGLViewer::ID_RIGHT, viewButtonStyle);
    new FX::FXButton(viewBar, "\tDraufsicht\tDraufsicht.", toolIcons[TopView], glViewer, FX::FXGLViewer::ID_TOP,
                     viewButtonStyle);
    new FX::FXButton(viewBar, "\tAnsicht von unten\tAnsicht von unten.", toolIcons[BottomView], glViewer,
                     FX::FXGLViewer::ID_BOTTOM, viewButtonStyle);

    activateMainWindow(false);
    window = this;
    buildFont();
}

MainWindow::~MainWindow() {
    // The insert pane may belong to a variant that goes with the document.
    insertTitle->setMenu(nullptr);
    delete doc;
    doc = nullptr;
    active = nullptr;
    delete editing;
    delete toolTip;

    // Written already when the user quit; a window closed otherwise writes them now, and a
    // failure can only go to standard error.
    storeSettings();
    delete ini;
    ini = nullptr;
    recentFiles.clear();

    delete ownInsertPane;
    delete fileMenu;
    delete editMenu;
    delete viewMenu;
    delete helpMenu;
    delete menuShell;
    delete fileShell;
    delete viewShell;
    delete glViewer;
    delete glVisual;
    for (FX::FXIcon* icon : toolIcons) delete icon;
    delete bold;
    if (window == this) window = nullptr;
}

void MainWindow::storeSettings() {
    ini->setInt("Display", "ismaximized", isMaximized() ? 1 : 0);
    ini->setInt("Display", "h_splitter0", hSplitter->getSplit(0));
    ini->setInt("Display", "v_splitter0", vSplitter->getSplit(0));
    ini->setInt("Display", "h_splitter1", hSplitter->getSplit(1));
    ini->setInt("Display", "v_splitter1", vSplitter->getSplit(1));
    ini->setInt("Display", "x", getX());
    ini->setInt("Display", "y", getY());
    ini->setInt("Display", "width", getWidth());
    ini->setInt("Display", "height", getHeight());
    for (std::size_t i = 0; i < recentFiles.size(); ++i)
        ini->setString("LastFiles", lastFileKeys[i], recentFiles[i].c_str());
}

void MainWindow::saveSettings() {
    storeSettings();
    std::string reason;
    if (!ini->save(reason))
        warning("Einstellungen nicht gespeichert", "Datei '" + ini->path() + "': " + reason);
}

void MainWindow::create() {
    // The settings are read before the window is made, which lays it out for the first time.
    const bool maximized = ini->getInt("Display", "ismaximized", 1) != 0;
    // The panes as they were left, as shares of the window: a window of another size keeps them.
    const int unknown = -1;
    const int h0 = ini->getInt("Display", "h_splitter0", unknown);
    const int v0 = ini->getInt("Display", "v_splitter0", unknown);
    const int h1 = ini->getInt("Display", "h_splitter1", unknown);
    const int v1 = ini->getInt("Display", "v_splitter1", unknown);
    viewerShare = h0 > 0 && h1 > 0 ? static_cast<double>(h1) / (h0 + h1) : firstViewerShare;
    detailsShare = v0 > 0 && v1 > 0 ? static_cast<double>(v1) / (v0 + v1) : firstDetailsShare;
    // Written after the keys above, so that a file of an older version still reads.
    const int x = ini->getInt("Display", "x", 0);
    const int y = ini->getInt("Display", "y", 0);
    const int width = ini->getInt("Display", "width", 0);
    const int height = ini->getInt("Display", "height", 0);

    const int screenWidth = getRoot()->getWidth();
    const int screenHeight = getRoot()->getHeight();
    const bool placed = width > 0 && height > 0;
    if (placed) {
        // On this screen, whatever screen the window was on before.
        const int w = std::min(width, screenWidth);
        const int h = std::min(height, screenHeight);
        position(std::max(0, std::min(x, screenWidth - w)), std::max(0, std::min(y, screenHeight - h)), w, h);
    }
    FX::FXMainWindow::create();
    if (maximized) {
        // Where no window manager acts on the request (a bare X server), the window still covers
        // the screen.
        position(0, 0, screenWidth, screenHeight);
        show(FX::PLACEMENT_DEFAULT);
        maximize();
    } else {
        show(placed ? FX::PLACEMENT_DEFAULT : FX::PLACEMENT_SCREEN);
    }
    toolTip->create();
    menuShell->create();
    fileShell->create();
    viewShell->create();
}

namespace {

// The size of the pane that keeps its size (the 3D view, the tabs) for a share of the splitter's
// length, so that neither it nor the other pane falls below its least usable size; where the
// splitter is too short for both, they divide it in the ratio of those sizes.
int paneSize(double share, int total, int least, int leastOther) {
    if (total <= least + leastOther) return total * least / (least + leastOther);
    const int size = static_cast<int>(share * total + 0.5);
    return std::max(least, std::min(size, total - leastOther));
}

}  // namespace

// The splitters keep the 3D view and the tabs at a fixed size when the window changes its size.
// Here they keep their shares instead: the panes restored at the start (the window may only be
// maximised after its first layout) and the panes as the user left them, when the window grows or
// shrinks.
void MainWindow::layout() {
    FX::FXMainWindow::layout();
    const int width = hSplitter->getWidth();
    const int height = vSplitter->getHeight();
    // Not laid out yet.
    if (width <= 1 || height <= 1) return;
    if (width != laidWidth) {
        if (laidWidth > 0) viewerShare = static_cast<double>(hSplitter->getSplit(1)) / laidWidth;
        hSplitter->setSplit(1, paneSize(viewerShare, width, leastViewerWidth, leastTreeWidth));
    }
    if (height != laidHeight) {
        if (laidHeight > 0) detailsShare = static_cast<double>(vSplitter->getSplit(1)) / laidHeight;
        vSplitter->setSplit(1, paneSize(detailsShare, height, leastTabsHeight, leastTreeHeight));
    }
    laidWidth = width;
    laidHeight = height;
}

// The result tree's font with the weight bold. Its text description names the weight only when it
// was asked for ("Sans,90"), so the weight is set in the font's description record instead.
void MainWindow::buildFont() {
    FX::FXFontDesc description;
    resultList->getFont()->getFontDesc(description);
    description.weight = FX::FXFont::Bold;
    bold = new FX::FXFont(getApp(), description);
    bold->create();
}

void MainWindow::activateMainWindow(bool activate) {
    if (activate) {
        glViewer->enable();
        resultList->enable();
        modelList->enable();
        openEntry->enable();
        saveEntry->enable();
        saveasEntry->enable();
        saveResultsEntry->enable();
        projectEntry->enable();
        saveButton->enable();
        saveasButton->enable();
    } else {
        glViewer->showScene(nullptr);
        resultList->clear();
        glViewer->disable();
        resultList->disable();
        modelList->disable();
        openEntry->enable();
        saveEntry->disable();
        saveasEntry->disable();
        saveResultsEntry->disable();
        projectEntry->disable();
        saveButton->disable();
        saveasButton->disable();
    }
}

void MainWindow::setNewCaption(const std::string& name) {
    std::string title = "Nodrin - " + (name.empty() ? std::string("Unbenannt") : name);
    if (doc->isModified()) title += " *";
    setTitle(title.c_str());
}

void MainWindow::showCaption() {
    if (joint())
        setNewCaption(doc->fileName());
    else
        setTitle("Nodrin");
}

void MainWindow::documentChanged() {
    doc->changed();
    showCaption();
}

bool MainWindow::askToSaveChanges() {
    if (!joint() || !doc->isModified()) return true;
    std::string name = doc->fileName().empty() ? std::string("Unbenannt") : doc->fileName();
    FX::FXMessageBox box(messageOwner(), "Aenderungen speichern", ("Aenderungen an '" + name + "' speichern?").c_str(),
                         Icon::getIcon("application"), FX::MBOX_YES_NO_CANCEL | FX::DECOR_TITLE | FX::DECOR_BORDER);
    // The toolkit labels its buttons in English.
    relabelButtons(&box, {{"Yes", "&Ja"}, {"No", "&Nein"}, {"Cancel", "&Abbrechen"}});
    FX::FXuint answer = box.execute(FX::PLACEMENT_OWNER);
    if (answer == FX::MBOX_CLICKED_YES) return save(doc->fileName().empty());
    return answer == FX::MBOX_CLICKED_NO;
}

bool MainWindow::save(bool askName) {
    if (!joint()) return false;
    const std::string previous = doc->fileName();
    std::string name = previous;
    if (askName) {
        name = askSaveName("*.xml");
        if (name.empty()) return false;
    }
    // A plain save goes to the document's own file, which needs no question. The writer tells the
    // user about a failed write; a declined overwrite needs no message.
    if (!doc->saveDoc(name, askName)) {
        showCaption();
        return false;
    }
    if (name != previous) addNewLastFile(name);
    showCaption();
    return true;
}

void MainWindow::addNewLastFile(const std::string& name) {
    for (const std::string& known : recentFiles)
        if (known == name) return;
    recentFiles.push_back(name);
    if (recentFiles.size() > static_cast<std::size_t>(lastFileCount)) recentFiles.pop_front();
    for (std::size_t i = 0; i < recentFiles.size(); ++i) {
        lastEntry[i]->setText(recentFiles[i].c_str());
        lastEntry[i]->show();
    }
    fileMenu->recalc();
}

void MainWindow::openFile(const std::string& name, bool addToLastFiles) {
    if (!askToSaveChanges()) return;
    if (joint()) {
        activateMainWindow(false);
        doc->clearDoc();
        showNoModel();
        showCaption();
    }
    if (!doc->openDoc(name)) return;
    activateMainWindow(true);
    // The reader showed the first variant before the document held the joint, when neither the
    // insert menu nor the comparison could yet reach the joint.
    insertInsertMenu(active ? active->menu() : nullptr);
    showComparison();
    setNewCaption(name);
    if (addToLastFiles) addNewLastFile(name);
}

Joint* MainWindow::joint() const { return doc ? doc->joint() : nullptr; }

void MainWindow::insertInsertMenu(FX::FXMenuPane* pane) {
    insertTitle->setMenu(nullptr);
    delete ownInsertPane;
    ownInsertPane = nullptr;
    if (pane) {
        if (id()) pane->create();
        insertTitle->setMenu(pane);
        insertTitle->enable();
    } else if (joint()) {
        ownInsertPane = new FX::FXMenuPane(this);
        new FX::FXMenuCommand(ownInsertPane, "Neues Modell ..", nullptr, this, ID_NEWMODEL);
        insertTitle->setMenu(ownInsertPane);
        ownInsertPane->create();
        insertTitle->enable();
    } else {
        insertTitle->disable();
    }
}

void MainWindow::setScene(FX::FXTreeItem* item) {
    for (; item; item = item->getParent())
        if (auto* model = dynamic_cast<BaseModel*>(item)) model->setScene();
}

void MainWindow::redrawViewer() {
    glViewer->update();
    glViewer->repaint();
}

bool MainWindow::showAllModels() const { return diagramBox->getCurrentItem() == 0; }

// Only the details are rebuilt: selecting the item again and scrolling to it would lay out the
// whole model tree, once per variant calculated while a file with many variants opens.
void MainWindow::redraw() {
    if (auto* component = dynamic_cast<Component*>(modelList->getCurrentItem())) resultList->show(component->details());
    updateLoadCaseChooser();
    glViewer->update();
}

void MainWindow::updateLoadCaseChooser() {
    auto* variant = dynamic_cast<OSCBJoint::Model*>(BaseModel::owning(modelList->getCurrentItem()));
    const bool several = variant && variant->loadCaseResults.size() > 1;
    if (!several) {
        if (loadCaseRow->shown()) {
            loadCaseRow->hide();
            loadCaseRow->getParent()->recalc();
        }
        return;
    }
    loadCaseBox->clearItems();
    for (std::size_t i = 0; i < variant->loadCaseResults.size(); ++i) {
        const LoadCaseResult& r = variant->loadCaseResults[i];
        std::string text = r.name;
        if (i == variant->governingLoadCase) text += " (massgebend)";
        loadCaseBox->appendItem(text.c_str());
    }
    loadCaseBox->setNumVisible(std::min<int>(static_cast<int>(variant->loadCaseResults.size()), 12));
    loadCaseBox->setCurrentItem(static_cast<FX::FXint>(variant->shownLoadCase));
    if (!loadCaseRow->shown()) {
        loadCaseRow->show();
        loadCaseRow->getParent()->recalc();
    }
}

long MainWindow::onCmdLoadCase(FX::FXObject*, FX::FXSelector, void*) {
    // The variant of the current item, which the chooser lists.
    auto* variant = dynamic_cast<OSCBJoint::Model*>(BaseModel::owning(modelList->getCurrentItem()));
    const FX::FXint chosen = loadCaseBox->getCurrentItem();
    if (!variant || chosen < 0) return 1;
    variant->showLoadCase(static_cast<std::size_t>(chosen));
    // The diagram's design moment follows the load case shown.
    variant->setCurves();
    return 1;
}

long MainWindow::onCmdImportLoadCases(FX::FXObject*, FX::FXSelector, void*) {
    if (editing && joint()) editing->importLoadCases(joint());
    return 1;
}

void MainWindow::setCurrentItem(FX::FXTreeItem* item) {
    auto* component = dynamic_cast<Component*>(item);
    if (!component) return;
    modelList->setCurrentItem(component);
    modelList->selectItem(component);
    modelList->makeItemVisible(component);
    showDetails(component);
    updateLoadCaseChooser();
    glViewer->update();
}

void MainWindow::showDetails(Component* component) {
    resultList->show(component->details());
    // The details of another item start at their top; those of the same item, rebuilt after a
    // change, stay where the user scrolled to.
    if (component != detailsShown) resultList->setPosition(0, 0);
    detailsShown = component;
}

void MainWindow::showModel(BaseModel* model) {
    if (!model || !model->scene().root || model->scene().root == glViewer->getScene()) return;
    glViewer->showScene(model->scene().root);
    active = model;
    insertInsertMenu(model->menu());
    showPlate(model);
}

void MainWindow::showPlate(BaseModel* model) {
    auto* variant = dynamic_cast<OSCBJoint::Model*>(model);
    plate->setDrawing(variant ? PlateDrawing::of(*variant) : Drawing(), noPlate);
}

bool MainWindow::isCurrent(const FX::FXTreeItem* item) const { return modelList->currentItem(item); }

void MainWindow::showNoModel() {
    active = nullptr;
    showPlate(nullptr);
    // Its lines may lead to items that are gone.
    resultList->clearItems();
    // The curves of variants that are gone must not stay in the diagram.
    showCurves({});
    glViewer->showScene(nullptr);
    insertInsertMenu(nullptr);
}

Scene MainWindow::buildScene(BaseModel& model) { return ::buildScene(model); }

void MainWindow::releaseScene(FX::FXGLGroup* root) { glViewer->releaseScene(root); }

// The view paints the preview when the dialog's loop is idle, not at once: a software renderer takes
// tens of milliseconds for a frame, and the preview emptied as a dialog closes would be painted just
// before the new scene is (and every keystroke typed quickly would be painted).
void MainWindow::showPreview(FX::FXGLGroup* temporary, FX::FXGLGroup* preview) {
    replacePreview(temporary, preview);
    glViewer->update();
}

void MainWindow::showCurves(const std::vector<BaseModel*>& models) {
    if (!diagram) return;
    Diagram::fill(diagram->plot(), Diagram::curves(models));
    diagram->update();
    // Whatever changed the curves changed a variant's results or the variants themselves.
    showComparison();
}

void MainWindow::showComparison() {
    comparison->clearItems();
    Joint* j = joint();
    if (!j) return;
    for (BaseModel* model : j->models) {
        auto* variant = dynamic_cast<OSCBJoint::Model*>(model);
        if (!variant) continue;
        int index = comparison->appendItem(comparisonRow(summarize(*variant)).c_str(), nullptr, nullptr, variant);
        if (variant == active) {
            comparison->setCurrentItem(index);
            comparison->selectItem(index);
        }
    }
    // Every column as wide as its widest cell, so that no name or check is cut short.
    FX::FXFont* font = comparison->getFont();
    for (int column = 0; column < comparisonColumns; ++column) {
        int width = font->getTextWidth(comparisonHeads[column]);
        for (int i = 0; i < comparison->getNumItems(); ++i)
            width = std::max(width, font->getTextWidth(comparison->getItemText(i).section('\t', column)));
        comparison->setHeaderSize(column, width + comparisonPadding);
    }
}

long MainWindow::onCmdComparison(FX::FXObject*, FX::FXSelector, void* ptr) {
    const int index = static_cast<int>(reinterpret_cast<FX::FXival>(ptr));
    if (index < 0 || index >= comparison->getNumItems()) return 1;
    auto* variant = static_cast<BaseModel*>(comparison->getItemData(index));
    Joint* j = joint();
    if (!j || std::find(j->models.begin(), j->models.end(), variant) == j->models.end()) return 1;
    variant->setScene();
    setCurrentItem(variant);
    return 1;
}

FX::FXWindow* MainWindow::messageOwner() const {
    return id() ? const_cast<MainWindow*>(this) : static_cast<FX::FXWindow*>(getApp()->getRootWindow());
}

void MainWindow::warning(const std::string& title, const std::string& text) const {
    FX::FXMessageBox::warning(messageOwner(), FX::MBOX_OK, title.c_str(), "%s", text.c_str());
}

bool MainWindow::question(const std::string& title, const std::string& text) const {
    FX::FXMessageBox box(messageOwner(), title.c_str(), text.c_str(), Icon::getIcon("application"),
                         FX::MBOX_YES_NO | FX::DECOR_TITLE | FX::DECOR_BORDER);
    relabelButtons(&box, {{"Yes", "&Ja"}, {"No", "&Nein"}});
    return box.execute(FX::PLACEMENT_OWNER) == FX::MBOX_CLICKED_YES;
}

std::string MainWindow::askSaveName(const char* patterns, int* chosen) {
    FX::FXFileDialog dialog(this, "Datei speichern");
    dialog.setPatternList(patterns);
    dialog.setDirectory(FX::FXSystem::getCurrentDirectory());
    if (!dialog.execute()) return std::string();
    if (chosen) *chosen = dialog.getCurrentPattern();
    std::string name = dialog.getFilename().text();
    if (name.empty()) return name;
    return withDefaultExtension(name, patternExtension(dialog.getPatternText(dialog.getCurrentPattern()).text()));
}

// The open joint is replaced only by a finished wizard; a cancelled one leaves it as it was.
long MainWindow::onCmdNew(FX::FXObject*, FX::FXSelector, void*) {
    if (!askToSaveChanges()) return 1;
    if (doc->newDoc()) {
        activateMainWindow(true);
        insertInsertMenu(nullptr);
        showCaption();
    }
    return 1;
}

long MainWindow::onCmdOpen(FX::FXObject*, FX::FXSelector, void*) {
    FX::FXFileDialog dialog(this, "Datei oeffnen");
    dialog.setPatternList("Nodrin Dateien (*.xml)");
    dialog.setDirectory(FX::FXSystem::getCurrentDirectory());
    if (dialog.execute()) {
        std::string name = dialog.getFilename().text();
        if (!name.empty()) openFile(name, true);
    }
    return 1;
}

long MainWindow::onCmdSave(FX::FXObject*, FX::FXSelector, void*) {
    save(doc->fileName().empty());
    return 1;
}

long MainWindow::onCmdSaveas(FX::FXObject*, FX::FXSelector, void*) {
    save(true);
    return 1;
}

long MainWindow::onCmdSaveResults(FX::FXObject*, FX::FXSelector, void*) {
    if (!joint()) return 1;
    int pattern = 0;
    std::string name = askSaveName(reportPatterns, &pattern);
    if (!name.empty()) Report::save(*doc, name, true, pattern == latin1Pattern);
    return 1;
}

long MainWindow::onCmdProject(FX::FXObject*, FX::FXSelector, void*) {
    Joint* j = joint();
    if (!j) return 1;
    DialogProject dialog(this, j->project);
    if (!dialog.execute(FX::PLACEMENT_OWNER)) return 1;
    const ProjectData edited = dialog.values();
    if (edited == j->project) return 1;
    j->project = edited;
    documentChanged();
    return 1;
}

long MainWindow::onCmdExportSpring(FX::FXObject*, FX::FXSelector, void*) {
    if (!joint()) return 1;
    // The table goes to the clipboard as well, for pasting into a frame program or a spreadsheet.
    clipboardText = Spring::csv(*joint());
    acquireClipboard(&FX::FXWindow::stringType, 1);
    std::string name = askSaveName("Tabelle (*.csv)\nJSON (*.json)");
    if (name.empty()) return 1;
    const std::string text = name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 ? Spring::json(*joint())
                                                                                               : clipboardText;
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        FX::FXMessageBox::error(this, FX::MBOX_OK, "Feder exportieren",
                                "Konnte Datei '%s' nicht schreiben: %s", name.c_str(), std::strerror(errno));
    return 1;
}

long MainWindow::onClipboardRequest(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    if (FX::FXMainWindow::onClipboardRequest(sender, sel, ptr)) return 1;
    auto* event = static_cast<FX::FXEvent*>(ptr);
    if (event->target != FX::FXWindow::stringType) return 0;
    // The toolkit takes over the copy it is given.
    FX::FXuchar* data = nullptr;
    FX::FXuint size = static_cast<FX::FXuint>(clipboardText.size());
    FXMALLOC(&data, FX::FXuchar, size + 1);
    std::memcpy(data, clipboardText.c_str(), size + 1);
    setDNDData(FX::FROM_CLIPBOARD, event->target, data, size);
    return 1;
}

long MainWindow::onCmdTreeClick(FX::FXObject*, FX::FXSelector, void*) {
    auto* component = dynamic_cast<Component*>(modelList->getCurrentItem());
    if (component) {
        showDetails(component);
        setScene(component);
    }
    updateLoadCaseChooser();
    glViewer->update();
    return 1;
}

long MainWindow::onCmdBoxClick(FX::FXObject*, FX::FXSelector, void*) {
    if (active) active->setCurves();
    return 1;
}

// On the release of the button: the tree lets go of the pointer before it tells the window, so
// the menu keeps the pointer and closes on a click elsewhere (opened on the press, the tree's release
// took the pointer from it, and the menu stayed open whatever the user did).
long MainWindow::onCmdTreeRightClick(FX::FXObject* sender, FX::FXSelector, void* ptr) {
    auto* event = static_cast<FX::FXEvent*>(ptr);
    // A drag with the right button scrolls the tree.
    if (event->moved) return 1;
    auto* component = dynamic_cast<Component*>(modelList->getItemAt(event->win_x, event->win_y));
    if (component) {
        setCurrentItem(component);
        component->doRightClick(sender, event->root_x, event->root_y);
    }
    return 1;
}

void MainWindow::openLastFile(int index) { openFile(lastEntry[index]->getText().text(), false); }

long MainWindow::onCmdLast1(FX::FXObject*, FX::FXSelector, void*) {
    openLastFile(0);
    return 1;
}

long MainWindow::onCmdLast2(FX::FXObject*, FX::FXSelector, void*) {
    openLastFile(1);
    return 1;
}

long MainWindow::onCmdLast3(FX::FXObject*, FX::FXSelector, void*) {
    openLastFile(2);
    return 1;
}

long MainWindow::onCmdLast4(FX::FXObject*, FX::FXSelector, void*) {
    openLastFile(3);
    return 1;
}

long MainWindow::onCmdNewModel(FX::FXObject*, FX::FXSelector, void*) {
    if (Joint* j = joint()) j->newModel();
    return 1;
}

long MainWindow::onCmdAbout(FX::FXObject*, FX::FXSelector, void*) {
    DialogAbout dialog(this);
    dialog.execute(FX::PLACEMENT_SCREEN);
    return 1;
}

namespace {

// Where an item stands in the tree: its index among its siblings, from the top level down.
std::vector<int> itemPath(const FX::FXTreeItem* item) {
    std::vector<int> path;
    for (; item; item = item->getParent()) {
        int index = 0;
        for (const FX::FXTreeItem* before = item->getPrev(); before; before = before->getPrev()) ++index;
        path.insert(path.begin(), index);
    }
    return path;
}

// The item at that place, or the deepest one that is still there.
FX::FXTreeItem* itemAt(const FX::FXTreeList* tree, const std::vector<int>& path) {
    FX::FXTreeItem* found = nullptr;
    FX::FXTreeItem* level = tree->getFirstItem();
    for (int index : path) {
        FX::FXTreeItem* item = level;
        for (int i = 0; item && i < index; ++i) item = item->getNext();
        if (!item) break;
        found = item;
        level = item->getFirst();
    }
    return found;
}

}  // namespace

void MainWindow::stepHistory(bool forward) {
    Joint* before = joint();
    if (!before) return;
    const auto shown = std::find(before->models.begin(), before->models.end(), active);
    const std::size_t shownIndex = static_cast<std::size_t>(shown - before->models.begin());
    const std::vector<int> current = itemPath(modelList->getCurrentItem());
    const FX::FXVec3f center = glViewer->getCenter();
    const double distance = glViewer->getDistance();

    if (!(forward ? doc->redo() : doc->undo()) && !joint()) {
        // Not even the state before could be read back: nothing is left to show.
        activateMainWindow(false);
        showCaption();
        return;
    }
    Joint* after = joint();
    if (!after) return;
    if (shownIndex < after->models.size()) after->models[shownIndex]->setScene();
    insertInsertMenu(active ? active->menu() : nullptr);
    if (FX::FXTreeItem* item = itemAt(modelList, current)) setCurrentItem(item);
    glViewer->setCenter(center);
    glViewer->setDistance(distance);
    showCaption();
}

long MainWindow::onCmdUndo(FX::FXObject*, FX::FXSelector, void*) {
    stepHistory(false);
    return 1;
}

long MainWindow::onCmdRedo(FX::FXObject*, FX::FXSelector, void*) {
    stepHistory(true);
    return 1;
}

long MainWindow::onUpdUndo(FX::FXObject* sender, FX::FXSelector, void*) {
    const bool can = joint() && doc->canUndo();
    sender->handle(this, FXSEL(FX::SEL_COMMAND, can ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE), nullptr);
    return 1;
}

long MainWindow::onUpdRedo(FX::FXObject* sender, FX::FXSelector, void*) {
    const bool can = joint() && doc->canRedo();
    sender->handle(this, FXSEL(FX::SEL_COMMAND, can ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE), nullptr);
    return 1;
}

long MainWindow::onCmdDelete(FX::FXObject*, FX::FXSelector, void*) {
    // Parts that cannot be deleted do not answer the command.
    if (auto* part = dynamic_cast<Component*>(modelList->getCurrentItem()))
        part->handle(this, FXSEL(FX::SEL_COMMAND, Component::ID_DELETE), nullptr);
    return 1;
}

long MainWindow::onCmdRecalc(FX::FXObject*, FX::FXSelector, void*) {
    Joint* j = joint();
    if (!j) return 1;
    j->reCalc();
    if (active) active->setScene();
    redraw();
    return 1;
}

// The settings are written while the window still exists, so that a failure can be shown; the
// program ends all the same.
long MainWindow::onCmdQuit(FX::FXObject*, FX::FXSelector, void*) {
    if (!askToSaveChanges()) return 1;
    saveSettings();
    getApp()->exit(0);
    return 1;
}
