#ifndef NODRIN_OUTLINE_H
#define NODRIN_OUTLINE_H

// What a part, a variant's result or its findings show in the result tree, as plain values
// (Outline, OutlineLine): built by results/, drawn by the tree view, printed by the report and the checker.

#include <optional>
#include <string>
#include <vector>

#include "model/Check.h"

namespace FX {
class FXTreeItem;
}

// One line of an outline.
struct OutlineLine {
    int depth = 0;  // 0 on the top level
    std::string text;
    // The verdict of the proof the line shows; none for a line that shows no proof.
    std::optional<Verdict> verdict;
    // Red although no proof failed: the governing mode of a T-stub, a row that carries no moment.
    bool highlighted = false;
    bool bold = false;
    // The clause of EN 1993-1-8 behind the line (or of another standard, named), or none.
    std::string clause;
    // The model-tree item the line leads to when it is clicked, or none.
    const FX::FXTreeItem* link = nullptr;
    // A heading shown with its lines open.
    bool expanded = false;

    // Shown in red: a failed proof or a highlighted line.
    bool red() const { return highlighted || (verdict && failed(*verdict)); }
};

// The lines of an outline in reading order, each with its depth below the top level. Lines are
// added in reading order: every line goes below the last heading of the level it is added to.
class Outline {
public:
    // Where lines are added: the depth they get.
    struct Level {
        int depth;
    };
    static constexpr Level top{0};

    // A heading with the lines added under it open (or shut); returns the level of those lines.
    Level group(Level at, const std::string& text, bool expanded = true);
    // A line, returned so that it can be given a verdict, bold text, a clause or a link.
    OutlineLine& line(Level at, const std::string& text);
    // The line last added, to give it a clause, a verdict or a link.
    OutlineLine& last() { return all.back(); }

    const std::vector<OutlineLine>& lines() const { return all; }
    bool empty() const { return all.empty(); }

private:
    std::vector<OutlineLine> all;
};

#endif
