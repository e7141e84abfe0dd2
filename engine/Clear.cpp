#include "engine/Clear.h"
