#ifndef NODRIN_TSTUBITEM_H
#define NODRIN_TSTUBITEM_H

// The tree item of one T-stub (TStubItem).

#include "model/Component.h"

#include <string>
#include <vector>

class BoltRow;
class TStub;

// The model-tree item of one T-stub.
class TStubItem : public Component {
    FXDECLARE(TStubItem)
protected:
    TStubItem() {}

public:
    TStubItem(TStub* tstub, const std::string& label);
    // "T-Stummel Reihe 1", "T-Stummel Reihen 2+3": the rows of the T-stub, counted from 1.
    static std::string label(const std::vector<BoltRow*>& rows);
    TStub* tstub() const { return stub; }
    Outline details() const override;

private:
    TStub* stub = nullptr;  // not owned
};

#endif
