#ifndef NODRIN_DIALOGABOUT_H
#define NODRIN_DIALOGABOUT_H

// "Info ueber Nodrin": the program and its version, the libraries it is built on, the disclaimer,
// and the program's picture (an empty frame should it not read).

#include <fx.h>

class DialogAbout : public FX::FXDialogBox {
    FXDECLARE(DialogAbout)
protected:
    DialogAbout() {}

public:
    explicit DialogAbout(FX::FXWindow* owner);
    ~DialogAbout() override;
    void create() override;

    bool hasPicture() const { return loaded; }

private:
    FX::FXGIFImage* picture = nullptr;  // owned, also when the picture could not be read
    bool loaded = false;
};

#endif
