// Storage of the running screen's id.
#include "shell/current_screen.h"

int currentScreen = 0;
