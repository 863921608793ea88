// The results report: the joint's members and forces, and for every variant its parts, the
// "Ergebnis" outline with the clause of every check, findings, bolt rows, T-stubs, stiffness and
// moment-rotation curve; written as plain text or as one HTML page.

#include "results/Report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/Constants.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "calc/TStub.h"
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

using Text::format;

namespace {

const char* const programName = "Nodrin";
// Width of a text line up to the clause beside it.
const std::size_t clauseColumn = 66;

// Rotations are shown in mrad.
const double mradPerRad = 1000.0;

// Lengths in mm, moments in kNm, forces in kN as the report shows them.
std::string mm(double cm) { return format("%.1f", cm * mmPerCm); }
std::string kNm(double kNcm) { return format("%.1f", kNcm / kNcmPerkNm); }
std::string kN(double value) { return format("%.1f", value); }

std::string steelName(BaseSteel const* steel) { return steel ? steel->name : "?"; }

// Where an "Ergebnis" line's check comes from. A rule holds for a line under a top-level group
// starting with `top`, directly under a group starting with `parent`, whose text starts with
// `line` (an empty text matches every one); the first rule that holds gives the clause.
struct ClauseRule {
    const char* top;
    const char* parent;
    const char* line;
    const char* clause;
};

const ClauseRule clauseRules[] = {
    {"Stirnblechanschluss", "", "Hebelsarm", "6.2.7.2"},
    {"Stirnblechanschluss", "", "volltragfaehig", "5.2.3"},
    {"Stirnblechanschluss", "", "teiltragfaehig", "5.2.3"},
    {"Stirnblechanschluss", "Widerstand", "Reine Biegung", "6.2.7.2"},
    {"Stirnblechanschluss", "Widerstand", "Zugkraefte der Reihen", "6.2.7.2 (7)"},
    {"Stirnblechanschluss", "Widerstand", "Reiner Zug", "6.2.7.1 (3)"},
    {"Stirnblechanschluss", "Widerstand", "Reiner Druck", "6.2.6.2, 6.2.6.7"},
    {"Stirnblechanschluss", "Widerstand", "Reiner Schub", "3.6.1, Tab. 3.4"},
    {"Stirnblechanschluss", "Klassifizierung", "Steifigkeit", "5.2.2.5"},
    {"Stirnblechanschluss", "Klassifizierung", "Klassifizierung", "5.2.2.5"},
    {"Stirnblechanschluss", "Klassifizierung", "Tragfaehigkeit", "5.2.3"},
    {"Stirnblechanschluss", "Klassifizierung", "Rotationskapazitaet", "6.4.2 (2)"},
    {"Stirnblechanschluss", "Nachweise", "Msd/Mrd+", "6.2.7.1 (3)"},
    {"Stirnblechanschluss", "Nachweise", "", "6.2.7.1 (1)"},
    {"Stirnblechschweissnaehte", "", "", "4.5.3"},
    {"Schrauben", "", "", "3.6.1, Tab. 3.4"},
    // The cross-section proofs of the members.
    {"", "Widerstand", "Mrd", "EN 1993-1-1, 6.2.5"},
    {"", "Widerstand", "Nrd", "EN 1993-1-1, 6.2.4"},
    {"", "Widerstand", "Vrd", "EN 1993-1-1, 6.2.6"},
    {"", "Nachweis:", "Rho", "EN 1993-1-1, 6.2.8"},
    {"", "Nachweis:", "", "EN 1993-1-1, 6.2.1 (7)"},
    // The column web panel.
    {"Stuetze", "Widerstand", "Schub", "6.2.6.1"},
    {"Stuetze", "Widerstand", "Beulen", "6.2.6.2"},
    {"Stuetze", "Einwirkungen", "Schub", "5.3 (3)"},
    {"Stuetze", "Widerstand", "Drucksteife", "EN 1993-1-5, 9.1"},
    {"Stuetze", "Nachweise", "Vwp", "6.2.6.1"},
    {"Stuetze", "Nachweise", "FcEd/NcsRd", "EN 1993-1-5, 9.1"},
    {"Stuetze", "Nachweise", "", "6.2.6.2"},
    // The beam flange and web in compression, with the haunch.
    {"Traeger", "Widerstand", "Druck", "6.2.6.7"},
    {"Traeger", "Nachweise", "", "6.2.6.7"},
    {"Steifigkeiten", "Koeffizienten", "keq", "6.3.3.1"},
    {"Steifigkeiten", "Koeffizienten", "", "6.3.2, Tab. 6.11"},
    {"Steifigkeiten", "Rotationssteifigkeit", "Sjini", "6.3.1 (4)"},
    {"Steifigkeiten", "Rotationssteifigkeit", "Sj (Tragwerksberechnung)", "5.1.2 (3), Tab. 5.2"},
    {"Steifigkeiten", "Rotationssteifigkeit", "Sj", "6.3.1 (6)"},
};

bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string padded(const std::string& text, std::size_t width, bool right) {
    if (text.size() >= width) return text;
    const std::string fill(width - text.size(), ' ');
    return right ? fill + text : text + fill;
}

// Numbers (and the dash of a value that does not exist) stand right-aligned in their column.
bool isNumber(const std::string& cell) {
    if (cell == "-" || cell == "unendlich") return true;
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    return !cell.empty() && end && *end == '\0';
}

// A column of numbers is right-aligned; so is none whose heading is the row label.
std::vector<bool> rightAligned(const std::vector<std::vector<std::string>>& rows, std::size_t columns) {
    std::vector<bool> right(columns, true);
    for (const auto& cells : rows)
        for (std::size_t i = 0; i < cells.size() && i < columns; ++i)
            if (!isNumber(cells[i])) right[i] = false;
    if (columns > 0) right[0] = false;
    return right;
}

// The single-row T-stub of the row on one side, whose resistance is the row's on that side.
TStub const* ownTStub(const std::vector<TStub*>& tstubs, BoltRow const* row) {
    for (TStub const* t : tstubs)
        if (t->numberOfRows() == 1 && t->rows.front() == row) return t;
    return nullptr;
}

const char* const htmlStyle =
    "@page { size: A4; margin: 15mm 12mm 15mm 15mm; }\n"
    "body { font-family: 'DejaVu Sans', Arial, Helvetica, sans-serif; font-size: 9pt; color: #000; margin: 0; }\n"
    "h1 { font-size: 15pt; margin: 0 0 6pt 0; }\n"
    "h2 { font-size: 12.5pt; border-bottom: 1.5pt solid #000; margin: 0 0 6pt 0; padding-bottom: 2pt; }\n"
    "h3 { font-size: 10.5pt; margin: 12pt 0 4pt 0; page-break-after: avoid; break-after: avoid; }\n"
    "p { margin: 2pt 0; }\n"
    "table { border-collapse: collapse; margin: 2pt 0 4pt 0; }\n"
    "tr { page-break-inside: avoid; break-inside: avoid; }\n"
    "th, td { border: 0.5pt solid #888; padding: 1pt 5pt; vertical-align: top; }\n"
    "th { background: #e8e8e8; text-align: center; font-weight: bold; }\n"
    "td.n { text-align: right; white-space: nowrap; }\n"
    "table.fields td, table.outline td { border: none; padding: 0.5pt 8pt 0.5pt 0; }\n"
    "table.fields td.label { font-weight: bold; white-space: nowrap; }\n"
    "td.clause { color: #333; white-space: nowrap; padding-left: 16pt; }\n"
    ".fail, .fail td { color: #d00000; font-weight: bold; }\n"
    "section.joint, section.variant { margin-top: 14pt; }\n"
    "section.variant { page-break-before: always; break-before: page; }\n"
    "figure { margin: 4pt 0; page-break-inside: avoid; break-inside: avoid; }\n";

}  // namespace

