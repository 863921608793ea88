// The checker without a display: reading and calculating joint files, the text and JSON reports.

#include "results/Checker.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include <fx.h>

#include "base/Text.h"
#include "calc/GirderProof.h"
#include "calc/TStub.h"
#include "model/BBJoint.h"
#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/MPhiCurve.h"
#include "model/OSCBJoint.h"
#include "model/Result.h"
#include "model/TSCBJoint.h"
#include "model/Weld.h"
#include "model/Workspace.h"
#include "results/OutlineText.h"

namespace Checker {

namespace {

// A JSON value under construction: objects keep their members in the order they were added, so
// that the output reads in the order of the model.
class Json {
public:
    static Json raw(std::string text) {
        Json j(Raw);
        j.text = std::move(text);
        return j;
    }
    static Json object() { return Json(Object); }
    static Json array() { return Json(Array); }

    Json& add(const std::string& key, Json value) {
        members.emplace_back(key, std::move(value));
        return *this;
    }
    Json& add(const std::string& key, double value) { return add(key, raw(jsonNumber(value))); }
    Json& add(const std::string& key, int value) { return add(key, raw(std::to_string(value))); }
    Json& add(const std::string& key, bool value) { return add(key, raw(value ? "true" : "false")); }
    Json& add(const std::string& key, const std::string& value) { return add(key, raw(Text::jsonString(value))); }
    Json& add(const std::string& key, const char* value) { return add(key, std::string(value)); }
    Json& push(Json value) {
        members.emplace_back(std::string(), std::move(value));
        return *this;
    }

