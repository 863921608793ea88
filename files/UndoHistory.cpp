// The undo history: stepping back and forward through the joint's states.

#include "files/UndoHistory.h"

#include <utility>

void UndoHistory::reset(const std::string& state) {
    now = state;
    before.clear();
    undone.clear();
    saved.clear();
    hasSaved = false;
}

void UndoHistory::record(const std::string& state) {
    if (state == now) return;
    before.push_back(std::move(now));
    now = state;
    undone.clear();
}

// The current state goes onto one stack and the top of the other becomes current.
const std::string& UndoHistory::step(std::vector<std::string>& from, std::vector<std::string>& to) {
    if (!from.empty()) {
        to.push_back(std::move(now));
        now = std::move(from.back());
        from.pop_back();
    }
    return now;
}

const std::string& UndoHistory::undo() { return step(before, undone); }

const std::string& UndoHistory::redo() { return step(undone, before); }

void UndoHistory::markSaved() {
    saved = now;
    hasSaved = true;
}
