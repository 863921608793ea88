// The default pens of the chart's curves.

#include "chart/Pen.h"

namespace {

// Numbers beyond one palette repeat it dashed, then double-dashed.
const int paletteSize = 16;

Colour paletteColour(int number) {
    // Entry 0 is never read: numbers 0 and below take black from the guard.
    static const Colour palette[paletteSize + 1] = {
        Colours::black,     Colours::red,       Colours::blue,     Colours::green,       Colours::cyan,
        Colours::magenta,   Colours::darkRed,   Colours::darkBlue, Colours::darkGreen,   Colours::yellow,
        Colours::darkBlue,  Colours::gray,      Colours::lightGray, Colours::darkCyan,   Colours::darkMagenta,
        Colours::darkYellow, Colours::darkGray,
    };
    if (number < 1 || number > paletteSize) return Colours::black;
    return palette[number];
}

}  // namespace

// Index 0 and below give solid black, 1 to 16 a solid colour, 17 to 32 the same colours dashed (17
// is dashed red), 33 to 48 double-dashed; from 49 the guard gives double-dashed black.
Pen defaultPen(unsigned int width, int index) {
    Pen pen;
    pen.width = width;
    if (index <= paletteSize) {
        pen.colour = paletteColour(index);
    } else if (index <= 2 * paletteSize) {
        pen.colour = paletteColour(index - paletteSize);
        pen.dash = Dash::Dashed;
    } else {
        pen.colour = paletteColour(index - 2 * paletteSize);
        pen.dash = Dash::DoubleDashed;
    }
    return pen;
}
