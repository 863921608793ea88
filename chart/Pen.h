#ifndef NODRIN_PEN_H
#define NODRIN_PEN_H

// Colours and pens of the chart layer, and the default pen of a curve by its number.

#include <cstdint>

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool operator!=(const Colour& other) const { return !(*this == other); }
};

namespace Colours {
const Colour black{0, 0, 0};
const Colour white{255, 255, 255};
const Colour red{255, 0, 0};
const Colour blue{0, 0, 255};
const Colour green{0, 255, 0};
const Colour cyan{0, 255, 255};
const Colour magenta{255, 0, 255};
const Colour darkRed{139, 0, 0};
const Colour darkBlue{0, 0, 139};
const Colour darkGreen{0, 100, 0};
const Colour yellow{255, 255, 0};
const Colour gray{190, 190, 190};
const Colour lightGray{211, 211, 211};
const Colour darkCyan{0, 139, 139};
const Colour darkMagenta{139, 0, 139};
const Colour darkYellow{128, 128, 0};
const Colour darkGray{169, 169, 169};
}  // namespace Colours

enum class Dash { Solid, Dashed, DoubleDashed };

// Width 0 is the thinnest line the device draws.
struct Pen {
    Colour colour;
    unsigned int width = 0;
    Dash dash = Dash::Solid;
};

// The pen of curve number `index`: colours by the index, then by the index less 16 dashed, then by
// the index less 32 double-dashed; so a file's first variant is black, the second red, the third blue.
Pen defaultPen(unsigned int width, int index);

#endif
