/*
 * Creates the one GUI and points the shared per-step services at its update, click edges, event
 * dispatcher and page drawing.
 */
#include "gui/gui_services.h"

#include "gui/gui.h"
#include "gui/gui_events.h"
#include "shell/screen_frame.h"

void createGUI() {
  gui = std::make_shared<tGUI>();
  tSharedServices& shared = sharedServices();
  shared.guiUpdate = [] { gui->Update(); };
  shared.mouseClickUpdate = [] { gui->mouseClick.Update(); };
  shared.handleGUIEvent = handleGUIEvent;
  shared.guiDrawPages = [] { gui->drawPages(); };
}
