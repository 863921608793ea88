#ifndef NODRIN_TSTUBITEM_H
#define NODRIN_TSTUBITEM_H

// The tree item of one T-stub (TStubItem).

#include "model/Component.h"

class TStub;

// The model-tree item of one T-stub.
class TStubItem : public Component {
    FXDECLARE(TStubItem)
protected:
    TStubItem() {}

public:
    explicit TStubItem(TStub* tstub);
    TStub* tstub() const { return stub; }
    Outline details() const override;

private:
    TStub* stub = nullptr;  // not owned
};

#endif
