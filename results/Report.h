#ifndef NODRIN_REPORT_H
#define NODRIN_REPORT_H

// The results report of a joint: the whole design check of every variant as a document to file
// with the drawings, in plain text, as one self-contained HTML page for printing, or as PDF.

#include <ctime>
#include <string>
#include <vector>

#include "model/OSCBJoint.h"
#include "model/Outline.h"
#include "results/ReportDocument.h"

class Document;
class Joint;

class Report {
public:
    enum Format { text, html, pdf };
    // PDF for a name ending in ".pdf", HTML for ".html" or ".htm" (in any case), else plain text.
    static Format formatFor(const std::string& path);

    // Writes the results report of the document's joint in the format its name asks for; a plain
    // text in Latin-1 instead of UTF-8 when asked for. With ask set, an existing file is only
    // replaced when the user agrees. False when nothing was written (refused, or the file could
    // not be made or written: the user was warned).
    static bool save(const Document& document, const std::string& path, bool ask = true, bool latin1 = false);

    // The report of the joint file of that name, dated when; a plain text in Latin-1 instead of
    // UTF-8 when asked for.
    Report(Format format, const std::string& jointFile, std::time_t when, bool latin1 = false);

    // The joint: the one-sided joint's title block, the summary of its variants, its members and
    // forces and the design check of each of its variants; a joint of a kind that is not
    // calculated has no report.
    void write(const Joint& joint);
    void joint(const OSCBJoint& joint);
    void variant(const OSCBJoint::Model& model);

    // The whole document as it goes into the file; false, with the reason, when it could not be made.
    bool render(std::string& bytes, std::string& error) const;
    // What the report holds, before a back end writes it.
    const ReportDocument& content() const { return doc; }

    // A line of the "Ergebnis" outline in the report's units: kNcm as kNm, cm as mm, a rotational
    // stiffness per radian, and the signs of at most and at least for "<=" and ">=".
    static std::string inReportUnits(const std::string& line);

private:
    using Row = ReportDocument::Row;
    using Table = ReportDocument::Table;

    void heading(int level, const std::string& title, bool failed = false);
    void paragraph(const std::string& line, bool failed = false);
    void table(const Table& t);
    // The lines of an outline, each with its clause (or none) beside it.
    void outline(const std::vector<OutlineLine>& lines);
    void section(int level);
    void figure(const ReportDocument::Figure& figure);

    void summary(const OSCBJoint& joint);
    void variantParts(const OSCBJoint::Model& model);
    void variantPlate(const OSCBJoint::Model& model);
    void variantResult(const OSCBJoint::Model& model);
    void variantErrors(const OSCBJoint::Model& model);
    void variantRows(const OSCBJoint::Model& model);
    void variantTStubs(const OSCBJoint::Model& model, bool columnSide);
    void variantStiffness(const OSCBJoint::Model& model);
    void variantCurve(const OSCBJoint::Model& model);

    Format kind;
    bool latin1;
    std::string jointFile;
    std::time_t when;
    ReportDocument doc;
    int variants = 0;
};

#endif
