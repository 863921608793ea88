// Reading load cases from a CSV table: header with units, separators, decimal marks, quoted names,
// and every refused line with its number and reason.

#include "model/LoadCaseCsv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "base/NumberRange.h"

namespace LoadCaseCsv {

namespace {

// Moments given in kNm are multiplied by this to reach kNcm.
const double kNcmPerKNm = 100.0;
// How many errors the message lists before it only counts the rest.
const std::size_t errorsShown = 10;
const char quote = '"';

// One value per column the header must hold; quantities must equal the number of enumerators,
// since it sizes the array indexed by them.
enum class Quantity { name, beamM, beamV, beamN, columnM, columnV, columnN };
const int quantities = 7;

// What one header column holds, and the factor that turns its values into the file's units.
struct Column {
    Quantity quantity;
    double factor;  // to kNcm or kN
    std::string title;
};

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A field of only blanks gives an empty string; "  a b \r" gives "a b".
std::string trim(const std::string& s) {
    const char* space = " \t\r\n";
    std::size_t begin = s.find_first_not_of(space);
    if (begin == std::string::npos) return std::string();
    return s.substr(begin, s.find_last_not_of(space) - begin + 1);
}

// Line numbers count every line of the input, blank ones too, so they match the file as an editor
// shows it.
std::string lineError(std::size_t line, const std::string& reason) {
    return "Zeile " + std::to_string(line) + ": " + reason;
}

// Splits a line at the separator outside quotes; false when a quote is left open.
bool split(const std::string& line, char separator, std::vector<std::string>& fields) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character.
            if (c == quote && i + 1 < line.size() && line[i + 1] == quote) {
                field += quote;
                ++i;
            } else if (c == quote) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == quote && trim(field).empty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is always added, so "a;b;" gives three fields and a blank line one.
    fields.push_back(field);
    return !quoted;
}

// A header title: its member and quantity, and its unit in brackets.
bool column(const std::string& title, Column& out, std::string& reason) {
    // Titles are matched without regard to case; "Traeger M [kNm]" gives the beam moment with
    // factor 100, and "Name" must stand alone, without a unit.
    const std::string t = lower(trim(title));
    out.title = trim(title);
    if (t == "name") {
        out.quantity = Quantity::name;
        out.factor = 1;
        return true;
    }
    const std::size_t open = t.find('[');
    const std::size_t close = t.find(']');
    std::istringstream words(trim(t.substr(0, open)));
    std::string member, symbol, rest;
    words >> member >> symbol;
    // The words before the bracket must be exactly a member and a symbol; without any bracket the
    // whole title is taken as those words.
    if (words >> rest || (member != "traeger" && member != "stuetze") || (symbol != "m" && symbol != "v" && symbol != "n")) {
        reason = "Spalte '" + out.title + "' unbekannt (erwartet Name, Traeger M/V/N, Stuetze M/V/N)";
        return false;
    }
    if (open == std::string::npos || close == std::string::npos || close < open) {
        reason = "Spalte '" + out.title + "' ohne Einheit in eckigen Klammern";
        return false;
    }
    const std::string unit = trim(t.substr(open + 1, close - open - 1));
    const bool beam = member == "traeger";
    if (symbol == "m") {
        out.quantity = beam ? Quantity::beamM : Quantity::columnM;
        if (unit == "knm") {
            out.factor = kNcmPerKNm;
        } else if (unit == "kncm") {
            out.factor = 1;
        } else {
            reason = "Spalte '" + out.title + "': Einheit fuer Momente ist kNm oder kNcm";
            return false;
        }
        return true;
    }
    out.quantity = symbol == "v" ? (beam ? Quantity::beamV : Quantity::columnV)
                                 : (beam ? Quantity::beamN : Quantity::columnN);
    out.factor = 1;
    if (unit != "kn") {
        reason = "Spalte '" + out.title + "': Einheit fuer Kraefte ist kN";
        return false;
    }
    return true;
}

// A number with a decimal point or a decimal comma, nothing else around it but spaces.
bool number(const std::string& field, double& value) {
    std::string s = trim(field);
    // A comma becomes the decimal point only when there is no point, so "1,5" reads as 1.5 while
    // "1.000,5" is refused.
    if (s.find('.') == std::string::npos) std::replace(s.begin(), s.end(), ',', '.');
    // A leading plus sign is dropped because from_chars does not accept one.
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto parsed = std::from_chars(s.data(), end, value);
    // Blanks inside the number, other trailing text and the infinity and nan spellings that
    // from_chars accepts are all refused.
    return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(value);
}

}  // namespace

