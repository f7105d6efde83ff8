// The screen loop's hold on the scene being played, kept beside the slots that set it.
#include "campaign/screen_loop_slots.h"

tMapNodePtr currentMapNode;
