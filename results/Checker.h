#ifndef NODRIN_CHECKER_H
#define NODRIN_CHECKER_H

// The batch check of joint files without a display (Checker).

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

class BaseModel;

// The batch check of joint files without a display: every file is read and calculated as the
// program does, and reported either as the outlines the result tree shows or as JSON of the raw
// results. Needs a workspace (HeadlessWorkspace) and the catalogue.
namespace Checker {

// Outcome of one file, ordered by severity.
enum Status {
    passed = 0,   // read, and every variant passes
    failed = 1,   // some variant has a ratio above 1.0 or a check without resistance, a failed proof or an error
    refused = 2,  // the file could not be read as a joint, or held nothing to check
};

struct FileCheck {
    std::string output;  // the file's text, or its JSON object
    Status status = passed;
};

// The variant's "Ergebnis" and "Fehler und Warnungen" outlines, as each of its two items shows
// them, under headings that name them.
std::string variantText(BaseModel* model);

// Whether the variant fails: one of its checks fails or one of its findings is an error.
bool variantFails(const BaseModel* model);

// Reads, calculates and reports one joint file; json selects the JSON object over the text.
FileCheck checkFile(const std::string& path, bool json);
// The same, appending the file's text or JSON object to out.
Status checkFile(const std::string& path, bool json, std::string& out);

// The whole run's JSON document around the files' objects.
std::string jsonDocument(const std::vector<FileCheck>& files);

// A run over many files: each file's report goes to the stream as soon as the file is checked, so
// that the run holds one file's report at a time however many files it checks. With json the
// reports make the run's JSON document.
class Run {
public:
    Run(std::ostream& out, bool json);
    // Checks the file and writes its report.
    Status check(const std::string& path);
    // Ends the run's report (closes the JSON document).
    void finish();

private:
    std::ostream& out;
    const bool json;
    std::size_t files = 0;
    std::string report;  // of the file being checked; its memory serves the next file
};

// The shortest number text that reads back as the same double; not-a-number and infinities as null.
std::string jsonNumber(double value);

}  // namespace Checker

#endif
