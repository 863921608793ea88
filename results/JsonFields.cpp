// The fields of the checker's JSON and where each value comes from.

#include "results/JsonFields.h"

#include "calc/GirderProof.h"
#include "calc/TStub.h"
#include "model/BoltRow.h"
#include "model/Forces.h"
#include "model/Joint.h"
#include "model/JointError.h"
#include "model/Weld.h"

namespace {

// The kind tells which member of the JsonValue holds the value; the members not set here keep
// their defaults.
JsonValue numberValue(double v) {
    JsonValue j;
    j.kind = JsonValue::Kind::number;
    j.number = v;
    return j;
}

JsonValue ratioValue(double v) {
    // A ratio carries the same number as a plain number; only its kind marks it as a ratio.
    JsonValue j = numberValue(v);
    j.kind = JsonValue::Kind::ratio;
    return j;
}

// A flag stores the bool in the flag member, with the kind set to match.
JsonValue flagValue(bool v) {
    JsonValue j;
    j.kind = JsonValue::Kind::flag;
    j.flag = v;
    return j;
}

// Whole numbers are kept as int, apart from the double of numberValue.
JsonValue wholeValue(int v) {
    JsonValue j;
    j.kind = JsonValue::Kind::whole;
    j.whole = v;
    return j;
}

// The text is copied into the value.
JsonValue textValue(const std::string& v) {
    JsonValue j;
    j.kind = JsonValue::Kind::text;
    j.text = v;
    return j;
}

// Fields that are members of the object.
template <typename T>
JsonField<T> number(const char* name, double T::*member) {
    // The member pointer is captured by value, so the field reads that member from whatever object
    // it is later given. For example, number("z", &Model::z) yields a field that returns m.z.
    return {name, [member](const T& t) { return numberValue(t.*member); }};
}

template <typename T>
JsonField<T> ratio(const char* name, double T::*member) {
    // This is the same as number, but the value is marked as a ratio.
    return {name, [member](const T& t) { return ratioValue(t.*member); }};
}

template <typename T>
JsonField<T> flag(const char* name, bool T::*member) {
    return {name, [member](const T& t) { return flagValue(t.*member); }};
}

template <typename T>
JsonField<T> text(const char* name, std::string T::*member) {
    return {name, [member](const T& t) { return textValue(t.*member); }};
}

using Model = OSCBJoint::Model;

}  // namespace

