#ifndef NODRIN_PARTDIALOG_H
#define NODRIN_PARTDIALOG_H

// What every part dialog shares: it is opened by a command beside the 3D view, previews the part it
// would make in the variant's temporary 3D group while the user edits, and tells the command whether
// "Ok" was pressed. In mode New it makes a new part that the command takes over; in mode Change it
// writes into the part it was given. Nothing is written before "Ok".

#include <fx.h>

class BaseModel;
class Component;

class PartDialog : public FX::FXDialogBox {
    FXDECLARE(PartDialog)
protected:
    PartDialog() {}

public:
    enum class Mode { New, Change };
    enum { ID_CHANGE = FX::FXDialogBox::ID_LAST, ID_LAST };

    // owner is the 3D view; model the variant whose temporary group shows the preview (may be none).
    PartDialog(FX::FXWindow* owner, const char* title, Mode mode, BaseModel* model);
    ~PartDialog() override;

    // Shows the dialog beside its owner and runs a modal loop for the owner until the dialog closes:
    // the 3D view stays live for turning and zooming, every other window is blocked. In mode New
    // the preview of the new part shows from the start.
    void create() override;

    bool isAccepted() const { return accepted; }
    Mode mode() const { return dialogMode; }
    // The part made by "Ok" in mode New, handed over to the caller; none otherwise.
    Component* takeNewPart();

    // Rebuilds the preview from the controls; the base shows none.
    virtual long onChange(FX::FXObject*, FX::FXSelector, void*);
    // "Ok": the typed numbers are checked (a refused one keeps the dialog open), then onAccept.
    long onOk(FX::FXObject*, FX::FXSelector, void*);
    // A dialog checks and stores its values, then calls accept().
    virtual long onAccept(FX::FXObject*, FX::FXSelector, void*);
    // "Abbrechen" and the close box: close without a change.
    long onClose(FX::FXObject*, FX::FXSelector, void*);

protected:
    // Marks the dialog accepted (with the new part in mode New) and closes it.
    void accept(Component* newPart = nullptr);
    // Ends the modal loop, hides the dialog, empties the temporary group and drops the preview.
    void closeDialog();
    // Replaces the preview by this temporary part (owned by the dialog from now on), drawn
    // translucent in the variant's temporary group.
    void showPreview(Component* part);
    // Shows a drawing that belongs to a part the dialog does not own (a working copy of the caller).
    void showPreviewOf(Component* part);

    // The standard rows at the bottom: a separator and the buttons "Ok" and "Abbrechen".
    void addButtons(FX::FXComposite* parent);

    BaseModel* model = nullptr;  // not owned

private:
    void dropPreview();
    void placeBesideView();

    Mode dialogMode = Mode::Change;
    bool accepted = false;
    bool closed = false;
    Component* preview = nullptr;  // owned
    Component* made = nullptr;     // owned until taken
};

#endif
