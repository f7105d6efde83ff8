// A frame's drawing kept as a list of renderer commands and run into the back buffer when the
// frame is read or flipped; a frame whose list matches the last one drawn is not drawn again.
// Only platform/ includes this header.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/image.h"

using tSharedTexture = std::shared_ptr<SDL_Texture>;

struct tDrawCommand {
  enum class eKind { CLEAR, COPY, COPY_EX, GEOMETRY };
  eKind kind = eKind::CLEAR;
  tSharedTexture texture;  // kept alive until the frame after next has replaced this one
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Color colour{0, 0, 0, 255};  // the clear colour, or the texture's colour and alpha mod
  SDL_Rect source{};
  SDL_FRect target{};
  double angle = 0;
  SDL_FPoint centre{};
  int flip = 0;
  std::array<SDL_Vertex, 4> corners{};
  // For an additive copy of a plain picture: the frame and the part of it the copy shows (before
  // any scaling once), so the processor can add the picture up itself as the renderer would.
  TImagePtr picture;
  int pictureFrame = 0;
  SDL_Rect picturePart{};
};

void QueueDraw(tDrawCommand command);
// Runs what is queued into the current render target. A frame that so far repeats the last drawn
// frame whole is already in the back buffer and is not run again.
void RunQueuedDraws(SDL_Renderer* renderer);
// How the back buffer changed from the last frame to this one.
struct tFrameChange {
  bool changed = false;
  bool whole = false;  // redrawn whole; otherwise only inside `parts` (disjoint)
  std::vector<SDL_Rect> parts;
};
// Ends the frame: runs what is left and tells how the back buffer changed since the last frame.
tFrameChange EndQueuedFrame(SDL_Renderer* renderer);
// Drops the frame being queued without drawing it (nobody can see the window).
void DiscardQueuedFrame();
// The back buffer no longer holds the last drawn frame (remade, cleared, or its renderer gone).
void ForgetDrawnFrame();
// Lets go of every texture the lists hold, before their renderer goes away.
void DropQueuedDraws();