namespace JsonFields {

// Each entry pairs a key with a reader of the model. A value that needs converting, such as cutBy
// through Joint::cutByText, has its own lambda instead of a helper.
const std::vector<JsonField<Model>> results = {
    number("z", &Model::z),
    number("fcEd", &Model::fcEd),
    number("compressionCentre", &Model::compressionCentre),
    number("mjRd", &Model::mjRd),
    number("ntRd", &Model::ntRd),
    number("ncRd", &Model::ncRd),
    number("vjRd", &Model::vjRd),
    flag("withAxialForce", &Model::withAxialForce),
    ratio("mnUtilization", &Model::mnUtilization),
    flag("webWeldOk", &Model::webWeldOk),
    flag("flangeWeldOk", &Model::flangeWeldOk),
    flag("boltsOk", &Model::boltsOk),
    number("vwpEd", &Model::vwpEd),
    number("vwpRd", &Model::vwpRd),
    ratio("vwpUtilization", &Model::vwpUtilization),
    number("fcwcRd", &Model::fcwcRd),
    ratio("fcwcUtilization", &Model::fcwcUtilization),
    flag("columnWebCompressionChecked", &Model::columnWebCompressionChecked),
    flag("compressionZoneStiffened", &Model::compressionZoneStiffened),
    number("beffCwc", &Model::beffCwc),
    number("fcfbRd", &Model::fcfbRd),
    ratio("fcfbUtilization", &Model::fcfbUtilization),
    number("fcHaunchRd", &Model::fcHaunchRd),
    number("fcHaunchEd", &Model::fcHaunchEd),
    ratio("haunchUtilization", &Model::haunchUtilization),
    {"cutBy", [](const Model& m) { return textValue(Joint::cutByText(m.cutBy)); }},
    number("fcStiffenerRd", &Model::fcStiffenerRd),
    ratio("fcStiffenerUtilization", &Model::fcStiffenerUtilization),
    number("beamMplRd", &Model::beamMplRd),
    flag("fullStrength", &Model::fullStrength),
    number("k1", &Model::k1),
    number("k2", &Model::k2),
    number("k3", &Model::k3),
    number("k4", &Model::k4),
    number("k5", &Model::k5),
    number("k10", &Model::k10),
    number("keq", &Model::keq),
    number("sj", &Model::sj),
    number("sjIni", &Model::sjIni),
};

// The two classification enums are given as their text through stiffnessText and strengthText; the
// limits and values are plain numbers.
const std::vector<JsonField<JointClassification>> classification = {
    {"stiffness", [](const JointClassification& c) { return textValue(JointClassification::stiffnessText(c.stiffness)); }},
    number("kb", &JointClassification::kb),
    number("rigidLimit", &JointClassification::rigidLimit),
    number("pinnedLimit", &JointClassification::pinnedLimit),
    number("kbOverKc", &JointClassification::kbOverKc),
    {"strength", [](const JointClassification& c) { return textValue(JointClassification::strengthText(c.strength)); }},
    number("fullStrengthLimit", &JointClassification::fullStrengthLimit),
    number("pinnedStrengthLimit", &JointClassification::pinnedStrengthLimit),
    number("sjFrame", &JointClassification::sjFrame),
    flag("rotationCapacity", &JointClassification::rotationCapacity),
    text("governing", &JointClassification::governing),
    number("thickness", &JointClassification::thickness),
    number("thicknessLimit", &JointClassification::thicknessLimit),
};

// These are the forces at the node and at the web plate's cut, as the forces' detail tree shows
// them, plus the distance.
const std::vector<JsonField<Forces>> forces = {
    number("msd", &Forces::msd),
    number("nsd", &Forces::nsd),
    number("vsd", &Forces::vsd),
    number("msdCut", &Forces::msdCut),
    number("nsdCut", &Forces::nsdCut),
    number("vsdCut", &Forces::vsdCut),
    number("distance", &Forces::distance),
};

// Only the utilization is marked as a ratio; the rest are plain numbers.
const std::vector<JsonField<GirderProof>> proof = {
    number("w", &GirderProof::w),
    number("iy", &GirderProof::iy),
    number("area", &GirderProof::area),
    number("shearArea", &GirderProof::shearArea),
    number("nRd", &GirderProof::nRd),
    number("mRd", &GirderProof::mRd),
    number("vRd", &GirderProof::vRd),
    number("rho", &GirderProof::rho),
    ratio("utilization", &GirderProof::utilization),
};

// twoSided is read through the method rather than from the raw mode member.
const std::vector<JsonField<Weld>> weld = {
    number("thickness", &Weld::thickness),
    {"twoSided", [](const Weld& w) { return flagValue(w.twoSided()); }},
    number("sigma", &Weld::sigma),
    number("tau", &Weld::tau),
    flag("proofOk", &Weld::proofOk),
};

const std::vector<JsonField<BoltRow>> row = {
    {"rowIndex", [](const BoltRow& r) { return wholeValue(r.rowIndex); }},
    {"numberOfBolts", [](const BoltRow& r) { return wholeValue(r.numberOfBolts()); }},
    number("posz", &BoltRow::posz),
    {"posy1", [](const BoltRow& r) { return numberValue(r.posY()); }},
    // Only a row of four bolts has a second distance.
    {"posy2",
     [](const BoltRow& r) {
         // A two-bolt row gets a default-built JsonValue instead of a number.
         auto const* four = dynamic_cast<FourBoltRow const*>(&r);
         return four ? numberValue(four->posy2) : JsonValue();
     }},
    flag("bendingmoment", &BoltRow::bendingmoment),
    number("holediff", &BoltRow::holediff),
    number("leverArm", &BoltRow::leverArm),
    number("ftRdBeforeCut", &BoltRow::ftRdBeforeCut),
    number("ftRdTStub", &BoltRow::ftRdTStub),
    number("ftEd", &BoltRow::ftEd),
    number("fvEd", &BoltRow::fvEd),
    {"ftRdSum", [](const BoltRow& r) { return numberValue(r.ftRdSum()); }},
    {"fvRdSum", [](const BoltRow& r) { return numberValue(r.fvRdSum()); }},
    number("fbRdColumn", &BoltRow::fbRdColumn),
    number("fbRdBeam", &BoltRow::fbRdBeam),
    ratio("ftUtilization", &BoltRow::ftUtilization),
    ratio("fvUtilization", &BoltRow::fvUtilization),
    ratio("bearingUtilizationColumn", &BoltRow::bearingUtilizationColumn),
    ratio("bearingUtilizationBeam", &BoltRow::bearingUtilizationBeam),
    ratio("interactionColumn", &BoltRow::interactionColumn),
    ratio("interactionBeam", &BoltRow::interactionBeam),
    flag("columnProofOk", &BoltRow::columnProofOk),
    flag("beamProofOk", &BoltRow::beamProofOk),
    number("clampInner", &BoltRow::clampInner),
    number("clampOuter", &BoltRow::clampOuter),
    number("mColumn", &BoltRow::mColumn),
    number("mBeam", &BoltRow::mBeam),
    number("leffColumn", &BoltRow::leffColumn),
    number("leffBeam", &BoltRow::leffBeam),
    number("tColumnFlange", &BoltRow::tColumnFlange),
    number("tEndPlate", &BoltRow::tEndPlate),
    number("k3", &BoltRow::k3),
    number("keff", &BoltRow::keff),
};

const std::vector<JsonField<TStub>> tstub = {
    // The rows by their index from the top.
    {"rows",
     [](const TStub& t) {
         // The rows become a list of wholes in the stub's own order, so a stub over rows with
         // index 2 and 3 gives 2 and 3.
         JsonValue j;
         j.kind = JsonValue::Kind::wholes;
         for (BoltRow const* r : t.rows) j.wholes.push_back(r->rowIndex);
         return j;
     }},
    {"fourBolt", [](const TStub& t) { return wholeValue(t.fourBolt ? 1 : 0); }},
    flag("valid", &TStub::valid),
    flag("fatalError", &TStub::fatalError),
    text("error", &TStub::error),
    number("leff1", &TStub::leff1),
    number("leff2", &TStub::leff2),
    number("leffCircular", &TStub::leffCircular),
    number("ftRd1", &TStub::ftRd1),
    number("ftRd2", &TStub::ftRd2),
    number("ftRd3", &TStub::ftRd3),
    number("ftRd3a", &TStub::ftRd3a),
    number("ftRd3b", &TStub::ftRd3b),
    number("mpl", &TStub::mpl),
    number("ftRd", &TStub::ftRd),
    number("ftRdWeb", &TStub::ftRdWeb),
    number("m", &TStub::m),
    number("e", &TStub::e),
    number("e1", &TStub::e1),
};

// Each finding keeps its title, its text and whether it is an error or a warning.
const std::vector<JsonField<JointError>> error = {
    text("title", &JointError::title),
    text("text", &JointError::text),
    flag("isError", &JointError::isError),
};

}  // namespace JsonFields
