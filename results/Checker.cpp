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
#include "results/JsonFields.h"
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

void add(Json& j, const char* name, const JsonValue& value) {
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
    case JsonValue::Kind::wholes: {
        Json list = Json::array();
        for (int whole : value.wholes) list.push(Json::raw(std::to_string(whole)));
        j.add(name, std::move(list));
        break;
    }
    }
}

// The object's fields as the list names them, in its order; null for an object that is not there.
template <typename T>
Json fieldsJson(const std::vector<JsonField<T>>& fields, T const* object) {
    if (!object) return Json::raw("null");
    Json j = Json::object();
    for (const JsonField<T>& field : fields) add(j, field.name, field.value(*object));
    return j;
}

Json numbers(const std::vector<double>& values) {
    Json j = Json::array();
    for (double v : values) j.push(Json::raw(jsonNumber(v)));
    return j;
}

Json modelJson(OSCBJoint::Model* m) {
    Json welds = Json::object();
    welds.add("flange", fieldsJson(JsonFields::weld, m->endPlate ? m->endPlate->flangeweld : nullptr));
    welds.add("web", fieldsJson(JsonFields::weld, m->endPlate ? m->endPlate->webweld : nullptr));

    Json rows = Json::array();
    for (BoltRow const* r : m->rows) rows.push(fieldsJson(JsonFields::row, r));
    Json columnTStubs = Json::array();
    for (TStub const* t : m->columnTStubs) columnTStubs.push(fieldsJson(JsonFields::tstub, t));
    Json endPlateTStubs = Json::array();
    for (TStub const* t : m->endPlateTStubs) endPlateTStubs.push(fieldsJson(JsonFields::tstub, t));

    Json errors = Json::array();
    for (const JointError& e : m->errors()) errors.push(fieldsJson(JsonFields::error, &e));

    MPhiCurve points;
    m->curve(points);
    Json curve = Json::object();
    curve.add("rotation", numbers(points.rotation)).add("moment", numbers(points.moment));

    Json j = Json::object();
    j.add("name", m->getName()).add("curveNumber", m->curveNumber);
    j.add("resultRed", m->checksFail());
    j.add("results", fieldsJson(JsonFields::results, static_cast<OSCBJoint::Model const*>(m)));
    j.add("beamProof", fieldsJson(JsonFields::proof, m->beamProof));
    j.add("columnProof", fieldsJson(JsonFields::proof, m->columnProof));
    j.add("lowerColumnProof", fieldsJson(JsonFields::proof, m->lowerColumnProof));
    j.add("classification", fieldsJson(JsonFields::classification, &m->classification));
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

// A heading of the text output: the label of a model-tree item, marked like a red line where the
// item shows a failed check or a finding.
std::string heading(const Component* item, bool red = false) {
    return std::string("=== ") + (red ? "! " : "") + item->name() + "\n";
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
    if (model->result)
        out += heading(model->result, model->checksFail()) + OutlineText::plain(model->result->details());
    if (model->errorItem)
        out += heading(model->errorItem, !model->errors().empty()) + OutlineText::plain(model->errorItem->details());
    return out;
}

bool variantFails(const BaseModel* model) { return model->verdict() == Verdict::fails; }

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
        forces.add("beam", fieldsJson(JsonFields::forces, static_cast<Forces const*>(oscb->beamForces)));
        forces.add("columnTop", fieldsJson(JsonFields::forces, static_cast<Forces const*>(oscb->columnForces)));
        forces.add("columnBottom",
                   fieldsJson(JsonFields::forces, static_cast<Forces const*>(oscb->columnBottomForces)));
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
