#ifndef NODRIN_TSCBJOINT_H
#define NODRIN_TSCBJOINT_H

// The two-sided beam-to-column joint type (TSCBJoint), kept only so that its files are recognised.

#include <limits>

#include "model/Joint.h"

class Beam;
class Column;

// Placeholder of the two-sided beam-to-column joint: opened from a file, but nothing is built.
class TSCBJoint : public Joint {
public:
    explicit TSCBJoint(XMLBlock* root) {}
    XMLBlock* getXMLBlock() const override { return nullptr; }
    void reCalcJoint() override {}
    double beta() const override { return std::numeric_limits<double>::quiet_NaN(); }
    std::string configuration() const override { return "zweiseitige Traeger-Stuetzen-Verbindung"; }

    Beam* beam1 = nullptr;
    Beam* beam2 = nullptr;
    Column* column = nullptr;
};

#endif
