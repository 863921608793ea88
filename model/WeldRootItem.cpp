// The item grouping the end plate's welds.

#include "model/WeldRootItem.h"

FXIMPLEMENT(WeldRootItem, Component, nullptr, 0)

WeldRootItem::WeldRootItem(const std::vector<Weld*>& welds) : Component("Schweissnaehte"), welds(welds) {}
