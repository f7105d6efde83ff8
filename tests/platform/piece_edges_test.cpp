// Pieces laid edge to edge in virtual units and scaled to the 1024 by 768 display must meet: every
// pixel shows the one piece that holds its centre, whatever road the quad takes to the renderer.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "headless_display.h"

namespace {

constexpr int DISPLAY_W = 1024, DISPLAY_H = 768;
constexpr tPixel BACKGROUND = 0xFF800000u;

struct tPieceRect {
  float x, y, w, h;
};

// How a piece reaches the screen; each draws a frame of a nine-frame strip onto a virtual rectangle.
struct tPieceRoad {
  const char* name;
  std::function<void(const TImagePtr& strip, int frame, const tPieceRect& r)> draw;
};

const tPieceRoad roads[] = {
    {"stretched copy",
     [](const TImagePtr& strip, int frame, const tPieceRect& r) {
       DrawImageStretched(strip, r.x, r.y, r.w, r.h, frame);
     }},
    {"mirrored copy",
     [](const TImagePtr& strip, int frame, const tPieceRect& r) {
       SetDrawScale(-1, 1);  // mirrored about its left edge, so anchored on the right one
       DrawImageStretched(strip, r.x + r.w, r.y, r.w, r.h, frame);
       SetDrawScale(1, 1);
     }},
    {"half-turned copy",
     [](const TImagePtr& strip, int frame, const tPieceRect& r) {
       SetDrawRotation(180);
       DrawImageStretched(strip, r.x + r.w, r.y + r.h, r.w, r.h, frame);
       SetDrawRotation(0);
     }},
    {"sub-pixel source (geometry)",
     [](const TImagePtr& strip, int frame, const tPieceRect& r) {
       DrawSubImage(strip, r.x, r.y, r.w, r.h, 0.25f, 0.5f, 2.5f, 1.75f, frame);
     }},
    {"rectangles",
     [](const TImagePtr&, int frame, const tPieceRect& r) {
       SetDrawColour(20 + frame * 25, 250 - frame * 20, 40 + frame * 10);
       DrawRect(r.x, r.y, r.w, r.h);
       SetDrawColour(255, 255, 255);
     }},
};

tPixel frameColour(int frame) { return makePixel(255, 20 + frame * 25, 250 - frame * 20, 40 + frame * 10); }

TImagePtr nineFrameStrip() {
  std::vector<TPixmap> frames;
  for (int frame = 0; frame < 9; ++frame) frames.emplace_back(4, 4, frameColour(frame));
  return CreateImageFromFrames(std::move(frames), 0);
}

class PieceEdgesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({DISPLAY_W, DISPLAY_H, false, 60}));
    SetVirtualResolution(800, 600);
    ResetDrawState();
  }
  void TearDown() override {
    ResetDrawState();
    CloseDisplay();
  }

  void clear() {
    SetClsColour(pixelRed(BACKGROUND), pixelGreen(BACKGROUND), pixelBlue(BACKGROUND));
    Cls();
  }

  // A 3 by 3 grid from column and row edges, frames in reading order like a nine-part frame.
  static std::vector<tPieceRect> grid(const std::array<float, 4>& xs, const std::array<float, 4>& ys) {
    std::vector<tPieceRect> pieces;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        pieces.push_back({xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
    return pieces;
  }

  // Every pixel of the box around the pieces (and a margin) shows the piece holding its centre,
  // or the background where none does. Stops at the first few wrong pixels.
  static void expectEachPixelFromItsPiece(const std::vector<tPieceRect>& pieces, const std::string& what) {
    const float px = DISPLAY_W / 800.0f, py = DISPLAY_H / 600.0f;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const tPieceRect& r : pieces) {
      left = std::min(left, r.x);
      top = std::min(top, r.y);
      right = std::max(right, r.x + r.w);
      bottom = std::max(bottom, r.y + r.h);
    }
    const int x0 = int(left * px) - 3, y0 = int(top * py) - 3;
    const int x1 = int(right * px) + 3, y1 = int(bottom * py) + 3;
    const TPixmap shot = GrabBackBuffer(x0, y0, x1 - x0, y1 - y0);
    int wrong = 0;
    for (int y = y0; y < y1 && wrong < 5; ++y) {
      for (int x = x0; x < x1 && wrong < 5; ++x) {
        const float cx = (x + 0.5f) / px, cy = (y + 0.5f) / py;
        tPixel want = BACKGROUND;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
          const tPieceRect& r = pieces[i];
          if (cx >= r.x && cx < r.x + r.w && cy >= r.y && cy < r.y + r.h) want = frameColour(int(i));
        }
        const tPixel got = shot.ReadPixel(x - x0, y - y0);
        if (got != want) {
          ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is " << std::hex << got << ", want " << want;
          ++wrong;
        }
      }
    }
  }
};

