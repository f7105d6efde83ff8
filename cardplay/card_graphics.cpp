// Loading the card level's images and choosing the back design.
#include "cardplay/card_graphics.h"

#include "platform/fatal.h"
#include "platform/random.h"

std::shared_ptr<tCardGraphics> cardGraphics;

namespace {

// The game's data is generated with the build, so a missing picture means a broken build.
TImagePtr mustLoad(TImagePtr image, const std::string& path) {
  if (!image) FatalError("Cannot load image " + path);
  return image;
}

// The card level's images load masked and filtered.
constexpr int kCardImageFlags = IMAGE_MASKED | IMAGE_FILTERED;

TImagePtr load(const std::string& path) { return mustLoad(LoadImage(path, kCardImageFlags), path); }

TImagePtr loadStrip(const std::string& path, int w, int h, int frames) {
  return mustLoad(LoadImageStrip(path, w, h, 0, frames, kCardImageFlags), path);
}

TImagePtr loadCentred(const std::string& path) {
  TImagePtr image = load(path);
  CentreImageHandle(image);
  return image;
}

}  // namespace

std::shared_ptr<tCardGraphics> tCardGraphics::Create() {
  auto g = std::make_shared<tCardGraphics>();
  g->loadPictures();
  return g;
}

void tCardGraphics::loadPictures() {
  face = loadStrip("graphics/cards/cards.png", CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT, CARD_FACES);
  undoHighlight = load("graphics/cards/undohighlight.png");
  spin = loadCentred("graphics/cards/spincard.png");
  wildCard = load("graphics/cards/wildcard.png");
  exitcard = load("graphics/cards/exitcard.png");
  highlight = load("graphics/cards/cardhighlight.png");
  deckFrame = loadStrip("graphics/cards/deckframe.png", 32, 32, 9);
  img_threeup = loadCentred("graphics/awardfx/3up.png");
  img_fourup = loadCentred("graphics/awardfx/4up.png");
  img_fiveup = loadCentred("graphics/awardfx/5up.png");
  img_chain5 = loadCentred("graphics/awardfx/chain5.png");
  img_chain10 = loadCentred("graphics/awardfx/chain10.png");
  img_chain15 = loadCentred("graphics/awardfx/chain15.png");
  img_chain20 = loadCentred("graphics/awardfx/chain20.png");
  img_fullhouse = loadCentred("graphics/awardfx/fullhouse.png");
  img_speedplay = loadCentred("graphics/awardfx/speedplay.png");
  img_cleansweep = loadCentred("graphics/awardfx/cleansweep.png");
  img_perfect = loadCentred("graphics/awardfx/perfect.png");
  imgBullethole = loadCentred("graphics/cards/bullethole.png");
  imgGlow = loadCentred("graphics/cards/star.png");
  imgWheel = loadCentred("graphics/cards/wheel.png");
  imgWheelBlur = loadCentred("graphics/cards/wheelblur.png");
  imgFrame = loadCentred("graphics/cards/wheelframe.png");
  imgWheelButtons = loadStrip("graphics/cards/wheelmiddle.png", 128, 128, 4);
  CentreImageHandle(imgWheelButtons);
  imgWheelArrow = loadCentred("graphics/cards/wheelarrow.png");
  imgSegHighlight = load("graphics/cards/seghighlight.png");
  SetImageHandle(imgSegHighlight, 25, 64);
  imgBlues = load("graphics/cards/blues.png");
}

int tCardGraphics::loadCardBacks(int cardColor, int exclude) {
  int colour = cardColor;
  if (colour == CARD_COLOUR_RANDOM) {
    colour = RandomInt(1, CARD_COLOURS);
    if (exclude != -1) {
      while (colour == exclude) colour = RandomInt(1, CARD_COLOURS);
    }
  }
  // A colour outside the designs (a damaged profile) shows the first design.
  if (colour < 1 || colour > CARD_COLOURS) colour = 1;
  const std::string name = std::to_string(colour);
  back = loadStrip("graphics/cards/card_back" + name + ".png", CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT, CARD_BACK_FRAMES);
  spinBack = loadCentred("graphics/cards/spincard_" + name + ".png");
  loadedColour = colour;
  return colour;
}

void tCardGraphics::setCardHandle(float x, float y) {
  for (const TImagePtr* image : {&face, &back, &wildCard, &exitcard, &undoHighlight, &highlight}) {
    if (*image) SetImageHandle(*image, x, y);
  }
}

void tCardGraphics::setCardHandleCentre() { setCardHandle(CARD_HANDLE_CENTRE_X, CARD_HANDLE_Y); }
