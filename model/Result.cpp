// The result item "Ergebnis" of a model variant, shown in bold.

#include "model/Result.h"

FXIMPLEMENT(Result, Component, nullptr, 0)

Result::Result(BaseModel* model) : Component("Ergebnis"), variant(model) { setBold(true); }
