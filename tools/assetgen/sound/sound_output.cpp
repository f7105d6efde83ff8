// Renders the sound recipes in parallel and writes them as Ogg Vorbis files.
#include "tools/assetgen/sound/sound_output.h"

#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/sound/sound_recipes.h"

std::vector<std::uint8_t> encodeSound(const tSignal& signal) {
  tPcm pcm;
  pcm.channels = 1;
  pcm.sampleRate = kSoundRate;
  pcm.samples = signal;
  return encodeOggVorbis(pcm, kSoundQuality);
}

void generateSounds(tGenContext& ctx) {
  const std::vector<tSoundRecipe>& recipes = soundRecipes();
  parallelFor(recipes.size(), ctx.threads, [&](std::size_t i) {
    writeFileBytes(ctx.out("sound/" + recipes[i].name + ".ogg"), encodeSound(renderRecipe(recipes[i])));
  });
}
