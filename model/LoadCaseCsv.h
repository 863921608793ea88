#ifndef NODRIN_LOADCASECSV_H
#define NODRIN_LOADCASECSV_H

// Load cases from a table of the frame analysis (LoadCaseCsv): a CSV file or text copied from a
// spreadsheet, with a header line that names the columns and their units.

#include <string>
#include <vector>

#include "model/LoadCase.h"

namespace LoadCaseCsv {

// The load cases of a table, or the reasons why it was refused: every bad line with its number
// ("Zeile 7: ..."). A table with any error gives no load cases at all.
struct Table {
    std::vector<LoadCase> cases;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// The header names seven columns, in any order: "Name", and "Traeger" or "Stuetze" (the column above
// the joint) with "M", "V" or "N" and the unit in brackets: "[kNm]" or "[kNcm]" for moments, "[kN]"
// for forces. Fields are separated by tabs, semicolons or commas (whichever the header uses, in
// that order of preference); numbers take a decimal point or comma; a field in double quotes may
// hold the separator, and "" stands for a quote in it. Empty lines are skipped.
Table parse(const std::string& text);

// The file's table; a file that cannot be read is one error.
Table readFile(const std::string& path);

// The errors as one message, at most the first few of them and how many more there are.
std::string message(const Table& table);

}  // namespace LoadCaseCsv

#endif
