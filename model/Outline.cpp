// Adding headings and lines to an outline in reading order.

#include "model/Outline.h"

#include <utility>

Outline::Level Outline::group(Level at, std::string text, bool expanded) {
    line(at, std::move(text)).expanded = expanded;
    return Level{static_cast<int>(added.size()) - 1, at.depth + 1};
}

OutlineLine& Outline::line(Level at, std::string text) {
    const int number = static_cast<int>(added.size());
    int place = static_cast<int>(inReadingOrder.size());
    if (at.heading != top.heading) {
        // After the heading and everything under it; the headings above it that ended where it
        // ended now end with the new line.
        const int end = added[at.heading].lastUnder;
        place = added[end].place + 1;
        for (int heading = at.heading; heading != top.heading && added[heading].lastUnder == end;
             heading = added[heading].heading)
            added[heading].lastUnder = number;
    }
    if (place < static_cast<int>(inReadingOrder.size()))
        for (Added& other : added)
            if (other.place >= place) ++other.place;
    if (added.empty()) {  // an outline has some dozens of lines
        added.reserve(64);
        inReadingOrder.reserve(64);
    }
    added.push_back(Added{place, at.heading, number});

    OutlineLine& line = *inReadingOrder.emplace(inReadingOrder.begin() + place);
    line.depth = at.depth;
    line.text = std::move(text);
    return line;
}
