// The model-tree item of one T-stub.

#include "model/TStubItem.h"

FXIMPLEMENT(TStubItem, Component, nullptr, 0)

TStubItem::TStubItem(TStub* tstub) : Component("T-Stummel"), stub(tstub) {}
