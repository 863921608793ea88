// The results report: the title block, a summary line per variant, the joint's members and forces,
// and for every variant its parts and end-plate drawing, the "Ergebnis" outline with the clause of
// every check, findings, bolt rows, T-stubs, stiffness and moment-rotation curve; put together as a
// document that the text, HTML and PDF back ends write.

#include "results/Report.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>

#include "base/Constants.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "calc/TStub.h"
#include "chart/Plot.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Profile.h"
#include "files/XML.h"
#include "model/BackingPlate.h"
#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/Forces.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Haunch.h"
#include "model/MPhiCurve.h"
#include "model/WebPlate.h"
#include "model/Weld.h"
#include "results/Checker.h"
#include "results/Diagram.h"
#include "results/PlateDrawing.h"
#include "results/ReportHtml.h"
#include "results/ReportPdf.h"
#include "results/ReportSummary.h"
#include "results/ReportText.h"

using Text::format;

namespace {

const char* const programName = "Nodrin";
const char* const programVersion = NODRIN_VERSION;
const char* const unitsText = "Laengen in mm, Kraefte in kN, Momente in kNm, Drehsteifigkeiten in kNm/rad";

// Rotations are shown in mrad.
const double mradPerRad = 1000.0;

// Lengths in mm, moments in kNm, forces in kN as the report shows them.
std::string mm(double cm) { return format("%.1f", cm * mmPerCm); }
std::string kNm(double kNcm) { return format("%.1f", kNcm / kNcmPerkNm); }
std::string kN(double value) { return format("%.1f", value); }

std::string steelName(BaseSteel const* steel) { return steel ? steel->name : "?"; }


// The single-row T-stub of the row on one side, whose resistance is the row's on that side.
TStub const* ownTStub(const std::vector<TStub*>& tstubs, BoltRow const* row) {
    for (TStub const* t : tstubs)
        if (t->numberOfRows() == 1 && t->rows.front() == row) return t;
    return nullptr;
}

}  // namespace

// Only the part after the last dot is taken, and a '/' after that dot means the dot sat in a
// directory name, so "a.pdf/report" is plain text; the comparison ignores case, so "Bericht.PDF"
// gives pdf.
Report::Format Report::formatFor(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return text;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "pdf") return pdf;
    return extension == "html" || extension == "htm" ? html : text;
}

Report::Report(Format format, const std::string& jointFile, std::time_t when, bool latin1)
    : kind(format), latin1(latin1), jointFile(jointFile), when(when) {}

// With ask set, an existing file is only overwritten after the user agrees; without a messages
// object there is no one to ask, so the save is refused and false is returned.
bool Report::save(const Document& document, const std::string& path, bool ask, bool latin1) {
    if (ask) {
        if (std::FILE* existing = std::fopen(path.c_str(), "r")) {
            std::fclose(existing);
            if (!messages || !messages->question("Datei vorhanden", "Vorhandene Datei ueberschreiben?")) return false;
        }
    }
    // The report is dated with the current time and named after the document's joint file; a
    // document without a joint still gets a report with the frame that render adds.
    Report report(formatFor(path), document.fileName(), std::time(nullptr), latin1);
    if (Joint const* joint = document.joint()) report.write(*joint);

    // Written like the joint files: a failure leaves the old report as it was.
    std::string bytes, reason;
    // Rendering happens before anything touches the file, so a back end that fails leaves the old
    // report in place, and the same warning covers that case and a failed write.
    if (!report.render(bytes, reason) || !XML::replaceFile(path.c_str(), bytes, &reason)) {
        XML::reportWriteFailure(path, reason);
        return false;
    }
    return true;
}

