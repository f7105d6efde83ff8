/*
 * Splits text into words and "%" marks, packs the words greedily into lines no wider than a given
 * width, and draws those lines with a chosen alignment. Set must run before getLongestLine or
 * Draw, which return 0 until it has made a box. Each Set replaces the whole box. Wrapping is
 * measured with the given font, or the ui font when none is given, but addLine stores widths
 * measured with the ui font.
 */
#include "shell/body_text.h"

#include <algorithm>

#include "platform/graphics.h"
#include "shell/game_fonts.h"

namespace {

TBitmapFont* orUiFont(TBitmapFont* font) { return font ? font : uiFont.get(); }

float measure(TBitmapFont* font, const std::u16string& text, float scale) {
  return font ? float(font->GetTxtWidth(text)) * scale : 0.0f;
}

std::u16string trimmed(const std::u16string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] <= 32) ++a;
  while (b > a && text[b - 1] <= 32) --b;
  return text.substr(a, b - a);
}

}  // namespace

std::vector<tWrapToken> splitWrapTokens(const std::u16string& input) {
  // The added space guarantees that the last word ends at a separator.
  const std::u16string text = input + u" ";
  std::vector<tWrapToken> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A word takes its first character whatever it is, then runs to the next space or "%".
    std::size_t end = pos + 1;
    while (end < text.size() && text[end] != u' ' && text[end] != u'%') ++end;
    tokens.push_back({text.substr(pos, end - pos), false});
    pos = end;
    // Runs of spaces collapse, and each "%" in a run gives its own mark: "a%%b" yields "a", mark,
    // mark, "b".
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'%')) {
      if (text[pos] == u'%') tokens.push_back({u"%", true});
      ++pos;
    }
  }
  return tokens;
}

void tNotifyBox::addLine(const std::u16string& text) {
  std::u16string line = trimmed(text);
  // With "a%%%b" the lines are "a", "" and "b": the second empty line is dropped.
  if (line.empty() && !txt.empty() && txt.back().txt.empty()) return;
  txt.push_back({line, measure(uiFont.get(), line, txtScale)});
}

void tBodyText::Set(const std::u16string& text, float maxWidth, float scale, TBitmapFont* font) {
  font = orUiFont(font);
  const std::vector<tWrapToken> tokens = splitWrapTokens(text);
  notifyBox = std::make_shared<tNotifyBox>();
  notifyBox->lineSpacing = 12;
  notifyBox->txtScale = scale;
  notifyBox->fullText = text;

  std::u16string line;
  float width = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::u16string& token = tokens[i].text;
    const bool isMark = tokens[i].lineBreak;
    const float tokenWidth = measure(font, token, scale);
    if (width + tokenWidth > maxWidth && !line.empty()) {
      notifyBox->addLine(line);
      line.clear();
      width = 0;
      // The line is non-empty here, so i is at least 1 and the decrement cannot wrap.
      --i;  // the same token again, on the fresh line
      continue;
    }
    // A word wider than the box on an empty line stays on a line of its own, overflowing.
    if (isMark) {
      notifyBox->addLine(line);
      line.clear();
      width = 0;
      continue;
    }
    line = line.empty() ? token : line + u" " + token;
    // The width is remeasured on the joined line, spaces included, rather than summed from token
    // widths.
    width = measure(font, line, scale);
    // The last token is flushed here, because the loop has no step after it; a final mark has
    // already flushed its line.
    if (i + 1 == tokens.size()) notifyBox->addLine(line);
  }
}

int tBodyText::getLongestLine() const {
  if (!notifyBox) return 0;
  float longest = 0;
  // The widths are those addLine stored, measured with the ui font at the box's scale.
  for (const tTextLine& l : notifyBox->txt) longest = std::max(longest, l.width);
  return int(longest);
}

int tBodyText::Draw(float x, float y, int justify, TBitmapFont* font, float maxY) const {
  if (!notifyBox) return 0;
  font = orUiFont(font);
  SetDrawScale(notifyBox->txtScale, notifyBox->txtScale);
  for (std::size_t n = 0; n < notifyBox->txt.size(); ++n) {
    const tTextLine& line = notifyBox->txt[n];
    const float ly = y + float(n) * notifyBox->lineSpacing;
    // With y 100, spacing 12 and maxY 130, lines are drawn at 100, 112 and 124, and 136 is
    // returned.
    if (maxY != -1 && !(ly < maxY)) return int(ly);
    float lx = x;
    // 1 centres each line on x and 2 ends it at x; any other value starts it at x.
    if (justify == 1) lx = x - line.width / 2;
    if (justify == 2) lx = x - line.width;
    if (font) font->DrawText(line.txt, lx, ly, 1, 0);
  }
  return 0;
}
