#include "engine/NewNamePipeline.h"
#include "engine/RenamingRules.h"
