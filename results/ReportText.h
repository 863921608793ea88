#ifndef NODRIN_REPORTTEXT_H
#define NODRIN_REPORTTEXT_H

// The report document as plain text (ReportText), in UTF-8 or Latin-1.

#include <string>

#include "results/ReportDocument.h"

// Plain text for a printer or an editor: underlined headings, tables in aligned columns, failing
// lines marked "!" at the start. Figures have no text form and are left out. Latin-1 writes the
// signs it lacks as their usual spelling ("<=" for the sign of at most, "phi"), any other as "?".
namespace ReportText {

std::string write(const ReportDocument& document, bool latin1);

// The UTF-8 text in Latin-1, as write() does it.
std::string toLatin1(const std::string& utf8);
// The number of characters of a UTF-8 text (the width it takes in a column).
std::size_t length(const std::string& utf8);

}  // namespace ReportText

#endif