// Any joint other than the one-sided kind is left out, so the report keeps only the frame that
// render adds.
void Report::write(const Joint& joint) {
    // Each variant is switched to its governing load case before any section is written, so the
    // summary and every variant section read the same results; this changes the models' shown load
    // case as a side effect.
    auto const* oscb = dynamic_cast<const OSCBJoint*>(&joint);
    if (!oscb) return;
    // The report shows every variant under its governing load case, whichever the window shows;
    // the results it holds are what a calculation leaves, which the report brings back.
    for (BaseModel* model : oscb->models)
        if (auto* variant = dynamic_cast<OSCBJoint::Model*>(model))
            if (variant->shownLoadCase != variant->governingLoadCase) variant->showLoadCase(variant->governingLoadCase);
    this->joint(*oscb);
    for (BaseModel const* model : oscb->models)
        if (auto const* variant = dynamic_cast<const OSCBJoint::Model*>(model)) this->variant(*variant);
}

// ---------------------------------------------------------------------------------------------
// Feeding the document. Authored texts mark subscripts with braces ("F{t,Rd}"); everything goes
// into the document in UTF-8.

namespace {

// The text is converted to UTF-8 first and then scanned byte by byte; every '{' becomes the
// document's subscript start and every '}' its end. For example, "F{t,Rd}" becomes F, then the
// start marker, then "t,Rd", then the end marker.
std::string authored(const std::string& markup) {
    std::string out;
    for (char c : Text::utf8(markup)) {
        if (c == '{')
            out += ReportDocument::subBegin;
        else if (c == '}')
            out += ReportDocument::subEnd;
        else
            out += c;
    }
    return out;
}

// Unlike authored, braces pass through unchanged, so model names, load-case names and file names
// show their braces as typed.
std::string modelText(const std::string& raw) { return Text::utf8(raw); }

}  // namespace

// The three patterns are compiled once and reused, because every outline line passes through here.
std::string Report::inReportUnits(const std::string& line) {
    static const std::regex moment("(-?[0-9]+(\\.[0-9]+)?) kNcm\\b");
    static const std::regex length("(-?[0-9]+(\\.[0-9]+)?) cm\\b");
    static const std::regex stiffness("^(Sj[^:]*: -?[0-9.]+ kNm)$");
    // The lambda copies the text between matches unchanged and rewrites each number in the new
    // unit. The number of decimals follows the source: it is the digits after the point, plus
    // shift, and never less than zero.
    auto convert = [](const std::string& text, const std::regex& unit, double factor, int shift, const char* name) {
        std::string out;
        auto last = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), unit), end; it != end; ++it) {
            const std::smatch& m = *it;
            out.append(last, m[0].first);
            // m[2] is the optional ".digits" group, and its length includes the point, hence the
            // minus one.
            const int decimals = m[2].matched ? static_cast<int>(m[2].length()) - 1 : 0;
            // Adding 0.0 turns a negative zero into plain zero, so "-0 kNcm" is not written with a
            // minus sign. With ten mm to the cm, "2.5 cm" (one decimal, shift -1) becomes "25 mm";
            // "3 cm" would give -1 decimals, so the floor at zero applies.
            out += format("%.*f", std::max(0, decimals + shift), 0.0 + std::stod(m[1].str()) * factor) + " " +
                   name;
            last = m[0].second;
        }
        out.append(last, text.cend());
        return out;
    };
    // Moments go first, so a stiffness line such as "Sj,ini: 12345 kNcm" already reads kNm when
    // the stiffness pattern looks for a line ending in " kNm". A moment gains two decimals, which
    // keeps all its digits after dividing by the hundred kNcm in a kNm.
    std::string out = convert(line, moment, 1 / kNcmPerkNm, 2, "kNm");
    out = convert(out, length, mmPerCm, -1, "mm");
    // Only a whole line of the form "Sj...: number kNm" gets "/rad" appended, so moments in other
    // lines keep plain kNm.
    out = std::regex_replace(out, stiffness, "$1/rad");
    const std::pair<const char*, const char*> signs[] = {{"<=", "\u2264"}, {">=", "\u2265"}};
    for (const auto& sign : signs)
        for (std::size_t at = out.find(sign.first); at != std::string::npos; at = out.find(sign.first, at))
            out.replace(at, 2, sign.second);
    return out;
}

