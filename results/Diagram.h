#ifndef NODRIN_DIAGRAM_H
#define NODRIN_DIAGRAM_H

// The moment-rotation diagram's content, shared by the window and the files: its axis titles, the
// curves of the variants put into a chart, and the diagram of a joint's variants as SVG.

#include <string>
#include <vector>

#include "model/MPhiCurve.h"

class Plot;
class Painter;
class BaseModel;
class Joint;

namespace Diagram {

// The chart's name; it is proposed as the file name of a saved image.
extern const char* const plotName;
extern const char* const rotationTitle;
extern const char* const momentTitle;
extern const char* const momentTitleKNm;

const double defaultWidth = 640;
const double defaultHeight = 420;

void setTitles(Plot& plot);
// The curves of the variants that have one, in the given order.
std::vector<MPhiCurve> curves(const std::vector<BaseModel*>& models);
// Puts the curves into the plot in place of the ones it held, each in the pen of its number,
// and fits the axes to them.
void fill(Plot& plot, const std::vector<MPhiCurve>& curves);
// The diagram of the curves drawn through the painter at that size, with titles, legend and grid;
// the moments in kNcm as in the window, or in kNm as the report gives them.
void paint(Painter& painter, const std::vector<MPhiCurve>& curves, double width, double height,
           bool momentsInKNm = false);
// The diagram of the curves as an SVG document, with titles, legend and grid as on screen.
std::string svg(const std::vector<MPhiCurve>& curves, double width = defaultWidth, double height = defaultHeight);
// The diagram of all variants of the joint in list order, as an SVG document.
std::string jointSvg(const Joint& joint, double width = defaultWidth, double height = defaultHeight);

// Reads and calculates the joint file and writes the diagram of all its variants to the SVG file;
// false, with the reason, when the joint could not be read or the picture not written (a picture
// that was there is then left alone when the joint was unreadable).
bool writeJointFile(const std::string& jointPath, const std::string& svgPath, std::string& error);

}  // namespace Diagram

#endif
