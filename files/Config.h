#ifndef NODRIN_CONFIG_H
#define NODRIN_CONFIG_H

// The catalogue (Config): steels, bolt grades, bolt sizes and profiles, looked up by exact name.

#include <map>
#include <string>

class BaseSteel;
class BoltSteel;
class Bolt;
class Profile;

// The catalogue of steel grades, bolt grades, bolt sizes and cross-sections, read from the text file
// nodrin.cfg. Process-wide: the records live in static maps keyed by name and are only pointed to.
class Config {
public:
    explicit Config(const std::string& directory);
    virtual ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Reads directory + "/nodrin.cfg"; false on failure, with the reason in lastError().
    static bool load(const std::string& directory);
    // The same for a full path.
    static bool loadFile(const std::string& path);
    // "Konnte cfg nicht laden!", followed for a bad record line by "\nZeile <n>: <the line>" (cut
    // after 200 characters) and, where its numbers contradict each other or its name is too long,
    // by "\nFeld <column>: <why>".
    static const std::string& lastError();

    static std::map<std::string, BaseSteel*> basesteel_map;
    static std::map<std::string, BoltSteel*> boltsteel_map;
    static std::map<std::string, Bolt*> bolt_map;
    static std::map<std::string, Profile*> profile_map;
    // True once the whole file was read; the lookups yield nothing before.
    static bool built;

    static BaseSteel const* getBaseSteel(const std::string& name);
    static BoltSteel const* getBoltSteel(const std::string& name);
    static Bolt const* getBold(const std::string& name);
    // The first bolt in name order with exactly this diameter.
    static Bolt const* getBold(double d);
    static Profile const* getProfile(const std::string& name);

    // Deletes every record; the catalogue is then empty and not built.
    static void clear();
};

#endif
