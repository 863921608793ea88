// Building blocks of the result tree's outlines: groups, lines and marked lines.

#include "results/Outline.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "app/RTree.h"
#include "app/RTreeItem.h"
#include "base/Text.h"
#include "calc/Utilization.h"
#include "model/Workspace.h"

namespace Outline {

// Only clears the tree; the builders below look the tree up through the workspace again on each
// call, so they fill whatever tree this returned.
RTree* begin() {
    RTree* tree = workspace ? workspace->resultTree() : nullptr;
    if (tree) tree->clear();
    return tree;
}

// Every builder passes its new item through here: with a result tree the tree takes the item, and
// without one the item is deleted at once and null returned.
static FX::FXTreeItem* append(FX::FXTreeItem* parent, FX::FXTreeItem* item) {
    RTree* tree = workspace ? workspace->resultTree() : nullptr;
    if (!tree) {
        delete item;
        return nullptr;
    }
    return tree->appendItem(parent, item);
}

FX::FXTreeItem* group(FX::FXTreeItem* parent, const std::string& text, bool expanded) {
    FX::FXTreeItem* item = append(parent, new FX::FXTreeItem(text.c_str()));
    // A null item means there was no tree, so expanding is skipped.
    if (item && expanded) workspace->resultTree()->expandTree(item);
    return item;
}

FX::FXTreeItem* line(FX::FXTreeItem* parent, const std::string& text) {
    return append(parent, new FX::FXTreeItem(text.c_str()));
}

FX::FXTreeItem* marked(FX::FXTreeItem* parent, const std::string& text, FX::FXColor colour, bool bold,
                       const FX::FXTreeItem* link) {
    return append(parent, new RTreeItem(text.c_str(), link, colour, bold));
}

// Walks depth first in reading order, siblings by getNext and children one depth deeper; a plain
// FXTreeItem is never red.
static void collect(std::vector<Entry>& out, const FX::FXTreeItem* item, int depth) {
    for (; item; item = item->getNext()) {
        auto* marked = dynamic_cast<const RTreeItem*>(item);
        out.push_back({depth, item->getText().text(), marked && marked->colour() == red});
        collect(out, item->getFirst(), depth + 1);
    }
}

std::vector<Entry> entries(const FX::FXTreeList* tree) {
    std::vector<Entry> out;
    if (tree) collect(out, tree->getFirstItem(), 0);
    return out;
}

std::string ratioText(const std::string& symbols, double ratio, const char* resistanceSymbol, double resistance) {
    // 0.0 + resistance, so that a resistance of -0 shows as 0.
    if (withoutResistance(ratio))
        return Text::format("%s: kein Widerstand (%s = %g)", symbols.c_str(), resistanceSymbol, 0.0 + resistance);
    // Rounds to three decimals, so 0.7449 reads "0.745".
    return Text::format("%s = %3.3f <= 1.0", symbols.c_str(), ratio);
}

}  // namespace Outline
