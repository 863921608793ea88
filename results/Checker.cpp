// The checker without a display: reading and calculating joint files, the text and JSON reports.

#include "results/Checker.h"

#include <charconv>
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
#include "model/LoadCaseCsv.h"
#include "model/MPhiCurve.h"
#include "model/OSCBJoint.h"
#include "model/Result.h"
#include "model/TSCBJoint.h"
#include "model/Weld.h"
#include "model/Workspace.h"
#include "results/JsonFields.h"
#include "results/OutlineText.h"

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
        out += Text::jsonString(value);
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

void add(JsonWriter& j, const char* name, const JsonValue& value) {
    switch (value.kind) {
    case JsonValue::Kind::absent:
        break;
    case JsonValue::Kind::number:
    case JsonValue::Kind::ratio:
        j.add(name, value.number);
        break;
    case JsonValue::Kind::flag:
        j.add(name, value.flag);
        break;
    case JsonValue::Kind::whole:
        j.add(name, value.whole);
        break;
    case JsonValue::Kind::text:
        j.add(name, value.text);
        break;
    case JsonValue::Kind::wholes:
        j.arrayOfValues(name);
        for (int whole : value.wholes) j.push(whole);
        j.end();
        break;
    }
}

// The object's fields as the list names them, in its order, as the member key of the open object
// (or, without key, the next element of the open array); null for an object that is not there.
template <typename T>
void fieldsJson(JsonWriter& j, const char* key, const std::vector<JsonField<T>>& fields, T const* object) {
    if (!object) {
        j.addNull(key);
        return;
    }
    j.object(key);
    for (const JsonField<T>& field : fields) add(j, field.name, field.value(*object));
    j.end();
}

void numbers(JsonWriter& j, const char* key, const std::vector<double>& values) {
    j.arrayOfValues(key);
    for (double v : values) j.push(v);
    j.end();
}

// Each load case's outcome and the variant's results under it; the variant is left showing the load
// case it showed, the governing one after a calculation.
void loadCasesJson(JsonWriter& j, OSCBJoint::Model* m) {
    const std::size_t shown = m->shownLoadCase;
    j.array("loadCases");
    for (std::size_t i = 0; i < m->loadCaseResults.size(); ++i) {
        m->showLoadCase(i);
        const LoadCaseResult& r = m->loadCaseResults[i];
        j.object();
        j.add("name", r.name).add("governing", i == m->governingLoadCase);
        j.add("maxRatio", r.maxRatio).add("governingCheck", r.hasChecks ? r.governing.symbols : std::string());
        j.add("passes", r.verdict == Verdict::passes);
        fieldsJson(j, "results", JsonFields::results, static_cast<OSCBJoint::Model const*>(m));
        j.array("findings");
        for (const JointError& e : r.findings) fieldsJson(j, nullptr, JsonFields::error, &e);
        j.end();
        j.end();
    }
    j.end();
    m->showLoadCase(shown);
}

// An element of the open array.
void modelJson(JsonWriter& j, OSCBJoint::Model* m) {
    j.object();
    j.add("name", m->getName()).add("curveNumber", m->curveNumber);
    j.add("resultRed", m->checksFail());
    fieldsJson(j, "results", JsonFields::results, static_cast<OSCBJoint::Model const*>(m));
    fieldsJson(j, "beamProof", JsonFields::proof, static_cast<GirderProof const*>(m->beamProof));
    fieldsJson(j, "columnProof", JsonFields::proof, static_cast<GirderProof const*>(m->columnProof));
    fieldsJson(j, "lowerColumnProof", JsonFields::proof, static_cast<GirderProof const*>(m->lowerColumnProof));
    fieldsJson(j, "classification", JsonFields::classification, &m->classification);

    j.object("welds");
    fieldsJson(j, "flange", JsonFields::weld, static_cast<Weld const*>(m->endPlate ? m->endPlate->flangeweld : nullptr));
    fieldsJson(j, "web", JsonFields::weld, static_cast<Weld const*>(m->endPlate ? m->endPlate->webweld : nullptr));
    j.end();

    j.array("rows");
    for (BoltRow const* r : m->rows) fieldsJson(j, nullptr, JsonFields::row, r);
    j.end();
    j.array("columnTStubs");
    for (TStub const* t : m->columnTStubs) fieldsJson(j, nullptr, JsonFields::tstub, t);
    j.end();
    j.array("endPlateTStubs");
    for (TStub const* t : m->endPlateTStubs) fieldsJson(j, nullptr, JsonFields::tstub, t);
    j.end();
    j.array("errors");
    for (const JointError& e : m->errors()) fieldsJson(j, nullptr, JsonFields::error, &e);
    j.end();

    MPhiCurve points;
    m->curve(points);
    j.object("curve");
    numbers(j, "rotation", points.rotation);
    numbers(j, "moment", points.moment);
    j.end();
    if (m->loadCaseResults.size() > 1) loadCasesJson(j, m);
    j.end();
}

