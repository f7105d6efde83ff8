// Picture loading and pointer hit tests for the HUD's parts.
#include "cardplay/hud_support.h"

#include "platform/collision.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"
#include "shell/mouse_pointer.h"

namespace {

// Only a loaded image gets a centred handle; a null image passes through unchanged.
TImagePtr withHandle(TImagePtr image, bool centred) {
  if (image && centred) CentreImageHandle(image);
  return image;
}

// The pointer's collision image, or one of the same shape before the pointer exists.
const TImagePtr& hudSupportPointerCollider() {
  if (mousePointer && mousePointer->imgMouseCollider) return mousePointer->imgMouseCollider;
  // Built on first use and kept; once a pointer with a collider exists, the next call returns that
  // collider instead.
  static const TImagePtr fallback = CreateImageFromPixmap(TPixmap(2, 2, makeARGB(255, 255, 0, 255)));
  return fallback;
}

}  // namespace

TImagePtr loadHudImage(const std::string& file, bool centred) {
  return withHandle(LoadImage(dataPath + "graphics/hud/" + file), centred);
}

TImagePtr loadHudStrip(const std::string& file, int frameWidth, int frameHeight, int frames, bool centred) {
  return withHandle(LoadImageStrip(dataPath + "graphics/hud/" + file, frameWidth, frameHeight, 0, frames), centred);
}

bool pointerOverImage(const TImagePtr& image, float x, float y, int frame, float rotation, float scale) {
  if (!image) return false;
  // The pointer position is truncated to whole pixels before the overlap test.
  const float mx = float(int(GetVirtualMouseX()));
  const float my = float(int(GetVirtualMouseY()));
  // The pointer image is placed unrotated at scale 1, while the tested image gets the same scale
  // on both axes.
  return TransformedImagesOverlap(hudSupportPointerCollider(), mx, my, 0, 0, 1, 1, image, x, y, frame, rotation, scale, scale);
}
