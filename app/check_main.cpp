// nodrin-check: reads the catalogue and joint files without a display, calculates every variant
// and prints the result outlines (or, with --json, the raw results) of each file. With --report
// FILE it also writes the results report of the one joint file (PDF for FILE ending in ".pdf",
// HTML for ".html", else text in UTF-8, or in Latin-1 with --latin1).
//
// Exit status: 0 every file read and every variant passes; 1 a variant has a ratio above 1.0, a
// failed proof or an error; 2 a file was refused or unreadable, or held nothing to check (no variant,
// or a joint of a kind that is not calculated), or the catalogue or the report could not be read or
// written, or the report, diagram or spring was to be written over one of the input files
// (refused before anything is read or written).
//
// With --loadcases TABELLE.csv every joint is checked under the load cases of the table (a header
// with the columns and their units, one load case a line) instead of its own; the joint files stay
// as they are. A table with errors is refused with status 2, each bad line named.
//
// With --spring FEDER.csv (or .json) it writes the joint's spring for the frame model instead.
// With --diagram BILD.svg it writes instead the moment-rotation diagram of all variants of the one
// joint file given: status 0 when written, 2 when the joint or the picture could not be.

#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "files/Config.h"
#include "model/Document.h"
#include "model/LoadCaseCsv.h"
#include "model/OSCBJoint.h"
#include "model/Workspace.h"
#include "results/Checker.h"
#include "results/Diagram.h"
#include "results/Report.h"
#include "results/Spring.h"

namespace {

void usage() {
    std::cerr << "Aufruf: nodrin-check [--json] [--cfg KATALOG] [--loadcases TABELLE.csv] DATEI.xml ...\n"
                 "       nodrin-check [--json] [--cfg KATALOG] [--loadcases TABELLE.csv] [--latin1] "
                 "--report BERICHT.txt|.html|.pdf DATEI.xml\n"
                 "       nodrin-check [--cfg KATALOG] --diagram BILD.svg DATEI.xml\n"
                 "       nodrin-check [--cfg KATALOG] --spring FEDER.csv|FEDER.json DATEI.xml\n";
}

// An output path that names one of the inputs (after every link and "./": the same file on the
// same device) would replace it; such a run writes nothing. The refusal names both, or is empty.
std::string outputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
    struct stat out;
    if (output.empty() || ::stat(output.c_str(), &out) != 0) return std::string();
    for (const std::string& input : inputs) {
        struct stat in;
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return "Ausgabe '" + output + "' ist die Eingabedatei '" + input + "': nichts geschrieben";
    }
    return std::string();
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool latin1 = false;
    std::string catalogue = "nodrin.cfg";
    std::string diagram;
    std::string spring;
    std::string report;
    std::string loadCases;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--latin1") {
            latin1 = true;
        } else if (arg == "--cfg") {
            if (++i == argc) {
                usage();
                return Checker::refused;
            }
            catalogue = argv[i];
        } else if (arg == "--diagram") {
            if (++i == argc) {
                usage();
                return Checker::refused;
            }
            diagram = argv[i];
        } else if (arg == "--spring") {
            if (++i == argc) {
                usage();
                return Checker::refused;
            }
            spring = argv[i];
        } else if (arg == "--loadcases") {
            if (++i == argc) {
                usage();
                return Checker::refused;
            }
            loadCases = argv[i];
        } else if (arg == "--report") {
            if (++i == argc) {
                usage();
                return Checker::refused;
            }
            report = argv[i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            usage();
            return Checker::refused;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty() || (!diagram.empty() && (files.size() != 1 || json || !report.empty())) ||
        (!spring.empty() && (files.size() != 1 || json || !report.empty() || !diagram.empty())) ||
        (!report.empty() && files.size() != 1) || (latin1 && report.empty()) ||
        (!loadCases.empty() && (!diagram.empty() || !spring.empty()))) {
        usage();
        return Checker::refused;
    }

    std::vector<std::string> inputs = files;
    inputs.push_back(catalogue);
    if (!loadCases.empty()) inputs.push_back(loadCases);
    // At most one of them is given.
    const std::string output = !diagram.empty() ? diagram : !spring.empty() ? spring : report;
    const std::string overwrite = outputOverInput(output, inputs);
    if (!overwrite.empty()) {
        std::cerr << overwrite << "\n";
        return Checker::refused;
    }

    HeadlessWorkspace headless;
    // The catalogue's records are freed on every way out, also after a refused catalogue.
    struct CatalogueRelease {
        ~CatalogueRelease() { Config::clear(); }
    } release;
    if (!Config::loadFile(catalogue)) {
        std::cerr << catalogue << ": " << Config::lastError() << "\n";
        return Checker::refused;
    }

    if (!diagram.empty()) {
        std::string error;
        if (Diagram::writeJointFile(files.front(), diagram, error)) return Checker::passed;
        std::cerr << error << "\n";
        return Checker::refused;
    }

    if (!spring.empty()) {
        std::string error;
        if (Spring::writeJointFile(files.front(), spring, error)) return Checker::passed;
        std::cerr << error << "\n";
        return Checker::refused;
    }

    int status = Checker::passed;
    Checker::Run run(std::cout, json, loadCases);
    for (const std::string& file : files) {
        const Checker::Status checked = run.check(file);
        if (checked > status) status = checked;
    }
    run.finish();

    // The report is written without asking: naming it on the command line is the answer. A joint
    // that cannot be read has no report; its refusal was reported above.
    if (!report.empty() && status != Checker::refused) {
        Document document(Document::Undo::none);
        bool read = document.openDoc(files.front());
        // The report shows the load cases that were checked; the table was read without errors above.
        auto* joint = read ? dynamic_cast<OSCBJoint*>(document.joint()) : nullptr;
        if (joint && !loadCases.empty()) {
            joint->setLoadCases(LoadCaseCsv::readFile(loadCases).cases);
            joint->reCalc();
        }
        if (!read || !Report::save(document, report, false, latin1)) status = Checker::refused;
    }
    return status;
}
