#include "campaign/character_image_creator.h"

#include "shell/draw_routines.h"
#include "shell/game_paths.h"

namespace {

int genderIndex(const tCharacterProfile& person) { return person.gender == 1 ? 1 : 0; }

TImagePtr loadPart(const std::string& sheet, const tPortraitPartCells& part, int gender) {
  const int cell = tCharacterImageCreator::kCellSize;
  return LoadImageStrip(sheet, cell, cell, part.first[std::size_t(gender)], part.count[std::size_t(gender)],
                        IMAGE_DEFAULT_FLAGS);
}

void blendLayer(const TImagePtr& strip, int frame, TPixmap& portrait) {
  blendImageOntoPixmap(strip, frame, 1.0f, portrait, 0, 0, 1.0f, 1.0f);
}

}  // namespace

int headFrame(const tCharacterFeatures& f) { return f.headShape * 3 + f.skinColor; }
int hairFrame(const tCharacterFeatures& f) { return f.hairStyle * 4 + f.hairColor; }
int eyesFrame(const tCharacterFeatures& f) { return f.eyeStyle * 3 + f.eyeColor; }
int noseFrame(const tCharacterProfile& person) { return person.gender == 1 ? person.features.noseSize : 0; }
int earsFrame(const tCharacterFeatures& f) { return f.earSize * 3 + f.skinColor; }
int mouthFrame(const tCharacterFeatures& f) { return f.mouthSize; }

tCharacterImageCreator::tCharacterImageCreator() : tCharacterImageCreator(dataPath) {}

tCharacterImageCreator::tCharacterImageCreator(const std::string& pathPrefix) {
  using namespace portrait_cells;
  for (int gender = 0; gender < 2; ++gender) {
    const std::string sheet = pathPrefix + kSheetFiles[std::size_t(gender)];
    const auto g = std::size_t(gender);
    imgHead[g] = loadPart(sheet, kHead, gender);
    imgHair[g] = loadPart(sheet, kHair, gender);
    imgEyes[g] = loadPart(sheet, kEyes, gender);
    imgNose[g] = loadPart(sheet, kNose, gender);
    imgEars[g] = loadPart(sheet, kEars, gender);
    imgMouth[g] = loadPart(sheet, kMouth, gender);
  }
}

TPixmap tCharacterImageCreator::composePortrait(const tCharacterProfile& person) const {
  const auto g = std::size_t(genderIndex(person));
  const tCharacterFeatures& f = person.features;
  TPixmap portrait(kCellSize, kCellSize, 0);
  blendLayer(imgHead[g], headFrame(f), portrait);
  blendLayer(imgEyes[g], eyesFrame(f), portrait);
  blendLayer(imgNose[g], noseFrame(person), portrait);
  blendLayer(imgMouth[g], mouthFrame(f), portrait);
  if (f.earsBehindHair == 0) blendLayer(imgHair[g], hairFrame(f), portrait);
  if (f.earsVisible != 0) blendLayer(imgEars[g], earsFrame(f), portrait);
  if (f.earsBehindHair == 1) blendLayer(imgHair[g], hairFrame(f), portrait);
  return portrait;
}

TImagePtr tCharacterImageCreator::createCharacterImage(const tCharacterProfile& person) const {
  TImagePtr image = CreateImageFromPixmap(composePortrait(person), IMAGE_DEFAULT_FLAGS);
  SetImageHandle(image, kCellSize / 2.0f, float(kCellSize));
  return image;
}