// The first non-blank line is the header and fixes the separator: a tab if it holds one, else a
// semicolon if it holds one, else a comma.
Table parse(const std::string& input) {
    Table table;
    std::string text = input;
    // A spreadsheet may start its file with the byte order mark.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    std::istringstream lines(text);
    std::string line;
    std::size_t lineNumber = 0;
    char separator = 0;
    std::vector<Column> columns;
    std::vector<std::string> fields;
    std::set<std::string> names;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the carriage return of a Windows line end in the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (trim(line).empty()) continue;
        if (!separator) {
            separator = line.find('\t') != std::string::npos ? '\t' : line.find(';') != std::string::npos ? ';' : ',';
            if (!split(line, separator, fields)) {
                table.errors.push_back(lineError(lineNumber, "Anfuehrungszeichen nicht geschlossen"));
                return table;
            }
            // Marks each quantity already taken, so that a second column for it is refused.
            bool seen[quantities] = {};
            for (const std::string& title : fields) {
                Column c;
                std::string reason;
                if (!column(title, c, reason)) {
                    table.errors.push_back(lineError(lineNumber, reason));
                    continue;
                }
                if (seen[static_cast<int>(c.quantity)]) {
                    table.errors.push_back(lineError(lineNumber, "Spalte '" + c.title + "' doppelt"));
                    continue;
                }
                seen[static_cast<int>(c.quantity)] = true;
                columns.push_back(c);
            }
            // With no duplicate accepted and seven quantities, seven columns mean every quantity
            // is present; the count is only checked when no title was refused, so as not to add to
            // those errors.
            if (table.errors.empty() && columns.size() != static_cast<std::size_t>(quantities))
                table.errors.push_back(lineError(
                    lineNumber, "Kopfzeile braucht die Spalten Name, Traeger M, Traeger V, Traeger N, Stuetze M, "
                                "Stuetze V und Stuetze N mit Einheiten"));
            // A faulty header ends the parse, since no data line could be read without it.
            if (!table.errors.empty()) return table;
            continue;
        }
        if (!split(line, separator, fields)) {
            table.errors.push_back(lineError(lineNumber, "Anfuehrungszeichen nicht geschlossen"));
            continue;
        }
        // Lines with the wrong field count are reported and skipped; the parse goes on to find all
        // faulty lines.
        if (fields.size() != columns.size()) {
            table.errors.push_back(lineError(lineNumber, std::to_string(fields.size()) + " Felder statt " +
                                                             std::to_string(columns.size())));
            continue;
        }
        LoadCase c;
        std::string reason;
        // Stops at the first fault of the line, so each line reports one reason.
        for (std::size_t i = 0; i < columns.size() && reason.empty(); ++i) {
            const Column& col = columns[i];
            if (col.quantity == Quantity::name) {
                c.name = trim(fields[i]);
                if (c.name.empty())
                    reason = "Name fehlt";
                else if (c.name.size() > maxTextLength)
                    reason = "Name laenger als " + std::to_string(maxTextLength) + " Zeichen";
                else if (!names.insert(c.name).second)
                    reason = "Lastfall '" + c.name + "' gibt es schon";
                continue;
            }
            double value = 0;
            if (!number(fields[i], value)) {
                reason = "'" + trim(fields[i]) + "' in Spalte '" + col.title + "' ist keine Zahl";
                continue;
            }
            // The factor is applied first, so a moment's range is checked in kNcm whatever unit
            // the header gave.
            value *= col.factor;
            const bool moment = col.quantity == Quantity::beamM || col.quantity == Quantity::columnM;
            const NumberRange& range = moment ? NumberRange::moment : NumberRange::force;
            if (!range.contains(value)) {
                reason = "Wert in Spalte '" + col.title + "' ausserhalb " + range.text() + (moment ? " kNcm" : " kN");
                continue;
            }
            switch (col.quantity) {
            case Quantity::beamM: c.beam.msd = value; break;
            case Quantity::beamV: c.beam.vsd = value; break;
            case Quantity::beamN: c.beam.nsd = value; break;
            case Quantity::columnM: c.column.msd = value; break;
            case Quantity::columnV: c.column.vsd = value; break;
            case Quantity::columnN: c.column.nsd = value; break;
            case Quantity::name: break;
            }
        }
        if (!reason.empty())
            table.errors.push_back(lineError(lineNumber, reason));
        else
            table.cases.push_back(c);
    }
    // No separator means no non-blank line was read.
    if (!separator) table.errors.push_back("Keine Kopfzeile: die Tabelle ist leer");
    else if (table.errors.empty() && table.cases.empty()) table.errors.push_back("Keine Lastfaelle unter der Kopfzeile");
    // The table is all or nothing: one error leaves no load cases.
    if (!table.errors.empty()) table.cases.clear();
    return table;
}

Table readFile(const std::string& path) {
    // Read in binary so the bytes reach parse unchanged; parse itself removes the byte order mark
    // and carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Table table;
        table.errors.push_back("Datei '" + path + "' nicht lesbar");
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::string message(const Table& table) {
    std::string out;
    // With 13 errors this lists the first 10, and the next line adds "... und 3 weitere Fehler".
    for (std::size_t i = 0; i < table.errors.size() && i < errorsShown; ++i) out += table.errors[i] + "\n";
    if (table.errors.size() > errorsShown)
        out += "... und " + std::to_string(table.errors.size() - errorsShown) + " weitere Fehler\n";
    return out;
}

}  // namespace LoadCaseCsv
