// The pins of the open scenes and of headquarters on the running map, and the edge pointers
// that lead to pins outside the window: hover, clicks, their places and their drawing.
#include <cmath>

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/game_map_angles.h"
#include "cardplay/hud_support.h"
#include "gui/gui.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/locale.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"

namespace {

// Frames of the pin image: the headquarters pin, the scene pin, the frame drawn beneath every pin
// and the glow ring.
enum { PIN_HEADQUARTERS = 0, PIN_SCENE = 1, PIN_BENEATH = 2, PIN_GLOW = 3 };
// Frames of the pointer image: the scene badge, the headquarters badge, the arrow and the
// highlight.
enum { POINTER_SCENE = 0, POINTER_HEADQUARTERS = 1, POINTER_ARROW = 2, POINTER_HIGHLIGHT = 3 };
// Pins are anchored at image point (9, 50), so a scene's coordinates fall on that point of the pin
// and not on its top-left corner.
constexpr float kPinHandleX = 9, kPinHandleY = 50;
// Glow rings are centred on their own image and drawn 13 pixels right of and 25 above the pin's
// anchor.
constexpr float kGlowOffsetX = 13, kGlowOffsetY = -25;
constexpr float kOuterGlowScale = 2, kInnerGlowScale = 1.6f;
constexpr float kGlowAlpha = 0.5f;
// Length in pixels of the ray from the window centre; it must reach past the inset frame, or the
// ray crosses no side and gets no crossing.
constexpr double kPointerReach = 1000;
constexpr double kBobAmplitude = 3;
constexpr double kLeastRun = 1e-3;
constexpr int kSceneTip = 2007;
constexpr int kHeadquartersTip = 2008;
constexpr int kPointerTip = 2002;
constexpr float kFadeToHeadquarters = 0.1f;

// Headquarters is told apart only by node id 999, which updateClickableScenes gives it.
bool isHeadquarters(const tCrimeScene& scene) { return scene.levelScene.mapNodeID == tCrimeScene::hqNodeId; }

// The map as the pins see it; null when no map runs (nothing then answers or draws).
tGameMap* runningMap() { return gameMap.get(); }

// False while no gui exists, so no click is ever taken without one.
bool leftButtonHit() { return gui && gui->mouseClick.leftClick(); }

void playMapSound(const tGameMap& map, const char* name, float volume = 1, float rate = 1) {
  if (map.audio) map.audio->playSnd(name, volume, rate, 0, 0);
}

// The tip reads as the localised text, a space and the node's name; a missing locale, node table
// or node leaves its part empty.
void setToolTipHeader(int textId, const tGameMap& map, int nodeId) {
  if (!toolTip) return;
  const tMapNodePtr node = map.nodes ? map.nodes->find(nodeId) : nullptr;
  const std::u16string name = node ? node->name : std::u16string();
  toolTip->Set((locale ? locale->fetch(textId) : std::u16string()) + u" " + name, u"");
}

// The pin's place inside the window (the drawing origin sits at the window's corner).
tCoordPair pinPlace(const tGameMap& map, const tCrimeScene& scene) {
  return {scene.x - map.mapX, scene.y - map.mapY};
}

bool pointerOverPin(const tGameMap& map, const tCrimeScene& scene) {
  const tCoordPair at = map.pinScreenPosition(scene);
  // Frame 0 is every pin's hit shape, headquarters' and the scenes' alike.
  return pointerOverImage(map.mapGraphics->imgMapPin, float(at.x), float(at.y), PIN_HEADQUARTERS);
}

bool pointerOverBadge(const tGameMap& map, const tCrimeScene& scene) {
  // Badges are drawn centred on their point (32, 32), so the hit test sets the same handle before
  // testing.
  SetImageHandle(map.mapGraphics->imgNodePointer, 32, 32);
  return pointerOverImage(map.mapGraphics->imgNodePointer, float(int(scene.nodePointerX)),
                          float(int(scene.nodePointerY)), POINTER_SCENE);
}

bool hasArt(const tGameMap* map) {
  return map && map->mapGraphics && map->mapGraphics->imgMapPin && map->mapGraphics->imgNodePointer;
}

}  // namespace

