#ifndef NODRIN_INTTOSTRING_H
#define NODRIN_INTTOSTRING_H

// intToString: an integer as decimal digits, for the numbers in messages.

#include <string>

// The decimal digits of an integer for messages: a leading minus sign for negative values, no
// grouping, no leading spaces or zeros.
std::string intToString(int value);

#endif
