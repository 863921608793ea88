// The moment-rotation diagram's titles and curves, and its SVG form.

#include "results/Diagram.h"

#include <fstream>
#include <memory>

#include "chart/Plot.h"
#include "chart/SvgPainter.h"
#include "files/Document.h"
#include "model/BaseModel.h"
#include "model/Constants.h"
#include "model/Joint.h"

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

std::vector<MPhiCurve> curves(const std::vector<BaseModel*>& models) {
    std::vector<MPhiCurve> out;
    for (const BaseModel* model : models) {
        MPhiCurve curve;
        if (model && model->curve(curve)) out.push_back(std::move(curve));
    }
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
    Document document;
    if (!document.openDoc(jointPath)) {
        error = document.lastError().empty() ? jointPath + ": Datei nicht lesbar" : document.lastError();
        return false;
    }
    const std::string picture = jointSvg(*document.joint());
    std::ofstream out(svgPath, std::ios::binary | std::ios::trunc);
    out << picture;
    out.close();
    if (!out) {
        error = svgPath + ": Bild nicht geschrieben";
        return false;
    }
    return true;
}

}  // namespace Diagram
