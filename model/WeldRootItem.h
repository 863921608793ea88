#ifndef NODRIN_WELDROOTITEM_H
#define NODRIN_WELDROOTITEM_H

// The item grouping the end plate's welds (WeldRootItem).

#include <vector>

#include "model/Component.h"

class Weld;

// Groups the end plate's welds ("Schweissnaehte").
class WeldRootItem : public Component {
    FXDECLARE(WeldRootItem)
protected:
    WeldRootItem() {}

public:
    explicit WeldRootItem(const std::vector<Weld*>& welds);
    Outline details() const override;

private:
    std::vector<Weld*> welds;
};

#endif