void Report::heading(int level, const std::string& title, bool failed) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::Heading;
    b.level = level;
    // Headings use modelText, not authored: a brace in a model name stays literal.
    b.text = modelText(title);
    b.failed = failed;
    doc.blocks.push_back(std::move(b));
}

void Report::paragraph(const std::string& line, bool failed) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::Paragraph;
    // Paragraphs are authored text, so braces mark subscripts.
    b.text = authored(line);
    b.failed = failed;
    doc.blocks.push_back(std::move(b));
}

void Report::table(const Table& t) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::TableBlock;
    // Header and body cells both pass through authored, and each row keeps its failed mark for the
    // back ends to highlight.
    for (const std::string& c : t.columns) b.table.columns.push_back(authored(c));
    for (const Row& row : t.rows) {
        b.table.rows.push_back({{}, row.failed});
        for (const std::string& c : row.cells) b.table.rows.back().cells.push_back(authored(c));
    }
    doc.blocks.push_back(std::move(b));
}

void Report::outline(const std::vector<OutlineLine>& lines) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::OutlineBlock;
    for (const OutlineLine& line : lines)
        b.lines.push_back({line.depth, inReportUnits(modelText(line.text)), line.clause, line.red()});
    doc.blocks.push_back(std::move(b));
}

void Report::section(int level) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::Section;
    b.level = level;
    doc.blocks.push_back(std::move(b));
}

void Report::figure(const ReportDocument::Figure& f) {
    ReportDocument::Block b;
    b.kind = ReportDocument::Block::FigureBlock;
    b.figure = f;
    // Only the caption is converted; the paint callback and the size are copied as given.
    b.figure.caption = modelText(f.caption);
    doc.blocks.push_back(std::move(b));
}

// ---------------------------------------------------------------------------------------------
// The content

void Report::joint(const OSCBJoint& joint) {
    // The title block, project and position are stored raw here; render converts them to UTF-8 on
    // its copy of the document.
    doc.titleBlock = joint.project.titleBlock();
    doc.project = joint.project.project;
    doc.position = joint.project.position;
    // The summary comes before the joint's own section, so it is the first thing in the report.
    summary(joint);

    section(1);
    heading(2, "Verbindung");
    // A table without columns is a list of label-value rows, here the connection type and the
    // number of models.
    table({{}, {{{"Verbindungsart", joint.configuration()}}, {{"Modelle", std::to_string(joint.models.size())}}}});

    heading(3, "Bauteile");
    Table members{{"Bauteil", "Profil", "Stahlguete", "Nachweisverfahren"}, {}};
    // Beam and column are cast to the common Girder pointer so that one loop serves both; a
    // missing member is skipped.
    for (Girder const* member : {static_cast<Girder const*>(joint.beam), static_cast<Girder const*>(joint.column)}) {
        if (!member) continue;
        members.rows.push_back({{member == joint.beam ? "Traeger" : "Stuetze",
                                 member->profile() ? member->profile()->name : "?", steelName(member->steel()),
                                 member->typeofproof == Girder::TypeOfProof::elastic ? "elastisch" : "plastisch"}});
    }
    table(members);

    heading(3, "Schnittgroessen");
    Table forces{{"Stelle", "M{Ed} [kNm]", "N{Ed} [kN]", "V{Ed} [kN]"}, {}};
    const std::pair<const char*, Forces const*> sets[] = {
        {"Traeger", joint.beamForces}, {"Stuetze oben", joint.columnForces}, {"Stuetze unten", joint.columnBottomForces}};
    // Each force set present gives two rows, one at the system point and one at the cut; absent
    // sets are skipped.
    for (const auto& set : sets) {
        if (!set.second) continue;
        const Forces& f = *set.second;
        forces.rows.push_back({{std::string(set.first) + ", Knoten", kNm(f.msd), kN(f.nsd), kN(f.vsd)}});
        forces.rows.push_back({{std::string(set.first) + ", Anschnitt", kNm(f.msdCut), kN(f.nsdCut), kN(f.vsdCut)}});
    }
    table(forces);
    paragraph("Knoten: im Systempunkt; Anschnitt: an der Anschlussflaeche des anderen Bauteils. N > 0 ist Zug.");
    // The load-case table only appears when there are at least two cases, because one case is
    // already the table above.
    if (joint.loadCaseCount() > 1) {
        heading(3, "Lastfaelle");
        Table cases{{"Lastfall", "Traeger M{Ed} [kNm]", "N{Ed} [kN]", "V{Ed} [kN]", "Stuetze oben M{Ed} [kNm]",
                     "N{Ed} [kN]", "V{Ed} [kN]"},
                    {}};
        for (const LoadCase& c : joint.loadCases())
            cases.rows.push_back({{modelText(c.name), kNm(c.beam.msd), kN(c.beam.nsd), kN(c.beam.vsd),
                                   kNm(c.column.msd), kN(c.column.nsd), kN(c.column.vsd)}});
        table(cases);
        paragraph("Die Tabelle oben zeigt den ersten Lastfall; jedes Modell ist unter allen Lastfaellen nachgewiesen.");
    }

    // The pages show the curves of all variants as the diagram does; the text has their tables.
    if (kind != text) {
        heading(3, "Momenten-Rotations-Diagramm aller Modelle");
        // The curves are computed once and captured by value, so the figure can be painted later
        // by any back end without the models.
        const std::vector<MPhiCurve> curves = Diagram::curves(joint.models);
        figure({Diagram::defaultWidth, Diagram::defaultHeight,
                [curves](Painter& painter, double width, double height) {
                    Diagram::paint(painter, curves, width, height, true);
                },
                ""});
    }
}