    // Objects and arrays of objects one member a line; arrays of plain values on one line.
    void write(std::string& out, int indent) const {
        if (kind == Raw) {
            out += text;
            return;
        }
        const char open = kind == Object ? '{' : '[';
        const char close = kind == Object ? '}' : ']';
        if (members.empty()) {
            out += open;
            out += close;
            return;
        }
        bool flat = kind == Array;
        for (const auto& member : members) flat = flat && member.second.kind == Raw;
        out += open;
        const std::string inner(indent + 2, ' ');
        bool first = true;
        for (const auto& member : members) {
            if (!first) out += flat ? ", " : ",";
            first = false;
            if (!flat) out += "\n" + inner;
            if (kind == Object) out += Text::jsonString(member.first) + ": ";
            member.second.write(out, indent + 2);
        }
        if (!flat) out += "\n" + std::string(indent, ' ');
        out += close;
    }

private:
    enum Kind { Raw, Object, Array };
    explicit Json(Kind kind) : kind(kind) {}
    Kind kind;
    std::string text;
    std::vector<std::pair<std::string, Json>> members;
};

}  // namespace

namespace {

Json forcesJson(Forces const* f) {
    if (!f) return Json::raw("null");
    Json j = Json::object();
    j.add("msd", f->msd).add("nsd", f->nsd).add("vsd", f->vsd);
    j.add("msdCut", f->msdCut).add("nsdCut", f->nsdCut).add("vsdCut", f->vsdCut);
    j.add("distance", f->distance);
    return j;
}

Json proofJson(GirderProof const* p) {
    if (!p) return Json::raw("null");
    Json j = Json::object();
    j.add("w", p->w).add("iy", p->iy).add("area", p->area).add("shearArea", p->shearArea);
    j.add("nRd", p->nRd).add("mRd", p->mRd).add("vRd", p->vRd).add("rho", p->rho);
    j.add("utilization", p->utilization);
    return j;
}

Json weldJson(Weld const* w) {
    if (!w) return Json::raw("null");
    Json j = Json::object();
    j.add("thickness", w->thickness).add("twoSided", w->twoSided()).add("sigma", w->sigma).add("tau", w->tau);
    j.add("proofOk", w->proofOk);
    return j;
}

Json rowJson(BoltRow* r) {
    Json j = Json::object();
    j.add("rowIndex", r->rowIndex).add("numberOfBolts", r->numberOfBolts()).add("posz", r->posz);
    j.add("posy1", r->posY());
    if (auto* four = dynamic_cast<FourBoltRow*>(r)) j.add("posy2", four->posy2);
    j.add("bendingmoment", r->bendingmoment).add("holediff", r->holediff);
    j.add("leverArm", r->leverArm).add("ftRdBeforeCut", r->ftRdBeforeCut).add("ftRdTStub", r->ftRdTStub).add("ftEd", r->ftEd).add("fvEd", r->fvEd);
    j.add("ftRdSum", r->ftRdSum()).add("fvRdSum", r->fvRdSum());
    j.add("fbRdColumn", r->fbRdColumn).add("fbRdBeam", r->fbRdBeam);
    j.add("ftUtilization", r->ftUtilization).add("fvUtilization", r->fvUtilization);
    j.add("bearingUtilizationColumn", r->bearingUtilizationColumn);
    j.add("bearingUtilizationBeam", r->bearingUtilizationBeam);
    j.add("interactionColumn", r->interactionColumn).add("interactionBeam", r->interactionBeam);
    j.add("columnProofOk", r->columnProofOk).add("beamProofOk", r->beamProofOk);
    j.add("clampInner", r->clampInner).add("clampOuter", r->clampOuter);
    j.add("mColumn", r->mColumn).add("mBeam", r->mBeam);
    j.add("leffColumn", r->leffColumn).add("leffBeam", r->leffBeam);
    j.add("tColumnFlange", r->tColumnFlange).add("tEndPlate", r->tEndPlate);
    j.add("k3", r->k3).add("keff", r->keff);
    return j;
}

Json tstubJson(TStub const* t) {
    Json rows = Json::array();
    for (BoltRow* r : t->rows) rows.push(Json::raw(std::to_string(r->rowIndex)));
    Json j = Json::object();
    j.add("rows", std::move(rows)).add("fourBolt", t->fourBolt ? 1 : 0).add("valid", t->valid);
    j.add("fatalError", t->fatalError).add("error", t->error);
    j.add("leff1", t->leff1).add("leff2", t->leff2).add("leffCircular", t->leffCircular);
    j.add("ftRd1", t->ftRd1).add("ftRd2", t->ftRd2).add("ftRd3", t->ftRd3);
    j.add("ftRd3a", t->ftRd3a).add("ftRd3b", t->ftRd3b).add("mpl", t->mpl);
    j.add("ftRd", t->ftRd).add("ftRdWeb", t->ftRdWeb);
    j.add("m", t->m).add("e", t->e).add("e1", t->e1);
    return j;
}

Json numbers(const std::vector<double>& values) {
    Json j = Json::array();
    for (double v : values) j.push(Json::raw(jsonNumber(v)));
    return j;
}

Json modelJson(OSCBJoint::Model* m) {
    Json results = Json::object();
    results.add("z", m->z).add("fcEd", m->fcEd).add("compressionCentre", m->compressionCentre);
    results.add("mjRd", m->mjRd).add("ntRd", m->ntRd).add("ncRd", m->ncRd).add("vjRd", m->vjRd);
    results.add("withAxialForce", m->withAxialForce).add("mnUtilization", m->mnUtilization);
    results.add("webWeldOk", m->webWeldOk).add("flangeWeldOk", m->flangeWeldOk).add("boltsOk", m->boltsOk);
    results.add("vwpEd", m->vwpEd).add("vwpRd", m->vwpRd).add("vwpUtilization", m->vwpUtilization);
    results.add("fcwcRd", m->fcwcRd).add("fcwcUtilization", m->fcwcUtilization);
    results.add("columnWebCompressionChecked", m->columnWebCompressionChecked);
    results.add("compressionZoneStiffened", m->compressionZoneStiffened).add("beffCwc", m->beffCwc);
    results.add("fcfbRd", m->fcfbRd).add("fcfbUtilization", m->fcfbUtilization);
    results.add("fcHaunchRd", m->fcHaunchRd).add("fcHaunchEd", m->fcHaunchEd);
    results.add("haunchUtilization", m->haunchUtilization).add("cutBy", Joint::cutByText(m->cutBy));
    results.add("fcStiffenerRd", m->fcStiffenerRd).add("fcStiffenerUtilization", m->fcStiffenerUtilization);
    results.add("beamMplRd", m->beamMplRd).add("fullStrength", m->fullStrength);
    results.add("k1", m->k1).add("k2", m->k2).add("k3", m->k3).add("k4", m->k4).add("k5", m->k5);
    results.add("k10", m->k10).add("keq", m->keq).add("sj", m->sj).add("sjIni", m->sjIni);

    Json welds = Json::object();
    welds.add("flange", weldJson(m->endPlate ? m->endPlate->flangeweld : nullptr));
    welds.add("web", weldJson(m->endPlate ? m->endPlate->webweld : nullptr));

    Json rows = Json::array();
    for (BoltRow* r : m->rows) rows.push(rowJson(r));
    Json columnTStubs = Json::array();
    for (TStub const* t : m->columnTStubs) columnTStubs.push(tstubJson(t));
    Json endPlateTStubs = Json::array();
    for (TStub const* t : m->endPlateTStubs) endPlateTStubs.push(tstubJson(t));

    Json errors = Json::array();
    for (const JointError& e : m->errors())
        errors.push(Json::object().add("title", e.title).add("text", e.text).add("isError", e.isError));

    MPhiCurve points;
    m->curve(points);
    Json curve = Json::object();
    curve.add("rotation", numbers(points.rotation)).add("moment", numbers(points.moment));

    Json j = Json::object();
    j.add("name", m->getName()).add("curveNumber", m->curveNumber);
    j.add("resultRed", m->result && m->result->textColour() == Component::red);
    j.add("results", std::move(results));
    j.add("beamProof", proofJson(m->beamProof)).add("columnProof", proofJson(m->columnProof));
    j.add("lowerColumnProof", proofJson(m->lowerColumnProof));
    const JointClassification& c = m->classification;
    Json classes = Json::object();
    classes.add("stiffness", JointClassification::stiffnessText(c.stiffness)).add("kb", c.kb);
    classes.add("rigidLimit", c.rigidLimit).add("pinnedLimit", c.pinnedLimit).add("kbOverKc", c.kbOverKc);
    classes.add("strength", JointClassification::strengthText(c.strength));
    classes.add("fullStrengthLimit", c.fullStrengthLimit).add("pinnedStrengthLimit", c.pinnedStrengthLimit);
    classes.add("sjFrame", c.sjFrame).add("rotationCapacity", c.rotationCapacity).add("governing", c.governing);
    classes.add("thickness", c.thickness).add("thicknessLimit", c.thicknessLimit);
    j.add("classification", std::move(classes));
    j.add("welds", std::move(welds)).add("rows", std::move(rows));
    j.add("columnTStubs", std::move(columnTStubs)).add("endPlateTStubs", std::move(endPlateTStubs));
    j.add("errors", std::move(errors)).add("curve", std::move(curve));
    return j;
}

// The configuration text of the joint file that names the joint's type.
const char* configurationName(const Joint* joint) {
    if (dynamic_cast<const OSCBJoint*>(joint)) return "onesidecolumnbeamjoint";
    if (dynamic_cast<const TSCBJoint*>(joint)) return "twosidecolumnbeamjoint";
    if (dynamic_cast<const BBJoint*>(joint)) return "beambeamjoint";
    return "";
}

// A heading of the text output: the label of a model-tree item, red ones marked like red lines.
std::string heading(const Component* item) {
    return std::string("=== ") + (item->textColour() == Component::red ? "! " : "") + item->name() + "\n";
}

}  // namespace

std::string jsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string variantText(BaseModel* model) {
    std::string out = heading(model);
    if (model->result) out += heading(model->result) + OutlineText::plain(model->result->details());
    if (model->errorItem) out += heading(model->errorItem) + OutlineText::plain(model->errorItem->details());
    return out;
}

bool variantFails(const BaseModel* model) {
    if (model->result && model->result->textColour() == Component::red) return true;
    for (const JointError& e : model->errors())
        if (e.isError) return true;
    return false;
}

namespace {

const char* const nothingChecked = "Nichts geprueft";

// A file that yields nothing to check is no pass: the caller learns it as a refusal.
FileCheck notChecked(const std::string& path, const std::string& heading, const std::string& message, bool json) {
    FileCheck check;
    check.status = refused;
    if (json) {
        Json j = Json::object();
        j.add("file", path).add("ok", false).add("message", message);
        j.write(check.output, 2);
    } else {
        check.output = "=== " + path + "\n! " + heading + ": " + message + "\n";
    }
    return check;
}

}  // namespace

FileCheck checkFile(const std::string& path, bool json) {
    FileCheck check;
    Document document;
    if (!document.openDoc(path)) {
        std::string message = document.lastError();
        if (message.empty()) message = path + ": Datei nicht lesbar";
        return notChecked(path, "Datei nicht geoeffnet", message, json);
    }

    Joint* joint = document.joint();
    if (!dynamic_cast<OSCBJoint*>(joint))
        return notChecked(path, nothingChecked,
                          std::string("Verbindungsart '") + configurationName(joint) + "' wird nicht berechnet", json);
    if (joint->models.empty()) return notChecked(path, nothingChecked, "Die Datei enthaelt keine Variante", json);
    for (BaseModel* model : joint->models)
        if (variantFails(model)) check.status = failed;

    if (!json) {
        check.output = "=== " + path + "\n";
        for (BaseModel* model : joint->models) check.output += variantText(model);
        return check;
    }

    Json j = Json::object();
    j.add("file", path).add("ok", true).add("configuration", configurationName(joint));
    if (auto* oscb = dynamic_cast<OSCBJoint*>(joint)) {
        Json forces = Json::object();
        forces.add("beam", forcesJson(oscb->beamForces));
        forces.add("columnTop", forcesJson(oscb->columnForces));
        forces.add("columnBottom", forcesJson(oscb->columnBottomForces));
        j.add("forces", std::move(forces));
    }
    Json models = Json::array();
    for (BaseModel* model : joint->models)
        if (auto* variant = dynamic_cast<OSCBJoint::Model*>(model)) models.push(modelJson(variant));
    j.add("models", std::move(models));
    j.write(check.output, 2);
    return check;
}

std::string jsonDocument(const std::vector<FileCheck>& files) {
    std::string out = "{\"files\": [";
    bool first = true;
    for (const FileCheck& file : files) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += file.output;
    }
    out += files.empty() ? "]}\n" : "\n]}\n";
    return out;
}

}  // namespace Checker
