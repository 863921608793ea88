// Runs up the order where the map allows it.
#include "high/Upper.h"
