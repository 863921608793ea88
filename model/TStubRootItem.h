#ifndef NODRIN_TSTUBROOTITEM_H
#define NODRIN_TSTUBROOTITEM_H

// The item grouping the T-stubs of one side of a variant (TStubRootItem).

#include <vector>

#include "model/Component.h"

class TStub;

// Groups the T-stubs of one side of a variant: column side or end-plate side.
class TStubRootItem : public Component {
    FXDECLARE(TStubRootItem)
protected:
    TStubRootItem() {}

public:
    TStubRootItem(const std::vector<TStub*>* tstubs, bool columnSide);
    Outline details() const override;

private:
    const std::vector<TStub*>* tstubs = nullptr;  // the variant's list
};

#endif
