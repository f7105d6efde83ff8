// Framed pop-up boxes with a title, a body and a close button, shown one at a time in the
// order they were queued; the owner closes the current one.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "platform/image.h"
#include "shell/body_text.h"

// Flags of tInfoBoxQueue::add.
enum : std::uint8_t {
  INFOBOX_CENTRE_VERTICALLY = 1,
  INFOBOX_FIT_HEIGHT = 2,
  INFOBOX_BODY_LEFT = 4,
  INFOBOX_BODY_RIGHT = 8,
  INFOBOX_BODY_CENTRE = 16,
  INFOBOX_KEEP_BOTTOM = 32,
};

class tInfoBox {
 public:
  tBodyText titleText, bodyText;
  int x = 0, y = 0, width = 0, Height = 0;
  int titleY = 0, bodyY = 0;
  int headerSpace = 0;
  int headerJustify = 0, bodyJustify = 0;
  std::u16string tooltipText;
  std::uint8_t mouseOver = 0;
  TImagePtr imgClose;
  TImagePtr imgFrame;
  int closeX = 0, closeY = 0;
};

using tInfoBoxPtr = std::shared_ptr<tInfoBox>;

class tInfoBoxQueue {
 public:
  // Loads the frame and close-button strips.
  tInfoBoxQueue();

  tInfoBoxPtr add(int x, int y, int width, int height, const std::u16string& title, const std::u16string& body,
                  std::uint8_t flags, int headerJustify, const std::u16string& tooltip);
  void Draw() const;
  void Update();

  TImagePtr imgFrame, imgClose, imgIcon;
  std::list<tInfoBoxPtr> queueList;
  std::list<tInfoBoxPtr> visibleList;
  tInfoBoxPtr currentInfoBox;
};
