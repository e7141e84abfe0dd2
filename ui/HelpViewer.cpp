#include "ui/HelpViewer.h"
