#include "engine/RenamingRules.h"
