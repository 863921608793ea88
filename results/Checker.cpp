// The checker without a display: reading and calculating joint files, the text and JSON reports.

#include "results/Checker.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include <fx.h>

#include "app/RTree.h"
#include "app/RTreeItem.h"
#include "calc/GirderProof.h"
#include "calc/TStub.h"
#include "files/Document.h"
#include "model/BBJoint.h"
#include "model/BoltRow.h"
#include "model/EndPlate.h"
#include "model/ErrorItem.h"
#include "model/Forces.h"
#include "model/MPhiCurve.h"
#include "model/OSCBJoint.h"
#include "model/Result.h"
#include "model/TSCBJoint.h"
#include "model/Weld.h"
#include "model/Workspace.h"
#include "results/Outline.h"

namespace Checker {

namespace {

// The shortest text that reads back as the same double; not-a-number and infinities as null.
void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

void appendEscaped(std::string& out, const std::string& text) {
    for (const char ch : text) {
        const unsigned char c = ch;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += ch;
        }
    }
}

// The text as a JSON string literal, in UTF-8.
void appendString(std::string& out, const std::string& text) {
    out += '"';
    if (isUtf8(text))
        appendEscaped(out, text);
    else
        appendEscaped(out, utf8(text));
    out += '"';
}

// Writes JSON as it goes, appending to one text: objects one member a line, arrays of objects one
// element a line, arrays of plain values on one line. Nothing is kept but the containers still
// open, so a file's report costs no more than its text.
class JsonWriter {
public:
    JsonWriter(std::string& out, int indent) : out(out), indent(indent) {}

    // A member of the open object.
    JsonWriter& add(const char* key, double value) {
        member(key);
        appendNumber(out, value);
        return *this;
    }
    JsonWriter& add(const char* key, int value) {
        member(key);
        appendInteger(value);
        return *this;
    }
    JsonWriter& add(const char* key, bool value) {
        member(key);
        out += value ? "true" : "false";
        return *this;
    }
    JsonWriter& add(const char* key, const std::string& value) {
        member(key);
        appendString(out, value);
        return *this;
    }
    JsonWriter& add(const char* key, const char* value) { return add(key, std::string(value)); }
    JsonWriter& addNull(const char* key) {
        member(key);
        out += "null";
        return *this;
    }
    // The next value of the open array of plain values.
    JsonWriter& push(double value) {
        member(nullptr);
        appendNumber(out, value);
        return *this;
    }
    JsonWriter& push(int value) {
        member(nullptr);
        appendInteger(value);
        return *this;
    }

    // Opens an object or an array as the member key of the open object, or without key as the
    // next element of the open array; end() closes it.
    JsonWriter& object(const char* key = nullptr) { return open(key, '{', false); }
    JsonWriter& array(const char* key = nullptr) { return open(key, '[', false); }
    JsonWriter& arrayOfValues(const char* key = nullptr) { return open(key, '[', true); }
    JsonWriter& end() {
        const Level level = levels.back();
        levels.pop_back();
        if (level.members > 0 && !level.flat) {
            out += '\n';
            out.append(static_cast<std::size_t>(level.indent), ' ');
        }
        out += level.close;
        return *this;
    }

private:
    struct Level {
        char close;
        bool flat;  // values on one line
        int indent;
        int members = 0;
    };

    void member(const char* key) {
        if (!levels.empty()) {
            Level& level = levels.back();
            if (level.members++ > 0) out += level.flat ? ", " : ",";
            if (!level.flat) {
                out += '\n';
                out.append(static_cast<std::size_t>(level.indent + 2), ' ');
            }
        }
        // Keys are this file's own names, plain letters that need no escaping.
        if (key) {
            out += '"';
            out += key;
            out += "\": ";
        }
    }
    JsonWriter& open(const char* key, char bracket, bool flat) {
        member(key);
        out += bracket;
        const int depth = levels.empty() ? indent : levels.back().indent + 2;
        levels.push_back({bracket == '{' ? '}' : ']', flat, depth});
        return *this;
    }
    void appendInteger(int value) {
        char text[16];
        out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    }

