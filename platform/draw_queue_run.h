// Running queued commands into the render target: each as it stands, or as its plan has it (left
// out, cut to its showing parts, stretched in scratch, added up or copied on the processor).
// Only platform/ includes this header.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/draw_queue_plan.h"

void runOne(SDL_Renderer* renderer, const tDrawCommand& c);
// `within`: the part of the target being redrawn, when the frame is drawn in parts.
void runPlanned(SDL_Renderer* renderer, const std::vector<tDrawCommand>& list, std::size_t i, const tRunPlan& plan,
                const tPixelBox* within = nullptr);
// Lets go of the scratch and layer textures kept between frames, before their renderer goes away.
void dropKeptForRuns();
