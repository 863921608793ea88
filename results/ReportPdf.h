#ifndef NODRIN_REPORTPDF_H
#define NODRIN_REPORTPDF_H

// The report document as PDF (ReportPdf): A4 pages set with Pango and drawn with Cairo.

#include <string>

#include "results/ReportDocument.h"

// A4 pages with selectable text and vector graphics: a header with project and position, a footer
// with the program and its version, the joint file, the date and "Seite x von y"; the title block
// on the first page; every variant from a new page; tables that go on over a page repeat their
// headings; failing lines red and bold with a mark in the margin; the figures drawn by the chart
// layer's Cairo painter.
namespace ReportPdf {

// The PDF file's bytes; false, with the reason, when Cairo could not make it.
bool write(const ReportDocument& document, std::string& pdf, std::string& error);

}  // namespace ReportPdf

#endif
