// Writing effects libraries: the XML description, its checks, and the plain ZIP around it.
#include "tools/assetgen/effects/effects_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/art/png_encoder.h"
#include "tools/assetgen/core/zip_writer.h"

namespace fx {

namespace {

std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}

std::string numberList(const std::vector<float>& values) {
  std::string out;
  for (float v : values) out += (out.empty() ? "" : " ") + number(v);
  return out;
}

// Keeps only the low 24 bits as six upper-case hex digits, e.g. 0xF2B33D gives "#F2B33D"; the
// 8-byte buffer holds '#', six digits and the terminator.
std::string colourList(const std::vector<std::uint32_t>& colours) {
  std::string out;
  for (std::uint32_t c : colours) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(c & 0xFFFFFF));
    out += (out.empty() ? "" : " ") + std::string(text);
  }
  return out;
}

// Letters, digits, '_', '.' and '-' only, and never empty; effectsXml writes names into attributes
// without escaping, so this keeps quotes and angle brackets out.
bool isPlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
  });
}

// Throws on the first problem, prefixed with the library path. Images are collected before effects
// so each effect's image can be looked up.
void checkLibrary(const tEffectsLibrary& library) {
  auto fail = [&](const std::string& problem) {
    throw std::runtime_error("effects library " + library.path + ": " + problem);
  };
  // Also keeps the division below from dividing by zero.
  if (library.particleLimit <= 0 || library.concurrentEffects <= 0) fail("no particle limit");
  std::set<std::string> images;
  for (const tParticleImage& image : library.images)
    if (!isPlainName(image.name) || !images.insert(image.name).second) fail("bad or repeated image " + image.name);
  // Integer division: fx/firework.eff gives 500 / 3 = 166 particles per effect.
  const int share = library.particleLimit / library.concurrentEffects;
  std::set<std::string> names;
  for (const tEffect& effect : library.effects) {
    if (!isPlainName(effect.name) || !names.insert(effect.name).second) fail("bad or repeated effect " + effect.name);
    if (!images.count(effect.image)) fail("effect " + effect.name + " uses an unknown image " + effect.image);
    if (effect.emitters.empty()) fail("effect " + effect.name + " has no emitter");
    for (const tEmitter& e : effect.emitters)
      if (e.size.empty() || e.alpha.empty() || e.colour.empty() || e.life <= 0 || e.rate <= 0)
        fail("effect " + effect.name + " has an emitter without keys, life or rate");
    const int peak = peakParticles(effect);
    if (peak > share)
      fail("effect " + effect.name + " can have " + std::to_string(peak) + " particles, more than its share of " +
           std::to_string(share));
  }
}

}  // namespace

// Sums over emitters: emission time capped at the longest life plus one update, times the rate,
// rounded up, plus one particle for the first update. Example: the rocket trail (rate 70, no
// duration, life 0.6, spread 0.3) gives 0.75 + 1/60 = 0.767 s, and 70 × 0.767 = 53.7, so 54 + 1 =
// 55.
int peakParticles(const tEffect& effect, float updatesPerSecond) {
  const double dt = 1.0 / updatesPerSecond;
  double total = 0;
  for (const tEmitter& e : effect.emitters) {
    const double longestLife = e.life + e.lifeSpread / 2;
    // Particles alive together: a burst emits on the updates that start within its duration,
    // a stream for as long as its first particle lives.
    const double emitting = e.duration > 0 ? std::ceil((e.duration - 1e-4) / dt) * dt : longestLife + dt;
    total += std::ceil(e.rate * std::min(emitting, longestLife + dt)) + 1;
  }
  return int(total);
}

std::string effectsXml(const tEffectsLibrary& library) {
  // Checked before anything is written, so an unsound library yields no XML at all.
  checkLibrary(library);
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<effects>\n";
  for (const tEffect& effect : library.effects) {
    xml << "  <effect name=\"" << effect.name << "\" image=\"" << effect.image << "\">\n";
    for (const tEmitter& e : effect.emitters) {
      // Attributes always come in this fixed order; blend is "light" for additive emitters and
      // "alpha" otherwise.
      xml << "    <emitter rate=\"" << number(e.rate) << "\" duration=\"" << number(e.duration) << "\" life=\""
          << number(e.life) << "\" lifeSpread=\"" << number(e.lifeSpread) << "\" speed=\"" << number(e.speed)
          << "\" speedSpread=\"" << number(e.speedSpread) << "\" angle=\"" << number(e.angle) << "\" spread=\""
          << number(e.spread) << "\" gravity=\"" << number(e.gravity) << "\" blend=\"" << (e.light ? "light" : "alpha")
          << "\" size=\"" << numberList(e.size) << "\" alpha=\"" << numberList(e.alpha) << "\" colour=\""
          << colourList(e.colour) << "\"/>\n";
    }
    xml << "  </effect>\n";
  }
  xml << "</effects>\n";
  return xml.str();
}

namespace {

// effects.xml is added first, then the images in the library's order; each image is drawn and
// encoded here.
tArchiveContent libraryContent(const tEffectsLibrary& library) {
  tArchiveContent archive;
  archive.add("effects.xml", effectsXml(library));
  for (const tParticleImage& image : library.images) archive.add(image.name, art::encodePng(image.draw()));
  return archive;
}

}  // namespace

std::vector<std::uint8_t> buildEffectsLibrary(const tEffectsLibrary& library) {
  return buildPlainZip(libraryContent(library));
}

void writeEffectsLibrary(tGenContext& ctx, const tEffectsLibrary& library) {
  tArchiveContent content = libraryContent(library);
  // The content is still needed after the write: it is moved into the context last.
  writePlainZip(ctx.out(library.path), content);
  // operator[] creates the entry; writing the same path twice merges the effect names. The effects
  // check step reads this map.
  std::set<std::string>& names = ctx.effectLibraries[library.path];
  for (const tEffect& effect : library.effects) names.insert(effect.name);
  // Each image is listed as "library path//entry name".
  for (const tParticleImage& image : library.images) ctx.imagesWritten.push_back(library.path + "//" + image.name);
  ctx.plainArchives[library.path] = std::move(content);
}

}  // namespace fx
