// Runs up the order.
#include "low/Lower.h"
#include "high/Upper.h"
