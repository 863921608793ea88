#ifndef NODRIN_MESSAGES_H
#define NODRIN_MESSAGES_H

// Where warnings and questions for the user go (Messages), for every layer down to the files.

#include <string>

// Warnings the user must see and yes/no questions only the user can answer. The workspace is the
// one the program uses (message boxes in the window); without a display a warning goes to standard
// error and nobody can answer a question, so the answer is no.
class Messages {
public:
    virtual ~Messages();
    virtual void warning(const std::string& title, const std::string& text) const;
    virtual bool question(const std::string& title, const std::string& text) const { return false; }
};

// The messages of this process: those of the workspace; none before one exists (nothing is shown).
extern Messages* messages;

#endif
