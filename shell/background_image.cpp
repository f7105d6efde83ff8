/*
 * Cuts a pixmap into 128-pixel square tiles held as frames of one image and draws them stretched
 * to fill a rectangle. loadBKGFromExistingPixmap must run first, since it sets the tile counts
 * both draw methods read. draw sets the draw state from the fader's alpha and fills 800 by 600.
 */
#include "shell/background_image.h"

#include <vector>

#include "platform/graphics.h"

std::shared_ptr<tBackgroundImage> tBackgroundImage::loadBKGFromExistingPixmap(const TPixmap& pixmap, int flags) {
  auto b = std::make_shared<tBackgroundImage>();
  b->width = pixmap.width();
  b->Height = pixmap.height();
  // Only whole tiles are kept: a width of 1000 gives 7 columns, and the last 104 pixels are left
  // out.
  b->framesWidth = b->width / 128;
  b->framesHeight = b->Height / 128;
  b->numFrames = b->framesWidth * b->framesHeight;
  // Nothing is made when either side is shorter than 128 pixels.
  if (b->numFrames == 0) return nullptr;
  std::vector<TPixmap> tiles;
  tiles.reserve(std::size_t(b->numFrames));
  for (int i = 0; i < b->numFrames; ++i)
    tiles.push_back(pixmap.Window((i % b->framesWidth) * 128, (i / b->framesWidth) * 128, 128, 128));
  b->img = CreateImageFromFrames(std::move(tiles), flags);
  SetImageHandle(b->img, 0, 0);
  // Drawing every tile once readies its texture before the picture is first shown.
  for (int i = 0; i < b->numFrames; ++i) DrawImage(b->img, 0, 0, i);
  Cls();
  return b;
}

void tBackgroundImage::draw() {
  SetDrawColour(255, 255, 255);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  // At full alpha the tiles are drawn solid, without blending.
  SetBlendMode(fader.Alpha >= 1 ? EBlend::SOLID : EBlend::ALPHA);
  SetDrawAlpha(fader.Alpha);
  drawBKGImageRect(0, 0, 800, 600);
  SetDrawScale(1, 1);
}

void tBackgroundImage::drawBKGImageRect(double x, double y, double w, double h) const {
  if (!img || numFrames == 0) return;
  // Tiles scale by the rectangle over the full picture: a picture 1024 wide drawn 800 wide gives
  // tiles 100 wide.
  const double tileW = w / width * 128, tileH = h / Height * 128;
  for (int i = 0; i < numFrames; ++i) {
    const int column = i % framesWidth, row = i / framesWidth;
    DrawImageStretched(img, float(x + column * tileW), float(y + row * tileH), float(tileW), float(tileH), i);
  }
}
