// The two run-counter bars that slide in at the sides of the table: elapsed time, current,
// last and longest run, and the thirteen values collected in the current run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"

struct tCardTable;

class tSidebar {
 public:
  // Loads the bars' pictures; both bars start hidden and still. The table gives the level's
  // statistics (read each time, so a retry's new statistics count) and its clock (not owned).
  static std::shared_ptr<tSidebar> Create(int y, const tCardTable* table);

  void Draw() const;
  void drawSmallCards() const;
  void moveIn();
  void moveOut();
  void Update();
  // The statistics' note that a value joined the card map: it flashes.
  void noteCardAdded(int value);

  TImagePtr imgLeft, imgRight, imgSmallcards, imgHighlight, imgSmallCardBlank;
  int xLeft = 0, xRight = 0, y = 0;
  float targetXLeft = 0, _visibleXLeft = 0, _invisibleXLeft = 0;
  float targetXRight = 0, _visibleXRight = 0, _invisibleXRight = 0;
  float moveSpeedLeft = 0, moveSpeedRight = 0;
  std::uint8_t leftMoving = 0, rightMoving = 0;
  float cardMapHighlightAlpha = 0;
  int lastCardAdded = 0;
  int lastTime = 0;
  std::string time;
  const tCardTable* table = nullptr;
};
