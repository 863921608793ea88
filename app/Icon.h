#ifndef NODRIN_ICON_H
#define NODRIN_ICON_H

// The process-wide icon registry (Icon) and its lifetime in main().

#include <cstring>
#include <map>

namespace FX {
class FXApp;
class FXIcon;
}

// The process-wide icons. main() keeps one Icon object alive for the whole run: its construction
// builds the registry, its destruction deletes the icons again.
class Icon {
public:
    Icon();
    ~Icon();
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    static void build();
    // The registered icon of that name, or none.
    static FX::FXIcon* getIcon(const char* name);

    // A new tool bar icon (filenew, fileopen, filesave, filesaveas, perspective, parallel, frontview,
    // backview, leftview, rightview, topview, bottomview, undo, redo), owned by the caller; none for
    // another name.
    static FX::FXIcon* makeToolBarIcon(FX::FXApp* app, const char* name);

    struct NameLess {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };
    static std::map<const char*, FX::FXIcon*, NameLess> _iconmap;
    static bool _build;
};

#endif
