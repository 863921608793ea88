#ifndef NODRIN_REPORT_H
#define NODRIN_REPORT_H

// The results report of a joint: the whole design check of every variant as a document to file
// with the drawings, in plain text or as one self-contained HTML page for printing.

#include <ctime>
#include <string>
#include <vector>

#include "model/OSCBJoint.h"
#include "model/Outline.h"

class Document;
class Joint;

class Report {
public:
    enum Format { text, html };
    // HTML for a name ending in ".html" or ".htm" (in any case), else plain text.
    static Format formatFor(const std::string& path);

    // Writes the results report of the document's joint, as HTML for a name ending in ".html",
    // else as text. With ask set, an existing file is only replaced when the user agrees. False
    // when nothing was written (refused, or the file could not be written: the user was warned).
    static bool save(const Document& document, const std::string& path, bool ask = true);

    // The report of the joint file of that name, dated when.
    Report(Format format, const std::string& jointFile, std::time_t when);

    // The joint: the one-sided joint's members and forces and the design check of each of its
    // variants; a joint of a kind that is not calculated has no report.
    void write(const Joint& joint);
    void joint(const OSCBJoint& joint);
    void variant(const OSCBJoint::Model& model);

    // The whole document as it goes into the file: texts from the model in their Latin-1 in the
    // plain text, everything in UTF-8 in the HTML.
    std::string document() const;

    // The clause of EN 1993-1-8 (or of EN 1993-1-1 for the member sections) behind a line of the
    // "Ergebnis" outline, given the texts of the groups it stands in; empty for a line without one.
    static std::string clauseOf(const std::vector<std::string>& groups, const std::string& line);

private:
    struct Row {
        std::vector<std::string> cells;
        bool failed = false;
    };
    struct Table {
        std::vector<std::string> columns;  // headings; a table without them lists label and value
        std::vector<Row> rows;
    };

    void heading(int level, const std::string& title, bool failed = false);
    void paragraph(const std::string& line, bool failed = false);
    void table(const Table& t);
    // The lines of an outline, each with its clause (or none) beside it.
    void outline(const std::vector<OutlineLine>& lines);

    // Authored texts mark subscripts with braces ("F{t,Rd}"): plain in the text, <sub> in HTML.
    std::string authored(const std::string& markup) const;
    // A text of the model (a name, a line of an outline), escaped for the format.
    std::string modelText(const std::string& raw) const;

    void variantParts(const OSCBJoint::Model& model);
    void variantResult(const OSCBJoint::Model& model);
    void variantErrors(const OSCBJoint::Model& model);
    void variantRows(const OSCBJoint::Model& model);
    void variantTStubs(const OSCBJoint::Model& model, bool columnSide);
    void variantStiffness(const OSCBJoint::Model& model);
    void variantCurve(const OSCBJoint::Model& model);

    Format kind;
    std::string jointFile;
    std::time_t when;
    std::string body;
    int variants = 0;
};

#endif
