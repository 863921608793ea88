// The model-tree item grouping the T-stubs of one side of a variant.

#include "model/TStubRootItem.h"

FXIMPLEMENT(TStubRootItem, Component, nullptr, 0)

TStubRootItem::TStubRootItem(const std::vector<TStub*>* tstubs, bool columnSide)
    : Component(columnSide ? "T-Stummel - stuetzenseitig" : "T-Stummel - traegerseitig"), tstubs(tstubs) {}
