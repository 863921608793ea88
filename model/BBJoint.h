#ifndef NODRIN_BBJOINT_H
#define NODRIN_BBJOINT_H

// The beam splice joint type (BBJoint), kept only so that its files are recognised.

#include <limits>

#include "model/Joint.h"

class Beam;

// Placeholder of the beam splice: opened from a file, but nothing is built.
class BBJoint : public Joint {
public:
    explicit BBJoint(XMLBlock* root) {}
    XMLBlock* getXMLBlock() const override { return nullptr; }
    void reCalcJoint() override {}
    double beta() const override { return std::numeric_limits<double>::quiet_NaN(); }
    std::string configuration() const override { return "Traegerstoss"; }

    Beam* beam = nullptr;
};

#endif