Report::Format Report::formatFor(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return text;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "html" || extension == "htm" ? html : text;
}

Report::Report(Format format, const std::string& jointFile, std::time_t when)
    : kind(format), jointFile(jointFile), when(when) {}

bool Report::save(const Document& document, const std::string& path, bool ask) {
    if (ask) {
        if (std::FILE* existing = std::fopen(path.c_str(), "r")) {
            std::fclose(existing);
            if (!messages || !messages->question("Datei vorhanden", "Vorhandene Datei ueberschreiben?")) return false;
        }
    }
    Report report(formatFor(path), document.fileName(), std::time(nullptr));
    if (Joint const* joint = document.joint()) report.write(*joint);

    // Written like the joint files: a failure leaves the old report as it was.
    std::string reason;
    if (!XML::replaceFile(path.c_str(), report.document(), &reason)) {
        XML::reportWriteFailure(path, reason);
        return false;
    }
    return true;
}

void Report::write(const Joint& joint) {
    auto const* oscb = dynamic_cast<const OSCBJoint*>(&joint);
    if (!oscb) return;
    this->joint(*oscb);
    for (BaseModel const* model : oscb->models)
        if (auto const* variant = dynamic_cast<const OSCBJoint::Model*>(model)) this->variant(*variant);
}

std::string Report::clauseOf(const std::vector<std::string>& groups, const std::string& line) {
    const std::string top = groups.empty() ? line : groups.front();
    const std::string parent = groups.empty() ? std::string() : groups.back();
    for (const ClauseRule& rule : clauseRules)
        if (startsWith(top, rule.top) && startsWith(parent, rule.parent) && startsWith(line, rule.line))
            return rule.clause;
    return std::string();
}

