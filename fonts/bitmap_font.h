// A bitmap font: per character up to three pre-rendered glyph layers (shadow, border, face),
// loaded from a ".fmf" file, drawn with kerning, scaling, rotation and one blend per layer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fonts/bitmap_char.h"
#include "fonts/bitmap_geometry.h"
#include "fonts/font_exceptions.h"
#include "fonts/font_kerning.h"
#include "fonts/text_fx.h"

class TStream;

// Load progress in percent; the result is not used.
using TFontProgressFunction = std::function<std::int32_t(float)>;

// The drawing state saved while one line is drawn.
struct TRenderStatus {
  std::int32_t OldBlend = 0;
  float Rotation = 0;
  float ScaleX = 0, ScaleY = 0;
};

using TGlyphArray = std::vector<std::shared_ptr<TBitMapChar>>;

class TPrivateBitmapFont {
 public:
  static constexpr std::size_t SMALL_CHARSET = 256;
  static constexpr std::size_t FULL_CHARSET = 65536;

  TGlyphArray Shadow = TGlyphArray(SMALL_CHARSET);
  TGlyphArray Border = TGlyphArray(SMALL_CHARSET);
  TGlyphArray Face = TGlyphArray(SMALL_CHARSET);
  TFontProgressFunction Progress;
  std::int32_t DrawShadow = 1;
  std::int32_t DrawBorder = 1;
  std::int32_t FontLoaded = 0;
  std::int32_t ShadowBlend = EConstBlend::Alpha;
  std::int32_t FaceBlend = EConstBlend::Alpha;
  std::int32_t BorderBlend = EConstBlend::Alpha;
  TRenderStatus RenderStatus;
  // The glyph layers whose picture did not decode, in file order: left without a picture, but
  // told to whoever loaded the font ("FACE 65").
  std::vector<std::string> UndecodedGlyphs;

  // The three layer passes and the line that runs them (text_drawing.cpp).
  void DrawFaceText(const std::u16string& text, float x, float y, TBitmapFont& font);
  void DrawBorderText(const std::u16string& text, float x, float y, TBitmapFont& font);
  void DrawShadowText(const std::u16string& text, float x, float y, TBitmapFont& font);
  void DrawTextLine(const std::u16string& text, float x, float y, std::int32_t useFontBlends, TBitmapFont& font);

  // The face glyph of a code, or null when the code is out of range or has none.
  const TBitMapChar* faceGlyph(std::int32_t code) const;
};

class TBitmapFont {
 public:
  TFontKerning Kerning;
  std::int32_t UseMask = 0;
  std::int32_t MaskColorRed = 0, MaskColorGreen = 0, MaskColorBlue = 0;
  std::int32_t PhisicalPixelRounding = 0;
  std::shared_ptr<iTextRendererFXBase> RenderFX;
  std::unique_ptr<TPrivateBitmapFont> PrivateData = std::make_unique<TPrivateBitmapFont>();

  void SetDrawShadow(std::int32_t on) { PrivateData->DrawShadow = on; }
  std::int32_t GetDrawShadow() const { return PrivateData->DrawShadow; }
  void SetDrawBorder(std::int32_t on) { PrivateData->DrawBorder = on; }
  std::int32_t GetDrawBorder() const { return PrivateData->DrawBorder; }

  // Loading (font_loader.cpp). Load always returns 0; success shows in FontLoaded.
  void SetProgressFunction(TFontProgressFunction progress) { PrivateData->Progress = std::move(progress); }
  std::int32_t Load(const std::string& url, std::int32_t flags);
  std::int32_t Load(const std::vector<std::uint8_t>& bank, std::int32_t flags);
  std::int32_t Load(TStream& stream, std::int32_t flags);
  std::int32_t FontLoaded() const { return PrivateData->FontLoaded; }

  // Drawing (text_drawing.cpp). align 1 centres on x, 2 ends at x, anything else starts at x.
  std::int32_t DrawText(const std::u16string& text, float x, float y, std::int32_t useFontBlends, std::uint8_t align);
  std::int32_t DrawText(const std::string& utf8, float x, float y, std::int32_t useFontBlends, std::uint8_t align);
  std::int32_t DrawTextMaxWidth(const std::u16string& text, float x, float y, double maxWidth,
                                std::int32_t useFontBlends);

  // Measuring, unscaled.
  std::int32_t GetTxtWidth(const std::u16string& text) const;
  std::int32_t GetTxtWidth(const std::string& utf8) const;
  std::int32_t GetFontHeight() const;

  TImagePtr GetFaceImage(std::uint8_t code) const;
  std::optional<TRectangle> GetBorderInfo(std::uint8_t code) const;
  std::optional<TRectangle> GetShadowInfo(std::uint8_t code) const;
  std::int32_t GetCharOffset(std::uint8_t code) const;
  TDrawingPoint GetCharBorderOffset(std::uint8_t code) const;
  TDrawingPoint GetCharShadowOffset(std::uint8_t code) const;

  void SetFaceBlend(std::int32_t blend) { PrivateData->FaceBlend = blend; }
  std::int32_t GetFaceBlend() const { return PrivateData->FaceBlend; }
  void SetBorderBlend(std::int32_t blend) { PrivateData->BorderBlend = blend; }
  std::int32_t GetBorderBlend() const { return PrivateData->BorderBlend; }
  void SetShadowBlend(std::int32_t blend) { PrivateData->ShadowBlend = blend; }
  std::int32_t GetShadowBlend() const { return PrivateData->ShadowBlend; }
};

using TBitmapFontPtr = std::shared_ptr<TBitmapFont>;

// The font from a url or from a memory block holding the whole file, with filtered glyph
// images; null when the source cannot be opened. A corrupt file throws TBitmapFontLoadException.
TBitmapFontPtr LoadBitmapFont(const std::string& url, TFontProgressFunction progress = {});
TBitmapFontPtr LoadBitmapFont(const std::vector<std::uint8_t>& bank, TFontProgressFunction progress = {});

// DrawText at align 0 that reports a missing font or any failure as a TDrawTextException.
void DrawBitmapText(TBitmapFont* font, const std::u16string& text, float x, float y, std::int32_t useFontBlends);
