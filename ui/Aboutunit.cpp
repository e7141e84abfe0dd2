#include "ui/Aboutunit.h"
