// Card images made in memory for tests that need real pixel tests: a face strip whose frames
// are opaque over the card body (128 by 192 less a 2-pixel margin) like the generated art.
#pragma once

#include <memory>

#include "cardplay/card_graphics.h"
#include "platform/image.h"

inline TImagePtr bodyStrip(int frames) {
  std::vector<TPixmap> strip;
  for (int i = 0; i < frames; ++i) {
    TPixmap frame(CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT, 0);
    for (int y = 2; y < 190; ++y) {
      for (int x = 2; x < 126; ++x) frame.WritePixel(x, y, makePixel(255, 250, 250, 250));
    }
    strip.push_back(frame);
  }
  return CreateImageFromFrames(std::move(strip));
}

// Installs card graphics with body-shaped faces and backs for the length of a test.
struct tBodyCardGraphics {
  std::shared_ptr<tCardGraphics> saved = cardGraphics;
  tBodyCardGraphics() {
    auto g = std::make_shared<tCardGraphics>();
    g->face = bodyStrip(CARD_FACES);
    g->back = bodyStrip(CARD_BACK_FRAMES);
    g->exitcard = bodyStrip(1);
    cardGraphics = g;
  }
  ~tBodyCardGraphics() { cardGraphics = saved; }
};
