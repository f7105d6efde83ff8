/*
 * Loads a background JPEG by id and draws it stretched over 800 by 600; the scale fields relate
 * the virtual screen to 1024 by 768.
 */
#include "shell/background.h"

#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"

std::shared_ptr<tBackground> tBackground::Create(const std::string& id) {
  auto b = std::make_shared<tBackground>();
  b->IMG = LoadImage(dataPath + "graphics/backgrounds/" + id + ".jpg");
  b->xScale = GetVirtualWidth() / 1024.0;
  b->yScale = GetVirtualHeight() / 768.0;
  return b;
}

void tBackground::Draw() const {
  if (!IMG) return;
  setDrawState(2, 255, 255, 255, 0, 1, 1, 1);
  DrawImageStretched(IMG, 0, 0, 800, 600);
}
