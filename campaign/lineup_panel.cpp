/*
 * Builds panels from a stored position and size, and replaces a panel's clue text with a new one
 * wrapped at the panels' scale.
 */
#include "campaign/lineup_panel.h"

std::shared_ptr<tSuspectPanel> tSuspectPanel::Create(float x, float y, int width, int height) {
  auto p = std::make_shared<tSuspectPanel>();
  p->x = x;
  p->y = y;
  p->width = width;
  p->Height = height;
  return p;
}

void tSuspectPanel::setText(const std::u16string& text, float maxWidth) {
  clueText = std::make_shared<tBodyText>();
  clueText->Set(text, maxWidth, kPanelTextScale);
}
