// The joint's spring for the frame model as CSV or JSON.

#include "results/Spring.h"

#include <cstdio>
#include <cstring>

#include "base/Constants.h"
#include "base/Text.h"
#include "model/Document.h"
#include "model/Joint.h"
#include "model/MPhiCurve.h"
#include "model/OSCBJoint.h"
#include "results/Checker.h"

namespace Spring {

namespace {

// A number with enough digits for a frame program; with a decimal comma where asked for.
std::string number(double value, bool decimalComma) {
    char text[32];
    // Ten significant digits. Very large or very small values switch to exponent form: 1234.5
    // gives "1234.5" and 1e-12 gives "1e-12".
    std::snprintf(text, sizeof text, "%.10g", value);
    std::string out = text;
    // Every '.' becomes ','. The cells are separated by ';', so a comma inside a number does not
    // split the cell.
    if (decimalComma)
        for (char& c : out)
            if (c == '.') c = ',';
    return out;
}

// A variant's name in a CSV cell: quoted, with its quotes doubled.
std::string cell(const std::string& text) {
    // Example: A"B becomes "A""B", with the outer quotes added.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

bool endsWith(const std::string& text, const char* end) {
    const size_t n = std::strlen(end);
    // The comparison is case-sensitive, so a name ending in ".JSON" gets CSV.
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

}  // namespace

std::string csv(const Joint& joint, bool decimalComma) {
    auto n = [decimalComma](double value) { return number(value, decimalComma); };
    std::string out =
        "Modell;Sj,ini [kNm/rad];Sj Tragwerksberechnung [kNm/rad];Mj,Rd [kNm];Steifigkeit;Tragfaehigkeit\n";
    // One row for each variant that is an OSCBJoint::Model; other models are skipped. Stiffness
    // and moments are held in kNcm and divided by kNcmPerkNm to give kNm.
    for (BaseModel const* model : joint.models) {
        auto const* m = dynamic_cast<OSCBJoint::Model const*>(model);
        if (!m) continue;
        const JointClassification& c = m->classification;
        out += cell(m->getName()) + ";" + n(m->sjIni / kNcmPerkNm) + ";" + n(c.sjFrame / kNcmPerkNm) + ";" +
               n(m->mjRd / kNcmPerkNm) + ";" + JointClassification::stiffnessText(c.stiffness) + ";" +
               JointClassification::strengthText(c.strength) + "\n";
    }
    // The point table follows the variant table after a blank line. Points are numbered from 0,
    // and rotations are written unconverted, in rad.
    out += "\nModell;Punkt;phi [rad];M [kNm]\n";
    for (BaseModel const* model : joint.models) {
        MPhiCurve curve;
        // This loop takes any non-null model whose curve() returns true, not only OSCBJoint
        // models. Its rows are named by curve.label rather than by the model's name.
        if (!model || !model->curve(curve)) continue;
        for (size_t i = 0; i < curve.rotation.size(); ++i)
            out += cell(curve.label) + ";" + std::to_string(i) + ";" + n(curve.rotation[i]) + ";" +
                   n(curve.moment[i] / kNcmPerkNm) + "\n";
    }
    return out;
}

std::string json(const Joint& joint) {
    std::string out = "{\"variants\": [";
    // first decides whether a comma goes before the next object and how the array is closed.
    bool first = true;
    for (BaseModel const* model : joint.models) {
        auto const* m = dynamic_cast<OSCBJoint::Model const*>(model);
        if (!m) continue;
        const JointClassification& c = m->classification;
        out += first ? "\n  {" : ",\n  {";
        first = false;
        out += "\"name\": " + Text::jsonString(m->getName());
        out += ", \"sjIni\": " + Checker::jsonNumber(m->sjIni / kNcmPerkNm);
        out += ", \"sjFrame\": " + Checker::jsonNumber(c.sjFrame / kNcmPerkNm);
        out += ", \"mjRd\": " + Checker::jsonNumber(m->mjRd / kNcmPerkNm);
        out += ", \"stiffness\": " + Text::jsonString(JointClassification::stiffnessText(c.stiffness));
        out += ", \"strength\": " + Text::jsonString(JointClassification::strengthText(c.strength));
        MPhiCurve curve;
        m->curve(curve);
        std::string rotation, moment;
        // rotation[i] is paired with moment[i], and both arrays run over the length of rotation.
        for (size_t i = 0; i < curve.rotation.size(); ++i) {
            rotation += (i ? ", " : "") + Checker::jsonNumber(curve.rotation[i]);
            moment += (i ? ", " : "") + Checker::jsonNumber(curve.moment[i] / kNcmPerkNm);
        }
        out += ", \"rotation\": [" + rotation + "], \"moment\": [" + moment + "]}";
    }
    // With no variant the array closes straight away as "[]". Otherwise the closing bracket gets a
    // line of its own. The units object states the units the divisions above produce.
    out += first ? "],\n \"units\": {\"stiffness\": \"kNm/rad\", \"moment\": \"kNm\", \"rotation\": \"rad\"}}\n"
                 : "\n ],\n \"units\": {\"stiffness\": \"kNm/rad\", \"moment\": \"kNm\", \"rotation\": \"rad\"}}\n";
    return out;
}

bool writeJointFile(const std::string& jointPath, const std::string& outPath, std::string& error) {
    // The format is chosen by outPath alone. CSV is written with the default decimal point.
    auto spring = [&outPath](const Joint& joint) { return endsWith(outPath, ".json") ? json(joint) : csv(joint); };
    // Document::writeOfJointFile is given the lambda and the German message text, and passes its
    // failure back through error.
    return Document::writeOfJointFile(jointPath, outPath, spring, "Feder nicht geschrieben", error);
}

}  // namespace Spring
