// One box of the police computer: a suspect's row, a clue about the culprit, or a panel that
// only shows a text. Stored positions are offset from where the box is drawn and hit-tested.
#pragma once

#include <cstdint>
#include <memory>

#include "profiles/character_profile.h"
#include "shell/body_text.h"

struct tPanelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

class tSuspectPanel {
 public:
  // The box lies this far left of and above the stored position.
  static constexpr float kBoxLeft = 30;
  static constexpr float kBoxUp = 48;

  static std::shared_ptr<tSuspectPanel> Create(float x, float y, int width, int height);

  // Where the box is drawn and hit-tested.
  tPanelRect screenRect() const { return {x - kBoxLeft, y - kBoxUp, float(width), float(Height)}; }
  bool hasText() const { return clueText && clueText->notifyBox; }
  // Wraps text at maxWidth in the ui font at the panels' scale.
  void setText(const std::u16string& text, float maxWidth);

  tCharacterProfilePtr char_;  // null for panels that show a text only
  float x = 0;
  float y = 0;
  int width = 0;
  int Height = 0;
  std::uint8_t playerHasClue = 0;
  int traitID = 0;
  std::uint8_t isNew = 0;
  std::uint8_t isLocked = 0;
  std::shared_ptr<tBodyText> clueText;
  // A suspect's one-line description, on the suspect's row and on the big panel showing them.
  std::shared_ptr<tBodyText> suspectText;
  float glowAlpha = 0;
};

using tSuspectPanelPtr = std::shared_ptr<tSuspectPanel>;

// Scale of every text set on a panel.
constexpr float kPanelTextScale = 0.3f;
