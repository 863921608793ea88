// A proof's ratio as text, and an outline as the checker prints it.

#include "results/OutlineText.h"

#include "base/Text.h"

namespace OutlineText {

std::string ratio(const std::string& symbols, double ratio, const std::string& resistanceSymbol, double resistance) {
    // 0.0 + resistance, so that a resistance of -0 shows as 0.
    if (verdictOf(ratio) == Verdict::noResistance)
        return Text::format("%s: kein Widerstand (%s = %g)", symbols.c_str(), resistanceSymbol.c_str(),
                            0.0 + resistance);
    return Text::format("%s = %3.3f %s 1.0", symbols.c_str(), ratio, verdictOf(ratio) == Verdict::passes ? "<=" : ">");
}

std::string plain(const Outline& outline) {
    std::size_t length = 0;
    for (const OutlineLine& line : outline.lines())
        length += 2 * static_cast<std::size_t>(line.depth) + line.text.size() + 3;  // indent, "! ", line end
    std::string out;
    out.reserve(length);
    for (const OutlineLine& line : outline.lines()) {
        out.append(2 * static_cast<std::size_t>(line.depth), ' ');
        if (line.red()) out += "! ";
        out += line.text;
        out += '\n';
    }
    return out;
}

}  // namespace OutlineText
