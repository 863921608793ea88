#ifndef NODRIN_FILEERROR_H
#define NODRIN_FILEERROR_H

// FileError: why a joint file cannot be opened as a whole.

#include <stdexcept>
#include <string>

// A joint file that cannot be opened as a whole: the message says which element or name is
// missing or unknown. Thrown by the element readers and caught by the document, which then
// stays empty.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

#endif