// Edges chosen so that none lands within a tenth of a pixel of a pixel centre at 1.28 pixels a unit.
const std::array<float, 4> columnEdges{100.3f, 121.7f, 350.9f, 370.1f};
const std::array<float, 4> rowEdges{200.2f, 223.9f, 301.4f, 318.7f};

TEST_F(PieceEdgesTest, NinePiecesAtFractionalEdgesCoverTheirBoxExactlyOnce) {
  const TImagePtr strip = nineFrameStrip();
  const std::vector<tPieceRect> pieces = grid(columnEdges, rowEdges);
  for (const tPieceRoad& road : roads) {
    clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) road.draw(strip, int(i), pieces[i]);
    expectEachPixelFromItsPiece(pieces, road.name);
  }
}

TEST_F(PieceEdgesTest, TheDrawingOriginMovesPiecesWithoutOpeningTheirSeams) {
  const TImagePtr strip = nineFrameStrip();
  SetDrawOrigin(0.45f, 0.3f);
  clear();
  const std::vector<tPieceRect> pieces = grid(columnEdges, rowEdges);
  for (std::size_t i = 0; i < pieces.size(); ++i) roads[0].draw(strip, int(i), pieces[i]);
  std::vector<tPieceRect> moved = pieces;
  for (tPieceRect& r : moved) {
    r.x += 0.45f;
    r.y += 0.3f;
  }
  expectEachPixelFromItsPiece(moved, "with an origin");
}

// Two plain quads side by side: the shared edge at 30.5 units falls on pixel 39.04.
TEST_F(PieceEdgesTest, TwoAdjacentQuadsShareTheirEdgePixel) {
  clear();
  const std::vector<tPieceRect> pieces{{10.3f, 10.2f, 20.2f, 5.6f}, {30.5f, 10.2f, 15.1f, 5.6f}};
  for (std::size_t i = 0; i < pieces.size(); ++i) roads[4].draw(nullptr, int(i), pieces[i]);
  expectEachPixelFromItsPiece(pieces, "two rectangles");
}

// The display's own resolution (one unit a pixel) keeps whole-unit pieces exactly where they were.
TEST_F(PieceEdgesTest, WholePixelPiecesStayPixelExactAtOneUnitAPixel) {
  SetVirtualResolution(DISPLAY_W, DISPLAY_H);
  clear();
  const TImagePtr strip = nineFrameStrip();
  DrawImageStretched(strip, 10, 20, 7, 3, 0);
  DrawImageStretched(strip, 17, 20, 5, 3, 1);
  const TPixmap shot = GrabBackBuffer(9, 19, 14, 5);
  EXPECT_EQ(shot.ReadPixel(0, 1), BACKGROUND);
  EXPECT_EQ(shot.ReadPixel(1, 1), frameColour(0));
  EXPECT_EQ(shot.ReadPixel(7, 3), frameColour(0));
  EXPECT_EQ(shot.ReadPixel(8, 3), frameColour(1));
  EXPECT_EQ(shot.ReadPixel(12, 1), frameColour(1));
  EXPECT_EQ(shot.ReadPixel(13, 1), BACKGROUND);
  EXPECT_EQ(shot.ReadPixel(5, 4), BACKGROUND);
}

}  // namespace
