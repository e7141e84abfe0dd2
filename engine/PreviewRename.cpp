#include "engine/PreviewRename.h"
