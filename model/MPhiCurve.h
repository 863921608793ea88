#ifndef NODRIN_MPHICURVE_H
#define NODRIN_MPHICURVE_H

// The moment-rotation curve of a variant as the diagram draws it (MPhiCurve).

#include <string>
#include <vector>

// The points of a variant's moment-rotation curve as the diagram draws them: rotations in rad,
// moments in kNcm, the variant's name as label and its curve number for the default pen.
struct MPhiCurve {
    std::string label;
    int number = 0;
    std::vector<double> rotation;
    std::vector<double> moment;
};

#endif
