#ifndef NODRIN_INI_H
#define NODRIN_INI_H

// The settings file (Ini): window state and recent files in nodrin.ini.

#include <string>

class XMLBlock;

// The settings file nodrin.ini: window state and recently used files, kept as sections
// (child blocks of the root "ini") holding keys (tags). Read when made; written by save(), and
// when destroyed if a key changed since (a failure then goes to standard error only: no window
// may be asked to show a message while it is being destroyed).
class Ini {
public:
    explicit Ini(const char* directory);
    ~Ini();
    Ini(const Ini&) = delete;
    Ini& operator=(const Ini&) = delete;

    const std::string& path() const { return file; }

    // Writes the file; false with the C library's reason when it cannot be written.
    bool save(std::string& reason);

    void setString(const char* section, const char* key, const char* value);
    void setInt(const char* section, const char* key, int value);
    // A missing key is stored with the default first. The text belongs to the settings and
    // stays valid until the key is set again; none if the key holds a number.
    const char* getString(const char* section, const char* key, const char* def);
    // A key holding text reads as -1.
    int getInt(const char* section, const char* key, int def);

private:
    XMLBlock* section(const char* name);

    std::string file;
    XMLBlock* tree = nullptr;
    bool changed = true;  // a file made from the defaults is written even without a change
};

// The settings of this process; none until the main window has made them.
extern Ini* ini;

#endif
