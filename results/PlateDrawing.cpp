// The end plate's dimensioned elevation: plate, beam section, holes and their dimensions.

#include "results/PlateDrawing.h"

#include <algorithm>
#include <cmath>

#include "files/Bolt.h"
#include "model/BoltRow.h"
#include "base/Constants.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/Haunch.h"
#include "files/Profile.h"
#include "base/Text.h"

namespace PlateDrawing {

namespace {

const Pen platePen{Colours::black, 2, Dash::Solid};
const Pen sectionPen{Colour{90, 90, 90}, 0, Dash::Solid};
const Pen holePen{Colours::black, 1, Dash::Solid};
const Colour sectionFill{215, 215, 215};
// Positions closer than this (mm) are one position of a dimension chain.
const double samePosition = 0.05;

Drawing::Shape rectangle(double left, double bottom, double right, double top, const Pen& pen, bool filled,
                         Colour fill) {
    Drawing::Shape s;
    s.kind = Drawing::Shape::Rectangle;
    s.a = {left, bottom};
    s.b = {right, top};
    s.pen = pen;
    s.filled = filled;
    s.fill = fill;
    return s;
}

Drawing::Shape section(double left, double bottom, double right, double top) {
    return rectangle(left, bottom, right, top, sectionPen, true, sectionFill);
}

// The labels of a chain: the length of each step.
std::vector<std::string> steps(const std::vector<double>& at) {
    std::vector<std::string> labels;
    for (std::size_t i = 1; i < at.size(); ++i) labels.push_back(millimetres(std::fabs(at[i] - at[i - 1])));
    return labels;
}

// Sorted, with positions that lie on one another taken once.
std::vector<double> distinct(std::vector<double> values, bool descending) {
    std::sort(values.begin(), values.end());
    std::vector<double> out;
    for (double v : values)
        if (out.empty() || v - out.back() > samePosition) out.push_back(v);
    if (descending) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

std::string millimetres(double mm) {
    const double whole = std::round(mm);
    if (std::fabs(mm - whole) < samePosition) return Text::format("%.0f", whole == 0 ? 0.0 : whole);
    return Text::format("%.1f", mm);
}

Drawing of(const OSCBJoint::Model& model) {
    Drawing d;
    EndPlate const* plate = model.endPlate;
    Profile const* beam = model.beam ? model.beam->profile() : nullptr;
    if (!plate || !beam || !(plate->b > 0) || !(plate->h > 0)) return d;
    auto mm = [](double cm) { return cm * mmPerCm; };

    const double left = -mm(plate->b) / 2, right = mm(plate->b) / 2;
    const double top = mm(plate->upperEdge()), bottom = mm(plate->lowerEdge());
    d.add(rectangle(left, bottom, right, top, platePen, true, Colours::white));

    // The beam cut at the plate: flanges and the web between them.
    const double bf = mm(beam->flangeWidth()) / 2, tw = mm(beam->webThickness()) / 2;
    d.add(section(-bf, mm(beam->upperFlangeLowerEdge()), bf, mm(beam->upperFlangeUpperEdge())));
    d.add(section(-bf, mm(beam->lowerFlangeLowerEdge()), bf, mm(beam->lowerFlangeUpperEdge())));
    d.add(section(-tw, mm(beam->lowerFlangeUpperEdge()), tw, mm(beam->upperFlangeLowerEdge())));
    // A haunch below the beam: its web down to its flange, which the plate cuts at its slope.
    if (Haunch const* haunch = model.counted.haunch) {
        const double slope = std::cos(haunch->angle());
        if (slope > 0 && haunch->h > 0) {
            const double flangeBottom = mm(beam->lowerFlangeLowerEdge() - haunch->heightAll());
            const double flangeTop = flangeBottom + mm(haunch->tf / slope);
            d.add(section(-mm(haunch->tw) / 2, flangeTop, mm(haunch->tw) / 2, mm(beam->lowerFlangeLowerEdge())));
            d.add(section(-mm(haunch->b) / 2, flangeBottom, mm(haunch->b) / 2, flangeTop));
        }
    }

    // The holes.
    std::vector<double> rowHeights, across;
    for (BoltRow const* row : model.rows) {
        if (!row->bolt) continue;
        std::vector<double> ys = {row->posY()};
        if (auto const* four = dynamic_cast<FourBoltRow const*>(row)) ys.push_back(four->posy2);
        const double z = mm(row->posz);
        for (double y : ys) {
            for (double side : {-1.0, 1.0}) {
                Drawing::Shape hole;
                hole.kind = Drawing::Shape::Circle;
                hole.a = {side * mm(y), z};
                hole.radius = mm(row->d0()) / 2;
                hole.pen = holePen;
                hole.centreMark = true;
                d.add(hole);
                across.push_back(side * mm(y));
            }
        }
        rowHeights.push_back(z);
    }

    // The dimensions, their extension lines starting at the plate's edges. Heights: from the top
    // edge through the rows to the bottom edge, and each row from the top edge.
    const std::vector<double> heights = distinct(rowHeights, true);
    auto dimension = [&](Drawing::Dimension::Side side, int level, std::vector<double> at, double edge) {
        Drawing::Dimension dim;
        dim.side = side;
        dim.level = level;
        dim.at = std::move(at);
        dim.from.assign(dim.at.size(), edge);
        dim.labels = steps(dim.at);
        return dim;
    };
    std::vector<double> chain = {top};
    chain.insert(chain.end(), heights.begin(), heights.end());
    chain.push_back(bottom);
    d.add(dimension(Drawing::Dimension::Left, 0, chain, left));
    if (!heights.empty()) {
        Drawing::Dimension fromTop = dimension(Drawing::Dimension::Right, 0, chain, right);
        fromTop.style = Drawing::Dimension::Running;
        fromTop.at.pop_back();
        fromTop.from.pop_back();
        fromTop.labels.clear();
        for (double z : heights) fromTop.labels.push_back(millimetres(top - z));
        d.add(fromTop);
    }
    d.add(dimension(Drawing::Dimension::Right, heights.empty() ? 0 : 1, {top, bottom}, right));

    // Across: the edge distances and the gauges, then the width.
    std::vector<double> gauges = {left};
    for (double y : distinct(across, false)) gauges.push_back(y);
    gauges.push_back(right);
    d.add(dimension(Drawing::Dimension::Bottom, 0, gauges, bottom));
    if (!across.empty()) d.add(dimension(Drawing::Dimension::Bottom, 1, {left, right}, bottom));
    return d;
}

}  // namespace PlateDrawing
