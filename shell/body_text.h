// Word-wrapped text boxes: every longer text of the game is laid out here ("%" ends a line,
// "%%" a paragraph) and drawn line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;

struct tTextLine {
  std::u16string txt;
  float width = 0;
};

class tNotifyBox {
 public:
  // Trimmed; no two empty lines in a row.
  void addLine(const std::u16string& text);

  float txtScale = 1.0f;
  std::vector<tTextLine> txt;
  std::u16string fullText;
  float lineSpacing = 12.0f;
};

class tBodyText {
 public:
  // font null = the ui font.
  void Set(const std::u16string& text, float maxWidth, float scale, TBitmapFont* font = nullptr);
  int getLongestLine() const;
  // Returns the y at which drawing stopped at maxY (truncated), else 0. maxY -1 = no limit.
  int Draw(float x, float y, int justify, TBitmapFont* font = nullptr, float maxY = -1) const;

  std::shared_ptr<tNotifyBox> notifyBox;
};

// One token of a text: a word, or a "%" mark that ends the line. A word may itself be "%": the
// first character of a word is taken whatever it is, so a text that starts with a lone "%" shows it.
struct tWrapToken {
  std::u16string text;
  bool lineBreak = false;
  bool operator==(const tWrapToken&) const = default;
};
std::vector<tWrapToken> splitWrapTokens(const std::u16string& text);
