// Warnings and questions for the user; without a display, warnings go to standard error.

#include "base/Messages.h"

#include <cstdio>

Messages* messages = nullptr;

Messages::~Messages() {
    if (messages == this) messages = nullptr;
}

void Messages::warning(const std::string& title, const std::string& text) const {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}