    std::string& out;
    const int indent;  // of the outermost container
    std::vector<Level> levels;
};

}  // namespace

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = text[i];
        int more;
        unsigned int cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = text[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static const unsigned int smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

namespace {

void forcesJson(JsonWriter& j, const char* key, Forces const* f) {
    if (!f) {
        j.addNull(key);
        return;
    }
    j.object(key);
    j.add("msd", f->msd).add("nsd", f->nsd).add("vsd", f->vsd);
    j.add("msdCut", f->msdCut).add("nsdCut", f->nsdCut).add("vsdCut", f->vsdCut);
    j.add("distance", f->distance);
    j.end();
}

void proofJson(JsonWriter& j, const char* key, GirderProof const* p) {
    if (!p) {
        j.addNull(key);
        return;
    }
    j.object(key);
    j.add("w", p->w).add("iy", p->iy).add("area", p->area).add("shearArea", p->shearArea);
    j.add("nRd", p->nRd).add("mRd", p->mRd).add("vRd", p->vRd).add("rho", p->rho);
    j.add("utilization", p->utilization);
    j.end();
}

void weldJson(JsonWriter& j, const char* key, Weld const* w) {
    if (!w) {
        j.addNull(key);
        return;
    }
    j.object(key);
    j.add("thickness", w->thickness).add("twoSided", w->twoSided()).add("sigma", w->sigma).add("tau", w->tau);
    j.add("proofOk", w->proofOk);
    j.end();
}

// An element of the open array.
void rowJson(JsonWriter& j, BoltRow* r) {
    j.object();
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
    j.end();
}

// An element of the open array.
void tstubJson(JsonWriter& j, TStub const* t) {
    j.object();
    j.arrayOfValues("rows");
    for (BoltRow* r : t->rows) j.push(r->rowIndex);
    j.end();
    j.add("fourBolt", t->fourBolt ? 1 : 0).add("valid", t->valid);
    j.add("fatalError", t->fatalError).add("error", t->error);
    j.add("leff1", t->leff1).add("leff2", t->leff2).add("leffCircular", t->leffCircular);
    j.add("ftRd1", t->ftRd1).add("ftRd2", t->ftRd2).add("ftRd3", t->ftRd3);
    j.add("ftRd3a", t->ftRd3a).add("ftRd3b", t->ftRd3b).add("mpl", t->mpl);
    j.add("ftRd", t->ftRd).add("ftRdWeb", t->ftRdWeb);
    j.add("m", t->m).add("e", t->e).add("e1", t->e1);
    j.end();
}

void numbers(JsonWriter& j, const char* key, const std::vector<double>& values) {
    j.arrayOfValues(key);
    for (double v : values) j.push(v);
    j.end();
}

// An element of the open array.
void modelJson(JsonWriter& j, OSCBJoint::Model* m) {
    j.object();
    j.add("name", m->getName()).add("curveNumber", m->curveNumber);
    j.add("resultRed", m->result && m->result->textColour() == Outline::red);

    JsonWriter& results = j.object("results");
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
    results.end();

    proofJson(j, "beamProof", m->beamProof);
    proofJson(j, "columnProof", m->columnProof);
    proofJson(j, "lowerColumnProof", m->lowerColumnProof);
    const JointClassification& c = m->classification;
    JsonWriter& classes = j.object("classification");
    classes.add("stiffness", JointClassification::stiffnessText(c.stiffness)).add("kb", c.kb);
    classes.add("rigidLimit", c.rigidLimit).add("pinnedLimit", c.pinnedLimit).add("kbOverKc", c.kbOverKc);
    classes.add("strength", JointClassification::strengthText(c.strength));
    classes.add("fullStrengthLimit", c.fullStrengthLimit).add("pinnedStrengthLimit", c.pinnedStrengthLimit);
    classes.add("sjFrame", c.sjFrame).add("rotationCapacity", c.rotationCapacity).add("governing", c.governing);
    classes.add("thickness", c.thickness).add("thicknessLimit", c.thicknessLimit);
    classes.end();

    JsonWriter& welds = j.object("welds");
    weldJson(welds, "flange", m->endPlate ? m->endPlate->flangeweld : nullptr);
    weldJson(welds, "web", m->endPlate ? m->endPlate->webweld : nullptr);
    welds.end();

    j.array("rows");
    for (BoltRow* r : m->rows) rowJson(j, r);
    j.end();
    j.array("columnTStubs");
    for (TStub const* t : m->columnTStubs) tstubJson(j, t);
    j.end();
    j.array("endPlateTStubs");
    for (TStub const* t : m->endPlateTStubs) tstubJson(j, t);
    j.end();

    j.array("errors");
    for (const JointError& e : m->errors())
        j.object().add("title", e.title).add("text", e.text).add("isError", e.isError).end();
    j.end();

    MPhiCurve points;
    m->curve(points);
    JsonWriter& curve = j.object("curve");
    numbers(curve, "rotation", points.rotation);
    numbers(curve, "moment", points.moment);
    curve.end();
    j.end();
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
    return std::string("=== ") + (item->textColour() == Outline::red ? "! " : "") + item->name() + "\n";
}

}  // namespace

std::string jsonNumber(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

std::string utf8(const std::string& text) {
    if (isUtf8(text)) return text;
    std::string out;
    for (const char ch : text) {
        const unsigned char c = ch;
        if (c < 0x80) {
            out += ch;
        } else {  // Latin-1: the byte is the code point.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string jsonString(const std::string& text) {
    std::string out;
    appendString(out, text);
    return out;
}

std::string outlineText(const FX::FXTreeList* tree) {
    std::string out;
    for (const Outline::Entry& line : Outline::entries(tree))
        out += std::string(2 * line.depth, ' ') + (line.red ? "! " : "") + line.text + "\n";
    return out;
}

std::string variantText(BaseModel* model) {
    std::string out = heading(model);
    const FX::FXTreeList* tree = workspace ? workspace->resultTree() : nullptr;
    if (model->result) {
        model->result->createTree();
        out += heading(model->result) + outlineText(tree);
    }
    if (model->errorItem) {
        model->errorItem->createTree();
        out += heading(model->errorItem) + outlineText(tree);
    }
    Outline::begin();
    return out;
}

bool variantFails(const BaseModel* model) {
    if (model->result && model->result->textColour() == Outline::red) return true;
    for (const JointError& e : model->errors())
        if (e.isError) return true;
    return false;
}

namespace {

const char* const nothingChecked = "Nichts geprueft";

// The run's JSON document: the files' objects in an array, one a line at an indent of two.
const char* const documentStart = "{\"files\": [";
const int fileIndent = 2;
const char* fileSeparator(std::size_t index) { return index == 0 ? "\n  " : ",\n  "; }
const char* documentEnd(std::size_t files) { return files == 0 ? "]}\n" : "\n]}\n"; }

// A file that yields nothing to check is no pass: the caller learns it as a refusal.
Status notChecked(const std::string& path, const std::string& heading, const std::string& message, bool json,
                  std::string& out) {
    if (json) {
        JsonWriter j(out, fileIndent);
        j.object().add("file", path).add("ok", false).add("message", message).end();
    } else {
        out += "=== " + path + "\n! " + heading + ": " + message + "\n";
    }
    return refused;
}

}  // namespace

FileCheck checkFile(const std::string& path, bool json) {
    FileCheck check;
    check.status = checkFile(path, json, check.output);
    return check;
}

Status checkFile(const std::string& path, bool json, std::string& out) {
    Document document;
    if (!document.openDoc(path)) {
        std::string message = document.lastError();
        if (message.empty()) message = path + ": Datei nicht lesbar";
        return notChecked(path, "Datei nicht geoeffnet", message, json, out);
    }

    Joint* joint = document.joint();
    if (!dynamic_cast<OSCBJoint*>(joint))
        return notChecked(path, nothingChecked,
                          std::string("Verbindungsart '") + configurationName(joint) + "' wird nicht berechnet", json,
                          out);
    if (joint->models.empty()) return notChecked(path, nothingChecked, "Die Datei enthaelt keine Variante", json, out);
    Status status = passed;
    for (BaseModel* model : joint->models)
        if (variantFails(model)) status = failed;

    if (!json) {
        out += "=== " + path + "\n";
        for (BaseModel* model : joint->models) out += variantText(model);
        return status;
    }

    JsonWriter j(out, fileIndent);
    j.object();
    j.add("file", path).add("ok", true).add("configuration", configurationName(joint));
    if (auto* oscb = dynamic_cast<OSCBJoint*>(joint)) {
        JsonWriter& forces = j.object("forces");
        forcesJson(forces, "beam", oscb->beamForces);
        forcesJson(forces, "columnTop", oscb->columnForces);
        forcesJson(forces, "columnBottom", oscb->columnBottomForces);
        forces.end();
    }
    j.array("models");
    for (BaseModel* model : joint->models)
        if (auto* variant = dynamic_cast<OSCBJoint::Model*>(model)) modelJson(j, variant);
    j.end();
    j.end();
    return status;
}

std::string jsonDocument(const std::vector<FileCheck>& files) {
    std::string out = documentStart;
    for (std::size_t i = 0; i < files.size(); ++i) out += fileSeparator(i) + files[i].output;
    return out + documentEnd(files.size());
}

Run::Run(std::ostream& out, bool json) : out(out), json(json) {
    if (json) out << documentStart;
}

Status Run::check(const std::string& path) {
    report.clear();
    if (json) report += fileSeparator(files);
    ++files;
    const Status status = checkFile(path, json, report);
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    return status;
}

void Run::finish() {
    if (json) out << documentEnd(files);
}

}  // namespace Checker
