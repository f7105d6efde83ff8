// Renders and encodes the soundtrack, one track per worker.
#include "tools/assetgen/music/music_output.h"

#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/ogg_encoder.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/music/soundtrack.h"
#include "tools/assetgen/music/track_render.h"

// Returns a modified copy, so the shared soundtrack table is not changed; quick mode keeps one
// pass of the progression, and a non-looping track still gets its ending.
tTrackSpec specForRun(const tTrackSpec& spec, bool quick) {
  tTrackSpec run = spec;
  if (quick) run.choruses = 1;
  return run;
}

void generateMusic(tGenContext& ctx) {
  const std::vector<tTrackSpec>& tracks = soundtrack();
  // Each index renders, encodes and writes one track independently of the others.
  parallelFor(tracks.size(), ctx.threads, [&](std::size_t i) {
    const tPcm pcm = renderTrack(specForRun(tracks[i], ctx.quick));
    writeFileBytes(ctx.out("music/" + tracks[i].file), encodeOggVorbis(pcm, kMusicQuality));
  });
}
