// Adding headings and lines to an outline in reading order.

#include "model/Outline.h"

#include <utility>

Outline::Level Outline::group(Level at, std::string text, bool expanded) {
    line(at, std::move(text)).expanded = expanded;
    return Level{static_cast<int>(placeOf.size()) - 1, at.depth + 1};
}

OutlineLine& Outline::line(Level at, std::string text) {
    const int added = static_cast<int>(placeOf.size());
    int place = static_cast<int>(lines_.size());
    if (at.heading != top.heading) {
        // After the heading and everything under it; the headings above it that ended where it
        // ended now end with the new line.
        const int end = lastUnder[at.heading];
        place = placeOf[end] + 1;
        for (int heading = at.heading; heading != top.heading && lastUnder[heading] == end;
             heading = headingOf[heading])
            lastUnder[heading] = added;
    }
    if (place < static_cast<int>(lines_.size()))
        for (int& other : placeOf)
            if (other >= place) ++other;
    placeOf.push_back(place);
    headingOf.push_back(at.heading);
    lastUnder.push_back(added);

    OutlineLine& line = *lines_.emplace(lines_.begin() + place);
    line.depth = at.depth;
    line.text = std::move(text);
    return line;
}
