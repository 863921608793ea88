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
    // The check whose ratio or verdict the line shows, or none; and the check whose line this line
    // leads to when it is clicked (another line of the same outline), or none. Only compared, so that
    // a line can find the other one.
    const Check* check = nullptr;
    const Check* leadsTo = nullptr;

    // Shown in red: a failed proof or a highlighted line.
    bool red() const { return highlighted || (verdict && failed(*verdict)); }
};

// The lines of an outline, each with its depth below the top level. A line added to a level goes
// after everything that level holds so far, as in a tree: a heading may still get lines after
// later headings were added.
class Outline {
public:
    // Where lines are added: the top level, or under a heading.
    struct Level {
        int heading;  // the heading's number among the lines added, -1 for the top level
        int depth;
    };
    static constexpr Level top{-1, 0};

    // A heading with the lines added under it open (or shut); returns the level of those lines.
    Level group(Level at, std::string text, bool expanded = true);
    // A line, returned so that it can be given a verdict, bold text, a clause or a link (until the
    // next line is added).
    OutlineLine& line(Level at, std::string text);
    // The line last added, to give it a clause, a verdict or a link.
    OutlineLine& last() { return inReadingOrder[added.back().place]; }

    // The lines in reading order.
    const std::vector<OutlineLine>& lines() const { return inReadingOrder; }
    bool empty() const { return inReadingOrder.empty(); }

private:
    // The lines are kept in reading order as they are added, so that reading them costs nothing;
    // the rest is per line in the order added, which is what a level's heading counts.
    struct Added {
        int place;      // among inReadingOrder
        int heading;    // or -1
        int lastUnder;  // the line that ends it and everything under it in reading order
    };
    std::vector<OutlineLine> inReadingOrder;
    std::vector<Added> added;
};

#endif
