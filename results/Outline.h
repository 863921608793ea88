#ifndef NODRIN_OUTLINE_H
#define NODRIN_OUTLINE_H

// Building blocks of the result tree's outlines (Outline).

#include <string>
#include <vector>

#include <fx.h>

class RTree;

// Building blocks of the result tree's outlines: groups (expanded), plain lines and marked lines
// with colour, bold flag and an optional link to the model-tree item concerned.
namespace Outline {

const FX::FXColor black = FXRGB(0, 0, 0);
const FX::FXColor red = FXRGB(255, 0, 0);

// The workspace's result tree, cleared; every outline starts with it. None without a workspace.
RTree* begin();
// A heading under parent (top level when parent is none), expanded unless asked otherwise.
FX::FXTreeItem* group(FX::FXTreeItem* parent, const std::string& text, bool expanded = true);
FX::FXTreeItem* line(FX::FXTreeItem* parent, const std::string& text);
FX::FXTreeItem* marked(FX::FXTreeItem* parent, const std::string& text, FX::FXColor colour, bool bold,
                       const FX::FXTreeItem* link = nullptr);
// The text of a proof's ratio: "<symbols> = 0.745 <= 1.0"; for a demand that met no resistance
// "<symbols>: kein Widerstand (<resistance symbol> = <its value>)".
std::string ratioText(const std::string& symbols, double ratio, const char* resistanceSymbol, double resistance);

// One line of a built outline as text: its depth below the top level and whether it is red.
struct Entry {
    int depth;
    std::string text;
    bool red;
};
// The outline in the tree, line by line from the top as it reads.
std::vector<Entry> entries(const FX::FXTreeList* tree);

}  // namespace Outline

#endif
