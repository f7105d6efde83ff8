/*
 * A progress animation for loading. setVal raises the target, and Update at once clears, draws and
 * flips one frame for each whole step up to it, so progress shows even while the caller is busy
 * loading. Reset returns the animation to frame 0 with a black clear colour.
 */
#include "shell/loader.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"

std::shared_ptr<tLoader> loader;

tLoader::tLoader() {
  IMG = LoadImageStrip(dataPath + "graphics/loader.png", 64, 64, 0, 10);
  if (IMG) CentreImageHandle(IMG);
}

void tLoader::Reset() {
  val = targetVal = 0;
  SetClsColour(0, 0, 0);
}

void tLoader::setVal(float value) {
  // The strip has 10 frames, 0 to 9, so a target of 12 stops at frame 9.
  targetVal = value > 9 ? 9 : value;
  Update();
}

void tLoader::Update() {
  // Each pass moves val by at most 1, so a jump from 0 to 3 shows frames 1, 2 and 3.
  while (val < targetVal) {
    val = std::min(val + 1.0f, targetVal);
    Cls();
    Draw();
    Flip(true);
  }
}

void tLoader::Draw() const {
  setDrawState(3, 255, 255, 255, 0, 0.5f, 0.5f, 1);
  if (IMG) DrawImage(IMG, float(x), float(y), int(std::floor(val)));
}

void setLoaderValue(float value) {
  if (loader) loader->setVal(value);
}