std::string Report::authored(const std::string& markup) const {
    if (kind == text) {
        std::string out;
        for (char c : markup)
            if (c != '{' && c != '}') out += c;
        return out;
    }
    std::string out;
    for (char c : escapeHtml(Text::utf8(markup))) {
        if (c == '{')
            out += "<sub>";
        else if (c == '}')
            out += "</sub>";
        else
            out += c;
    }
    // The rotation's symbol.
    const std::string phi = "&phi;";
    for (std::size_t at = out.find("phi"); at != std::string::npos; at = out.find("phi", at + phi.size()))
        out.replace(at, 3, phi);
    return out;
}

std::string Report::modelText(const std::string& raw) const {
    return kind == text ? raw : escapeHtml(Text::utf8(raw));
}

void Report::heading(int level, const std::string& title, bool failed) {
    if (kind == html) {
        const std::string tag = "h" + std::to_string(level);
        body += "<" + tag + (failed ? " class=\"fail\">" : ">") + modelText(title) + "</" + tag + ">\n";
        return;
    }
    const std::string line = (failed ? "! " : "") + title;
    if (level > 1) body += "\n";
    body += line + "\n" + std::string(line.size(), level == 3 ? '-' : '=') + "\n";
}

void Report::paragraph(const std::string& line, bool failed) {
    if (kind == html)
        body += std::string(failed ? "<p class=\"fail\">" : "<p>") + authored(line) + "</p>\n";
    else
        body += (failed ? "! " : "  ") + authored(line) + "\n";
}

