// The display's state, shared by the files that open the display and those that present its
// picture. Only platform/ includes this header.
#pragma once

#include <string>

#include "platform/display_internal.h"
#include "platform/frame_pacer.h"
#include "platform/pixmap.h"

struct tDisplay {
  tDisplayContext context;
  bool open = false;
  bool fullScreen = false;
  bool coversDesktop = false;  // full screen as a plain window over the desktop: nobody to ask
  bool vsync = false;
  tFramePacer pacer;
  float virtualWidth = 800;
  float virtualHeight = 600;
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
  int flipsSinceSweep = 0;
  bool softwareRenderer = false;
  bool windowNeedsPicture = true;  // what the window shows was lost (shown again, exposed, resized)
  long long presentedFrames = 0;
  long long presentedPixels = 0;
  int repeatedFrames = 0;  // flips in a row that showed nothing new
  std::string title = "Quarrendel";
  TPixmap icon;
};

// The one display, open or not.
namespace display_parts {
extern tDisplay display;
}  // namespace display_parts
using display_parts::display;
