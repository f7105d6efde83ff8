/*
 * Drives headless screens for tests. tFrameStepper hooks the shared frame driver so each frame
 * moves the driven clock 16 ms, counts itself and runs a script. The pointer helpers feed scripted
 * mouse input. The search helpers find a point where a click really lands on a target, by probing
 * collision layers or the image hit test outward from a centre.
 */
#include "support/screen_stepper.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "cardplay/hud_support.h"
#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace fs = std::filesystem;

tFrameStepper::tFrameStepper(int startMillisecs) {
  // Puts the clock in driven mode starting at startMillisecs.
  SetDrivenClock(true, startMillisecs);
  // The driver captures this, so the destructor must clear it before the stepper goes.
  sharedServices().frameDriver = [this] {
    AdvanceDrivenClock(16);
    ++frames;
    if (everyFrame) everyFrame();
  };
}

tFrameStepper::~tFrameStepper() { sharedServices().frameDriver = nullptr; }

void stepScreenServices(eScreenKind kind, int count) {
  tScreenParts screen;
  screen.kind = kind;
  for (int i = 0; i < count; ++i) {
    // The order is poll input, move the clock, then run the step.
    PollSystem();
    AdvanceDrivenClock(16);
    runScreenStep(screen);
  }
}

void movePointer(tGameSpot at) { ScriptMouseMove(at.x, at.y); }

void pressAndRelease() {
  ScriptMouseButton(MOUSE_LEFT, true);
  // Both edges are scripted at once; the next step sees a whole click.
  ScriptMouseButton(MOUSE_LEFT, false);
}

void clickAt(tGameSpot at) {
  movePointer(at);
  pressAndRelease();
}

void holdButton(bool down) { ScriptMouseButton(MOUSE_LEFT, down); }

namespace {

bool probeHits(tCollisionId id, std::uint32_t mask, float x, float y) {
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  // The same probe the game makes under the pointer: whole virtual units, 2 by 2.
  const auto hits = CollideRectWithLayers(std::trunc(x), std::trunc(y), 2, 2, mask, 0);
  // The most recently registered comes first: that is what a click there would take.
  return !hits.empty() && hits.front() == id;
}

}  // namespace

std::optional<tGameSpot> opaqueSpotOf(tCollisionId id, std::uint32_t mask, float x, float y, float width,
                                      float height) {
  // Example: width 10, height 6 gives rings 6; r runs 0, 2, 4, 6, and each pass tries the even
  // offsets on the square of half-size r around the centre.
  const float cx = x + width / 2;
  const float cy = y + height / 2;
  const int rings = int(std::max(width, height) / 2) + 1;
  for (int r = 0; r <= rings; r += 2) {
    for (int dy = -r; dy <= r; dy += 2) {
      for (int dx = -r; dx <= r; dx += 2) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const float px = cx + float(dx);
        const float py = cy + float(dy);
        // On a rectangle that is not square, outer rings pass beyond its sides; those points are
        // skipped.
        if (px < x || py < y || px > x + width || py > y + height) continue;
        if (probeHits(id, mask, px, py)) return tGameSpot{px, py};
      }
    }
  }
  return std::nullopt;
}

std::optional<tGameSpot> imageSpot(const TImagePtr& image, float x, float y, int frame, float scale) {
  // Nothing counts as covered.
  return imageSpot(image, x, y, frame, scale, [] { return false; });
}

std::optional<tGameSpot> imageSpot(const TImagePtr& image, float x, float y, int frame, float scale,
                                   const std::function<bool()>& covered) {
  if (!image) return std::nullopt;
  // Rings step by 2 out to 40 units; ring r = 2 tries 8 points.
  for (int r = 0; r <= 40; r += 2) {
    for (int dy = -r; dy <= r; dy += 2) {
      for (int dx = -r; dx <= r; dx += 2) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        // Points are cut to whole units; the pointer is left at the last point tried.
        const tGameSpot spot{std::trunc(x + float(dx)), std::trunc(y + float(dy))};
        ScriptMouseMove(spot.x, spot.y);
        // covered() is asked with the pointer already at the spot.
        if (pointerOverImage(image, x, y, frame, 0, scale) && !covered()) return spot;
      }
    }
  }
  return std::nullopt;
}

std::optional<tGameSpot> gadgetSpot(int gadgetId) {
  if (!gui) return std::nullopt;
  const tGUIGadget* g = gui->GUIGetGadgetHandle(gadgetId);
  if (!g) return std::nullopt;
  // The gadget's address is its collision id.
  const tCollisionId id = reinterpret_cast<tCollisionId>(g);
  // Labels hang around their y; every other gadget starts at its corner.
  return opaqueSpotOf(id, GUI_LAYER, float(g->x - 200), float(g->y - 40), float(g->width + 400), 120);
}

std::string keepScreenshot(const std::string& name) {
  const fs::path file = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots" / (name + ".png");
  fs::create_directories(file.parent_path());
  SaveScreenshot(file.string());
  return file.string();
}
