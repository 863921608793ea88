#ifndef NODRIN_PLATEDRAWING_H
#define NODRIN_PLATEDRAWING_H

// The dimensioned elevation of a variant's end plate (PlateDrawing), as the chart layer draws it.

#include <string>

#include "chart/Drawing.h"
#include "model/OSCBJoint.h"

// The end plate seen from the beam, in mm with z upward: the plate's outline, the beam's flanges
// and web (and a haunch's web and flange) cut at the plate, every bolt hole at its row and gauge;
// dimensioned with the chain from the top edge through the rows to the bottom edge on the left,
// each row's distance from the top edge and the plate's height on the right, the edge distances
// and gauges across the bottom and the plate's width below them.
namespace PlateDrawing {

// The size the drawing is laid out for in the report and the window.
const double naturalWidth = 480;
const double naturalHeight = 400;

// The drawing of the variant; empty when it has no end plate or its beam no profile.
Drawing of(const OSCBJoint::Model& model);

// A length in mm as the drawing writes it: whole millimetres without a decimal, else one decimal.
std::string millimetres(double mm);

}  // namespace PlateDrawing

#endif
