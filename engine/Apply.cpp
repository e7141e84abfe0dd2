#include "engine/Apply.h"
