#ifndef NODRIN_MAINWINDOW_H
#define NODRIN_MAINWINDOW_H

// The main window (MainWindow): the program's one top-level window and its workspace.

#include <deque>
#include <string>

#include <fx.h>
#include <fx3d.h>

#include "app/LTree.h"
#include "app/RTree.h"
#include "model/Workspace.h"

class Document;
class Joint;
class Component;
class Viewer;
class Canvas;
class DrawingWindow;

// The program's one window: menus, tool bars, the model tree, the tab book with the result tree and
// the diagram, and the 3D view. It owns the open document and keeps the recently used files.
class MainWindow : public FX::FXMainWindow, public Workspace {
    FXDECLARE(MainWindow)
protected:
    MainWindow() {}
public:
    enum {
        ID_NEW = FX::FXMainWindow::ID_LAST,
        ID_OPEN,
        ID_SAVE,
        ID_SAVEAS,
        ID_SAVERESULTS,
        ID_PROJECT,
        ID_EXPORTSPRING,
        ID_IMPORTLOADCASES,
        ID_LOADCASE,
        ID_TREE,
        ID_BOX,
        ID_LAST1,
        ID_LAST2,
        ID_LAST3,
        ID_LAST4,
        ID_NEWMODEL,
        ID_ABOUT,
        ID_QUIT,
        ID_UNDO,
        ID_REDO,
        ID_DELETE,
        ID_RECALC,
        ID_COMPARISON,
        ID_LAST
    };
    static const int lastFileCount = 4;

    explicit MainWindow(FX::FXApp* app);
    ~MainWindow() override;
    // Shows the window where and as large as it was left, or maximised.
    void create() override;
    void layout() override;

    long onCmdNew(FX::FXObject*, FX::FXSelector, void*);
    long onCmdOpen(FX::FXObject*, FX::FXSelector, void*);
    long onCmdSave(FX::FXObject*, FX::FXSelector, void*);
    long onCmdSaveas(FX::FXObject*, FX::FXSelector, void*);
    long onCmdSaveResults(FX::FXObject*, FX::FXSelector, void*);
    // "Projektangaben ...": edits the joint's project data; a change is a change of the document.
    long onCmdProject(FX::FXObject*, FX::FXSelector, void*);
    long onCmdExportSpring(FX::FXObject*, FX::FXSelector, void*);
    // "Lastfaelle importieren ...": the joint's load cases from a table file.
    long onCmdImportLoadCases(FX::FXObject*, FX::FXSelector, void*);
    // The chooser above the result tree: the variant's results under another load case.
    long onCmdLoadCase(FX::FXObject*, FX::FXSelector, void*);
    FX::FXComboBox* loadCaseChooser() const { return loadCaseBox; }
    long onClipboardRequest(FX::FXObject*, FX::FXSelector, void*);
    long onCmdTreeClick(FX::FXObject*, FX::FXSelector, void*);
    long onCmdBoxClick(FX::FXObject*, FX::FXSelector, void*);
    long onCmdTreeRightClick(FX::FXObject*, FX::FXSelector, void*);
    long onCmdLast1(FX::FXObject*, FX::FXSelector, void*);
    long onCmdLast2(FX::FXObject*, FX::FXSelector, void*);
    long onCmdLast3(FX::FXObject*, FX::FXSelector, void*);
    long onCmdLast4(FX::FXObject*, FX::FXSelector, void*);
    long onCmdNewModel(FX::FXObject*, FX::FXSelector, void*);
    long onCmdAbout(FX::FXObject*, FX::FXSelector, void*);
    // "Beenden" and the window's close box: unsaved changes are offered for saving first.
    long onCmdQuit(FX::FXObject*, FX::FXSelector, void*);
    // "Rueckgaengig" and "Wiederherstellen": the joint as before the last command, or again after it.
    long onCmdUndo(FX::FXObject*, FX::FXSelector, void*);
    long onCmdRedo(FX::FXObject*, FX::FXSelector, void*);
    long onUpdUndo(FX::FXObject*, FX::FXSelector, void*);
    long onUpdRedo(FX::FXObject*, FX::FXSelector, void*);
    // Del: the current model-tree item's "Loeschen", where its context menu offers one.
    long onCmdDelete(FX::FXObject*, FX::FXSelector, void*);
    // F5: the whole joint calculated again.
    long onCmdRecalc(FX::FXObject*, FX::FXSelector, void*);
    // A row of the comparison of the variants: that variant is shown and selected.
    long onCmdComparison(FX::FXObject*, FX::FXSelector, void*);

    void activateMainWindow(bool active);
    // Title "Nodrin - " and the file's name ("Unbenannt" for a joint never saved), with a " *"
    // while there are unsaved changes.
    void setNewCaption(const std::string& name);
    // Before the joint is replaced or the program ends: with unsaved changes, asks whether to save
    // them; false when the user cancelled or the save failed.
    bool askToSaveChanges();
    void addNewLastFile(const std::string& name);
    void openFile(const std::string& name, bool addToLastFiles);
    // Installs the "Einfuegen" pane: the given one, or with none the window's own "Neues Modell .."
    // pane while a joint is held; without a joint the menu is disabled.
    void insertInsertMenu(FX::FXMenuPane* pane);
    // Shows every model variant met on the way from the item up to the root.
    void setScene(FX::FXTreeItem* item);
    void redrawViewer();
    bool showAllModels() const override;

