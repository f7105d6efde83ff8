// The card faces as the grid shows them, at 0.625: a number card's pips stand apart in the
// usual arrangement between the corner indices, so a player counts a 6 and a 9 at a glance.
#include "tools/assetgen/cards/card_faces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/assetgen/core/image_output.h"

namespace {

constexpr double kGridScale = 0.625;
// Between the corner indices (theirs reach x 34 from the left and right edges of the body).
constexpr int kFieldLeft = 35, kFieldRight = 93, kFieldTop = 20, kFieldBottom = 172;

struct tFace {
  int width = 0, height = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[std::size_t(y * width + x)]; }
};

// The face painted at the grid's scale over white, and where it prints more than faint colour.
tFace faceAtGridScale(int suit, int value) {
  const int w = int(cardart::kFrameW * kGridScale), h = int(cardart::kFrameH * kGridScale);
  const tSurface surface = makeImageSurface(w, h);
  {
    const tCairo cr = makeCairo(surface.get());
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_scale(cr.get(), kGridScale, kGridScale);
    cardart::paintCardFace(cr.get(), suit, value);
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  tFace face{w, h, std::vector<bool>(std::size_t(w * h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
      const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
      face.ink[std::size_t(y * w + x)] = r * 3 + g * 6 + b < 10 * 170;
    }
  return face;
}

// Separate marks in the pip field: 4-connected groups of ink pixels.
int marksInPipField(const tFace& face) {
  const int x0 = int(kFieldLeft * kGridScale), x1 = int(kFieldRight * kGridScale);
  const int y0 = int(kFieldTop * kGridScale), y1 = int(kFieldBottom * kGridScale);
  std::vector<bool> seen(face.ink.size());
  int marks = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      if (!face.at(x, y) || seen[std::size_t(y * face.width + x)]) continue;
      ++marks;
      std::vector<std::pair<int, int>> todo{{x, y}};
      seen[std::size_t(y * face.width + x)] = true;
      while (!todo.empty()) {
        const auto [cx, cy] = todo.back();
        todo.pop_back();
        for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
          if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1 || !face.at(nx, ny)) continue;
          if (seen[std::size_t(ny * face.width + nx)]) continue;
          seen[std::size_t(ny * face.width + nx)] = true;
          todo.push_back({nx, ny});
        }
      }
    }
  return marks;
}

TEST(CardFaces, ANumberCardShowsAsManySeparatePipsAsItsValueAtTheGridsScale) {
  for (int suit = 0; suit < 4; ++suit)
    for (int value = 1; value <= 10; ++value) {
      SCOPED_TRACE("suit " + std::to_string(suit) + " value " + std::to_string(value));
      EXPECT_EQ(marksInPipField(faceAtGridScale(suit, value)), value);
    }
}

TEST(CardFaces, PipsStayBetweenTheCornerIndicesAndInsideTheBody) {
  const double half = cardart::kPipSize / 2;
  for (int value = 2; value <= 10; ++value) {
    SCOPED_TRACE(value);
    const auto pips = cardart::pipPlaces(value);
    ASSERT_EQ(int(pips.size()), value);
    for (const cardart::tPip& pip : pips) {
      EXPECT_GE(pip.x - half, kFieldLeft);
      EXPECT_LE(pip.x + half, kFieldRight);
      EXPECT_GE(pip.y - half, kFieldTop);
      EXPECT_LE(pip.y + half, kFieldBottom);
    }
  }
}

}  // namespace
