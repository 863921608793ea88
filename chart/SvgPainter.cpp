// The SVG writer of the chart layer.

#include "chart/SvgPainter.h"

#include <cstdio>

#include "base/Text.h"

namespace {

// Numbers in the document always with a decimal point, whatever the locale.
std::string number(double value) {
    // "%.2f" rounds to two decimals, and a locale that uses a decimal comma gets a point instead.
    // Trimming turns "100.00" into "100", "3.50" into "3.5", and -0.001, printed as "-0.00", into
    // "0".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    // Trailing zeros make the document longer without saying more.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string colour(Colour c) {
    // Eight characters hold "#rrggbb" and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// Width 0 is the device's thinnest line; on paper one pixel's width.
double strokeWidth(unsigned int width) { return width == 0 ? 1 : width; }

const double averageLetter = 0.55;  // width of an average letter in font sizes

}  // namespace

std::string xmlText(const std::string& text) {
    // The UTF-8 test covers the whole text at once. Otherwise each byte from 0x80 up is taken as
    // Latin-1 and written as two bytes: 0xE9 becomes 0xC3 0xA9. Control characters, tab and
    // newline included, are dropped.
    const bool utf8 = Text::isUtf8(text);
    std::string out;
    for (const char ch : text) {
        const unsigned char c = ch;
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c < 0x20 || c == 0x7F)
            continue;
        else if (c >= 0x80 && !utf8) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else
            out += ch;
    }
    return out;
}

SvgPainter::SvgPainter(double width, double height, double fontSize)
    : width(width), height(height), fontSize(fontSize) {}

std::string SvgPainter::stroke() const {
    // Dash lengths scale with the width: width 2 gives "12 8". Width 0 is drawn as 1.
    const double w = strokeWidth(current.width);
    std::string s = " fill=\"none\" stroke=\"" + colour(current.colour) + "\" stroke-width=\"" + number(w) + "\"";
    if (current.dash == Dash::Dashed)
        s += " stroke-dasharray=\"" + number(6 * w) + " " + number(4 * w) + "\"";
    else if (current.dash == Dash::DoubleDashed)
        s += " stroke-dasharray=\"" + number(6 * w) + " " + number(2 * w) + " " + number(6 * w) + " " +
             number(6 * w) + "\"";
    return s;
}

void SvgPainter::drawLine(Point from, Point to) {
    body << "<line x1=\"" << number(from.x) << "\" y1=\"" << number(from.y) << "\" x2=\"" << number(to.x)
         << "\" y2=\"" << number(to.y) << "\"" << stroke() << "/>\n";
}

void SvgPainter::drawPolyline(const std::vector<Point>& points) {
    body << "<polyline points=\"";
    // Points are written as "x,y" pairs separated by spaces. An empty vector writes a polyline
    // with no points.
    for (std::size_t i = 0; i < points.size(); ++i)
        body << (i ? " " : "") << number(points[i].x) << "," << number(points[i].y);
    body << "\"" << stroke() << "/>\n";
}

void SvgPainter::drawRectangle(const Rect& r) {
    body << "<rect x=\"" << number(r.x) << "\" y=\"" << number(r.y) << "\" width=\"" << number(r.w)
         << "\" height=\"" << number(r.h) << "\"" << stroke() << "/>\n";
}

void SvgPainter::fillRectangle(const Rect& r, Colour c) {
    body << "<rect x=\"" << number(r.x) << "\" y=\"" << number(r.y) << "\" width=\"" << number(r.w)
         << "\" height=\"" << number(r.h) << "\" fill=\"" << colour(c) << "\"/>\n";
}

void SvgPainter::drawCircle(Point c, double radius) {
    body << "<circle cx=\"" << number(c.x) << "\" cy=\"" << number(c.y) << "\" r=\"" << number(radius) << "\""
         << stroke() << "/>\n";
}

void SvgPainter::drawText(Point at, const std::string& text, Align align) {
    // Empty text writes no element. The pen's colour becomes the text's fill.
    if (text.empty()) return;
    const char* anchor = align == Align::Left ? "start" : align == Align::Centre ? "middle" : "end";
    body << "<text x=\"" << number(at.x) << "\" y=\"" << number(at.y) << "\" text-anchor=\"" << anchor
         << "\" fill=\"" << colour(current.colour) << "\">" << xmlText(text) << "</text>\n";
}

double SvgPainter::textWidth(const std::string& text) const {
    // This is an estimate: 10 letters at size 12 give 0.55 × 12 × 10 = 66. Bytes are counted, so a
    // two-byte UTF-8 letter counts twice.
    return averageLetter * fontSize * static_cast<double>(text.size());
}

// Each clip gets a name of its own in the process, so that several diagrams can stand in one
// HTML page without one taking the other's clip.
void SvgPainter::setClip(const Rect& r) {
    // Closing any open group first means clips never nest, and each call replaces the previous
    // clip. The counter is static, so it is shared by all painters.
    clearClip();
    static unsigned long clipCount = 0;
    const std::string id = "nodrin-clip-" + std::to_string(++clipCount);
    body << "<clipPath id=\"" << id << "\"><rect x=\"" << number(r.x) << "\" y=\"" << number(r.y) << "\" width=\""
         << number(r.w) << "\" height=\"" << number(r.h) << "\"/></clipPath>\n<g clip-path=\"url(#" << id << ")\">\n";
    clipped = true;
}

void SvgPainter::clearClip() {
    // The group is closed only when one is open, so calling this twice writes nothing more.
    if (clipped) body << "</g>\n";
    clipped = false;
}

std::string SvgPainter::svg() {
    // Any open clip group is closed before the header is put in front of the body. The body is
    // left unchanged, so a second call returns the same document.
    clearClip();
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
                      number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) +
                      "\" font-family=\"sans-serif\" font-size=\"" + number(fontSize) + "\">\n";
    return out + body.str() + "</svg>\n";
}