void Report::summary(const OSCBJoint& joint) {
    section(0);
    heading(2, "Zusammenfassung");
    Table t{{"Modell", "Ergebnis", "Massgebender Nachweis", "Ausnutzung", "Abschnitt", "M{j,Rd} [kNm]",
             "S{j,ini} [kNm/rad]", "Einstufung"},
            {}};
    // number counts every entry of models, including entries that are not one-sided variants, so a
    // row's number is the model's position in the list.
    int number = 0;
    for (BaseModel const* base : joint.models) {
        ++number;
        auto const* m = dynamic_cast<OSCBJoint::Model const*>(base);
        if (!m) continue;
        const ReportSummary::Line line = ReportSummary::of(*m);
        t.rows.push_back({{std::to_string(number) + ": " + m->getName(), line.fails ? "nicht erfuellt" : "erfuellt",
                           line.check, line.ratioText(), line.clause, kNm(line.mjRd),
                           line.sjIni > 0 ? format("%.1f", line.sjIni / kNcmPerkNm) : "-", line.classification},
                          line.fails});
    }
    if (t.rows.empty()) {
        paragraph("Keine Modelle");
        return;
    }
    table(t);
    paragraph("Massgebend ist der Nachweis mit der hoechsten Ausnutzung; ein Modell ohne ueberschrittene Ausnutzung, "
              "das dennoch nicht erfuellt ist, nennt den Grund. Markierte Zeilen sind nicht erfuellt.");
    // The per-load-case table only follows when the joint has two or more load cases.
    if (joint.loadCaseCount() < 2) return;

    heading(3, "Lastfaelle der Modelle");
    Table cases{{"Modell", "Lastfall", "Ergebnis", "Massgebender Nachweis", "Ausnutzung"}, {}};
    number = 0;
    for (BaseModel const* base : joint.models) {
        ++number;
        auto const* m = dynamic_cast<OSCBJoint::Model const*>(base);
        if (!m) continue;
        for (std::size_t i = 0; i < m->loadCaseResults.size(); ++i) {
            const LoadCaseResult& r = m->loadCaseResults[i];
            const bool fails = failed(r.verdict);
            // A load case without checks shows "-"; an infinite ratio means that no resistance was
            // left, and is written as words rather than as "inf".
            const std::string ratio = !r.hasChecks ? "-" : std::isfinite(r.maxRatio) ? format("%.3f", r.maxRatio)
                                                                                    : "kein Widerstand";
            cases.rows.push_back({{std::to_string(number) + ": " + m->getName(),
                                   modelText(r.name) + (i == m->governingLoadCase ? " (massgebend)" : ""),
                                   fails ? "nicht erfuellt" : "erfuellt",
                                   r.hasChecks ? ReportSummary::checkName(r.governing, *m) : "-", ratio},
                                  fails});
        }
    }
    table(cases);
    paragraph("Je Modell und Lastfall der Nachweis mit der hoechsten Ausnutzung. Die Ergebnisse jedes Modells "
              "unten gelten fuer seinen massgebenden Lastfall.");
}

