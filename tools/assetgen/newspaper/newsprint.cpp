// Newsprint and the noise that gives paper, leather and wood their grain.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

namespace {

// Integer hash. Each xor-shift folds high bits down and each odd multiply spreads them back up,
// all wrapping modulo 2^32, so neighbouring inputs give unrelated outputs.
std::uint32_t newsprintMix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double newsprintLattice(int x, int y, std::uint32_t seed) {
  // Hashes y together with the seed, mixes that with the hashed x, and keeps the low 24 bits,
  // giving 0 to 1 inclusive in steps of 1 / 0xFFFFFF. Negative coordinates wrap when cast to
  // unsigned, so they hash too.
  return double(newsprintMix(std::uint32_t(x) * 0x9E3779B1u ^ newsprintMix(std::uint32_t(y) + seed * 0x85EBCA77u)) & 0xFFFFFF) /
         double(0xFFFFFF);
}

// Eases t in 0..1 with zero slope at both ends (0.25 becomes 0.15625), so no crease shows where
// cells meet.
double smoothstep(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double pixelNoise(int x, int y, std::uint32_t seed) { return newsprintLattice(x, y, seed); }

// Blends the four lattice values at the corners of the point's cell, using eased weights. For x 60
// and cell 40: gx is 1.5, x0 is 1 and tx is smoothstep(0.5) = 0.5. floor keeps negative positions
// right: gx -0.25 gives x0 -1. The result stays within 0..1.
double smoothNoise(double x, double y, double cell, std::uint32_t seed) {
  const double gx = x / cell, gy = y / cell;
  const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
  const double tx = smoothstep(gx - x0), ty = smoothstep(gy - y0);
  const double top = newsprintLattice(x0, y0, seed) + (newsprintLattice(x0 + 1, y0, seed) - newsprintLattice(x0, y0, seed)) * tx;
  const double bottom = newsprintLattice(x0, y0 + 1, seed) + (newsprintLattice(x0 + 1, y0 + 1, seed) - newsprintLattice(x0, y0 + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

// Only the pixels inside sheet are written; the rest of the canvas keeps what it had.
void fillNewsprint(art::tCanvas& canvas, const tBox& sheet, std::uint32_t seed) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  constexpr tColour kAged = tColour::fromHex(0xE9DCC0);
  const double cx = sheet.x + sheet.w / 2, cy = sheet.y + sheet.h / 2;
  for (int y = int(sheet.y); y < int(sheet.bottom()); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = int(sheet.x); x < int(sheet.right()); ++x) {
      // Older at the edges, with faint clouds and single fibres.
      const double dx = std::abs(x + 0.5 - cx) / (sheet.w / 2), dy = std::abs(y + 0.5 - cy) / (sheet.h / 2);
      // The sixth power keeps the middle fresh. Halfway to the edge, 0.5^6 * 0.55 ≈ 0.009; at the
      // edge itself it is 0.55.
      const double edge = std::pow(std::max(dx, dy), 6) * 0.55;
      const double clouds = (smoothNoise(x, y, 40, seed) - 0.5) * 0.25;
      const tColour base = palette::kPaper.mixedWith(kAged, std::clamp(edge + clouds + 0.12, 0.0, 1.0));
      // The same offset of up to ±0.0175, about ±4 of 255, goes on all three channels, so the
      // fibres change brightness, not hue.
      const double fibre = (pixelNoise(x, y, seed + 1) - 0.5) * 0.035;
      const auto channel = [&](double c) { return std::uint32_t(std::clamp(std::lround((c + fibre) * 255), 0L, 255L)); };
      row[x] = 0xFF000000u | channel(base.r) << 16 | channel(base.g) << 8 | channel(base.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace newsart
