// A lower unit.
#include "low/Lower.h"
