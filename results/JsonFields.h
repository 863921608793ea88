#ifndef NODRIN_JSONFIELDS_H
#define NODRIN_JSONFIELDS_H

// The fields of the checker's JSON (JsonField, JsonFields): one list per kind of object, each
// field with its name, its kind and where its value comes from. The checker writes them in this
// order; the tests read the calculation's results through the same lists.

#include <functional>
#include <string>
#include <vector>

#include "model/JointClassification.h"
#include "model/OSCBJoint.h"

class BoltRow;
class Forces;
class GirderProof;
class TStub;
class Weld;
struct JointError;

// One value: a number (a ratio may be infinite: a demand without resistance), a flag, a whole
// number, a text or a list of whole numbers; a field the object does not have is absent.
struct JsonValue {
    enum class Kind { absent, number, ratio, flag, whole, text, wholes };
    Kind kind = Kind::absent;
    double number = 0;
    bool flag = false;
    int whole = 0;
    std::string text;
    std::vector<int> wholes;
};

template <typename T>
struct JsonField {
    const char* name;
    std::function<JsonValue(const T&)> value;
};

namespace JsonFields {

// The variant's "results" object and the objects below a variant.
extern const std::vector<JsonField<OSCBJoint::Model>> results;
extern const std::vector<JsonField<JointClassification>> classification;
extern const std::vector<JsonField<Forces>> forces;
extern const std::vector<JsonField<GirderProof>> proof;
extern const std::vector<JsonField<Weld>> weld;
extern const std::vector<JsonField<BoltRow>> row;
extern const std::vector<JsonField<TStub>> tstub;
extern const std::vector<JsonField<JointError>> error;

}  // namespace JsonFields

#endif
