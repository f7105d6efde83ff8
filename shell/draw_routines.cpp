/*
 * Implements the shared drawing helpers: setting the platform's drawing state in one call,
 * skipping images that failed to load, and software compositing of image frames or pixmaps into a
 * target pixmap. The source may first be resized bilinearly, then it is mixed pixel by pixel and
 * clipped at the target's right and bottom edges. Also holds a segment-crossing test, a cosine
 * pulse driven by the millisecond clock, a minutes:seconds formatter and a greyscale copy of a
 * pixmap.
 */
#include "shell/draw_routines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/graphics.h"

// The five platform states are set in this order; blend is cast straight to EBlend, so it must be
// one of its values.
void setDrawState(int blend, int r, int g, int b, float rotation, float scaleX, float scaleY, float alpha) {
  SetBlendMode(static_cast<EBlend>(blend));
  SetDrawColour(r, g, b);
  SetDrawRotation(rotation);
  SetDrawScale(scaleX, scaleY);
  SetDrawAlpha(alpha);
}

void drawIfLoaded(const TImagePtr& image, float x, float y, int frame) {
  // A null image is skipped without any call to the platform.
  if (image) DrawImage(image, x, y, frame);
}

namespace {

// Bilinear resize to trunc(w * scale) by trunc(h * scale).
TPixmap resizedCopy(const TPixmap& src, float scale) {
  const int w = int(src.width() * scale), h = int(src.height() * scale);
  TPixmap out(std::max(0, w), std::max(0, h));
  // A scale giving a width or height of 0 returns here, before the divisions below, so sx and sy
  // never divide by zero.
  if (out.empty() || src.empty()) return out;
  // Output pixel centres are mapped back onto the source: 10 wide at scale 0.5 gives sx 2, and
  // output x 0 samples fx 0.5, an even mix of source columns 0 and 1.
  const double sx = double(src.width()) / w, sy = double(src.height()) / h;
  for (int y = 0; y < h; ++y) {
    const double fy = std::max(0.0, (y + 0.5) * sy - 0.5);
    // Neighbours are clamped to the last row and column, so edge pixels mix with themselves.
    const int y0 = std::min(int(fy), src.height() - 1), y1 = std::min(y0 + 1, src.height() - 1);
    const double ty = fy - y0;
    for (int x = 0; x < w; ++x) {
      const double fx = std::max(0.0, (x + 0.5) * sx - 0.5);
      const int x0 = std::min(int(fx), src.width() - 1), x1 = std::min(x0 + 1, src.width() - 1);
      const double tx = fx - x0;
      const tPixel p00 = src.ReadPixel(x0, y0), p10 = src.ReadPixel(x1, y0);
      const tPixel p01 = src.ReadPixel(x0, y1), p11 = src.ReadPixel(x1, y1);
      int ch[4];
      for (int c = 0; c < 4; ++c) {
        // Channel c reads byte 3 - c of the packed pixel, top byte first, and each channel is
        // interpolated on its own.
        const int shift = 24 - 8 * c;
        auto v = [&](tPixel p) { return double((p >> shift) & 255); };
        const double top = v(p00) * (1 - tx) + v(p10) * tx, bottom = v(p01) * (1 - tx) + v(p11) * tx;
        ch[c] = int(std::lround(top * (1 - ty) + bottom * ty));
      }
      out.WritePixel(x, y, makePixel(ch[0], ch[1], ch[2], ch[3]));
    }
  }
  return out;
}

// The placement is already net of the handle.
void blendAt(const TPixmap& source, TPixmap& target, int x, int y, float alphaFactor, float colourFactor) {
  if (x < 0 || y < 0) return;  // a placement left of or above the target draws nothing at all
  for (int i = 0; i < source.width(); ++i) {
    if (x + i >= target.width()) break;
    for (int j = 0; j < source.height(); ++j) {
      if (y + j >= target.height()) break;
      const tPixel s = source.ReadPixel(i, j);
      const tPixel d = target.ReadPixel(x + i, y + j);
      int dA = argbAlpha(d);
      const float sA = float(argbAlpha(s)) * alphaFactor;
      if (sA == 255.0f) dA = 0;
      tPixel out = s;
      // Only partly transparent pixels are mixed; opaque ones are copied as they are and fully
      // transparent ones are dropped at the write below.
      if (sA != 255.0f && sA != 0.0f) {
        // o can pass 255: dA 200 and sA 128 give 328, so the alpha is capped but the weights still
        // divide by 328.
        const int o = int(float(dA) + sA);
        auto mix = [&](int sc, int dc) {
          return int(float(sc) * colourFactor * sA / float(o) + (float(dA) / float(o)) * (float(dc) * float(dA) / float(o)));
        };
        out = makeARGB(std::min(o, 255), mix(argbRed(s), argbRed(d)), mix(argbGreen(s), argbGreen(d)),
                       mix(argbBlue(s), argbBlue(d)));
      }
      if (sA != 0.0f) target.WritePixel(x + i, y + j, out);
    }
  }
}

}  // namespace