void Report::table(const Table& t) {
    const bool fields = t.columns.empty();
    std::vector<std::vector<std::string>> cells;
    for (const Row& row : t.rows) cells.push_back(row.cells);
    const std::vector<bool> right = rightAligned(cells, fields ? 0 : t.columns.size());
    if (kind == html) {
        body += fields ? "<table class=\"fields\">\n" : "<table>\n";
        if (!fields) {
            body += "<tr>";
            for (const std::string& c : t.columns) body += "<th>" + authored(c) + "</th>";
            body += "</tr>\n";
        }
        for (const Row& row : t.rows) {
            body += row.failed ? "<tr class=\"fail\">" : "<tr>";
            for (std::size_t i = 0; i < row.cells.size(); ++i) {
                const char* style = fields ? (i == 0 ? " class=\"label\"" : "") : (right[i] ? " class=\"n\"" : "");
                body += std::string("<td") + style + ">" + authored(row.cells[i]) + "</td>";
            }
            body += "</tr>\n";
        }
        body += "</table>\n";
        return;
    }

    // Plain text: columns as wide as their widest cell, the first left, the numbers right.
    std::vector<std::vector<std::string>> lines;
    if (!fields) {
        lines.emplace_back();
        for (const std::string& c : t.columns) lines.back().push_back(authored(c));
    }
    for (const Row& row : t.rows) {
        lines.emplace_back();
        for (const std::string& c : row.cells) lines.back().push_back(authored(c));
    }
    std::vector<std::size_t> width;
    for (const auto& cells : lines)
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (width.size() <= i) width.push_back(0);
            width[i] = std::max(width[i], cells[i].size() + (fields && i == 0 ? 1 : 0));
        }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const bool header = !fields && n == 0;
        const bool failed = !header && t.rows[n - (fields ? 0 : 1)].failed;
        std::string out = failed ? "! " : "  ";
        for (std::size_t i = 0; i < lines[n].size(); ++i) {
            const std::string cell = fields && i == 0 ? lines[n][i] + ":" : lines[n][i];
            const bool last = i + 1 == lines[n].size();
            if (i > 0) out += "  ";
            const bool alignRight = !fields && right[i];
            out += !alignRight && last ? cell : padded(cell, width[i], alignRight);
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        body += out + "\n";
        if (header) {
            std::size_t total = 0;
            for (std::size_t w : width) total += w;
            body += "  " + std::string(total + 2 * (width.size() - 1), '-') + "\n";
        }
    }
}

void Report::outline(const std::vector<OutlineLine>& lines) {
    if (kind == html) {
        body += "<table class=\"outline\">\n";
        for (const OutlineLine& line : lines) {
            body += line.red() ? "<tr class=\"fail\">" : "<tr>";
            body += format("<td style=\"padding-left: %.1fem\">", 1.5 * line.depth) + modelText(line.text) +
                    "</td><td class=\"clause\">" + modelText(line.clause) + "</td></tr>\n";
        }
        body += "</table>\n";
        return;
    }
    for (const OutlineLine& line : lines) {
        std::string out = (line.red() ? "! " : "  ") + std::string(2 * line.depth, ' ') + line.text;
        if (!line.clause.empty()) out = padded(out, clauseColumn - 1, false) + " [" + line.clause + "]";
        body += out + "\n";
    }
}

void Report::joint(const OSCBJoint& joint) {
    if (kind == html) body += "<section class=\"joint\">\n";
    heading(2, "Verbindung");
    table({{}, {{{"Verbindungsart", joint.configuration()}}, {{"Modelle", std::to_string(joint.models.size())}}}});

    heading(3, "Bauteile");
    Table members{{"Bauteil", "Profil", "Stahlguete", "Nachweisverfahren"}, {}};
    for (Girder const* member : {static_cast<Girder const*>(joint.beam), static_cast<Girder const*>(joint.column)}) {
        if (!member) continue;
        members.rows.push_back({{member == joint.beam ? "Traeger" : "Stuetze",
                                 member->profile() ? member->profile()->name : "?", steelName(member->steel()),
                                 member->typeofproof == 1 ? "elastisch" : "plastisch"}});
    }
    table(members);

    heading(3, "Schnittgroessen");
    Table forces{{"Stelle", "M{Ed} [kNm]", "N{Ed} [kN]", "V{Ed} [kN]"}, {}};
    const std::pair<const char*, Forces const*> sets[] = {
        {"Traeger", joint.beamForces}, {"Stuetze oben", joint.columnForces}, {"Stuetze unten", joint.columnBottomForces}};
    for (const auto& set : sets) {
        if (!set.second) continue;
        const Forces& f = *set.second;
        forces.rows.push_back({{std::string(set.first) + ", Knoten", kNm(f.msd), kN(f.nsd), kN(f.vsd)}});
        forces.rows.push_back({{std::string(set.first) + ", Anschnitt", kNm(f.msdCut), kN(f.nsdCut), kN(f.vsdCut)}});
    }
    table(forces);
    paragraph("Knoten: im Systempunkt; Anschnitt: an der Anschlussflaeche des anderen Bauteils. N > 0 ist Zug.");

    // The page shows the curves of all variants as the diagram does; the text has their tables.
    if (kind == html) {
        heading(3, "Momenten-Rotations-Diagramm aller Modelle");
        body += "<figure>\n" + Diagram::jointSvg(joint) + "</figure>\n</section>\n";
    }
}

