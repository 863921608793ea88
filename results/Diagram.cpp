// The moment-rotation diagram's titles and curves, and its SVG form.

#include "results/Diagram.h"

#include <algorithm>
#include <memory>

#include "base/Constants.h"
#include "chart/Plot.h"
#include "chart/SvgPainter.h"
#include "model/BaseModel.h"
#include "model/Document.h"
#include "model/Forces.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"

namespace Diagram {

const char* const plotName = "Test";
const char* const rotationTitle = "Verdrehung [rad]";
const char* const momentTitle = "Mjrd [kNcm]";
const char* const momentTitleKNm = "Mj [kNm]";

// Thin lines: the curves of several variants lie close together.
const unsigned int curveWidth = 0;

void setTitles(Plot& plot) {
    plot.axis(AxisId::X).title = rotationTitle;
    plot.axis(AxisId::Y).title = momentTitle;
}

// Pens of the reference lines: dashed and double-dashed, apart from the variants' solid ones.
const int rigidBoundaryPen = 16 + 3;
const int pinnedBoundaryPen = 16 + 4;
const int designMomentPen = 32 + 14;

namespace {

MPhiCurve straightLine(const std::string& label, int pen, double x0, double y0, double x1, double y1) {
    MPhiCurve line;
    line.label = label;
    line.number = pen;
    line.rotation = {x0, x1};
    line.moment = {y0, y1};
    return line;
}

// The lines an engineer reads the variants' curves against: the stiffness boundaries of the
// classification through the origin, and the design moment. They end where the curves end, so that
// the curves keep the picture.
void addReferenceLines(std::vector<MPhiCurve>& out, const std::vector<BaseModel*>& models) {
    OSCBJoint::Model const* first = nullptr;
    for (const BaseModel* model : models)
        if ((first = dynamic_cast<OSCBJoint::Model const*>(model))) break;
    if (!first || out.empty()) return;
    double rotationEnd = 0, momentEnd = 0;
    for (const MPhiCurve& curve : out) {
        for (double phi : curve.rotation) rotationEnd = std::max(rotationEnd, phi);
        for (double m : curve.moment) momentEnd = std::max(momentEnd, m);
    }
    Forces const* forces = first->beamForces();
    const double msd = forces ? forces->msd : 0;
    momentEnd = std::max(momentEnd, msd);
    if (rotationEnd <= 0 || momentEnd <= 0) return;
    const JointClassification& c = first->classification;
    if (c.stiffness != JointClassification::Stiffness::unknown && c.rigidLimit > 0 && c.pinnedLimit > 0) {
        out.push_back(straightLine("starr (Grenze)", rigidBoundaryPen, 0, 0,
                                   std::min(rotationEnd, momentEnd / c.rigidLimit),
                                   std::min(momentEnd, c.rigidLimit * rotationEnd)));
        out.push_back(straightLine("gelenkig (Grenze)", pinnedBoundaryPen, 0, 0,
                                   std::min(rotationEnd, momentEnd / c.pinnedLimit),
                                   std::min(momentEnd, c.pinnedLimit * rotationEnd)));
    }
    // Under several load cases the design moment is that of the load case the variant shows, the
    // governing one unless another was chosen; the legend names it.
    const std::string loadCase = first->loadCaseLabel();
    if (msd > 0)
        out.push_back(straightLine(loadCase.empty() ? "Msd" : "Msd (" + loadCase + ")", designMomentPen, 0, msd,
                                   rotationEnd, msd));
}

}  // namespace

std::vector<MPhiCurve> curves(const std::vector<BaseModel*>& models) {
    std::vector<MPhiCurve> out;
    for (const BaseModel* model : models) {
        MPhiCurve curve;
        if (model && model->curve(curve)) out.push_back(std::move(curve));
    }
    addReferenceLines(out, models);
    return out;
}

void fill(Plot& plot, const std::vector<MPhiCurve>& curves) {
    plot.removeAllCurves();
    for (const MPhiCurve& points : curves) {
        auto curve = std::make_unique<Curve>(points.label, std::make_unique<CurveData>(points.rotation),
                                             std::make_unique<CurveData>(points.moment), Curve::Lines);
        curve->loadDefault(curveWidth, points.number);
        plot.addCurve(std::move(curve));
    }
    plot.setRangesShowAll();
}

void paint(Painter& painter, const std::vector<MPhiCurve>& curves, double width, double height, bool momentsInKNm) {
    Plot plot(plotName);
    setTitles(plot);
    if (!momentsInKNm) {
        fill(plot, curves);
    } else {
        plot.axis(AxisId::Y).title = momentTitleKNm;
        std::vector<MPhiCurve> inKNm = curves;
        for (MPhiCurve& curve : inKNm)
            for (double& moment : curve.moment) moment /= kNcmPerkNm;
        fill(plot, inKNm);
    }
    plot.paint(painter, width, height);
}

std::string svg(const std::vector<MPhiCurve>& curves, double width, double height) {
    SvgPainter painter(width, height);
    paint(painter, curves, width, height);
    return painter.svg();
}

std::string jointSvg(const Joint& joint, double width, double height) {
    return svg(curves(joint.models), width, height);
}

bool writeJointFile(const std::string& jointPath, const std::string& svgPath, std::string& error) {
    auto picture = [](const Joint& joint) { return jointSvg(joint); };
    return Document::writeOfJointFile(jointPath, svgPath, picture, "Bild nicht geschrieben", error);
}

}  // namespace Diagram
