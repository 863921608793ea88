#ifndef NODRIN_PROJECTDATA_H
#define NODRIN_PROJECTDATA_H

// The project data of a joint (ProjectData): what the title block of its reports names.

#include <string>
#include <utility>
#include <vector>

class XMLBlock;

// Optional texts that say which building, position and revision a joint belongs to and who made
// and checked it. The joint file holds them in an element "project" of the joint, written only
// when one of them is given; readers that do not know it pass it by.
struct ProjectData {
    std::string project;
    std::string position;
    std::string client;
    std::string author;
    std::string checker;
    std::string revision;
    std::string remark;

    // The fields in the order of the title block: their element names and labels.
    struct Field {
        const char* tag;
        const char* label;
        std::string ProjectData::*text;
    };
    static const std::vector<Field>& fields();

    bool empty() const;
    bool operator==(const ProjectData& other) const;
    bool operator!=(const ProjectData& other) const { return !(*this == other); }
    // Why the joint file could not hold the data, for the first field longer than a joint file's
    // text may be ("Bemerkung: Text mit 260 Zeichen ist laenger als 200 Zeichen"); empty when it can.
    std::string refusal() const;
    // The given fields, label and text, in the order of the title block.
    std::vector<std::pair<std::string, std::string>> titleBlock() const;

    // The project element of a joint's element; none given when it has none. A text that looks
    // like a number is kept as the file wrote it.
    static ProjectData read(const XMLBlock* joint);
    // The element to write into the joint's element; none when no field is given.
    XMLBlock* getXMLBlock() const;

    static const char* const elementName;
};

#endif
