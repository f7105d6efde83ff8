// Drawing text with a bitmap font: the shadow, border and face passes over each line, with
// kerning, the current scale and rotation, optional hooks and whole-pixel placement.
#include <cmath>
#include <cxxabi.h>
#include <typeinfo>

#include "fonts/bitmap_font.h"
#include "fonts/utf8_text.h"
#include "platform/graphics.h"

namespace {

constexpr char16_t LINE_FEED = 10;
constexpr char16_t SPACE = 32;

// What distinguishes the three layer passes.
struct tLayerPass {
  TGlyphArray TPrivateBitmapFont::*glyphs;
  std::int32_t (iTextRendererFXBase::*hook)(TDrawCharAction&);
  std::int32_t status;
  // Whether hooks see the current scale; without it, CurrentScaleX/Y keep the action's defaults.
  bool scaleForHooks;
  bool wholePixelRounding;
};

// The shadow pass neither gives hooks the scale nor rounds to whole pixels; the border and face
// passes do both.
const tLayerPass SHADOW_PASS{&TPrivateBitmapFont::Shadow, &iTextRendererFXBase::DrawShadowChar,
                             eDrawCharStatus::Shadow, false, false};
const tLayerPass BORDER_PASS{&TPrivateBitmapFont::Border, &iTextRendererFXBase::DrawBorderChar,
                             eDrawCharStatus::Border, true, true};
const tLayerPass FACE_PASS{&TPrivateBitmapFont::Face, &iTextRendererFXBase::DrawFaceChar, eDrawCharStatus::Face,
                           true, true};

const TBitMapChar* glyphIn(const TGlyphArray& glyphs, std::int32_t code) {
  if (code < 0 || std::size_t(code) >= glyphs.size()) return nullptr;
  return glyphs[std::size_t(code)].get();
}

// Scales the glyph so it covers a whole number of display pixels and puts it on a pixel.
void drawOnWholePixels(const TImagePtr& image, const TDrawingPoint& at, float sx, float sy) {
  // Converts the virtual position to display pixels and draws at display resolution, so one unit
  // is one pixel. Example: virtual width 800, display 1200, scale 1 and an image 10 wide give 1200
  // / 800 * 10 = 15 pixels, a scale of 1.5.
  const float vw = GetVirtualWidth(), vh = GetVirtualHeight();
  const float displayW = float(GetDisplayWidth()), displayH = float(GetDisplayHeight());
  const float px = at.X * (displayW / vw);
  const float py = at.Y * (displayH / vh);
  SetVirtualResolution(displayW, displayH);
  const int iw = image->width(), ih = image->height();
  SetDrawScale(float(RoundHalfAway(double(displayW) * sx / vw * iw)) / float(iw),
               float(RoundHalfAway(double(displayH) * sy / vh * ih)) / float(ih));
  DrawImage(image, float(RoundHalfAway(px)), float(RoundHalfAway(py)), 0);
  // Resolution and scale are put back because later glyphs and callers draw in virtual units.
  SetVirtualResolution(vw, vh);
  SetDrawScale(sx, sy);
}

// Runs the hook chain for one glyph; returns the code to advance by.
std::int32_t drawThroughHooks(const tLayerPass& pass, TBitmapFont& font, std::int32_t code, const TDrawingPoint& at,
                              float sx, float sy) {
  TDrawCharAction action;
  action.Char = code;
  action.font = &font;
  action.Status = pass.status;
  action.X = at.X;
  action.Y = at.Y;
  if (pass.scaleForHooks) {
    action.CurrentScaleX = sx;
    action.CurrentScaleY = sy;
  }
  // Every effect in the chain gets the same action in turn and may change its code, position or
  // Handled.
  for (iTextRendererFXBase* hook = font.RenderFX.get(); hook; hook = hook->ChainFX.get()) (hook->*pass.hook)(action);
  const std::int32_t replaced = action.Char;
  // Unless an effect handled it, the possibly replaced code is drawn from this layer, but only if
  // that code also has a face glyph.
  if (action.Handled == 0 && font.PrivateData->faceGlyph(replaced)) {
    const TBitMapChar* glyph = glyphIn(font.PrivateData.get()->*pass.glyphs, replaced);
    if (glyph && glyph->Image) DrawImage(glyph->Image, action.X, action.Y, 0);
  }
  return replaced;
}

void drawPass(const tLayerPass& pass, const std::u16string& text, float x, float y, TBitmapFont& font) {
  TPrivateBitmapFont& data = *font.PrivateData;
  const TGlyphArray& glyphs = data.*pass.glyphs;
  // Scale and rotation come from the values DrawTextLine saved, so all three passes of a line use
  // the same ones.
  const float sx = data.RenderStatus.ScaleX, sy = data.RenderStatus.ScaleY;
  const float angle = data.RenderStatus.Rotation;
  const float hkf = font.Kerning.GetHKerning(), vkf = font.Kerning.GetVKerning();
  TDrawingPoint origin = MakeDrawingPoint(x, y);
  // The pen runs along an unrotated line at origin.Y, and each glyph's position is then turned
  // about the line's start.
  float pen = x;
  for (char16_t c : text) {
    // Codes past this layer's array are skipped without moving the pen.
    if (std::size_t(c) >= glyphs.size()) continue;
    if (c == LINE_FEED) {
      // Every line turns about its own start; the lines stack straight down.
      const TBitMapChar* space = data.faceGlyph(SPACE);
      origin.Y = origin.Y + sy * float(space ? space->DrawHeight : 0) + sy * vkf;
      pen = x;
      continue;
    }
    std::int32_t advanceCode = c;
    const TBitMapChar* glyph = glyphs[c].get();
    if (glyph && glyph->Image) {
      const TDrawingPoint at = RotatePointAbout(angle, MakeDrawingPoint(pen, origin.Y), origin);
      // With effects attached, whole-pixel placement is never used.
      if (font.RenderFX) {
        advanceCode = drawThroughHooks(pass, font, c, at, sx, sy);
      } else if (pass.wholePixelRounding && font.PhisicalPixelRounding != 0) {
        drawOnWholePixels(glyph->Image, at, sx, sy);
      } else {
        DrawImage(glyph->Image, at.X, at.Y, 0);
      }
    }
    // Every pass advances by the face metrics, also past a glyph this layer lacks, so the
    // layers stay on top of one another.
    if (const TBitMapChar* face = data.faceGlyph(advanceCode)) pen = pen + sx * float(face->Charwidth) + sx * hkf;
  }
}

// Only the first effect of the chain gets the line begin and end calls; ChainFX is not followed
// here.
void sendLineHook(TBitmapFont& font, std::int32_t (iTextRendererFXBase::*hook)(TDrawTextAction&),
                  const std::u16string& text, float x, float y) {
  if (!font.RenderFX) return;
  TDrawTextAction action{text, x, y, &font};
  (font.RenderFX.get()->*hook)(action);
}

std::string describeException(const std::exception& error) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : typeid(error).name();
  std::free(demangled);
  const auto* drawError = dynamic_cast<const TDrawTextException*>(&error);
  return name + ":" + (drawError ? drawError->ToString() : std::string(error.what()));
}

}  // namespace

