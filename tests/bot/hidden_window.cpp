/*
 * Both calls go through ScriptHide: true hides, false shows.
 */
#include "hidden_window.h"

#include "platform/graphics.h"

void hideGameWindows() { ScriptHide(true); }

void showGameWindows() { ScriptHide(false); }
