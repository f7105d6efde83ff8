// Reading back what a stretch of drawing draws (tests only): while a tDrawRecording lives, every
// draw queued for the frame is kept in it, in order, instead of reaching the frame, so a test can
// pin which pictures are drawn where and in which order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct tRecordedDraw {
  enum class eKind { CLEAR, COPY, TURNED_COPY, SHAPE };
  eKind kind = eKind::CLEAR;
  const void* texture = nullptr;  // the picture drawn from, as the renderer holds it
  int blend = 0;
  std::array<std::uint8_t, 4> colour{};  // red, green, blue, alpha
  std::array<int, 4> source{};           // x, y, width, height in the texture
  std::array<float, 4> target{};         // x, y, width, height in physical pixels
  double angle = 0;
  std::array<float, 2> centre{};
  int flip = 0;
  // A shape's corners: x, y, texture u, v, then red, green, blue, alpha as 0 to 255.
  std::array<std::array<float, 8>, 4> corners{};

  bool operator==(const tRecordedDraw&) const = default;
};

// One recording at a time.
class tDrawRecording {
 public:
  tDrawRecording();
  ~tDrawRecording();
  tDrawRecording(const tDrawRecording&) = delete;
  tDrawRecording& operator=(const tDrawRecording&) = delete;

  const std::vector<tRecordedDraw>& draws() const { return draws_; }

 private:
  std::vector<tRecordedDraw> draws_;
};

// The draw queue's side: whether a recording takes the draws, and handing one over.
struct tDrawCommand;
extern bool drawRecordingOn;
void RecordDraw(const tDrawCommand& command);