std::int32_t EConstBlend::GetCurrent() { return std::int32_t(GetBlendMode()); }

void TPrivateBitmapFont::DrawShadowText(const std::u16string& text, float x, float y, TBitmapFont& font) {
  drawPass(SHADOW_PASS, text, x, y, font);
}

void TPrivateBitmapFont::DrawBorderText(const std::u16string& text, float x, float y, TBitmapFont& font) {
  drawPass(BORDER_PASS, text, x, y, font);
}

void TPrivateBitmapFont::DrawFaceText(const std::u16string& text, float x, float y, TBitmapFont& font) {
  drawPass(FACE_PASS, text, x, y, font);
}

void TPrivateBitmapFont::DrawTextLine(const std::u16string& text, float x, float y, std::int32_t useFontBlends,
                                      TBitmapFont& font) {
  sendLineHook(font, &iTextRendererFXBase::DrawTextBegin, text, x, y);
  // Blend, scale and rotation are read once per line; the passes change only the blend, which is
  // put back at the end.
  RenderStatus.OldBlend = EConstBlend::GetCurrent();
  RenderStatus.ScaleX = GetDrawScaleX();
  RenderStatus.ScaleY = GetDrawScaleY();
  RenderStatus.Rotation = GetDrawRotation();
  // Only 1 applies the font's own blend per layer; any other value draws every layer in the
  // current blend.
  const bool ownBlends = useFontBlends == 1;
  // Shadow, then border, then face, so the face lands on top; the face is always drawn, the other
  // two only when switched on.
  if (DrawShadow != 0) {
    if (ownBlends) SetBlendMode(EBlend(ShadowBlend));
    DrawShadowText(text, x, y, font);
  }
  if (DrawBorder != 0) {
    if (ownBlends) SetBlendMode(EBlend(BorderBlend));
    DrawBorderText(text, x, y, font);
  }
  if (ownBlends) SetBlendMode(EBlend(FaceBlend));
  DrawFaceText(text, x, y, font);
  SetBlendMode(EBlend(RenderStatus.OldBlend));
  sendLineHook(font, &iTextRendererFXBase::DrawTextEnd, text, x, y);
}

