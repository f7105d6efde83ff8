/*
 * Animates the front-end backdrop as layered tile rows and sprite lists. Draw paints back to
 * front: the cloud row, planes, small far birds, the city row resting on the bottom edge, the
 * larger near birds, and last a black-tinted overlay stretched over the screen. Update is skipped
 * while the app is suspended; otherwise it moves every layer on by a fixed amount per call and
 * spawns a bird or a plane when the shared tick clock passes its next due tick. Tile rows whose
 * image failed to load are not drawn.
 */
#include "shell/front_end_backdrop.h"

#include <cmath>

#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"

namespace {

constexpr int ALPHA_BLEND = 3;
constexpr float CLOUD_TILE = 512;
constexpr float CITY_TILE = 128;
// Birds and planes enter and leave this far outside the screen.
constexpr float BIRD_MARGIN = 50;
constexpr float PLANE_START_BEYOND = 768;

// A white tint keeps the images' own colours.
void frontEndBackdropWhiteAlphaBlend(float scaleX, float scaleY) { setDrawState(ALPHA_BLEND, 255, 255, 255, 0, scaleX, scaleY, 1); }

// Draws consecutive frames of a strip side by side from x until the screen's right edge.
void drawTileRow(const TImagePtr& image, float x, float y, float step, int frame, int frameCount) {
  if (!image || step <= 0) return;
  // x starts at minus the scroll offset, so the first tile is partly off the left edge; frameCount
  // must be above zero.
  for (; x < GetVirtualWidth(); x += step) {
    DrawImage(image, x, y, frame);
    frame = (frame + 1) % frameCount;
  }
}

// Moves a scroll offset on; a whole tile scrolled past moves the first frame on instead.
void scroll(float& offset, int& firstFrame, float speed, float tile, int frameCount) {
  offset += speed;
  // City tiles are 128 * 3 = 384 wide: an offset of 383.9 plus 0.2 becomes 0.1 and the next frame
  // leads, so the row looks continuous.
  if (offset >= tile) {
    offset -= tile;
    firstFrame = (firstFrame + 1) % frameCount;
  }
}

// Without a clock, now stays 0 and every spawn time (at least 20) stays ahead of it, so no birds
// or planes appear.
int frontEndBackdropTicksNow() { return tickClock ? tickClock->Ticks() : 0; }

}  // namespace

tScrollingClouds::tScrollingClouds() {
  imgClouds = LoadImageStrip(dataPath + "graphics/backgrounds/clouds.png", 512, 512, 0, 2);
  firstFrame = RandomInt(0, 1);
  xOffset = float(RandomInt(0, 500));
  // Scales the 512-high cloud tile to the screen height, e.g. 600 / 512 ≈ 1.17.
  scaleRatio = GetVirtualHeight() / CLOUD_TILE;
}

void tScrollingClouds::Draw() const {
  frontEndBackdropWhiteAlphaBlend(scaleRatio, scaleRatio);
  drawTileRow(imgClouds, -xOffset, 0, CLOUD_TILE * scaleRatio, firstFrame, 2);
}

void tScrollingClouds::Update() { scroll(xOffset, firstFrame, 0.05f, CLOUD_TILE * scaleRatio, 2); }

tScrollingBackground::tScrollingBackground() {
  imgCity = LoadImageStrip(dataPath + "graphics/backgrounds/city.png", 128, 128, 0, CITY_FRAMES);
  // The bottom-left handle lets the row be drawn at the screen height with the skyline resting on
  // the bottom edge.
  if (imgCity) SetImageHandle(imgCity, 0, CITY_TILE);
  imgBird = LoadImageStrip(dataPath + "graphics/bird.png", 64, 64, 0, BIRD_FRAMES);
  if (imgBird) CentreImageHandle(imgBird);
  imgPlane = LoadImage(dataPath + "graphics/plane.png");
  if (imgPlane) CentreImageHandle(imgPlane);
  imgOverlay = LoadImage(dataPath + "graphics/overlay.png");
  if (imgOverlay) SetImageHandle(imgOverlay, 0, 0);

  // Spawn times are clock ticks, so the first bird is due at tick 20 to 100 and the first plane at
  // tick 50 to 300.
  _nextBirdAt = RandomInt(20, 100);
  _nextPlaneAt = RandomInt(50, 300);
  scale = 3;
  audio = tSoundHandler::Create(9, 2);
  firstFrame = RandomInt(0, 7);
  xOffset = float(RandomInt(0, 120));
}