    Document* document() const { return doc; }
    Joint* joint() const;
    Viewer* viewer() const { return glViewer; }
    Canvas* canvas() const { return diagram; }
    FX::FXIconList* comparisonList() const { return comparison; }
    RTree* resultTree() const { return resultList; }
    // The drawing of the shown variant's end plate, in the tab "Stirnblech".
    DrawingWindow* plateView() const { return plate; }
    const std::deque<std::string>& lastFiles() const { return recentFiles; }

    // Workspace
    LTree* modelTree() const override { return modelList; }
    bool isCurrent(const FX::FXTreeItem* item) const override;
    FX::FXFont* boldFont() const override { return bold; }
    void redraw() override;
    void setCurrentItem(FX::FXTreeItem* item) override;
    void showModel(BaseModel* model) override;
    void showNoModel() override;
    void showCurves(const std::vector<BaseModel*>& models) override;
    BaseModel* activeModel() const override { return active; }
    Scene buildScene(BaseModel& model) override;
    void releaseScene(FX::FXGLGroup* root) override;
    void showPreview(FX::FXGLGroup* temporary, FX::FXGLGroup* preview) override;
    void warning(const std::string& title, const std::string& text) const override;
    bool question(const std::string& title, const std::string& text) const override;
    void documentChanged() override;

private:
    void buildFont();
    // Puts the window's state and the recent files into the settings; saveSettings() also writes
    // them, warning when the file cannot be written.
    void storeSettings();
    void saveSettings();
    // The name chosen in a save dialog with the patterns; a name without any dot gets the
    // extension of the chosen pattern, whose index goes to chosen. Empty when none was chosen.
    std::string askSaveName(const char* patterns, int* chosen = nullptr);
    // Shows the variant's end plate in its tab, or a note that there is none.
    void showPlate(BaseModel* model);
    // Saves under the document's name, or asks for one (always with asking); true when written.
    bool save(bool askName);
    void showCaption();
    void openLastFile(int index);
    // One row per variant: its name, resistance, stiffness, governing check, plate and bolts.
    void showComparison();
    // Fills the result tree with the item's details.
    void showDetails(Component* component);
    // Undo (forward false) or redo; the variant and the model-tree item shown stay where they were,
    // and so does the view's camera.
    void stepHistory(bool forward);
    // Message boxes need a created owner; before that they belong to the application.
    FX::FXWindow* messageOwner() const;

    Document* doc = nullptr;
    FX::FXGLVisual* glVisual = nullptr;
    Viewer* glViewer = nullptr;
    LTree* modelList = nullptr;
    RTree* resultList = nullptr;
    Canvas* diagram = nullptr;
    FX::FXComboBox* diagramBox = nullptr;
    // Shown while the current item belongs to a variant of a joint with several load cases.
    FX::FXHorizontalFrame* loadCaseRow = nullptr;
    FX::FXComboBox* loadCaseBox = nullptr;
    void updateLoadCaseChooser();
    FX::FXIconList* comparison = nullptr;
    // The item whose details the result tree shows (only compared, never followed).
    const Component* detailsShown = nullptr;
    DrawingWindow* plate = nullptr;

    FX::FXStatusBar* statusBar = nullptr;
    FX::FXDockSite* topDock = nullptr;
    FX::FXDockSite* bottomDock = nullptr;
    FX::FXDockSite* leftDock = nullptr;
    FX::FXDockSite* rightDock = nullptr;
    FX::FXToolBarShell* menuShell = nullptr;
    FX::FXToolBarShell* fileShell = nullptr;
    FX::FXToolBarShell* viewShell = nullptr;
    FX::FXMenuBar* menuBar = nullptr;
    FX::FXToolBar* fileBar = nullptr;
    FX::FXToolBar* viewBar = nullptr;
    FX::FXSplitter* hSplitter = nullptr;
    FX::FXSplitter* vSplitter = nullptr;

    FX::FXMenuPane* fileMenu = nullptr;
    FX::FXMenuPane* editMenu = nullptr;
    FX::FXMenuPane* viewMenu = nullptr;
    FX::FXMenuPane* helpMenu = nullptr;
    FX::FXMenuTitle* insertTitle = nullptr;
    FX::FXMenuPane* ownInsertPane = nullptr;
    FX::FXMenuCommand* openEntry = nullptr;
    FX::FXMenuCommand* saveEntry = nullptr;
    FX::FXMenuCommand* saveasEntry = nullptr;
    FX::FXMenuCommand* saveResultsEntry = nullptr;
    FX::FXMenuCommand* projectEntry = nullptr;
    FX::FXMenuCommand* lastEntry[lastFileCount] = {};
    FX::FXButton* saveButton = nullptr;
    FX::FXButton* saveasButton = nullptr;
    FX::FXToolTip* toolTip = nullptr;

    static const int toolIconCount = 14;
    FX::FXIcon* toolIcons[toolIconCount] = {};
    FX::FXFont* bold = nullptr;

    BaseModel* active = nullptr;
    std::deque<std::string> recentFiles;

    // The shares of the 3D view in the splitters' width and of the tabs in their height, and the
    // lengths of the last layout (0 before the first).
    double viewerShare = 0;
    double detailsShare = 0;
    int laidWidth = 0;
    int laidHeight = 0;
    std::string clipboardText;  // what the clipboard gives out while the window owns it
};

// The extension of a file dialog pattern: ".html" of "HTML-Seite (*.html)"; none without one.
std::string patternExtension(const std::string& pattern);
// The name a save dialog's choice is stored under: a name without any dot gets the extension.
std::string withDefaultExtension(const std::string& name, const std::string& extension);

// The one main window of the process.
extern MainWindow* window;

#endif
