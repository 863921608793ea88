// Reading the catalogue file nodrin.cfg into its records, and looking the records up by name.

#include "files/Config.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <vector>

#include "base/NumberRange.h"
#include "files/BaseSteel.h"
#include "files/Bolt.h"
#include "files/BoltSteel.h"
#include "files/Profile.h"

std::map<std::string, BaseSteel*> Config::basesteel_map;
std::map<std::string, BoltSteel*> Config::boltsteel_map;
std::map<std::string, Bolt*> Config::bolt_map;
std::map<std::string, Profile*> Config::profile_map;
bool Config::built = false;

namespace {
const char* const fileName = "nodrin.cfg";
const char* const loadFailed = "Konnte cfg nicht laden!";

std::string error;

enum class Section { none, baseMaterial, boltMaterial, bolts, profiles };

std::vector<std::string> tokensOf(const std::string& line) {
    std::vector<std::string> tokens;
    const char* const blanks = " \t\r\n\v\f";
    std::string::size_type start = line.find_first_not_of(blanks);
    while (start != std::string::npos) {
        std::string::size_type end = line.find_first_of(blanks, start);
        tokens.push_back(line.substr(start, end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(blanks, end);
    }
    return tokens;
}

// A whole token in the classic syntax (decimal point, optional sign and exponent), independent of
// the process locale.
bool readNumber(const std::string& token, double& value) {
    const char* first = token.data();
    const char* const last = first + token.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && std::isfinite(value);
}

// The N numbers after the record's name, each within its range; later tokens are ignored.
template <std::size_t N>
bool readNumbers(const std::vector<std::string>& tokens, const NumberRange* const (&ranges)[N], double (&values)[N]) {
    if (tokens.size() < N + 1) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!readNumber(tokens[i + 1], values[i]) || !ranges[i]->contains(values[i])) return false;
    return true;
}

// What each number of a record may be, in the order of the file's columns.
const NumberRange* const baseSteelRanges[5] = {&NumberRange::strength, &NumberRange::strength, &NumberRange::strength,
                                               &NumberRange::strength, &NumberRange::factor};
const NumberRange* const boltSteelRanges[2] = {&NumberRange::strength, &NumberRange::strength};
// d A As m k dmHead dmNut s e washerDiameter washerThickness
const NumberRange* const boltRanges[11] = {
    &NumberRange::size, &NumberRange::sectionValue, &NumberRange::sectionValue, &NumberRange::size,
    &NumberRange::size, &NumberRange::size, &NumberRange::size, &NumberRange::gap, &NumberRange::gap,
    &NumberRange::size, &NumberRange::gap};
// h b tw tf r1 r2 A flangeSlope Iy iy Wel,y Wpl,y Iz Wel,z Wpl,z It
const NumberRange* const profileRanges[16] = {
    &NumberRange::size, &NumberRange::size, &NumberRange::thickness, &NumberRange::thickness,
    &NumberRange::gap, &NumberRange::gap, &NumberRange::sectionValue, &NumberRange::slope,
    &NumberRange::sectionValue, &NumberRange::size, &NumberRange::sectionValue, &NumberRange::sectionValue,
    &NumberRange::sectionValue, &NumberRange::sectionValue, &NumberRange::sectionValue, &NumberRange::sectionValue};

// A later record of the same name replaces the earlier one.
template <class Record>
void enter(std::map<std::string, Record*>& map, const std::string& name, Record* record) {
    Record*& slot = map[name];
    delete slot;
    slot = record;
}

template <class Record>
void deleteAll(std::map<std::string, Record*>& map) {
    for (auto& entry : map) delete entry.second;
    map.clear();
}

template <class Record>
Record const* lookUp(const std::map<std::string, Record*>& map, const std::string& name) {
    if (!Config::built) return nullptr;
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

Section sectionOf(const std::string& token) {
    if (token == "[base-material]") return Section::baseMaterial;
    if (token == "[bolt-material]") return Section::boltMaterial;
    if (token == "[bolts]") return Section::bolts;
    if (token == "[profiles]") return Section::profiles;
    return Section::none;
}

// Why a data line is refused. A number that is missing, unreadable or out of its range names no
// field (the line shows it); a record whose numbers contradict each other names the field.
struct Refusal {
    bool refused = false;
    std::string field;
    std::string why;
};

Refusal refusal() { return {true, std::string(), std::string()}; }
Refusal refusal(const char* field, const std::string& why) { return {true, field, why}; }

// A value the reader worked out, not one of the file's texts: six significant digits.
std::string computed(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string yieldAboveTensile(double fy, double fu) {
    return "Streckgrenze " + numberText(fy) + " ueber der Zugfestigkeit " + numberText(fu);
}

// The correlation factor of fillet welds lies between 0.8 (S235) and 1.0 (S420, S460) for the
// structural steels; 0.7 to 1.1 admits grades between and a little beyond them, but no factor
// far from every steel's, which would make welds look stronger or weaker than they are.
const NumberRange weldFactorRange{0.7, 1.1, true};

// Yield strength above tensile strength in a thickness band, or a weld factor outside its range.
Refusal steelContradiction(const double (&v)[5]) {
    if (v[0] > v[1]) return refusal("fy(t<=4cm)", yieldAboveTensile(v[0], v[1]));
    if (v[2] > v[3]) return refusal("fy(t>4cm)", yieldAboveTensile(v[2], v[3]));
    if (!weldFactorRange.contains(v[4]))
        return refusal("betaW", "Wert " + numberText(v[4]) + " liegt nicht im Bereich " + weldFactorRange.text());
    return {};
}

// A rolled section whose flanges and root radii fill its height, or whose web is wider than its
// flanges. (That the radius leaves room for a bolt is checked once all bolts are read.)
Refusal profileContradiction(const IProfile& p) {
    if (p.tf > p.h / 2)
        return refusal("tf", "Flansch " + numberText(p.tf) + " dicker als die halbe Hoehe " + computed(p.h / 2));
    const double web = p.h - 2 * p.tf - 2 * p.rootRadius;
    if (!(web > 0))
        return refusal("r1", "Flansche und Ausrundungen lassen keinen Steg (h - 2 tf - 2 r1 = " + computed(web) +
                                 ")");
    if (!(p.b > p.tw))
        return refusal("b", "Flansch " + numberText(p.b) + " nicht breiter als der Steg " + numberText(p.tw));
    // Sloped flanges leave less web than the parallel ones of the same mean thickness.
    if (!(p.dc() > 0)) return refusal("r1", "Flansche und Ausrundungen lassen keinen Steg");
    return {};
}

// Enters the record of one data line, or says why it is refused.
// Throws when the record itself cannot be formed (a bolt grade without grade key).
Refusal readRecord(Section section, const std::vector<std::string>& tokens) {
    const std::string& name = tokens[0];
    if (section != Section::none && name.size() > maxTextLength)
        return refusal("Name", "Name mit " + std::to_string(name.size()) + " Zeichen ist laenger als " +
                                   std::to_string(maxTextLength) + " Zeichen");
    switch (section) {
    case Section::none:
        return {};
    case Section::baseMaterial: {
        double v[5];
        if (!readNumbers(tokens, baseSteelRanges, v)) return refusal();
        Refusal contradiction = steelContradiction(v);
        if (contradiction.refused) return contradiction;
        enter(Config::basesteel_map, name, new BaseSteel(name, v[0], v[1], v[2], v[3], v[4]));
        return {};
    }
    case Section::boltMaterial: {
        double v[2];
        if (!readNumbers(tokens, boltSteelRanges, v)) return refusal();
        if (v[0] > v[1]) return refusal("fyb", yieldAboveTensile(v[0], v[1]));
        enter(Config::boltsteel_map, name, new BoltSteel(name, v[0], v[1]));
        return {};
    }
    case Section::bolts: {
        double v[11];
        if (!readNumbers(tokens, boltRanges, v)) return refusal();
        if (v[2] > v[1])
            return refusal("As", "Spannungsquerschnitt " + numberText(v[2]) + " groesser als der Schaftquerschnitt " +
                                     numberText(v[1]));
        enter(Config::bolt_map, name,
              new Bolt(name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]));
        return {};
    }
    case Section::profiles: {
        double v[16];
        if (!readNumbers(tokens, profileRanges, v)) return refusal();
        std::unique_ptr<IProfile> profile(new IProfile(name, v));
        Refusal contradiction = profileContradiction(*profile);
        if (contradiction.refused) return contradiction;
        enter<Profile>(Config::profile_map, name, profile.release());
        return {};
    }
    }
    return refusal();
}

// A line as a message shows it: without its line end, and cut where a window could not draw it.
std::string shownLine(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > maxTextLength) line = line.substr(0, maxTextLength) + "...";
    return line;
}

std::string badLine(int number, const std::string& line, const Refusal& why) {
    std::string text = std::string(loadFailed) + "\nZeile " + std::to_string(number) + ": " + shownLine(line);
    if (!why.field.empty()) text += "\nFeld " + why.field + ": " + why.why;
    return text;
}

// Where a profile record was read, for a refusal once all bolts are known.
struct ProfileLine {
    int number;
    std::string line;
};

// The end plate's bolts sit beside the web, outside its root radius: a radius that leaves no
// room there for the smallest bolt of the catalogue cannot be a real section. The first such
// profile in file order, or none.
std::string profileWithoutBoltRoom(const std::map<std::string, ProfileLine>& lines) {
    const Bolt* smallest = nullptr;
    for (const auto& entry : Config::bolt_map)
        if (!smallest || entry.second->d < smallest->d) smallest = entry.second;
    if (!smallest) return std::string();
    const ProfileLine* first = nullptr;
    Refusal why;
    for (const auto& entry : Config::profile_map) {
        auto* p = dynamic_cast<const IProfile*>(entry.second);
        const auto line = lines.find(entry.first);
        if (!p || line == lines.end()) continue;
        const double room = p->b / 2 - p->tw / 2 - smallest->d;
        if (p->rootRadius <= room || (first && first->number < line->second.number)) continue;
        first = &line->second;
        why = refusal("r1", "Ausrundung " + numberText(p->rootRadius) +
                                " laesst neben dem Steg keinen Platz fuer die Schraube " + smallest->name +
                                " (b/2 - tw/2 - d = " + computed(room) + ")");
    }
    return first ? badLine(first->number, first->line, why) : std::string();
}
}

Config::Config(const std::string& directory) {
    load(directory);
}

Config::~Config() {
    clear();
}

bool Config::load(const std::string& directory) {
    return loadFile(directory.empty() ? fileName : directory + "/" + fileName);
}

bool Config::loadFile(const std::string& path) {
    clear();
    error.clear();
    std::ifstream in(path);
    if (!in) {
        error = loadFailed;
        return false;
    }
    Section section = Section::none;
    std::string line;
    int number = 0;
    std::map<std::string, ProfileLine> profileLines;
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty() || tokens[0] == "//") continue;
        const Section header = sectionOf(tokens[0]);
        if (header != Section::none) {
            section = header;
            continue;
        }
        Refusal why;
        try {
            why = readRecord(section, tokens);
        } catch (const std::exception&) {
            why = refusal();
        }
        if (why.refused) {
            error = badLine(number, line, why);
            return false;
        }
        if (section == Section::profiles) profileLines[tokens[0]] = {number, shownLine(line)};
    }
    if (in.bad()) {
        error = loadFailed;
        return false;
    }
    error = profileWithoutBoltRoom(profileLines);
    if (!error.empty()) return false;
    built = true;
    return true;
}

const std::string& Config::lastError() {
    return error;
}

BaseSteel const* Config::getBaseSteel(const std::string& name) {
    return lookUp(basesteel_map, name);
}

BoltSteel const* Config::getBoltSteel(const std::string& name) {
    return lookUp(boltsteel_map, name);
}

Bolt const* Config::getBold(const std::string& name) {
    return lookUp(bolt_map, name);
}

Bolt const* Config::getBold(double d) {
    if (!built) return nullptr;
    for (const auto& entry : bolt_map)
        if (entry.second->d == d) return entry.second;
    return nullptr;
}

Profile const* Config::getProfile(const std::string& name) {
    return lookUp(profile_map, name);
}

void Config::clear() {
    deleteAll(basesteel_map);
    deleteAll(boltsteel_map);
    deleteAll(bolt_map);
    deleteAll(profile_map);
    built = false;
}