void Report::variant(const OSCBJoint::Model& model) {
    // variants counts only one-sided variants, so this number can differ from the summary's number
    // when models holds other kinds.
    ++variants;
    // The variant's overall verdict marks its heading and the first paragraph.
    const bool fails = Checker::variantFails(&model);
    section(2);
    heading(2, "Modell " + std::to_string(variants) + ": " + model.getName(), fails);
    paragraph(fails ? "Nachweise nicht erfuellt (markierte Zeilen)" : "Alle Nachweise erfuellt", fails);
    // The order of the calls sets the order of the subsections, column-side T-stubs before
    // end-plate ones.
    variantParts(model);
    variantPlate(model);
    variantResult(model);
    variantErrors(model);
    variantRows(model);
    variantTStubs(model, true);
    variantTStubs(model, false);
    variantStiffness(model);
    variantCurve(model);
}

void Report::variantPlate(const OSCBJoint::Model& m) {
    // The text has the plate's sizes and the rows' positions in its tables.
    if (kind == text) return;
    // An empty drawing (no end plate, or a beam without a profile) leaves out the heading as well.
    const Drawing drawing = PlateDrawing::of(m);
    if (drawing.empty()) return;
    heading(3, "Stirnblech");
    figure({PlateDrawing::naturalWidth, PlateDrawing::naturalHeight,
            [drawing](Painter& painter, double width, double height) { drawing.paint(painter, width, height); },
            "Ansicht vom Traeger auf das Stirnblech, Masse in mm: links die Abstaende von Rand zu Reihe zu Rand, "
            "rechts jede Reihe vom oberen Rand und die Hoehe, unten Randabstaende, Schraubenabstaende und Breite."});
}

