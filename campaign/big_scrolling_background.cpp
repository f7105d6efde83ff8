/*
 * Draws and scrolls the panorama and keeps its list of birds. Draw lays the frames right to left,
 * starting from firstFrame at the screen's right edge shifted by xOffset. Update speeds up the
 * pan, and each time xOffset passes one scaled frame it wraps xOffset back and moves to the
 * previous frame, so the row stays in place. Birds are spawned, moved and removed in updateBirds,
 * and drawn in drawBirds apart from the panorama.
 */
#include "campaign/big_scrolling_background.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"

namespace {

int ticksNow() { return tickClock ? tickClock->Ticks() : 0; }

void whiteAlphaBlend(float scaleX, float scaleY) { setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scaleX, scaleY, 1); }

}  // namespace

// One 512-pixel frame is scaled to the virtual height: for a height of 768, scaleRatio is 1.5.
tBigScrollingBackground::tBigScrollingBackground() : scaleRatio(GetVirtualHeight() / FRAME_SIZE) {}

std::shared_ptr<tBigScrollingBackground> tBigScrollingBackground::Create(int colour) {
  auto background = std::make_shared<tBigScrollingBackground>();
  const std::string file = colour == 1 ? "graphics/sequences/bigcitycolor.png" : "graphics/sequences/bigcity.png";
  background->IMG = LoadImageStrip(dataPath + file, int(FRAME_SIZE), int(FRAME_SIZE), 0, FRAMES);
  // The top-right corner of a frame, so frames are placed by their right edge.
  if (background->IMG) SetImageHandle(background->IMG, FRAME_SIZE, 0);
  background->imgBird = LoadImageStrip(dataPath + "graphics/bird.png", 64, 64, 0, BIRD_FRAMES);
  if (background->imgBird) CentreImageHandle(background->imgBird);
  background->firstFrame = FRAMES - 1;
  background->xOffset = 0;
  // Start times come from the tick clock, which reads 0 while no tickClock exists.
  background->scrollingStart = ticksNow() + SCROLL_DELAY_TICKS;
  background->birdlist.clear();
  background->_nextBirdAt = ticksNow() + RandomInt(20, 100);
  return background;
}

void tBigScrollingBackground::Draw() const {
  whiteAlphaBlend(scaleRatio, scaleRatio);
  const float step = FRAME_SIZE * scaleRatio;
  int frame = firstFrame;
  // Drawing stops after frame 0, or once a frame's right edge falls below -step.
  for (float right = GetVirtualWidth() + xOffset; right >= -step && frame >= 0; right -= step, --frame)
    drawIfLoaded(IMG, right, 0, frame);
}

void tBigScrollingBackground::Update() {
  // Once maxOffset reaches 399 the pan halts for good, since maxOffset only grows.
  if (maxOffset >= MAX_PAN || ticksNow() <= scrollingStart) return;
  // Speed grows by 0.005 per update and reaches the 0.25 cap after 50 updates.
  scrollSpeed = std::min(scrollSpeed + SCROLL_ACCELERATION, MAX_SCROLL_SPEED);
  xOffset += scrollSpeed;
  maxOffset += scrollSpeed;
  const float step = FRAME_SIZE * scaleRatio;
  // With scaleRatio 1.5 a step is 768: at xOffset 768.1 it becomes 0.1, and firstFrame drops from
  // 2 to 1.
  if (xOffset >= step) {
    xOffset -= step;
    --firstFrame;
  }
}

void tBigScrollingBackground::addBird() {
  const bool fromRight = RandomInt(0, 1) == 1;
  tBird bird;
  // The bird enters 50 pixels outside the side it comes from.
  bird.x = fromRight ? GetVirtualWidth() + BIRD_MARGIN : -BIRD_MARGIN;
  bird.y = float(RandomInt(50, 550));
  bird.speed = float(RandomDouble(1.0, 2.0));
  // A negative speed marks a bird flying left; drawBirds mirrors it and the update removes it at
  // the left margin.
  if (fromRight) bird.speed = -bird.speed;
  bird.scale = float(RandomDouble(0.5, 0.75));
  birdlist.push_back(bird);
}

void tBigScrollingBackground::updateBirds() {
  const int now = ticksNow();
  if (now > _nextBirdAt) {
    _nextBirdAt = now + RandomInt(30, 100);
    addBird();
  }
  const float width = GetVirtualWidth();
  for (auto it = birdlist.begin(); it != birdlist.end();) {
    tBird& bird = *it;
    // The animation advances 0.75 frame per update and wraps over the 9 frames; the value is
    // truncated when drawn.
    bird.Frame = std::fmod(bird.Frame + 0.75f, float(BIRD_FRAMES));
    // Speed on screen grows with size: speed 1.5 at scale 0.6 moves 4.5 pixels per update.
    bird.x += bird.speed * bird.scale * 5;
    const bool gone = bird.speed > 0 ? bird.x >= width + BIRD_MARGIN : bird.x <= -BIRD_MARGIN;
    // erase returns the following element, so removing a bird keeps the loop on a valid iterator.
    it = gone ? birdlist.erase(it) : std::next(it);
  }
}

void tBigScrollingBackground::drawBirds() const {
  for (const tBird& bird : birdlist) {
    // The strip shows birds flying right; a bird flying left is its mirror image.
    whiteAlphaBlend(bird.speed > 0 ? bird.scale : -bird.scale, bird.scale);
    drawIfLoaded(imgBird, bird.x, bird.y, int(bird.Frame));
  }
}
