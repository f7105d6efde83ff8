// One logic step of the city map: traffic, pins and pointers, the bottom bar, the camera's
// glide towards its target; the pause and the pause on suspension.
#include <algorithm>
#include <cmath>

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/game_map_angles.h"
#include "gui/gui.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

namespace {

constexpr double kAcceleration = 0.5;
constexpr double kTopSpeed = 32;
constexpr double kBrakingDistance = kTopSpeed * 10;
constexpr double kBraking = double(0.1f);

bool scrollingOn() { return !gamePrefs || gamePrefs->system.mapScrolling != 0; }

// The GUI's events wait while the map fades towards a scene, the menu or headquarters, so a
// page cannot open over the fade. The gate asks at the moment the events would run.
class tGuiEventsGate {
 public:
  explicit tGuiEventsGate(std::function<bool()> open) {
    std::function<void()>& events = sharedServices().handleGUIEvent;
    saved_ = events;
    events = [saved = saved_, open = std::move(open)] {
      if (saved && open()) saved();
    };
  }
  ~tGuiEventsGate() { sharedServices().handleGUIEvent = saved_; }
  tGuiEventsGate(const tGuiEventsGate&) = delete;
  tGuiEventsGate& operator=(const tGuiEventsGate&) = delete;

 private:
  std::function<void()> saved_;
};

}  // namespace

void tGameMap::updateLogic() {
  tScreenParts screen;
  screen.kind = eScreenKind::MAP;
  screen.own = [this] {
    if (isPaused()) return;
    if (IsAppSuspended()) {
      pauseForSuspension();
    } else {
      playStep();
    }
  };
  screen.fader = &fader;
  screen.exitFaderState = &EXITFADER_STATE;
  const tGuiEventsGate gate([this] { return !isLeaving(); });
  runScreenStep(screen);
}

void tGameMap::pauseForSuspension() {
  // On the way out the pause page would stay behind: a chosen scene or the menu fades on, and
  // headquarters' own loop takes over once the map is black.
  if (isLeaving()) return;
  pause(1, 1);
  if (gui) {
    gui->GUIDisablePage(MAP_PAGE_MENU);
    gui->GUIShowPage(MAP_PAGE_PAUSE, 0, 1, 1);
  }
}

void tGameMap::playStep() {
  if (toolTip) toolTip->Clear();
  roads->updateVehicles();
  if (crimeScenes) {
    crimeScenes->Update();
    crimeScenes->updateMouseHover();
    crimeScenes->checkMouse();
    crimeScenes->nodePointerClickCheck();
  }
  mapHUD->clickCheck();
  updateMapPosition();
  moveParticleOrigins();
  if (crimeScenes) crimeScenes->updateNodePointers();
  mapHUD->Update();
  topHUD->Update();
}

void tGameMap::moveParticleOrigins() {
  const float x = float(GetVirtualWidth() / 2 + mapX);
  const float y = float(GetVirtualHeight() / 2 + mapY);
  for (const TParticleManagerPtr& manager : {smoke ? smoke->particleManager : nullptr, waterParticleManager}) {
    if (!manager) continue;
    manager->setOrigin(x, y, 1);
    manager->Update();
  }
}

void tGameMap::updateFaderState() { ::updateFaderState(EXITFADER_STATE, fader); }

void tGameMap::pause(int paused, int allChannels) { pauseState.pause(paused, allChannels, timing, audio.get()); }

void tGameMap::centreOnMapPosition(int x, int y, bool instant) {
  moveSpeed = 0;
  const int right = MAP_PIXELS_WIDE - viewport->x2;
  const int bottom = MAP_PIXELS_HIGH - viewport->y2;
  mapXTarget = std::min(std::max(x - viewport->width / 2, 0), right);
  mapYTarget = std::min(std::max(y - viewport->Height / 2, 0), bottom);
  if (instant || !scrollingOn()) {
    mapX = mapXTarget;
    mapY = mapYTarget;
  }
}

void tGameMap::centreOnNode(int nodeId, bool instant) {
  const tMapNodePtr node = nodes ? nodes->find(nodeId) : nullptr;
  if (node) centreOnMapPosition(node->x, node->y, instant);
}

void tGameMap::updateMapPosition() {
  const double dx = mapXTarget - mapX;
  const double dy = mapYTarget - mapY;
  const double distance = std::sqrt(dx * dx + dy * dy);
  const double direction = directionDegrees(dy, dx);
  moveSpeed = std::min(moveSpeed + kAcceleration, kTopSpeed);
  if (distance < kBrakingDistance) moveSpeed = std::min(moveSpeed, distance * kBraking);
  if (distance <= 1) {
    mapX = mapXTarget;
    mapY = mapYTarget;
    moveSpeed = 0;
    return;
  }
  mapX += cosDegrees(direction) * moveSpeed;
  mapY += sinDegrees(direction) * moveSpeed;
  if (moveSpeed != 0 && toolTip) toolTip->Flush();
}
