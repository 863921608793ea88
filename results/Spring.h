#ifndef NODRIN_SPRING_H
#define NODRIN_SPRING_H

// The joint's spring for the frame model (Spring): per variant Sj,ini, Sj for the global analysis,
// Mj,Rd, the classes and the moment-rotation curve, as CSV or JSON for frame programs.

#include <string>

class Joint;

namespace Spring {

// A semicolon-separated table per variant and one of the curves' points; stiffness in kNm/rad,
// moments in kNm, rotations in rad. decimalComma writes 12,5 for 12.5.
std::string csv(const Joint& joint, bool decimalComma = false);
// The same as a JSON document.
std::string json(const Joint& joint);
// Reads and calculates the joint file and writes its spring to the file: JSON for a name ending
// in ".json", else CSV; false, with the reason, when the joint could not be read or the file not written.
bool writeJointFile(const std::string& jointPath, const std::string& outPath, std::string& error);

}  // namespace Spring

#endif
