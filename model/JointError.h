#ifndef NODRIN_JOINTERROR_H
#define NODRIN_JOINTERROR_H

// One finding of a model variant (JointError): error or warning, with the part at fault.

#include <string>

namespace FX {
class FXTreeItem;
}

// One finding of a model variant: an error or a warning, attached to the part at fault. The title
// and the text name the kind of finding (the checker's JSON keeps them as they are); the subject and
// the statement say which part it concerns and by how much, for a person to read.
struct JointError {
    JointError(const std::string& title, const std::string& text, FX::FXTreeItem* item, bool isError,
               const std::string& subject = std::string(), const std::string& statement = std::string())
        : title(title), text(text), item(item), isError(isError), subject(subject), statement(statement) {}
    std::string title;
    std::string text;
    FX::FXTreeItem* item;  // not owned
    bool isError;
    std::string subject;    // "Reihe 3", "Horizontalsteife oben"; none: the title
    std::string statement;  // "Lochabstand in Kraftrichtung 15 mm < 2.2 d0 = 57 mm"; none: the text

    // The finding as the error list shows it: "Reihe 3: Lochabstand in Kraftrichtung 15 mm < 2.2 d0 = 57 mm".
    std::string reading() const {
        return (subject.empty() ? title : subject) + ": " + (statement.empty() ? text : statement);
    }
};

#endif
