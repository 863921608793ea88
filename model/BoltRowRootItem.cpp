// The "Schraubenreihen" item of a variant.

#include "model/BoltRowRootItem.h"

FXIMPLEMENT(BoltRowRootItem, Component, nullptr, 0)

BoltRowRootItem::BoltRowRootItem(const std::vector<BoltRow*>* rows) : Component("Schraubenreihen"), rows(rows) {}
