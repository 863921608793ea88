#ifndef NODRIN_BOLTROWROOTITEM_H
#define NODRIN_BOLTROWROOTITEM_H

// The item grouping a variant's bolt rows (BoltRowRootItem).

#include <vector>

#include "model/Component.h"

class BoltRow;

// Groups the bolt rows of a variant ("Schraubenreihen").
class BoltRowRootItem : public Component {
    FXDECLARE(BoltRowRootItem)
protected:
    BoltRowRootItem() {}

public:
    explicit BoltRowRootItem(const std::vector<BoltRow*>* rows);
    Outline details() const override;

private:
    const std::vector<BoltRow*>* rows = nullptr;  // the variant's list
};

#endif