void blendImageOntoPixmap(const TImagePtr& image, int frame, float scale, TPixmap& target, float x, float y,
                          float alphaFactor, float colourFactor) {
  // A null image or a frame index outside the strip ends the program.
  if (!image || frame < 0 || frame >= image->frameCount()) FatalError("image doesnt exist");
  const TPixmap& frameSource = image->frame(frame);
  const TPixmap source = scale != 1.0f ? resizedCopy(frameSource, scale) : frameSource;
  // The handle is scaled with the image: x 100, handle 16 and scale 0.5 put the left edge at 92.
  const int px = int(x - scale * image->handleX());
  const int py = int(y - scale * image->handleY());
  blendAt(source, target, px, py, alphaFactor, colourFactor);
}

void blendPixmapOntoPixmap(const TPixmap& source, float scale, TPixmap& target, float x, float y,
                           float alphaFactor, float colourFactor) {
  const TPixmap scaled = scale != 1.0f ? resizedCopy(source, scale) : source;
  // No handle applies here; the float position is truncated toward zero.
  blendAt(scaled, target, int(x), int(y), alphaFactor, colourFactor);
}

bool isBetween(float v, float a, float b) {
  // Both ends are inclusive and may come in either order.
  if (b > a) return a <= v && v <= b;
  return b <= v && v <= a;
}

std::optional<tCoordPair> segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                              double x4, double y4) {
  const double m1 = x2 != x1 ? (y2 - y1) / (x2 - x1) : y2 - y1;
  const double m2 = x4 != x3 ? (y4 - y3) / (x4 - x3) : y4 - y3;
  // X solves m1(X - x1) + y1 = m2(X - x3) + y3; (0,0)-(2,2) against (0,2)-(2,0) gives slopes 1 and
  // -1 and the point (1,1).
  const double X = (m1 * x1 - m2 * x3 + y3 - y1) / (m1 - m2);
  const double Y = y1 - m1 * x1 + m1 * X;
  // Parallel lines make m1 - m2 zero, and the infinity or NaN that follows gives no crossing.
  if (!std::isfinite(X) || !std::isfinite(Y)) return std::nullopt;
  const float fx = float(X), fy = float(Y);
  // The point must lie within both segments' ranges on each axis, endpoints included, compared in
  // float.
  if (isBetween(fx, float(x1), float(x2)) && isBetween(fy, float(y1), float(y2)) && isBetween(fx, float(x3), float(x4)) &&
      isBetween(fy, float(y3), float(y4))) {
    return tCoordPair{X, Y};
  }
  return std::nullopt;
}

float pulseValue(float speed, float amplitude) {
  // Milliseconds times speed are read as degrees: speed 0.36 swings once per second from amplitude
  // down to 0 and back.
  const double degrees = double(GetMillisecs()) * speed;
  return float((std::cos(degrees * std::numbers::pi / 180.0) + 1.0) * 0.5 * amplitude);
}

std::string formatMinSec(int seconds) {
  // 125 gives secs 5, minutes 2 and the text 2:05.
  const int secs = seconds % 60;
  std::string s = std::to_string(secs);
  std::string m = std::to_string((seconds - secs) / 60);
  if (s.size() == 1) s = "0" + s;
  if ((seconds - secs) / 60 > 99) {
    m = "99";
    s = "59";
  }
  return m + ":" + s;
}

std::optional<TPixmap> makeGreyscalePixmap(const TPixmap* pixmap) {
  // A null pixmap gives no value rather than an empty pixmap.
  if (!pixmap) return std::nullopt;
  TPixmap out(pixmap->width(), pixmap->height());
  for (int y = 0; y < pixmap->height(); ++y) {
    for (int x = 0; x < pixmap->width(); ++x) {
      const tPixel p = pixmap->ReadPixel(x, y);
      // Luma weights 0.3, 0.59 and 0.11 with the alpha kept: pure red 255 becomes grey 76.
      const int grey = int(0.3 * argbRed(p) + 0.59 * argbGreen(p) + 0.11 * argbBlue(p));
      out.WritePixel(x, y, makeARGB(argbAlpha(p), grey, grey, grey));
    }
  }
  return out;
}
