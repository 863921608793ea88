// Reading the catalogue file nodrin.cfg into its records, and looking the records up by name.

#include "files/Config.h"

#include <charconv>
#include <cmath>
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

// Enters the record of one data line; false when its numbers are missing or unreadable.
// Throws when the record itself cannot be formed (a bolt grade without grade key).
bool readRecord(Section section, const std::vector<std::string>& tokens) {
    const std::string& name = tokens[0];
    switch (section) {
    case Section::none:
        return true;
    case Section::baseMaterial: {
        double v[5];
        if (!readNumbers(tokens, baseSteelRanges, v)) return false;
        enter(Config::basesteel_map, name, new BaseSteel(name, v[0], v[1], v[2], v[3], v[4]));
        return true;
    }
    case Section::boltMaterial: {
        double v[2];
        if (!readNumbers(tokens, boltSteelRanges, v)) return false;
        enter(Config::boltsteel_map, name, new BoltSteel(name, v[0], v[1]));
        return true;
    }
    case Section::bolts: {
        double v[11];
        if (!readNumbers(tokens, boltRanges, v)) return false;
        enter(Config::bolt_map, name,
              new Bolt(name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]));
        return true;
    }
    case Section::profiles: {
        double v[16];
        if (!readNumbers(tokens, profileRanges, v)) return false;
        std::unique_ptr<IProfile> profile(new IProfile(name, v));
        // Flanges that leave no web between them, or a web wider than the flanges, are no I-section.
        if (!(profile->dc() > 0) || !(profile->b > profile->tw)) return false;
        enter<Profile>(Config::profile_map, name, profile.release());
        return true;
    }
    }
    return false;
}

std::string badLine(int number, std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return std::string(loadFailed) + "\nZeile " + std::to_string(number) + ": " + line;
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
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> tokens = tokensOf(line);
        if (tokens.empty() || tokens[0] == "//") continue;
        const Section header = sectionOf(tokens[0]);
        if (header != Section::none) {
            section = header;
            continue;
        }
        bool read = false;
        try {
            read = readRecord(section, tokens);
        } catch (const std::exception&) {
            read = false;
        }
        if (!read) {
            error = badLine(number, line);
            return false;
        }
    }
    if (in.bad()) {
        error = loadFailed;
        return false;
    }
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
