// The rules of a joint's list of load cases: names present, short enough and each once.

#include "model/LoadCase.h"

#include <set>

#include "base/NumberRange.h"

const char* const LoadCase::firstName = "LF 1";

// Checks the cases in list order and returns the first problem found, so a duplicate is reported
// where its second copy stands.
std::string LoadCase::refusal(const std::vector<LoadCase>& cases) {
    if (cases.empty()) return "Keine Lastfaelle";
    std::set<std::string> names;
    for (const LoadCase& c : cases) {
        if (c.name.empty()) return "Lastfall ohne Namen";
        if (c.name.size() > maxTextLength)
            return "Lastfallname laenger als " + std::to_string(maxTextLength) + " Zeichen";
        if (!names.insert(c.name).second) return "Lastfall '" + c.name + "' gibt es zweimal";
    }
    return std::string();
}

// The suffix is added without shortening the name: with "LF 1" and "LF 1 (2)" taken, "LF 1" gives
// "LF 1 (3)".
std::string LoadCase::freeName(const std::vector<LoadCase>& cases, const std::string& name) {
    auto taken = [&cases](const std::string& candidate) {
        for (const LoadCase& c : cases)
            if (c.name == candidate) return true;
        return false;
    };
    if (!taken(name)) return name;
    for (int n = 2;; ++n) {
        std::string candidate = name + " (" + std::to_string(n) + ")";
        if (!taken(candidate)) return candidate;
    }
}

// Compares exactly, with no tolerance.
bool operator==(const ForceSet& a, const ForceSet& b) { return a.msd == b.msd && a.nsd == b.nsd && a.vsd == b.vsd; }

// Two load cases are equal only with equal names and equal beam and column forces.
bool operator==(const LoadCase& a, const LoadCase& b) {
    return a.name == b.name && a.beam == b.beam && a.column == b.column;
}
