// Effects libraries read from their ZIP archives: the XML description and the particle images.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/particles.h"
#include "platform/particles_library.h"
#include "platform/stream.h"
#include "platform/xml.h"

namespace {

constexpr const char* DESCRIPTION_ENTRY = "effects.xml";

// What a library may hold. The shipped ones have a few effects of one or two emitters at rates
// below a thousand particles a second, in descriptions of a few KiB and sprites of a few dozen
// pixels; the largest pool is 500 particles, which 30000 a second fill in one update. Beyond
// these bounds a library costs seconds and gigabytes each time a screen loads it.
constexpr std::uint64_t kMaxDescriptionBytes = 256ULL << 10;
constexpr std::size_t kMaxEffects = 256;
constexpr std::size_t kMaxEmittersPerEffect = 16;
constexpr float kMaxEmitterRate = 100000;
constexpr std::uint64_t kMaxImagePixels = 2048ULL * 2048ULL;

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

// The particle images of one library, each entry decoded once however many effects name it.
class tLibraryImages {
 public:
  explicit tLibraryImages(const std::string& url) : url_(url) {}

  // Null, with the reason on standard error, when the image cannot be read; false when the
  // library's images together grow past their budget, which refuses the library.
  bool find(const std::string& entry, TImagePtr& image) {
    if (auto it = images_.find(entry); it != images_.end()) {
      image = it->second;
      return true;
    }
    image = read(entry);
    images_[entry] = image;
    if (image) pixels_ += std::uint64_t(image->width()) * std::uint64_t(image->height());
    return pixels_ <= kMaxImagePixels;
  }

 private:
  TImagePtr read(const std::string& entry) const {
    if (!isPlainEntryName(entry)) {
      reportProblem(url_, "image name \"" + entry + "\" is not a plain entry name");
      return nullptr;
    }
    tStreamResult bytes = ReadWholeStream("zip::" + url_ + "//" + entry);
    std::optional<TPixmap> picture = bytes.ok() ? DecodePicture(bytes.bytes) : std::nullopt;
    if (!picture) {
      reportProblem(url_, "image \"" + entry + "\" cannot be read");
      return nullptr;
    }
    TImagePtr image = CreateImageFromPixmap(*picture);
    CentreImageHandle(image);
    return image;
  }

  std::string url_;
  std::map<std::string, TImagePtr> images_;
  std::uint64_t pixels_ = 0;
};

std::string effectsNumberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Empty when the emitters fit the bounds; the reason otherwise.
std::string emittersFault(const tEffectDef& effect) {
  if (effect.emitters.size() > kMaxEmittersPerEffect)
    return "effect \"" + effect.name + "\" has more than " + std::to_string(kMaxEmittersPerEffect) + " emitters";
  for (const tEmitterDef& e : effect.emitters) {
    if (e.rate > kMaxEmitterRate)
      return "effect \"" + effect.name + "\" has an emitter rate of " + effectsNumberText(e.rate) +
             " particles a second, more than " + effectsNumberText(kMaxEmitterRate);
  }
  return {};
}

}  // namespace

TEffectsLibraryPtr LoadEffectsLibrary(const std::string& url) {
  tStreamResult description = ReadWholeStream("zip::" + url + "//" + DESCRIPTION_ENTRY, kMaxDescriptionBytes);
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
  tLibraryImages images(url);
  for (const TXmlNode& node : document->root().children()) {
    if (node.name() != "effect" || node.attribute("name").empty()) continue;
    if (effects.size() == kMaxEffects) {
      reportProblem(url, "it holds more than " + std::to_string(kMaxEffects) + " effects");
      return nullptr;
    }
    tEffectDef effect{node.attribute("name"), nullptr, {}};
    for (const TXmlNode& emitter : node.children()) {
      if (emitter.name() == "emitter") effect.emitters.push_back(readEmitter(emitter));
      if (effect.emitters.size() > kMaxEmittersPerEffect) break;
    }
    if (std::string fault = emittersFault(effect); !fault.empty()) {
      reportProblem(url, fault);
      return nullptr;
    }
    if (node.hasAttribute("image") && !images.find(node.attribute("image"), effect.image)) {
      reportProblem(url, "its images hold more than " + std::to_string(kMaxImagePixels) + " pixels");
      return nullptr;
    }
    effects.push_back(std::move(effect));
  }
  return std::make_shared<TEffectsLibrary>(std::move(effects));
}