void tCrimeScenes::updateMouseHover() {
  tGameMap* map = runningMap();
  if (!hasArt(map) || map->isLeaving() || !clickableScenes) return;
  setDrawState(EBlend::MASK, 255, 255, 255, 0, 1, 1, 1);
  SetImageHandle(map->mapGraphics->imgMapPin, kPinHandleX, kPinHandleY);
  // Cleared on every step, so a hover ends as soon as the pointer leaves every pin.
  crimeSceneOver = nullptr;
  // The list runs from the top of the map down, so the higher of two overlapping pins wins.
  for (const tCrimeScenePtr& scene : *clickableScenes) {
    if (pointerOverPin(*map, *scene)) {
      crimeSceneOver = scene;
      return;
    }
  }
}

void tCrimeScenes::checkMouse() {
  tGameMap* map = runningMap();
  if (!map || map->isLeaving() || !leftButtonHit()) return;
  if (!crimeSceneOver && !nodeOver) {
    const int mx = int(GetVirtualMouseX()), my = int(GetVirtualMouseY());
    if (isPointInViewport(mx, my)) {
      // A click on neither a pin nor a badge centres the map on that spot: window position plus
      // scroll gives map position, so a click at (200, 150) with the map scrolled to (500, 300)
      // centres on (700, 450).
      map->centreOnMapPosition(int(mx + map->mapX), int(my + map->mapY), false);
      playMapSound(*map, "map_emptyclick");
    }
    return;
  }
  // A hovered badge wins over a hovered pin; nodePointerClickCheck takes that click.
  if (!crimeSceneOver || nodeOver) return;
  if (isHeadquarters(*crimeSceneOver)) {
    // Entering headquarters sets the flag and starts the fade; the sound's rate and volume vary at
    // random each time.
    map->INHQ = 1;
    const double rate = RandomDouble(0.8, 1.0);
    const double volume = RandomDouble(0.5, 1.0);
    playMapSound(*map, "map_enterhq", float(volume), float(rate));
    map->fader.fadeOut(kFadeToHeadquarters);
  } else {
    map->CLICKED_SCENE = crimeSceneOver;
    playMapSound(*map, "map_nodeselect");
  }
}

void tCrimeScenes::nodePointerClickCheck() {
  tGameMap* map = runningMap();
  if (!map || map->isLeaving() || !nodeOver || !leftButtonHit()) return;
  map->centreOnNode(nodeOver->levelScene.mapNodeID, false);
  playMapSound(*map, "map_nodeclick");
  // Cleared at once; updateNodePointers sets it again on the next step if the pointer still rests
  // on a badge.
  nodeOver = nullptr;
}

void tCrimeScenes::updateNodePointers() {
  tGameMap* map = runningMap();
  if (!map || !clickableScenes) return;
  const tGameMapViewport& vp = *map->viewport;
  const int cx = vp.x1 + vp.width / 2;
  const int cy = vp.y1 + vp.Height / 2;
  // The arrow bobs up to 3 pixels along its own direction, following the cosine of the clock's
  // milliseconds taken as degrees.
  const double bob = cosDegrees(GetMillisecs()) * kBobAmplitude;
  nodeOver = nullptr;
  for (const tCrimeScenePtr& scene : *clickableScenes) {
    scene->nodePointerAlpha = pulseValue(1, 1);
    // Arrow places come from the badge place and angle of the previous step, because those are
    // only updated further down.
    scene->nodeArrowX = float(cosDegrees(scene->nodeAngle) * bob + scene->nodePointerX - vp.x1);
    scene->nodeArrowY = float(sinDegrees(scene->nodeAngle) * bob + scene->nodePointerY - vp.y1);
    const double angle = directionDegrees(scene->y - (cy + map->mapY), scene->x - (cx + map->mapX));
    const std::optional<tCoordPair> edge =
        getNodePosition(cx, cy, scene->x - map->mapX + vp.x1, scene->y - map->mapY + vp.y1);
    // With no crossing, the badge keeps the place and angle of the previous step.
    if (edge) {
      scene->nodePointerX = edge->x;
      scene->nodePointerY = edge->y;
      scene->nodeAngle = angle;
    }
    // While the map is on its way out a badge no longer takes the pointer.
    if (hasArt(map) && !map->isLeaving() && !isSceneInViewport(*scene) && pointerOverBadge(*map, *scene))
      nodeOver = scene;
  }
}

