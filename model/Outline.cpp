// Adding headings and lines to an outline, and its lines in reading order.

#include "model/Outline.h"

Outline::Level Outline::group(Level at, const std::string& text, bool expanded) {
    line(at, text).expanded = expanded;
    return Level{static_cast<int>(added.size()) - 1, at.depth + 1};
}

OutlineLine& Outline::line(Level at, const std::string& text) {
    added.push_back(Added{at.heading, OutlineLine()});
    OutlineLine& line = added.back().line;
    line.depth = at.depth;
    line.text = text;
    ordered = false;
    return line;
}

const std::vector<OutlineLine>& Outline::lines() const {
    if (ordered) return order;
    // Each heading's lines in the order they were added, the top level's under slot 0.
    std::vector<std::vector<int>> under(added.size() + 1);
    for (std::size_t i = 0; i < added.size(); ++i) under[added[i].heading + 1].push_back(static_cast<int>(i));
    order.clear();
    order.reserve(added.size());
    std::vector<std::pair<int, std::size_t>> path{{-1, 0}};  // heading and the next of its lines
    while (!path.empty()) {
        auto& [heading, next] = path.back();
        const std::vector<int>& lines = under[heading + 1];
        if (next == lines.size()) {
            path.pop_back();
            continue;
        }
        const int line = lines[next++];
        order.push_back(added[line].line);
        path.push_back({line, 0});
    }
    ordered = true;
    return order;
}
