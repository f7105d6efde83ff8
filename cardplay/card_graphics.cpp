// Loading the card level's images and choosing the back design.
#include "cardplay/card_graphics.h"

#include "platform/fatal.h"
#include "platform/random.h"

// Null until start-up creates it; the draw code returns early while it is null.
std::shared_ptr<tCardGraphics> cardGraphics;

namespace {

// The game's data is generated with the build, so a missing picture means a broken build.
TImagePtr mustLoad(TImagePtr image, const std::string& path) {
  // Ends the program with the path in the message, so no loader below ever returns a null image.
  if (!image) FatalError("Cannot load image " + path);
  return image;
}

// The card level's images load masked and filtered.
constexpr int kCardImageFlags = IMAGE_MASKED | IMAGE_FILTERED;

// A single image whose handle is not centred.
TImagePtr load(const std::string& path) { return mustLoad(LoadImage(path, kCardImageFlags), path); }

TImagePtr cardGraphicsLoadStrip(const std::string& path, int w, int h, int frames) {
  // A strip of frames, each w by h pixels, starting at frame 0.
  return mustLoad(LoadImageStrip(path, w, h, 0, frames, kCardImageFlags), path);
}

TImagePtr cardGraphicsLoadCentred(const std::string& path) {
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
  // The 52 face frames; tCard::setFace picks frame suit * 13 + value - 1 from them.
  face = cardGraphicsLoadStrip("graphics/cards/cards.png", CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT, CARD_FACES);
  undoHighlight = load("graphics/cards/undohighlight.png");
  spin = cardGraphicsLoadCentred("graphics/cards/spincard.png");
  wildCard = load("graphics/cards/wildcard.png");
  exitcard = load("graphics/cards/exitcard.png");
  highlight = load("graphics/cards/cardhighlight.png");
  // The deck frame strip holds nine 32-pixel frames.
  deckFrame = cardGraphicsLoadStrip("graphics/cards/deckframe.png", 32, 32, 9);
  img_threeup = cardGraphicsLoadCentred("graphics/awardfx/3up.png");
  img_fourup = cardGraphicsLoadCentred("graphics/awardfx/4up.png");
  img_fiveup = cardGraphicsLoadCentred("graphics/awardfx/5up.png");
  img_chain5 = cardGraphicsLoadCentred("graphics/awardfx/chain5.png");
  img_chain10 = cardGraphicsLoadCentred("graphics/awardfx/chain10.png");
  img_chain15 = cardGraphicsLoadCentred("graphics/awardfx/chain15.png");
  img_chain20 = cardGraphicsLoadCentred("graphics/awardfx/chain20.png");
  img_fullhouse = cardGraphicsLoadCentred("graphics/awardfx/fullhouse.png");
  img_speedplay = cardGraphicsLoadCentred("graphics/awardfx/speedplay.png");
  img_cleansweep = cardGraphicsLoadCentred("graphics/awardfx/cleansweep.png");
  img_perfect = cardGraphicsLoadCentred("graphics/awardfx/perfect.png");
  imgBullethole = cardGraphicsLoadCentred("graphics/cards/bullethole.png");
  imgGlow = cardGraphicsLoadCentred("graphics/cards/star.png");
  imgWheel = cardGraphicsLoadCentred("graphics/cards/wheel.png");
  imgWheelBlur = cardGraphicsLoadCentred("graphics/cards/wheelblur.png");
  imgFrame = cardGraphicsLoadCentred("graphics/cards/wheelframe.png");
  // The wheel's middle holds four button frames: 0 and 1 for before and after the stop click, and
  // 2 and 3 for hovering stop and close. The strip loader does not centre them, hence the next
  // line.
  imgWheelButtons = cardGraphicsLoadStrip("graphics/cards/wheelmiddle.png", 128, 128, 4);
  CentreImageHandle(imgWheelButtons);
  imgWheelArrow = cardGraphicsLoadCentred("graphics/cards/wheelarrow.png");
  imgSegHighlight = load("graphics/cards/seghighlight.png");
  // The highlight pivots at (25, 64), the point drawSegHighlight rotates it about.
  SetImageHandle(imgSegHighlight, 25, 64);
  imgBlues = load("graphics/cards/blues.png");
}

int tCardGraphics::loadCardBacks(int cardColor, int exclude) {
  int colour = cardColor;
  // A random colour is drawn again while it equals exclude; with exclude -1, the first draw
  // stands.
  if (colour == CARD_COLOUR_RANDOM) {
    colour = RandomInt(1, CARD_COLOURS);
    if (exclude != -1) {
      while (colour == exclude) colour = RandomInt(1, CARD_COLOURS);
    }
  }
  // A colour outside the designs (a damaged profile) shows the first design.
  if (colour < 1 || colour > CARD_COLOURS) colour = 1;
  // Colour 3 loads card_back3.png and spincard_3.png.
  const std::string name = std::to_string(colour);
  // The grid draws face-down cards with back frame cardLock, so each lock kind has its own frame
  // among the six.
  back = cardGraphicsLoadStrip("graphics/cards/card_back" + name + ".png", CARD_FRAME_WIDTH, CARD_FRAME_HEIGHT, CARD_BACK_FRAMES);
  spinBack = cardGraphicsLoadCentred("graphics/cards/spincard_" + name + ".png");
  // Recorded only after both loads succeed; a failed load ends the program before this line.
  loadedColour = colour;
  return colour;
}

void tCardGraphics::setCardHandle(float x, float y) {
  // Skips images not loaded yet (back before the first loadCardBacks); the spin images keep their
  // centred handles.
  for (const TImagePtr* image : {&face, &back, &wildCard, &exitcard, &undoHighlight, &highlight}) {
    if (*image) SetImageHandle(*image, x, y);
  }
}

// Puts the handle at (64, 92) in the 128 by 256 frame, the point drawn at a card's position.
void tCardGraphics::setCardHandleCentre() { setCardHandle(CARD_HANDLE_CENTRE_X, CARD_HANDLE_Y); }