void tScrollingBackground::Draw() const {
  clouds.Draw();
  drawPlane();
  drawBirds(0);
  frontEndBackdropWhiteAlphaBlend(scale, scale);
  drawTileRow(imgCity, -xOffset, GetVirtualHeight(), CITY_TILE * scale, firstFrame, CITY_FRAMES);
  drawBirds(1);
  drawOverlay();
}

void tScrollingBackground::drawPlane() const {
  for (const tPlane& plane : planeList) {
    frontEndBackdropWhiteAlphaBlend(plane.scale, plane.scale);
    DrawImage(imgPlane, plane.x, plane.y);
  }
}

void tScrollingBackground::drawBirds(int front) const {
  for (const tBird& bird : birdList) {
    // Pass 0 draws birds up to FAR_BIRD_SCALE and pass 1 the rest, so each bird is drawn in
    // exactly one pass.
    if ((bird.scale > FAR_BIRD_SCALE) != (front != 0)) continue;
    // The strip shows birds flying right; a bird flying left is its mirror image.
    frontEndBackdropWhiteAlphaBlend(bird.speed > 0 ? bird.scale : -bird.scale, bird.scale);
    DrawImage(imgBird, bird.x, bird.y, int(bird.Frame));
  }
}

void tScrollingBackground::drawOverlay() const {
  setDrawState(ALPHA_BLEND, 0, 0, 0, 0, 1, 1, 1);
  DrawImageStretched(imgOverlay, 0, 0, GetVirtualWidth(), GetVirtualHeight());
  // Restores the white state so later drawing is not tinted black.
  frontEndBackdropWhiteAlphaBlend(1, 1);
}

void tScrollingBackground::Update() {
  if (IsAppSuspended()) return;
  updateBirds();
  updatePlanes();
  clouds.Update();
  scroll(xOffset, firstFrame, 0.2f, CITY_TILE * scale, CITY_FRAMES);
}

void tScrollingBackground::updateBirds() {
  const int now = frontEndBackdropTicksNow();
  if (now > _nextBirdAt) {
    _nextBirdAt = now + RandomInt(70, 200);
    addBird();
  }
  const float width = GetVirtualWidth();
  for (auto it = birdList.begin(); it != birdList.end();) {
    tBird& bird = *it;
    // 0.75 frames per update, wrapping over the 9 frames.
    bird.Frame = std::fmod(bird.Frame + 0.75f, float(BIRD_FRAMES));
    // Bigger, nearer birds move faster: speed 1.5 at scale 0.4 covers 3 pixels per update.
    bird.x += bird.speed * bird.scale * 5;
    const bool gone = bird.speed > 0 ? bird.x >= width + BIRD_MARGIN : bird.x <= -BIRD_MARGIN;
    // erase returns the following element, so removing a bird neither skips one nor breaks the
    // walk.
    it = gone ? birdList.erase(it) : std::next(it);
  }
}

void tScrollingBackground::addBird() {
  tBird bird;
  const int side = RandomInt(0, 1);
  // Side 1 starts beyond the right edge and flies left; side 0 starts beyond the left edge and
  // flies right.
  bird.x = side == 1 ? GetVirtualWidth() + BIRD_MARGIN : -BIRD_MARGIN;
  bird.y = float(RandomInt(250, 500));
  bird.speed = float(RandomDouble(1, 2));
  if (side == 1) bird.speed = -bird.speed;
  bird.scale = float(RandomDouble(0.2, 0.5));
  birdList.push_back(bird);
}

void tScrollingBackground::updatePlanes() {
  const int now = frontEndBackdropTicksNow();
  if (now > _nextPlaneAt) {
    _nextPlaneAt = now + RandomInt(600, 900);
    addPlane();
  }
  for (auto it = planeList.begin(); it != planeList.end();) {
    tPlane& plane = *it;
    plane.x -= plane.speed;
    plane.y -= plane.speed * 0.1f;  // it climbs as it flies left
    // A plane is removed once it is 128 pixels past the left edge or 64 above the top.
    const bool gone = plane.x < -128 || plane.y < -64;
    it = gone ? planeList.erase(it) : std::next(it);
  }
}

void tScrollingBackground::addPlane() {
  tPlane plane;
  // Starting 768 beyond the right edge delays its entry: at scale 0.8 it moves 9.6 pixels per
  // update and needs 80 updates to reach the edge.
  plane.x = GetVirtualWidth() + PLANE_START_BEYOND;
  plane.y = float(RandomInt(150, 350));
  plane.scale = float(RandomDouble(0.7, 1));
  plane.speed = 12 * plane.scale;
  planeList.push_back(plane);
  // The sound starts at spawn, while the plane is still off screen.
  audio->playSnd("frontend_plane", 1, 1, 0, 0);
}