void Report::variantParts(const OSCBJoint::Model& m) {
    heading(3, "Bauteile des Modells");
    Table parts{{}, {}};
    // A missing weld is shown as "-"; otherwise its throat in mm and whether it is welded on one
    // side or both.
    auto weldText = [](Weld const* w) {
        return w ? "a = " + mm(w->thickness) + " mm " + (w->twoSided() ? "beidseitig" : "einseitig") : std::string("-");
    };
    // Welds are listed only with an end plate, since the flange and web welds belong to it.
    if (EndPlate const* p = m.endPlate) {
        parts.rows.push_back({{"Stirnblech", steelName(p->material) + ", t = " + mm(p->t) + " mm, h = " + mm(p->h) +
                                                 " mm, b = " + mm(p->b) + " mm, z = " + mm(p->posz) + " mm"}});
        parts.rows.push_back(
            {{"Schweissnaehte", "Flanschnaht " + weldText(p->flangeweld) + ", Stegnaht " + weldText(p->webweld)}});
    }
    for (std::size_t i = 0; i < m.stiffeners.size(); ++i) {
        HStiffener const* s = m.stiffeners[i];
        parts.rows.push_back({{"Steife " + std::to_string(i + 1),
                               steelName(s->material) + ", t = " + mm(s->t) + " mm, b = " + mm(s->b) + " mm, z = " +
                                   mm(s->posz) + " mm, Naht " + weldText(s->weld)}});
    }
    if (Haunch const* h = m.haunch)
        parts.rows.push_back({{"Voute", steelName(h->material) + ", h = " + mm(h->h) + " mm, w = " + mm(h->w) +
                                            " mm (Achsmasse), tw = " + mm(h->tw) + " mm, tf = " + mm(h->tf) +
                                            " mm, b = " + mm(h->b) + " mm, Neigung " +
                                            format("%.1f°", h->angleDegree())}});
    if (WebPlate const* w = m.webPlate) {
        parts.rows.push_back({{"Stegblech", steelName(w->material) + ", t = " + mm(w->t) + " mm, h = " + mm(w->h) +
                                                " mm, z = " + mm(w->posz) + " mm, " +
                                                WebPlate::positionText(w->position) +
                                                ", Naht " + weldText(w->weld)}});
    }
    if (BackingPlate const* b = m.backingPlate)
        parts.rows.push_back({{"Unterlegblech", steelName(b->material) + ", t = " + mm(b->t) + " mm, h = " + mm(b->h) +
                                                    " mm, z = " + mm(b->posz) + " mm"}});
    // The distribution of bolt forces is always listed, even when the model has no other parts.
    parts.rows.push_back({{"Schraubenkraefte", m.distribution == BoltForceDistribution::elastic ? "elastisch verteilt" : "plastisch verteilt"}});
    table(parts);

    Table rows{{"Reihe", "Schrauben", "Festigkeitsklasse", "Lochspiel [mm]", "z [mm]", "y{1} [mm]", "y{2} [mm]",
                "Moment"},
               {}};
    // The table is filled before its heading is written, but the heading still precedes it in the
    // document; a row with a second gauge shows y2, and any other row "-".
    for (BoltRow const* r : m.rows) {
        auto const* four = dynamic_cast<FourBoltRow const*>(r);
        rows.rows.push_back({{std::to_string(r->number()),
                              std::to_string(r->numberOfBolts()) + " x " + (r->bolt ? r->bolt->name : "?"),
                              r->material ? r->material->grade : "?", mm(r->holediff), mm(r->posz), mm(r->posY()),
                              four ? mm(four->posy2) : "-", r->bendingmoment ? "ja" : "nein"}});
    }
    heading(3, "Schraubenreihen");
    if (rows.rows.empty())
        paragraph("Keine Schraubenreihen");
    else
        table(rows);
}

void Report::variantResult(const OSCBJoint::Model& m) {
    heading(3, "Ergebnis");
    if (!m.result) {
        paragraph("Kein Ergebnis");
        return;
    }
    outline(m.result->details().lines());
    paragraph("Abschnitte nach EN 1993-1-8, sonst mit Norm genannt.");
}

void Report::variantErrors(const OSCBJoint::Model& m) {
    heading(3, "Fehler und Warnungen");
    Table findings{{}, {}};
    // Two passes put all errors before all warnings, each group in the order the model reports
    // them, and error rows are marked.
    for (bool errors : {true, false})
        for (const JointError& e : m.errors())
            if (e.isError == errors)
                findings.rows.push_back({{errors ? "Fehler" : "Warnung", e.title + ": " + e.text}, errors});
    if (findings.rows.empty())
        paragraph("Keine");
    else
        table(findings);
}