std::optional<tCoordPair> tCrimeScenes::getNodePosition(double ax, double ay, double bx, double by) const {
  const tGameMap* map = runningMap();
  if (!map) return std::nullopt;
  const tGameMapViewport& vp = *map->viewport;
  // A target at the centre has no direction: the pointer keeps its place.
  if (bx == ax && by == ay) return std::nullopt;
  // Only the direction from a to b is kept; the ray is then stretched to kPointerReach so that it
  // meets the frame.
  const double g = directionDegrees(by - ay, bx - ax);
  double farX = ax + cosDegrees(g) * kPointerReach;
  // The crossing is found through slopes, which lose all precision on a line a hair off the
  // vertical; a pin straight above or below the centre would get no pointer at all.
  if (std::abs(farX - ax) < kLeastRun) farX = ax + std::copysign(kLeastRun, farX - ax);
  const double farY = ay + sinDegrees(g) * kPointerReach;
  // Each side of the frame is a segment x1, y1, x2, y2, inset about 100 pixels from the window's
  // edges.
  const double sides[4][4] = {
      {vp.x1 + 98.0, vp.y1 + 100.0, vp.x2 - 98.0, vp.y1 + 100.0},  // top
      {vp.x1 + 98.0, vp.y2 - 100.0, vp.x2 - 98.0, vp.y2 - 100.0},  // bottom
      {vp.x1 + 102.0, vp.y1 + 98.0, vp.x1 + 100.0, vp.y2 - 98.0},  // left
      {vp.x2 - 98.0, vp.y1 + 98.0, vp.x2 - 100.0, vp.y2 - 98.0},   // right
  };
  // Sides are tried top, bottom, left, right, and the first crossing is returned; this order
  // decides which side is used when a ray passes through a corner.
  for (const auto& s : sides) {
    if (auto crossing = segmentIntersection(ax, ay, farX, farY, s[0], s[1], s[2], s[3])) return crossing;
  }
  return std::nullopt;
}

bool tCrimeScenes::isSceneInViewport(const tCrimeScene& scene) const {
  const tGameMap* map = runningMap();
  if (!map) return false;
  const tGameMapViewport& vp = *map->viewport;
  const double sx = scene.x - map->mapX;
  const double sy = scene.y - map->mapY;
  // The margins differ by side: 4 pixels in from the left and right, up to 8 above the top, and 24
  // short of the bottom.
  return vp.x1 + 4 <= sx && sx <= vp.x2 - 4 && vp.y1 - 8 <= sy && sy <= vp.y2 - 24;
}

bool tCrimeScenes::isPointInViewport(int x, int y) const {
  const tGameMap* map = runningMap();
  if (!map) return false;
  const tGameMapViewport& vp = *map->viewport;
  return vp.x1 <= x && x <= vp.x2 && vp.y1 <= y && y <= vp.y2;
}

