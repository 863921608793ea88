// The error list item of a variant.

#include "model/ErrorItem.h"

FXIMPLEMENT(ErrorItem, Component, nullptr, 0)

ErrorItem::ErrorItem(BaseModel* model) : Component("Fehler und Warnungen (0)"), variant(model) {}