void Report::variantRows(const OSCBJoint::Model& m) {
    heading(3, "Schraubenreihen auf Zug [6.2.7.2, 6.3.3.1]");
    Table t{{"Reihe", "z [mm]", "F{t,Rd} Stuetze [kN]", "F{t,Rd} Stirnblech [kN]", "F{t,Rd} vor Begrenzung [kN]", "F{t,Rd} [kN]", "F{t,Ed} [kN]",
             "h{r} [mm]", "k{eff,r} [mm]"},
            {}};
    for (BoltRow const* r : m.rows) {
        // The resistance per side comes only from a T-stub of this row alone; a row without one
        // shows "-" for that side.
        TStub const* column = ownTStub(m.columnTStubs, r);
        TStub const* plate = ownTStub(m.endPlateTStubs, r);
        t.rows.push_back({{std::to_string(r->number()), mm(r->posz), column ? kN(column->ftRd) : "-",
                           plate ? kN(plate->ftRd) : "-", kN(r->ftRdBeforeCut), kN(r->ftRdTStub), kN(r->ftEd), mm(r->leverArm),
                           r->bendingmoment ? mm(r->keff) : "-"},
                          !(r->columnProofOk && r->beamProofOk)});
    }
    if (t.rows.empty())
        paragraph("Keine Schraubenreihen");
    else
        table(t);
}

void Report::variantTStubs(const OSCBJoint::Model& m, bool columnSide) {
    heading(3, columnSide ? "T-Stummel stuetzenseitig: Stuetzenflansch auf Biegung [6.2.6.4, 6.2.4 Tab. 6.2]"
                          : "T-Stummel stirnblechseitig: Stirnblech auf Biegung [6.2.6.5, 6.2.4 Tab. 6.2]");
    // The same table layout serves both sides; only the source list, the headings and the web
    // column differ.
    const std::vector<TStub*>& tstubs = columnSide ? m.columnTStubs : m.endPlateTStubs;
    if (tstubs.empty()) {
        paragraph("Keine T-Stummel (keine Schraubenreihe auf Zug)");
        return;
    }
    Table t{{"Nr", "Reihen", "l{eff,1} [mm]", "l{eff,2} [mm]", "F{T,1,Rd} [kN]", "F{T,2,Rd} [kN]", "F{T,3,Rd} [kN]",
             columnSide ? "F{t,wc,Rd} [kN]" : "F{t,wb,Rd} [kN]", "F{T,Rd} [kN]"},
            {}};
    // Notes are collected while the rows are built and written after the table, so the table stays
    // whole; a note from a fatal error is marked.
    std::vector<std::pair<std::string, bool>> notes;
    for (std::size_t i = 0; i < tstubs.size(); ++i) {
        TStub const* s = tstubs[i];
        std::string rows;
        for (BoltRow const* r : s->rows) rows += (rows.empty() ? "" : ", ") + std::to_string(r->number());
        // T-stubs are counted from 1 like the rows.
        t.rows.push_back({{std::to_string(i + 1), rows, mm(s->leff1), mm(s->leff2), kN(s->ftRd1), kN(s->ftRd2),
                           kN(s->ftRd3), s->ftRdWeb > 0 ? kN(s->ftRdWeb) : "-", kN(s->ftRd)},
                          s->fatalError});
        if (!s->error.empty()) notes.push_back({"Stummel " + std::to_string(i + 1) + ": " + s->error, s->fatalError});
    }
    table(t);
    paragraph(columnSide ? "Steg: Stuetzensteg auf Zug [6.2.6.3]" : "Steg: Traegersteg auf Zug [6.2.6.8]");
    for (const auto& note : notes) paragraph(note.first, note.second);
}

