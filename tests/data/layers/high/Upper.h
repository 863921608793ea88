// A higher header.
#include "low/Lower.h"
