#ifndef NODRIN_REPORTHTML_H
#define NODRIN_REPORTHTML_H

// The report document as one printable HTML page (ReportHtml).

#include <string>

#include "results/ReportDocument.h"

// One self-contained HTML page in UTF-8 for printing on A4: the figures as inline SVG, every
// variant on a new page, failing lines in red and bold.
namespace ReportHtml {

std::string write(const ReportDocument& document);

}  // namespace ReportHtml

#endif
