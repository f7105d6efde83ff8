/*
 * Builds character portraits from one part sheet per gender. The constructor loads each sheet once
 * and cuts six part strips from its square cells. composePortrait picks one frame per part from
 * the person's features and blends the parts in order onto a blank pixmap one cell in size.
 * earsBehindHair decides whether the hair goes on before or after the ears. createCharacterImage
 * turns that pixmap into an image placed by its bottom-centre point.
 */
#include "campaign/character_image_creator.h"

#include <optional>
#include <vector>

#include "shell/draw_routines.h"
#include "shell/game_paths.h"

namespace {

// Any gender other than 1 uses the first sheet and its cells.
int genderIndex(const tCharacterProfile& person) { return person.gender == 1 ? 1 : 0; }

// Each part is its own strip of frames cut from the sheet, decoded once for all six parts.
// Null when the sheet is missing or lacks the part's cells.
TImagePtr cutPart(const std::optional<TPixmap>& sheet, const tPortraitPartCells& part, int gender) {
  const int cell = tCharacterImageCreator::kCellSize;
  if (!sheet) return nullptr;
  // Integer division drops any partial cells at the right or bottom edge.
  const int columns = sheet->width() / cell, rows = sheet->height() / cell;
  const int first = part.first[std::size_t(gender)], count = part.count[std::size_t(gender)];
  // A sheet 4 columns by 2 rows holds cells 0 to 7, so a part with first 6 and count 3 would need
  // cell 8 and gives null.
  if (columns == 0 || first + count > columns * rows) return nullptr;
  std::vector<TPixmap> frames;
  for (int f = first; f < first + count; ++f)
    frames.push_back(sheet->Window((f % columns) * cell, (f / columns) * cell, cell, cell));
  TImagePtr strip = CreateImageFromFrames(std::move(frames), IMAGE_DEFAULT_FLAGS);
  // Parts are only read to compose portraits: they stay deflated but for the one being read.
  PackImageFrames(strip);
  return strip;
}

void blendLayer(const TImagePtr& strip, int frame, TPixmap& portrait) {
  blendImageOntoPixmap(strip, frame, 1.0f, portrait, 0, 0, 1.0f, 1.0f);
  // Packs the frame just read again, so that parts stay deflated; the null check covers only this
  // step.
  if (strip) strip->packFrame(frame);
}

}  // namespace

// Frame numbers run row by row over the feature grids: headShape 2 with skinColor 1 gives 2 * 3 +
// 1 = frame 7.
int headFrame(const tCharacterFeatures& f) { return f.headShape * 3 + f.skinColor; }
int hairFrame(const tCharacterFeatures& f) { return f.hairStyle * 4 + f.hairColor; }
int eyesFrame(const tCharacterFeatures& f) { return f.eyeStyle * 3 + f.eyeColor; }
// Only gender 1 varies the nose; every other portrait uses nose frame 0.
int noseFrame(const tCharacterProfile& person) { return person.gender == 1 ? person.features.noseSize : 0; }
int earsFrame(const tCharacterFeatures& f) { return f.earSize * 3 + f.skinColor; }
int mouthFrame(const tCharacterFeatures& f) { return f.mouthSize; }

tCharacterImageCreator::tCharacterImageCreator() : tCharacterImageCreator(dataPath) {}

tCharacterImageCreator::tCharacterImageCreator(const std::string& pathPrefix) {
  using namespace portrait_cells;
  for (int gender = 0; gender < 2; ++gender) {
    const std::optional<TPixmap> sheet = LoadPixmap(pathPrefix + kSheetFiles[std::size_t(gender)]);
    const auto g = std::size_t(gender);
    imgHead[g] = cutPart(sheet, kHead, gender);
    imgHair[g] = cutPart(sheet, kHair, gender);
    imgEyes[g] = cutPart(sheet, kEyes, gender);
    imgNose[g] = cutPart(sheet, kNose, gender);
    imgEars[g] = cutPart(sheet, kEars, gender);
    imgMouth[g] = cutPart(sheet, kMouth, gender);
  }
}

TPixmap tCharacterImageCreator::composePortrait(const tCharacterProfile& person) const {
  const auto g = std::size_t(genderIndex(person));
  const tCharacterFeatures& f = person.features;
  // The layers are blended onto a cell-sized pixmap filled with 0.
  TPixmap portrait(kCellSize, kCellSize, 0);
  blendLayer(imgHead[g], headFrame(f), portrait);
  blendLayer(imgEyes[g], eyesFrame(f), portrait);
  blendLayer(imgNose[g], noseFrame(person), portrait);
  blendLayer(imgMouth[g], mouthFrame(f), portrait);
  // Hair goes on before the ears when earsBehindHair is 0 and after them when it is 1; any other
  // value draws no hair.
  if (f.earsBehindHair == 0) blendLayer(imgHair[g], hairFrame(f), portrait);
  if (f.earsVisible != 0) blendLayer(imgEars[g], earsFrame(f), portrait);
  if (f.earsBehindHair == 1) blendLayer(imgHair[g], hairFrame(f), portrait);
  return portrait;
}

TImagePtr tCharacterImageCreator::createCharacterImage(const tCharacterProfile& person) const {
  TImagePtr image = CreateImageFromPixmap(composePortrait(person), IMAGE_DEFAULT_FLAGS);
  // The handle sits at the bottom centre, so callers place the portrait by that point.
  SetImageHandle(image, kCellSize / 2.0f, float(kCellSize));
  return image;
}
