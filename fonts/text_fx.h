// Hooks that watch or replace the drawing of text: a chain of objects called for every line
// and every glyph a font draws, and the action records they receive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TBitmapFont;

// Blend modes as the drawing layer numbers them.
namespace EConstBlend {
constexpr std::int32_t Mask = 1;
constexpr std::int32_t Solid = 2;
constexpr std::int32_t Alpha = 3;
constexpr std::int32_t Light = 4;  // additive
constexpr std::int32_t Shade = 5;  // multiply
std::int32_t GetCurrent();
}  // namespace EConstBlend

// The layer a glyph belongs to.
namespace eDrawCharStatus {
constexpr std::int32_t Face = 1;
constexpr std::int32_t Border = 2;
constexpr std::int32_t Shadow = 4;
}  // namespace eDrawCharStatus

struct TDrawTextAction {
  std::u16string Text;
  float X = 0, Y = 0;  // the line's start
  TBitmapFont* Font = nullptr;
};

struct TDrawCharAction {
  std::int32_t Char = 0;  // a hook may replace the character
  float X = 0, Y = 0;     // where the glyph goes; a hook may move it
  float CurrentScaleX = 0, CurrentScaleY = 0;
  TBitmapFont* font = nullptr;
  std::int32_t Handled = 0;  // non-zero once a hook has drawn the glyph itself
  std::int32_t Status = 0;   // an eDrawCharStatus value
};

class iTextRendererFXBase {
 public:
  virtual ~iTextRendererFXBase() = default;
  virtual std::int32_t DrawTextBegin(TDrawTextAction& action) { return 0; }
  virtual std::int32_t DrawTextEnd(TDrawTextAction& action) { return 0; }
  virtual std::int32_t DrawShadowChar(TDrawCharAction& action) { return 0; }
  virtual std::int32_t DrawBorderChar(TDrawCharAction& action) { return 0; }
  virtual std::int32_t DrawFaceChar(TDrawCharAction& action) { return 0; }

  std::shared_ptr<iTextRendererFXBase> ChainFX;
};
