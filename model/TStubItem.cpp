// The model-tree item of one T-stub.

#include "model/TStubItem.h"

#include "model/BoltRow.h"

FXIMPLEMENT(TStubItem, Component, nullptr, 0)

TStubItem::TStubItem(TStub* tstub, const std::string& label) : Component(label), stub(tstub) {}

// The rows' numbers are joined by "+", with none before the first, so rows numbered 2 and 3 give
// "2+3".
std::string TStubItem::label(const std::vector<BoltRow*>& rows) {
    std::string numbers;
    for (BoltRow const* row : rows) numbers += (numbers.empty() ? "" : "+") + std::to_string(row->number());
    // Only a single row takes "Reihe"; every other count, an empty list included, takes "Reihen".
    return (rows.size() == 1 ? "T-Stummel Reihe " : "T-Stummel Reihen ") + numbers;
}
