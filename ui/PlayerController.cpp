#include "ui/PlayerController.h"
