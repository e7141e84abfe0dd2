#include "engine/IntegerConversion.h"
