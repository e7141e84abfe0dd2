#include "engine/RenameFile.h"
