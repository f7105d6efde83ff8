// The award pop-ups: queued by place, growing, drifting and fading over the table, each
// paying its award's cash with a sound, a burst of particles and a cash text.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "platform/image.h"

struct tCardTable;

class tAwardFXImage {
 public:
  TImagePtr IMG;  // null for a value that is not one award of the table
  std::u16string txt;
  std::uint64_t awardType = 0;
  float x = 0, y = 0;
  int _startedX = 0, _startedY = 0;
  float ySpeed = -4.0f;
  float Alpha = 1.0f;
  std::int64_t removetime = 0;
  float xScale = 0, yScale = 0;
  float State = 0;  // 0 queued, 1 growing, 2 holding, 3 fading
};

class tAwardFx {
 public:
  // The table gives the player (cash), the level clock, the level's sounds, its particle
  // effects and its cash texts (not owned).
  explicit tAwardFx(tCardTable* table) : table(table) {}

  void add(std::uint64_t awardType, int x, int y);
  bool awardRunningHere(int x, int y) const;
  void Draw() const;
  void startAwardEffects(tAwardFXImage& image);
  int awardPoints(const tAwardFXImage& image);
  void Update();

  std::list<std::shared_ptr<tAwardFXImage>> runningFXList;
  std::list<std::shared_ptr<tAwardFXImage>> List;
  tCardTable* table = nullptr;

 private:
  void startFirstQueued();
};

// The pop-up text of a locale text: upper case (Latin-1 letters too) and "!".
std::u16string awardPopupText(const std::u16string& name);
