// Draws queued while a recording lives, copied into the game-shaped form tests read.
#include "platform/draw_record.h"

#include "platform/draw_queue.h"
#include "platform/fatal.h"

// True exactly while a tDrawRecording exists: its constructor sets it and its destructor clears
// it.
bool drawRecordingOn = false;

namespace {

// Points at the live recording's vector, or is null when none lives. A null value makes RecordDraw
// drop the draw and lets the constructor tell that no other recording runs.
std::vector<tRecordedDraw>* recording = nullptr;

tRecordedDraw::eKind kindOf(tDrawCommand::eKind kind) {
  switch (kind) {
    case tDrawCommand::eKind::CLEAR: return tRecordedDraw::eKind::CLEAR;
    case tDrawCommand::eKind::COPY: return tRecordedDraw::eKind::COPY;
    case tDrawCommand::eKind::COPY_EX: return tRecordedDraw::eKind::TURNED_COPY;
    case tDrawCommand::eKind::GEOMETRY: return tRecordedDraw::eKind::SHAPE;
  }
  // Reached only by a value outside the four enumerators, since each named kind returns above.
  return tRecordedDraw::eKind::CLEAR;
}

}  // namespace

tDrawRecording::tDrawRecording() {
  // A second recording would take over the pointer, and the first one's destructor would then
  // clear it while the second still lived.
  if (recording) FatalError("A draw recording was started while another one runs");
  recording = &draws_;
  drawRecordingOn = true;
}

tDrawRecording::~tDrawRecording() {
  recording = nullptr;
  drawRecordingOn = false;
}

void RecordDraw(const tDrawCommand& c) {
  if (!recording) return;
  tRecordedDraw d;
  d.kind = kindOf(c.kind);
  d.texture = c.texture.get();
  d.blend = int(c.blend);
  d.colour = {c.colour.r, c.colour.g, c.colour.b, c.colour.a};
  d.source = {c.source.x, c.source.y, c.source.w, c.source.h};
  d.target = {c.target.x, c.target.y, c.target.w, c.target.h};
  d.angle = c.angle;
  d.centre = {c.centre.x, c.centre.y};
  d.flip = c.flip;
  // Each corner becomes eight floats: position, texture coordinate, then the colour channels
  // widened from bytes to floats.
  for (std::size_t i = 0; i < c.corners.size(); ++i) {
    const SDL_Vertex& v = c.corners[i];
    d.corners[i] = {v.position.x, v.position.y, v.tex_coord.x,  v.tex_coord.y,
                    float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
  }
  recording->push_back(d);
}
