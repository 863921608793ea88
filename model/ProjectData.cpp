// The project data of a joint: its fields, and reading and writing its element of the joint file.

#include "model/ProjectData.h"

#include "base/NumberRange.h"
#include "files/JointFile.h"
#include "files/XMLBlock.h"

const char* const ProjectData::elementName = "project";

// The list is built once, on the first call; its order drives the comparison, the refusal, the
// title block and the written element alike, and each entry reaches its field through a member
// pointer.
const std::vector<ProjectData::Field>& ProjectData::fields() {
    static const std::vector<Field> all = {
        {"name", "Projekt", &ProjectData::project},       {"position", "Position", &ProjectData::position},
        {"client", "Auftraggeber", &ProjectData::client}, {"author", "Bearbeiter", &ProjectData::author},
        {"checker", "Pruefer", &ProjectData::checker},    {"revision", "Revision", &ProjectData::revision},
        {"remark", "Bemerkung", &ProjectData::remark},
    };
    return all;
}

// Empty only when every field is empty: a single space in the remark already makes the data
// non-empty.
bool ProjectData::empty() const {
    for (const Field& f : fields())
        if (!(this->*f.text).empty()) return false;
    return true;
}

bool ProjectData::operator==(const ProjectData& other) const {
    for (const Field& f : fields())
        if (this->*f.text != other.*f.text) return false;
    return true;
}

// Goes through the fields in title-block order and reports only the first one that is too long,
// with its label and length.
std::string ProjectData::refusal() const {
    for (const Field& f : fields()) {
        const std::size_t length = (this->*f.text).size();
        if (length > maxTextLength)
            return std::string(f.label) + ": Text mit " + std::to_string(length) + " Zeichen ist laenger als " +
                   std::to_string(maxTextLength) + " Zeichen";
    }
    return std::string();
}

std::vector<std::pair<std::string, std::string>> ProjectData::titleBlock() const {
    std::vector<std::pair<std::string, std::string>> block;
    for (const Field& f : fields())
        if (!(this->*f.text).empty()) block.emplace_back(f.label, this->*f.text);
    return block;
}

// A null joint, or one without a "project" element, gives data with all fields empty.
ProjectData ProjectData::read(const XMLBlock* joint) {
    ProjectData data;
    const XMLBlock* element = joint ? joint->child(elementName) : nullptr;
    if (!element) return data;
    for (const Field& f : fields()) data.*f.text = element->text(f.tag);
    return data;
}

// Returns null when no field is given, so that no element is written; otherwise it writes a tag
// only for each non-empty field.
XMLBlock* ProjectData::getXMLBlock() const {
    if (empty()) return nullptr;
    auto* block = new XMLBlock(elementName);
    for (const Field& f : fields())
        if (!(this->*f.text).empty()) block->addTag(f.tag, new XMLBlock::CValue(this->*f.text));
    return block;
}
