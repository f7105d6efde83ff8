// Every image of the card level: faces, backs in the player's colour, highlights, special
// cards, award pictures and the prize wheel's parts. One object lives for the whole run.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

// Card frames are 128 by 256 pixels; the card body fills the top 128 by 192.
constexpr int CARD_FRAME_WIDTH = 128;
constexpr int CARD_FRAME_HEIGHT = 256;
constexpr int CARD_FACES = 52;
constexpr int CARD_BACK_FRAMES = 6;
constexpr int CARD_COLOURS = 8;
constexpr int CARD_COLOUR_RANDOM = 9;
// The handle that puts a card's centre on its position; the stack and base pile use their own.
constexpr float CARD_HANDLE_CENTRE_X = 64;
constexpr float CARD_HANDLE_Y = 92;
constexpr float CARD_SCALE = 0.625f;

class tCardGraphics {
 public:
  TImagePtr face;
  TImagePtr back;
  TImagePtr spin;
  TImagePtr spinBack;
  TImagePtr highlight;
  TImagePtr wildCard;
  TImagePtr exitcard;
  TImagePtr deckFrame;
  TImagePtr undoHighlight;
  TImagePtr img_threeup, img_fourup, img_fiveup;
  TImagePtr img_chain5, img_chain10, img_chain15, img_chain20;
  TImagePtr img_speedplay, img_fullhouse, img_cleansweep, img_perfect;
  TImagePtr imgBullethole;
  TImagePtr imgGlow;
  TImagePtr imgWheel, imgWheelBlur, imgFrame;
  TImagePtr imgWheelButtons;
  TImagePtr imgWheelArrow;
  TImagePtr imgSegHighlight;
  TImagePtr imgBlues;
  // The colour whose backs are loaded, 1 to 8 (0 before the first load).
  int loadedColour = 0;

  // Loads every image but the backs; a missing file ends the program naming it. The pictures
  // are kept in memory until drawn, so no display is needed yet.
  static std::shared_ptr<tCardGraphics> Create();

  // Loads the backs of cardColor (1 to 8, or 9 for a random one that is not exclude unless
  // exclude is -1) and returns the colour chosen.
  int loadCardBacks(int cardColor, int exclude = -1);
  // The handle of face, back, wildCard, exitcard, undoHighlight and highlight.
  void setCardHandle(float x, float y);
  void setCardHandleCentre();

 private:
  void loadPictures();
};

// The one card-graphics object of the run (created by the start-up).
extern std::shared_ptr<tCardGraphics> cardGraphics;
