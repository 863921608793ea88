#ifndef NODRIN_OUTLINETEXT_H
#define NODRIN_OUTLINETEXT_H

// Texts the outlines share (OutlineText): a proof's ratio, and an outline as plain text.

#include <string>

#include "model/Outline.h"

namespace OutlineText {

// The text of a proof's ratio: "<symbols> = 0.745 <= 1.0", a failing one "<symbols> = 1.421 > 1.0"; for a
// demand that met no resistance
// "<symbols>: kein Widerstand (<resistance symbol> = <its value>)".
std::string ratio(const std::string& symbols, double ratio, const std::string& resistanceSymbol, double resistance);

// The outline as the checker prints it: two spaces of indent per depth, red lines "! ".
std::string plain(const Outline& outline);

}  // namespace OutlineText

#endif