// The configuration text of the joint file that names the joint's type.
const char* configurationName(const Joint* joint) {
    if (dynamic_cast<const OSCBJoint*>(joint)) return "onesidecolumnbeamjoint";
    if (dynamic_cast<const TSCBJoint*>(joint)) return "twosidecolumnbeamjoint";
    if (dynamic_cast<const BBJoint*>(joint)) return "beambeamjoint";
    return "";
}

// A heading of the text output: the label of a model-tree item, marked like a red line where the
// item shows a failed check or a finding.
std::string heading(const Component* item, bool red = false) {
    return std::string("=== ") + (red ? "! " : "") + item->name() + "\n";
}

}  // namespace

std::string jsonNumber(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

std::string variantText(BaseModel* model) {
    std::string out = heading(model);
    if (model->result)
        out += heading(model->result, model->checksFail()) + OutlineText::plain(model->result->details());
    if (model->errorItem)
        out += heading(model->errorItem, !model->errors().empty()) + OutlineText::plain(model->errorItem->details());
    return out;
}

bool variantFails(const BaseModel* model) {
    if (model->verdict() == Verdict::fails) return true;
    if (auto* m = dynamic_cast<const OSCBJoint::Model*>(model))
        for (const LoadCaseResult& r : m->loadCaseResults)
            if (r.verdict == Verdict::fails) return true;
    return false;
}

std::string loadCaseText(const BaseModel* model) {
    auto* m = dynamic_cast<const OSCBJoint::Model*>(model);
    if (!m || m->loadCaseResults.size() < 2) return std::string();
    std::string out = "=== Lastfaelle\n";
    for (std::size_t i = 0; i < m->loadCaseResults.size(); ++i) {
        const LoadCaseResult& r = m->loadCaseResults[i];
        const std::string ratio = std::isfinite(r.maxRatio) ? Text::format("%.3f", r.maxRatio) : "kein Widerstand";
        const std::string check = r.hasChecks ? " (" + r.governing.symbols + ")" : std::string();
        out += Text::format("%s%s: max. %s%s, %s\n", i == m->governingLoadCase ? "* " : "  ", r.name.c_str(),
                            ratio.c_str(), check.c_str(), r.verdict == Verdict::passes ? "erfuellt" : "nicht erfuellt");
    }
    return out;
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

FileCheck checkFile(const std::string& path, bool json, const std::string& loadCaseTable) {
    FileCheck check;
    check.status = checkFile(path, json, check.output, loadCaseTable);
    return check;
}

Status checkFile(const std::string& path, bool json, std::string& out, const std::string& loadCaseTable) {
    // The table is read first: a refused one leaves nothing to check.
    LoadCaseCsv::Table table;
    if (!loadCaseTable.empty()) {
        table = LoadCaseCsv::readFile(loadCaseTable);
        if (!table.ok())
            return notChecked(path, "Lastfaelle nicht gelesen", loadCaseTable + ": " + LoadCaseCsv::message(table),
                              json, out);
    }
    Document document(Document::Undo::none);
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
    if (!loadCaseTable.empty()) {
        auto* oscb = static_cast<OSCBJoint*>(joint);
        oscb->setLoadCases(table.cases);
        oscb->reCalc();
    }
    Status status = passed;
    for (BaseModel* model : joint->models)
        if (variantFails(model)) status = failed;

    if (!json) {
        out += "=== " + path + "\n";
        for (BaseModel* model : joint->models) out += variantText(model) + loadCaseText(model);
        return status;
    }

    JsonWriter j(out, fileIndent);
    j.object();
    j.add("file", path).add("ok", true).add("configuration", configurationName(joint));
    if (auto* oscb = dynamic_cast<OSCBJoint*>(joint)) {
        j.object("forces");
        fieldsJson(j, "beam", JsonFields::forces, static_cast<Forces const*>(oscb->beamForces));
        fieldsJson(j, "columnTop", JsonFields::forces, static_cast<Forces const*>(oscb->columnForces));
        fieldsJson(j, "columnBottom", JsonFields::forces, static_cast<Forces const*>(oscb->columnBottomForces));
        j.end();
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

Run::Run(std::ostream& out, bool json, const std::string& loadCaseTable)
    : out(out), json(json), loadCaseTable(loadCaseTable) {
    if (json) out << documentStart;
}

Status Run::check(const std::string& path) {
    report.clear();
    if (json) report += fileSeparator(files);
    ++files;
    const Status status = checkFile(path, json, report, loadCaseTable);
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    return status;
}

void Run::finish() {
    if (json) out << documentEnd(files);
}

}  // namespace Checker
