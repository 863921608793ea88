// nodrin-check: reads the catalogue and joint files without a display, calculates every variant
// and prints the result outlines (or, with --json, the raw results) of each file.
//
// Exit status: 0 every file read and every variant passes; 1 a variant has a ratio above 1.0, a
// failed proof or an error; 2 a file was refused or unreadable (or the catalogue could not be read).
//
// With --diagram BILD.svg it writes instead the moment-rotation diagram of all variants of the one
// joint file given: status 0 when written, 2 when the joint or the picture could not be.

#include <iostream>
#include <string>
#include <vector>

#include "files/Config.h"
#include "model/Workspace.h"
#include "results/Checker.h"
#include "results/Diagram.h"

namespace {

void usage() {
    std::cerr << "Aufruf: nodrin-check [--json] [--cfg KATALOG] DATEI.xml ...\n"
                 "       nodrin-check [--cfg KATALOG] --diagram BILD.svg DATEI.xml\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::string catalogue = "nodrin.cfg";
    std::string diagram;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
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
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            usage();
            return Checker::refused;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty() || (!diagram.empty() && (files.size() != 1 || json))) {
        usage();
        return Checker::refused;
    }

    HeadlessWorkspace headless;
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

    int status = Checker::passed;
    std::vector<Checker::FileCheck> checks;
    for (const std::string& file : files) {
        Checker::FileCheck check = Checker::checkFile(file, json);
        if (check.status > status) status = check.status;
        if (json)
            checks.push_back(std::move(check));
        else
            std::cout << check.output;
    }
    if (json) std::cout << Checker::jsonDocument(checks);
    return status;
}
