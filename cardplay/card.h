// One card of a card level, wherever it lies: on the grid, in the draw stack or on the base pile.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct tCard;
using tCardPtr = std::shared_ptr<tCard>;

// Card values and suits as the deal and the piles use them.
constexpr int CARD_VALUE_WILD = 999;
constexpr int CARD_UNDEALT = -1;

struct tCard {
  float x = 0;
  float y = 0;
  std::int32_t cardValue = 0;
  std::int32_t cardSuit = 0;
  std::int32_t imageID = 0;
  std::int32_t layer = 0;
  std::int32_t cardLock = 0;
  std::int32_t cardKey = 0;
  std::uint8_t startState = 0;
  std::uint8_t isFalling = 0;
  float xSpeed = 0;
  float ySpeed = 0;
  float spinAngle = 0;
  float spinSpeed = 0;
  float spinAlpha = 0;
  std::uint8_t hasBullethole = 0;
  float bulletAngle = 0;
  float bulletDist = 0;
  float bulletSize = 0;
  float undoAlpha = 0;
  // The cards lying on this one, keyed by their uniqueID as decimal text. A value stays null
  // when the id names no card of the layout: the entry still covers.
  std::map<std::string, tCardPtr> indices;
  std::int32_t uniqueID = 0;
  std::int32_t Status = 0;
  float flipAngle = -1;
  float movingToStackScale = 0;

  bool isCovered() const { return !indices.empty(); }
  bool isFaceUp() const { return Status == 1; }
  // Value and suit together, with the face frame that belongs to them.
  void setFace(int suit, int value) {
    cardSuit = suit;
    cardValue = value;
    imageID = suit * 13 + value - 1;
  }
};

// Keys of tCard::indices and of the statistics' card map are decimal texts.
inline std::string idKey(int id) { return std::to_string(id); }
