// Effects libraries read from their ZIP archives: the XML description and the particle images.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/particles.h"
#include "platform/particles_library.h"
#include "platform/stream.h"
#include "platform/xml.h"

namespace {

constexpr const char* DESCRIPTION_ENTRY = "effects.xml";

void reportProblem(const std::string& url, const std::string& problem) {
  std::fprintf(stderr, "Effects library %s: %s\n", url.c_str(), problem.c_str());
}

// The number in the attribute, or fallback when it is absent, not a number or not finite.
float numberAttribute(const TXmlNode& node, const char* name, float fallback) {
  if (!node.hasAttribute(name)) return fallback;
  std::string text = node.attribute(name);
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  return end != text.c_str() && std::isfinite(value) ? value : fallback;
}

std::vector<float> numberKeys(const TXmlNode& node, const char* name, std::vector<float> fallback) {
  std::istringstream words(node.attribute(name));
  std::vector<float> keys;
  for (std::string word; words >> word;) {
    char* end = nullptr;
    float value = std::strtof(word.c_str(), &end);
    if (end == word.c_str() || !std::isfinite(value)) return fallback;
    keys.push_back(value);
  }
  return keys.empty() ? fallback : keys;
}

std::vector<tParticleColour> colourKeys(const TXmlNode& node, std::vector<tParticleColour> fallback) {
  std::istringstream words(node.attribute("colour"));
  std::vector<tParticleColour> keys;
  for (std::string word; words >> word;) {
    if (word.size() != 7 || word[0] != '#') return fallback;
    char* end = nullptr;
    long rgb = std::strtol(word.c_str() + 1, &end, 16);
    if (*end != '\0') return fallback;
    keys.push_back({int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255});
  }
  return keys.empty() ? fallback : keys;
}

tEmitterDef readEmitter(const TXmlNode& node) {
  tEmitterDef e;
  e.rate = std::max(0.0f, numberAttribute(node, "rate", e.rate));
  e.duration = std::max(0.0f, numberAttribute(node, "duration", e.duration));
  e.life = std::max(0.001f, numberAttribute(node, "life", e.life));
  e.lifeSpread = std::abs(numberAttribute(node, "lifeSpread", e.lifeSpread));
  e.speed = numberAttribute(node, "speed", e.speed);
  e.speedSpread = std::abs(numberAttribute(node, "speedSpread", e.speedSpread));
  e.angle = numberAttribute(node, "angle", e.angle);
  e.spread = std::abs(numberAttribute(node, "spread", e.spread));
  e.gravity = numberAttribute(node, "gravity", e.gravity);
  e.additive = node.attribute("blend") == "light";
  e.size = numberKeys(node, "size", e.size);
  e.alpha = numberKeys(node, "alpha", e.alpha);
  e.colour = colourKeys(node, e.colour);
  return e;
}

// Image names stay inside the archive: no parent steps, no absolute or nested URLs.
bool isPlainEntryName(const std::string& name) {
  return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
         name.find("//") == std::string::npos && name.find(':') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

TImagePtr readImage(const std::string& url, const std::string& entry) {
  if (!isPlainEntryName(entry)) {
    reportProblem(url, "image name \"" + entry + "\" is not a plain entry name");
    return nullptr;
  }
  tStreamResult bytes = ReadWholeStream("zip::" + url + "//" + entry);
  std::optional<TPixmap> picture = bytes.ok() ? DecodePicture(bytes.bytes) : std::nullopt;
  if (!picture) {
    reportProblem(url, "image \"" + entry + "\" cannot be read");
    return nullptr;
  }
  TImagePtr image = CreateImageFromPixmap(*picture);
  CentreImageHandle(image);
  return image;
}

}  // namespace

TEffectsLibraryPtr LoadEffectsLibrary(const std::string& url) {
  tStreamResult description = ReadWholeStream("zip::" + url + "//" + DESCRIPTION_ENTRY);
  if (!description.ok()) {
    reportProblem(url, description.error);
    return nullptr;
  }
  auto document = TXmlDocument::parse(std::string(description.bytes.begin(), description.bytes.end()));
  if (!document || document->root().name() != "effects") {
    reportProblem(url, std::string(DESCRIPTION_ENTRY) + " is not an effects description");
    return nullptr;
  }
  std::vector<tEffectDef> effects;
  for (const TXmlNode& node : document->root().children()) {
    if (node.name() != "effect" || node.attribute("name").empty()) continue;
    tEffectDef effect{node.attribute("name"), nullptr, {}};
    if (node.hasAttribute("image")) effect.image = readImage(url, node.attribute("image"));
    for (const TXmlNode& emitter : node.children()) {
      if (emitter.name() == "emitter") effect.emitters.push_back(readEmitter(emitter));
    }
    effects.push_back(std::move(effect));
  }
  return std::make_shared<TEffectsLibrary>(std::move(effects));
}