void tCrimeScenes::drawClickableScenes() {
  tGameMap* map = runningMap();
  if (!hasArt(map) || !clickableScenes) return;
  const TImagePtr& pin = map->mapGraphics->imgMapPin;
  for (const tCrimeScenePtr& scene : *clickableScenes) {
    const tCoordPair at = pinPlace(*map, *scene);
    const float px = float(at.x), py = float(at.y);
    const bool headquarters = isHeadquarters(*scene);
    // Headquarters differs from a scene only in its top frame and in having no glow.
    const int frame = headquarters ? PIN_HEADQUARTERS : PIN_SCENE;
    setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    SetImageHandle(pin, kPinHandleX, kPinHandleY);
    // The beneath frame is drawn first, then both rings with the handle at the image centre, then
    // the pin on top with the anchor handle restored.
    DrawImage(pin, px, py, PIN_BENEATH);
    if (!headquarters) {
      CentreImageHandle(pin);
      // The outer ring is drawn at twice the size and the inner at 1.6, each at half alpha and
      // rotated by its own angle from stepGlow.
      setDrawState(EBlend::LIGHT, 255, 255, 255, scene->glowAngle1, kOuterGlowScale, kOuterGlowScale, kGlowAlpha);
      DrawImage(pin, px + kGlowOffsetX, py + kGlowOffsetY, PIN_GLOW);
      setDrawState(EBlend::LIGHT, 255, 255, 255, scene->glowAngle2, kInnerGlowScale, kInnerGlowScale, kGlowAlpha);
      DrawImage(pin, px + kGlowOffsetX, py + kGlowOffsetY, PIN_GLOW);
      setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
      SetImageHandle(pin, kPinHandleX, kPinHandleY);
    }
    DrawImage(pin, px, py, frame);
    // While a badge is hovered the pin gets no highlight and sets no tooltip, just as checkMouse
    // lets the badge win.
    if (scene == crimeSceneOver && !nodeOver) {
      setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, pulseValue(1, 1));
      DrawImage(pin, px, py, frame);
      setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
      setToolTipHeader(headquarters ? kHeadquartersTip : kSceneTip, *map, scene->levelScene.mapNodeID);
    }
  }
}

void tCrimeScenes::drawNodePointers() {
  tGameMap* map = runningMap();
  if (!hasArt(map) || !clickableScenes) return;
  const TImagePtr& pointer = map->mapGraphics->imgNodePointer;
  const tGameMapViewport& vp = *map->viewport;
  // Headquarters' badge is highlighted while the current map message is the one for only
  // headquarters being left.
  const bool onlyHeadquartersLeft = map->mapHUD && map->mapHUD->messageQueue &&
                                    map->mapHUD->messageQueue->currentMessage &&
                                    map->mapHUD->messageQueue->currentMessage->messageType == MESSAGE_ONLY_HQ_LEFT;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  for (const tCrimeScenePtr& scene : *clickableScenes) {
    if (isSceneInViewport(*scene)) continue;
    const bool headquarters = isHeadquarters(*scene);
    // Badge places are kept in viewport terms and are shifted by the viewport's origin for
    // drawing.
    const float bx = float(scene->nodePointerX - vp.x1), by = float(scene->nodePointerY - vp.y1);
    const int badge = headquarters ? POINTER_HEADQUARTERS : POINTER_SCENE;
    // The arrow is anchored at its left middle and rotated towards the pin; the badge is then
    // drawn centred and upright.
    SetImageHandle(pointer, 0, 32);
    SetDrawRotation(float(scene->nodeAngle));
    DrawImage(pointer, scene->nodeArrowX, scene->nodeArrowY, POINTER_ARROW);
    SetImageHandle(pointer, 32, 32);
    SetDrawRotation(0);
    DrawImage(pointer, bx, by, badge);
    if (scene->isNew || (headquarters && onlyHeadquartersLeft)) {
      setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, scene->nodePointerAlpha);
      DrawImage(pointer, bx, by, POINTER_HIGHLIGHT);
      setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    }
    if (scene == nodeOver) {
      setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, pulseValue(1, 1));
      DrawImage(pointer, bx, by, badge);
      setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    }
  }
  // The tooltip is set once, after the loop, naming the node of the hovered badge.
  if (nodeOver) setToolTipHeader(kPointerTip, *map, nodeOver->levelScene.mapNodeID);
}
