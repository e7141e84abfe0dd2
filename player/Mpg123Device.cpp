#include "player/MediaDevice.h"