void Report::variant(const OSCBJoint::Model& model) {
    ++variants;
    const bool fails = Checker::variantFails(&model);
    if (kind == html) body += "<section class=\"variant\">\n";
    heading(2, "Modell " + std::to_string(variants) + ": " + model.getName(), fails);
    paragraph(fails ? "Nachweise nicht erfuellt (markierte Zeilen)" : "Alle Nachweise erfuellt", fails);
    variantParts(model);
    variantResult(model);
    variantErrors(model);
    variantRows(model);
    variantTStubs(model, true);
    variantTStubs(model, false);
    variantStiffness(model);
    variantCurve(model);
    if (kind == html) body += "</section>\n";
}

void Report::variantParts(const OSCBJoint::Model& m) {
    heading(3, "Bauteile des Modells");
    Table parts{{}, {}};
    auto weldText = [](Weld const* w) {
        return w ? "a = " + mm(w->thickness) + " mm " + (w->twoSided() ? "beidseitig" : "einseitig") : std::string("-");
    };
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
                                            format("%.1f\xB0", h->angleDegree())}});
    if (WebPlate const* w = m.webPlate) {
        const bool known = w->position >= 0 && w->position <= 2;
        parts.rows.push_back({{"Stegblech", steelName(w->material) + ", t = " + mm(w->t) + " mm, h = " + mm(w->h) +
                                                " mm, z = " + mm(w->posz) + " mm, " +
                                                (known ? WebPlate::web_position[w->position] : "undefiniert") +
                                                ", Naht " + weldText(w->weld)}});
    }
    if (BackingPlate const* b = m.backingPlate)
        parts.rows.push_back({{"Unterlegblech", steelName(b->material) + ", t = " + mm(b->t) + " mm, h = " + mm(b->h) +
                                                    " mm, z = " + mm(b->posz) + " mm"}});
    parts.rows.push_back({{"Schraubenkraefte", m.distribution == 1 ? "elastisch verteilt" : "plastisch verteilt"}});
    table(parts);

    Table rows{{"Reihe", "Schrauben", "Festigkeitsklasse", "Lochspiel [mm]", "z [mm]", "y{1} [mm]", "y{2} [mm]",
                "Moment"},
               {}};
    for (BoltRow const* r : m.rows) {
        auto const* four = dynamic_cast<FourBoltRow const*>(r);
        rows.rows.push_back({{std::to_string(r->rowIndex),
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
    std::vector<OutlineLine> lines = m.result->details().lines();
    std::vector<std::string> groups;  // the groups above the current line, outermost first
    for (OutlineLine& line : lines) {
        groups.resize(std::min<std::size_t>(groups.size(), line.depth));
        line.clause = clauseOf(groups, line.text);
        groups.push_back(line.text);
    }
    outline(lines);
    paragraph("Abschnitte nach EN 1993-1-8, sonst mit Norm genannt.");
}

void Report::variantErrors(const OSCBJoint::Model& m) {
    heading(3, "Fehler und Warnungen");
    Table findings{{}, {}};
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
        TStub const* column = ownTStub(m.columnTStubs, r);
        TStub const* plate = ownTStub(m.endPlateTStubs, r);
        t.rows.push_back({{std::to_string(r->rowIndex), mm(r->posz), column ? kN(column->ftRd) : "-",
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
    const std::vector<TStub*>& tstubs = columnSide ? m.columnTStubs : m.endPlateTStubs;
    if (tstubs.empty()) {
        paragraph("Keine T-Stummel (keine Schraubenreihe auf Zug)");
        return;
    }
    Table t{{"Nr", "Reihen", "l{eff,1} [mm]", "l{eff,2} [mm]", "F{T,1,Rd} [kN]", "F{T,2,Rd} [kN]", "F{T,3,Rd} [kN]",
             columnSide ? "F{t,wc,Rd} [kN]" : "F{t,wb,Rd} [kN]", "F{T,Rd} [kN]"},
            {}};
    std::vector<std::pair<std::string, bool>> notes;
    for (std::size_t i = 0; i < tstubs.size(); ++i) {
        TStub const* s = tstubs[i];
        std::string rows;
        for (BoltRow const* r : s->rows) rows += (rows.empty() ? "" : ", ") + std::to_string(r->rowIndex);
        t.rows.push_back({{std::to_string(i), rows, mm(s->leff1), mm(s->leff2), kN(s->ftRd1), kN(s->ftRd2),
                           kN(s->ftRd3), s->ftRdWeb > 0 ? kN(s->ftRdWeb) : "-", kN(s->ftRd)},
                          s->fatalError});
        if (!s->error.empty()) notes.push_back({"Stummel " + std::to_string(i) + ": " + s->error, s->fatalError});
    }
    table(t);
    paragraph(columnSide ? "Steg: Stuetzensteg auf Zug [6.2.6.3]" : "Steg: Traegersteg auf Zug [6.2.6.8]");
    for (const auto& note : notes) paragraph(note.first, note.second);
}

void Report::variantStiffness(const OSCBJoint::Model& m) {
    heading(3, "Steifigkeit [6.3]");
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
    t.rows.push_back({{"k{2} Stuetzensteg auf Druck",
                       m.compressionZoneStiffened ? "unendlich" : format("%.3f", m.k2 * mmPerCm), "mm", coefficients}});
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
    Table t{{"Punkt", "phi [mrad]", "M{j} [kNm]"}, {}};
    for (std::size_t i = 0; i < points.rotation.size() && i < points.moment.size(); ++i)
        t.rows.push_back({{std::to_string(i), format("%.3f", points.rotation[i] * mradPerRad), kNm(points.moment[i])}});
    table(t);
    paragraph(format("M{j,Rd} = %s kNm, S{j,ini} = %.1f kNm/rad; linear bis 2/3 M{j,Rd}, darueber S{j,ini} / mu mit "
                     "mu = (1.5 M{j} / M{j,Rd})^2.7",
                     kNm(m.mjRd).c_str(), m.sjIni / kNcmPerkNm));
}

std::string Report::document() const {
    char date[32] = "";
    std::tm local{};
    if (localtime_r(&when, &local)) std::strftime(date, sizeof date, "%d.%m.%Y %H:%M", &local);
    const std::string title = std::string(programName) + " - Ergebnisbericht";
    const std::string file = jointFile.empty() ? "(nicht gespeichert)" : jointFile;

    if (kind == text) {
        std::string head = title + "\n" + std::string(title.size(), '=') + "\n";
        head += std::string("  Programm: ") + programName + "\n";
        head += std::string("  Datum:    ") + date + "\n";
        head += "  Datei:    " + file + "\n";
        head += "  Einheiten: Laengen in mm, Kraefte in kN, Momente in kNm\n";
        return head + body;
    }
    std::string page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<title>" + escapeHtml(title + ": " + Text::utf8(file)) + "</title>\n";
    page += std::string("<style>\n") + htmlStyle + "</style>\n</head>\n<body>\n";
    page += "<h1>" + escapeHtml(title) + "</h1>\n<table class=\"fields\">\n";
    page += std::string("<tr><td class=\"label\">Programm</td><td>") + programName + "</td></tr>\n";
    page += std::string("<tr><td class=\"label\">Datum</td><td>") + date + "</td></tr>\n";
    page += "<tr><td class=\"label\">Datei</td><td>" + escapeHtml(Text::utf8(file)) + "</td></tr>\n";
    page += "<tr><td class=\"label\">Einheiten</td><td>Laengen in mm, Kraefte in kN, Momente in kNm</td></tr>\n";
    page += "</table>\n";
    return page + body + "</body>\n</html>\n";
}
