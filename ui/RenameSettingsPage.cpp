#include "ui/RenameSettingsPage.h"
