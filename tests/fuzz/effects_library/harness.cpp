// The effects library: its description, read from an archive that also holds a small picture.
// Any description loads or is refused; every effect it names copies, and running a copy keeps
// within the particle manager's limit.
#include <iostream>
#include <sstream>

#include "platform/particles.h"
#include "platform/picture_codec.h"
#include "platform/xml.h"
#include "support/fuzz_support.h"

namespace {

constexpr int kMaxParticles = 2000;
constexpr int kUpdates = 20;
std::ostringstream discarded;

tBytes sparkPng() {
  TPixmap spark(4, 4, makePixel(255, 255, 200, 80));
  return EncodePng(spark);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::cerr.rdbuf(discarded.rdbuf());  // the library's own lines about what it skipped
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  discarded.str({});
  static const tBytes spark = sparkPng();
  const std::string path = (scratchFolder() / "effects.zip").string();
  writeWholeFile(path, storedZip({{"effects.xml", bytesOf(data, size)}, {"spark.png", spark}}));
  const TEffectsLibraryPtr library = LoadEffectsLibrary(path);
  if (!library) return 0;
  const auto description = TXmlDocument::parse(std::string(reinterpret_cast<const char*>(data), size));
  fuzzCheck(description != nullptr, "a library loads only from a description that parses");
  TParticleManagerPtr manager = CreateParticleManager(kMaxParticles, 2);
  for (const TXmlNode& node : description->root().children()) {
    if (node.name() != "effect" || node.attribute("name").empty()) continue;
    TEffectPtr effect = CopyEffect(library, node.attribute("name"));
    fuzzCheck(effect != nullptr, "every named effect copies");
    manager->addEffect(effect, 0, 2);
  }
  for (int i = 0; i < kUpdates; ++i) {
    manager->Update();
    fuzzCheck(manager->particleCount() <= kMaxParticles, "a manager never holds more than its limit");
  }
  int sprites = 0;
  manager->visitSprites(1, -1, [&sprites](const tParticleSprite&) { ++sprites; });
  // Particles wholly off the screen are not visited; none is visited twice.
  fuzzCheck(sprites <= manager->particleCount(), "no particle is visited twice");
  return 0;
}