void Report::variantStiffness(const OSCBJoint::Model& m) {
    heading(3, "Steifigkeit [6.3]");
    // Stiffness is only reported when at least one row carries moment.
    const bool momentRows =
        std::any_of(m.rows.begin(), m.rows.end(), [](BoltRow const* row) { return row->bendingmoment; });
    if (!momentRows) {
        paragraph("Keine momentenuebertragende Schraubenreihe: keine Steifigkeit");
        return;
    }
    const char* coefficients = "6.3.2, Tab. 6.11";
    Table t{{"Groesse", "Wert", "Einheit", "Abschnitt"}, {}};
    t.rows.push_back({{"z (Hebelsarm)", mm(m.z), "mm", "6.2.7.2"}});
    t.rows.push_back({{"k{1} Stuetzensteg auf Schub", format("%.3f", m.k1 * mmPerCm), "mm", coefficients}});
    // A stiffened compression zone is written as "unendlich" instead of a number.
    t.rows.push_back({{"k{2} Stuetzensteg auf Druck",
                       m.compressionZoneStiffened ? "unendlich" : format("%.3f", m.k2 * mmPerCm), "mm", coefficients}});
    // With a single row its four components are listed one by one; with more rows they are
    // combined into one equivalent value, keq.
    if (m.rows.size() == 1) {
        t.rows.push_back({{"k{3} Stuetzensteg auf Zug", format("%.3f", m.k3 * mmPerCm), "mm", coefficients}});
        t.rows.push_back({{"k{4} Stuetzenflansch auf Biegung", format("%.3f", m.k4 * mmPerCm), "mm", coefficients}});
        t.rows.push_back({{"k{5} Stirnblech auf Biegung", format("%.3f", m.k5 * mmPerCm), "mm", coefficients}});
        t.rows.push_back({{"k{10} Schrauben auf Zug", format("%.3f", m.k10 * mmPerCm), "mm", coefficients}});
    } else {
        t.rows.push_back({{"k{eq} Schraubenreihen auf Zug", format("%.3f", m.keq * mmPerCm), "mm", "6.3.3.1"}});
    }
    t.rows.push_back({{"S{j,ini} Anfangssteifigkeit", format("%.1f", m.sjIni / kNcmPerkNm), "kNm/rad", "6.3.1 (4)"}});
    t.rows.push_back({{"S{j} Sekante bei M{j,Rd}", format("%.1f", m.sj / kNcmPerkNm), "kNm/rad", "6.3.1 (6)"}});
    table(t);
}

void Report::variantCurve(const OSCBJoint::Model& m) {
    heading(3, "Momenten-Rotations-Kurve [6.3.1]");
    MPhiCurve points;
    if (!m.curve(points) || points.rotation.empty()) {
        paragraph("Keine Kurve");
        return;
    }
    Table t{{"Punkt", "φ [mrad]", "M{j} [kNm]"}, {}};
    // The loop stops at the shorter of the two arrays, so an unequal curve cannot be read past its
    // end; points are numbered from 0.
    for (std::size_t i = 0; i < points.rotation.size() && i < points.moment.size(); ++i)
        t.rows.push_back({{std::to_string(i), format("%.3f", points.rotation[i] * mradPerRad), kNm(points.moment[i])}});
    table(t);
    // The stated formula describes the curve in the table; it does not compute anything.
    paragraph(format("M{j,Rd} = %s kNm, S{j,ini} = %.1f kNm/rad; linear bis 2/3 M{j,Rd}, darueber S{j,ini} / μ mit "
                     "μ = (1.5 M{j} / M{j,Rd})^2.7",
                     kNm(m.mjRd).c_str(), m.sjIni / kNcmPerkNm));
}

bool Report::render(std::string& bytes, std::string& error) const {
    // The date stays empty if the local time cannot be found, and the report is still written.
    char date[32] = "";
    std::tm local{};
    if (localtime_r(&when, &local)) std::strftime(date, sizeof date, "%d.%m.%Y %H:%M", &local);
    // The frame is added to a copy, so render stays const and gives the same output each time it
    // is called; the UTF-8 conversion of the title block happens here too.
    ReportDocument out = doc;
    out.title = std::string(programName) + " - Ergebnisbericht";
    out.program = std::string(programName) + " " + programVersion;
    out.date = date;
    out.file = jointFile.empty() ? "(nicht gespeichert)" : modelText(jointFile);
    out.units = unitsText;
    for (auto& field : out.titleBlock) field.second = modelText(field.second);
    out.project = modelText(out.project);
    out.position = modelText(out.position);
    // Only the PDF back end can fail and give a reason; HTML and text always succeed, and the
    // Latin-1 option only affects text.
    if (kind == pdf) return ReportPdf::write(out, bytes, error);
    bytes = kind == html ? ReportHtml::write(out) : ReportText::write(out, latin1);
    return true;
}
