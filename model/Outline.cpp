// Adding headings and lines to an outline.

#include "model/Outline.h"

Outline::Level Outline::group(Level at, const std::string& text, bool expanded) {
    OutlineLine& heading = line(at, text);
    heading.expanded = expanded;
    return Level{at.depth + 1};
}

OutlineLine& Outline::line(Level at, const std::string& text) {
    all.emplace_back();
    OutlineLine& added = all.back();
    added.depth = at.depth;
    added.text = text;
    return added;
}
