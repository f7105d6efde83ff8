// Sounds read through the stream layer, so they can come from loose files or archives.
#include "platform/audio.h"
#include "platform/stream.h"

TSoundPtr LoadSound(const std::string& url, bool looping) {
  tStreamResult read = ReadWholeStream(url);
  if (!read.ok()) return nullptr;
  return DecodeSound(read.bytes, looping);
}
