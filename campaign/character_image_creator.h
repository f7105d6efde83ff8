// Portraits of generated people, composed from face-part frame strips: one sheet of 128 x 128
// cells for women ("graphics/characters/women.png") and one for men ("men.png").
#pragma once

#include <array>
#include <string>

#include "platform/pixmap.h"
#include "profiles/character_profile.h"

class tCharacterImageCreator {
 public:
  static constexpr int kCellSize = 128;

  // From the game folder (dataPath).
  tCharacterImageCreator();
  // From the sheets under this prefix ("" for the game folder).
  explicit tCharacterImageCreator(const std::string& pathPrefix);

  // A 128 x 128 image whose handle is the middle of its bottom edge.
  TImagePtr createCharacterImage(const tCharacterProfile& person) const;
  // The composed picture itself, layers in drawing order.
  TPixmap composePortrait(const tCharacterProfile& person) const;

  // Indexed by gender: 0 women, 1 men.
  std::array<TImagePtr, 2> imgHead;
  std::array<TImagePtr, 2> imgEars;
  std::array<TImagePtr, 2> imgNose;
  std::array<TImagePtr, 2> imgEyes;
  std::array<TImagePtr, 2> imgHair;
  std::array<TImagePtr, 2> imgMouth;
};

// Where each face part starts on a sheet and how many cells it has, by gender.
struct tPortraitPartCells {
  std::array<int, 2> first;
  std::array<int, 2> count;
};
namespace portrait_cells {
inline constexpr tPortraitPartCells kHead = {{0, 0}, {9, 9}};
inline constexpr tPortraitPartCells kHair = {{9, 9}, {28, 28}};
inline constexpr tPortraitPartCells kEyes = {{37, 37}, {18, 18}};
inline constexpr tPortraitPartCells kNose = {{55, 55}, {1, 2}};
inline constexpr tPortraitPartCells kEars = {{56, 57}, {9, 9}};
inline constexpr tPortraitPartCells kMouth = {{65, 66}, {3, 3}};
// Cells on each sheet: 68 for women, 69 for men.
inline constexpr std::array<int, 2> kSheetCells = {68, 69};
inline constexpr std::array<const char*, 2> kSheetFiles = {"graphics/characters/women.png",
                                                          "graphics/characters/men.png"};
}  // namespace portrait_cells

// The frame of each part a person's features choose.
int headFrame(const tCharacterFeatures& f);
int hairFrame(const tCharacterFeatures& f);
int eyesFrame(const tCharacterFeatures& f);
int noseFrame(const tCharacterProfile& person);
int earsFrame(const tCharacterFeatures& f);
int mouthFrame(const tCharacterFeatures& f);