std::int32_t TBitmapFont::DrawText(const std::u16string& text, float x, float y, std::int32_t useFontBlends,
                                   std::uint8_t align) {
  const float sx = GetDrawScaleX();
  if (align == 1) {
    // Centring example: width 101 at scale 1.5 gives trunc(151.5) = 151, so x moves left by 75.5;
    // right alignment moves it by 151.
    x = x - std::trunc(float(GetTxtWidth(text)) * sx) * 0.5f;
  } else if (align == 2) {
    x = x - std::trunc(float(GetTxtWidth(text)) * sx);
  }
  PrivateData->DrawTextLine(text, x, y, useFontBlends, *this);
  return 0;
}

std::int32_t TBitmapFont::DrawText(const std::string& utf8, float x, float y, std::int32_t useFontBlends,
                                   std::uint8_t align) {
  return DrawText(Utf8ToCharCodes(utf8), x, y, useFontBlends, align);
}

std::int32_t TBitmapFont::DrawTextMaxWidth(const std::u16string& text, float x, float y, double maxWidth,
                                           std::int32_t useFontBlends) {
  // Wraps by character, not by word, and draws each line with DrawText at align 0.
  const float sx = GetDrawScaleX(), sy = GetDrawScaleY();
  const float hkf = Kerning.GetHKerning(), vkf = Kerning.GetVKerning();
  const auto lineAdvance = [&] { return sy * float(GetFontHeight()) + sy * vkf; };
  std::u16string line;
  double lineWidth = 0;
  for (char16_t c : text) {
    const TBitMapChar* glyph = PrivateData->faceGlyph(c);
    // A line feed or a code past the face array ends the line; the line is drawn even when empty,
    // and y moves down one line.
    if (c == LINE_FEED || std::size_t(c) >= PrivateData->Face.size()) {
      DrawText(line, x, y, useFontBlends, 0);
      y = y + lineAdvance();
      lineWidth = 0;
      line.clear();
    } else if (glyph) {
      // The new glyph's drawn width plus kerning is added to the advances so far and tested
      // against the width less one scaled pixel. Example: max 100, scale 1, width so far 90 and
      // drawn width 10 give 100 >= 99, so a new line starts.
      if (sx * glyph->DrawWidth + sx * hkf + lineWidth >= maxWidth - std::fabs(sx)) {
        DrawText(line, x, y, useFontBlends, 0);
        // An empty line means the first character alone is too wide; y then stays put, so that
        // character goes on the same row.
        if (!line.empty()) y = y + lineAdvance();
        line.assign(1, c);
        lineWidth = sx * glyph->Charwidth + sx * hkf;
      } else {
        line.push_back(c);
        lineWidth += sx * glyph->Charwidth + sx * hkf;
      }
    }
    // Drawing stops once y passes the display height.
    if (y > float(GetDisplayHeight())) return 0;
  }
  if (!line.empty()) DrawText(line, x, y, useFontBlends, 0);
  return 0;
}

void DrawBitmapText(TBitmapFont* font, const std::u16string& text, float x, float y, std::int32_t useFontBlends) {
  // A null font throws before the try, so this message is not wrapped.
  if (!font) throw TDrawTextException("Can't draw text becouse the bitmapfont is null.");
  try {
    font->DrawText(text, x, y, useFontBlends, 0);
  } catch (const std::exception& error) {
    throw TDrawTextException(
        "There was an unhandled exception inside this drawtext operation. The exception source is: " +
        describeException(error));
  }
}
