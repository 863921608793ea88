#ifndef NODRIN_UNDOHISTORY_H
#define NODRIN_UNDOHISTORY_H

// The undo history of the open joint (UndoHistory): the states it passed through, as the joint file's text.

#include <string>
#include <vector>

// The states of the joint as its file would hold them: the current one, those before it (undo)
// and those undone (redo), without a limit. A state is the joint's whole file text, so that going
// back reads it exactly as opening a file does, and the saved state is known by its text.
class UndoHistory {
public:
    // Starts over at the state; nothing to undo or redo, and nothing saved.
    void reset(const std::string& state);
    // A command changed the joint into the state: the one before can be undone, what was undone
    // is gone. A state equal to the current one is no step.
    void record(const std::string& state);

    bool canUndo() const { return !before.empty(); }
    bool canRedo() const { return !undone.empty(); }
    // Steps back or forward; the state now current. Only while canUndo() or canRedo().
    const std::string& undo();
    const std::string& redo();

    const std::string& current() const { return now; }
    // The current state is the one in the file now.
    void markSaved();
    // Whether the current state is the one last saved (or opened).
    bool atSaved() const { return hasSaved && now == saved; }

private:
    const std::string& step(std::vector<std::string>& from, std::vector<std::string>& to);

    std::string now;
    std::vector<std::string> before;  // oldest first
    std::vector<std::string> undone;  // most recently undone last
    std::string saved;
    bool hasSaved = false;
};

#endif
