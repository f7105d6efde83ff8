// Portraits from the generated sheets: 24 people of both genders composed as the case set-up
// composes them, checked where every face must be solid, and written to
// build/screenshots/portraits_24.png to be looked at.
#include <filesystem>
#include <fstream>

#include "campaign/character_image_creator.h"
#include "people_fixture.h"
#include "platform/picture_codec.h"
#include "shell/draw_routines.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 6, kRows = 4, kGap = 8, kCell = tCharacterImageCreator::kCellSize;

class PortraitGallery : public tPeopleTest {};

}  // namespace

TEST_F(PortraitGallery, TwentyFourPeopleFromTheGeneratedSheets) {
  const std::string game = std::string(QUARRENDEL_GAME_DIR) + "/";
  ASSERT_TRUE(fs::exists(game + portrait_cells::kSheetFiles[0])) << "run the asset generator first";
  tCharacterImageCreator creator(game);
  for (const auto* parts : {&creator.imgHead, &creator.imgHair, &creator.imgEyes, &creator.imgNose,
                            &creator.imgEars, &creator.imgMouth})
    for (const TImagePtr& strip : *parts) ASSERT_TRUE(strip);

  tCharacterPool& pool = *crimeHandler->characterPool;
  pool.createCharacters(tCrimehandler::kPeoplePerCase);
  std::vector<tCharacterProfilePtr> chosen[2];
  for (const auto& p : pool.List)
    if (chosen[p->gender].size() < 12) chosen[p->gender].push_back(p);

  TPixmap gallery(kColumns * (kCell + kGap) + kGap, kRows * (kCell + kGap) + kGap, makePixel(255, 28, 46, 74));
  for (int i = 0; i < kColumns * kRows; ++i) {
    const tCharacterProfile& person = *chosen[i % 2][std::size_t(i / 2)];
    const TImagePtr portrait = creator.createCharacterImage(person);
    const TPixmap& face = portrait->frame(0);
    // Solid between the eyes, at the chin and on the shoulders, whatever the mix.
    for (auto [x, y] : {std::pair{64, 57}, std::pair{64, 86}, std::pair{30, 120}})
      EXPECT_EQ(pixelAlpha(face.ReadPixel(x, y)), 255) << "person " << i << " at " << x << "," << y;
    EXPECT_EQ(pixelAlpha(face.ReadPixel(2, 2)), 0);
    const int left = kGap + (i % kColumns) * (kCell + kGap), top = kGap + (i / kColumns) * (kCell + kGap);
    blendPixmapOntoPixmap(face, 1.0f, gallery, float(left), float(top));
  }
  const fs::path shot = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots" / "portraits_24.png";
  fs::create_directories(shot.parent_path());
  const std::vector<std::uint8_t> png = EncodePng(gallery);
  ASSERT_FALSE(png.empty());
  std::ofstream(shot, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}
