#ifndef NODRIN_INTTOSTRING_H
#define NODRIN_INTTOSTRING_H

// intToString: an integer as decimal digits, for the numbers in messages.

#include <string>

// The decimal digits of an integer for messages: a leading minus sign for negative values, no
// grouping, no leading spaces or zeros.
std::string intToString(int value);

// A whole number (already rounded or cut) as an int for messages: values beyond the int range are
// held at its ends and a value that is no number gives 0, so the conversion is defined for every
// input a calculation can produce.
int saturatedInt(double whole);

#endif
