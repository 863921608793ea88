#ifndef NODRIN_JOINTERROR_H
#define NODRIN_JOINTERROR_H

// One finding of a model variant (JointError): error or warning, with the part at fault.

#include <string>

namespace FX {
class FXTreeItem;
}

// One finding of a model variant: an error or a warning, attached to the part at fault.
struct JointError {
    JointError(const std::string& title, const std::string& text, FX::FXTreeItem* item, bool isError)
        : title(title), text(text), item(item), isError(isError) {}
    std::string title;
    std::string text;
    FX::FXTreeItem* item;  // not owned
    bool isError;
};

#endif
