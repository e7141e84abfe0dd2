#include "ui/Nfilename.h"
