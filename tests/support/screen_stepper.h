// Headless screens stepped like the real game: the driven clock moves one 16 ms step before every
// frame, a script looks at the game once per frame, and every click goes through the pointer,
// the GUI's click record and the collision layers, aimed at an opaque pixel of its target.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/collision.h"
#include "shell/screen_frame.h"

struct tGameSpot {
  float x = 0;
  float y = 0;
};

// While it lives, every frame of every screen first moves the clock by one step, then runs
// everyFrame (the script). Frames are counted.
class tFrameStepper {
 public:
  explicit tFrameStepper(int startMillisecs = 100000);
  ~tFrameStepper();
  tFrameStepper(const tFrameStepper&) = delete;
  tFrameStepper& operator=(const tFrameStepper&) = delete;

  std::function<void()> everyFrame;
  int frames = 0;
};

// One logic step of a screen kind's shared services without its own logic or a frame, with the
// clock moved by a step first (for pages and gadgets tested without a running screen).
void stepScreenServices(eScreenKind kind, int count = 1);

// Pointer input, seen by the next logic step.
void movePointer(tGameSpot at);
void pressAndRelease();
void clickAt(tGameSpot at);
void holdButton(bool down);

// A point of the rectangle (x, y, width, height) where a 2 by 2 probe at the pointer's size hits
// what the layers of mask registered under id, searched from the centre outwards; none when
// nothing there is opaque.
std::optional<tGameSpot> opaqueSpotOf(tCollisionId id, std::uint32_t mask, float x, float y, float width,
                                      float height);
// A point near (x, y) where the pointer's collision image overlaps the frame of image drawn at
// (x, y) with its handle, as the level's bar tests its slots; none within 40 units.
std::optional<tGameSpot> imageSpot(const TImagePtr& image, float x, float y, int frame, float scale = 1);
// The same, passing over the points where covered() is true with the pointer there (a target
// that lies on top would take the click).
std::optional<tGameSpot> imageSpot(const TImagePtr& image, float x, float y, int frame, float scale,
                                   const std::function<bool()>& covered);
// The centre of a GUI gadget's hit area that the GUI layer registers under its id.
std::optional<tGameSpot> gadgetSpot(int gadgetId);

// Saves the back buffer as build/screenshots/<name>.png and returns the path.
std::string keepScreenshot(const std::string& name);
