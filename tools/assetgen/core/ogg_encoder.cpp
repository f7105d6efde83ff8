// Ogg Vorbis encoding through libvorbisenc, pages collected into one memory buffer.
#include "tools/assetgen/core/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <memory>
#include <stdexcept>

namespace {

// Frames handed to libvorbis per analysis buffer. For example, 2500 frames go in as 1024, 1024 and
// 452.
constexpr int kBlockFrames = 1024;

// Owns the libvorbis and libogg state of one encoding.
struct tVorbisEncoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::vector<std::uint8_t> out;

  // If the format is rejected, only `info` has been set up, so only it is cleared. The destructor
  // does not run after a constructor throws.
  tVorbisEncoder(const tPcm& pcm, float quality, std::uint32_t serial) {
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.sampleRate, quality) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("vorbis encoder rejected the format");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, static_cast<int>(serial));
  }
  // Clears the state in the reverse order of its setup.
  ~tVorbisEncoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy would clear the same libvorbis state a second time.
  tVorbisEncoder(const tVorbisEncoder&) = delete;
  tVorbisEncoder& operator=(const tVorbisEncoder&) = delete;

  void appendPage(const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }

  void writeHeaders() {
    ogg_packet identification, commentPacket, codebooks;
    // Produces the three Vorbis header packets, which must come before any audio packet.
    vorbis_analysis_headerout(&dsp, &comment, &identification, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // The audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);
  }

  void drainBlocks() {
    ogg_packet packet;
    ogg_page page;
    // Each ready block is analysed and passed through the bitrate manager. pageout hands back only
    // full pages, so a partial page waits for later packets or the final flush.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(page);
      }
    }
  }

  // Forces out the last, partly filled page, which pageout keeps back.
  void flushRemainingPages() {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);
  }

  void feed(const tPcm& pcm) {
    const std::size_t frames = pcm.frames();
    for (std::size_t start = 0; start < frames; start += kBlockFrames) {
      const int count = static_cast<int>(std::min<std::size_t>(kBlockFrames, frames - start));
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      for (int f = 0; f < count; ++f)
        for (int c = 0; c < pcm.channels; ++c)
          buffer[c][f] = pcm.samples[(start + static_cast<std::size_t>(f)) * static_cast<std::size_t>(pcm.channels) +
                                     static_cast<std::size_t>(c)];
      vorbis_analysis_wrote(&dsp, count);
      drainBlocks();
    }
    // A write of zero frames marks the end of the stream, so the remaining packets come out with
    // the end-of-stream flag. Empty PCM still yields the headers and that ending.
    vorbis_analysis_wrote(&dsp, 0);
    drainBlocks();
    flushRemainingPages();
  }
};

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const tPcm& pcm, float quality, std::uint32_t serial) {
  // Zero channels would divide by zero in `frames()`. Five samples across 2 channels would leave
  // half a frame, so both are refused.
  if (pcm.channels < 1 || pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0)
    throw std::runtime_error("PCM buffer does not hold whole frames");
  auto encoder = std::make_unique<tVorbisEncoder>(pcm, quality, serial);
  encoder->writeHeaders();
  encoder->feed(pcm);
  // The buffer is moved out. The encoder is then destroyed, which clears the libvorbis state.
  return std::move(encoder->out);
}
