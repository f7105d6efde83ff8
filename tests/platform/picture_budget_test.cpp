// Pictures and sounds whose headers claim more than their data can hold, or more than any
// picture the game ships, are refused before anything the size of the claim is allocated.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/decode_limits.h"
#include "platform/image.h"
#include "platform/picture_codec.h"
#include "support/allocation_watch.h"
#include "ogg_fixture.h"
#include "support/fmf_fixture.h"

namespace {

constexpr std::size_t kSmall = std::size_t(1) << 20;

TEST(PictureBudget, ClaimedSizesAreRefusedBeforeAllocating) {
  struct Case {
    std::uint32_t width, height;
    const char* why;
  } cases[] = {
      {16000, 16000, "a gigabyte claimed by 64 bytes of data"},
      {1, 40000, "a tall strip the data cannot fill"},
      {4096, 4097, "past the budget"},
      {0x7FFFFFFF, 0x7FFFFFFF, "the largest a PNG header can say"},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> png = pngClaimingSize(c.width, c.height);
    tAllocationWatch watch;
    EXPECT_FALSE(DecodePicture(png)) << c.why;
    EXPECT_LT(watch.largest(), kSmall) << c.why;
  }
}

TEST(PictureBudget, APictureWithinTheBudgetAndItsDataStillDecodes) {
  const std::vector<std::uint8_t> png = solidPng(300, 200, makePixel(255, 1, 2, 3));
  const auto decoded = DecodePicture(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 300);
  EXPECT_EQ(decoded->ReadPixel(299, 199), makePixel(255, 1, 2, 3));
}

TEST(PictureBudget, TheEndOfAPictureIsFoundFromItsChunksAlone) {
  std::vector<std::uint8_t> bytes = pngClaimingSize(16000, 16000);
  const std::size_t pictureSize = bytes.size();
  bytes.insert(bytes.end(), {'n', 'e', 'x', 't'});
  EXPECT_EQ(PictureExtentAt(bytes.data(), bytes.size()), pictureSize);
  EXPECT_EQ(PictureExtentAt(bytes.data(), pictureSize - 1), std::nullopt) << "cut inside IEND";
  bytes[35] = 0x7F;  // IDAT's length now runs past the end
  EXPECT_EQ(PictureExtentAt(bytes.data(), bytes.size()), std::nullopt);
  const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'};
  EXPECT_EQ(PictureExtentAt(text.data(), text.size()), std::nullopt);
}

// A sound of a few pages whose last page claims to end at frame `lastFrame`; the page checksum is made
// right again, so only the claim is wrong.
std::vector<std::uint8_t> soundClaimingLength(std::int64_t lastFrame) {
  std::vector<std::uint8_t> ogg = EncodeOgg(SineWave(440, 100000, 22050, 0.5f, 1), 1, 22050);
  std::size_t last = 0;
  for (std::size_t i = 0; i + 4 <= ogg.size(); ++i)
    if (ogg[i] == 'O' && ogg[i + 1] == 'g' && ogg[i + 2] == 'g' && ogg[i + 3] == 'S') last = i;
  for (int k = 0; k < 8; ++k) ogg[last + 6 + k] = std::uint8_t(std::uint64_t(lastFrame) >> (8 * k));
  ogg_page page{};
  page.header = ogg.data() + last;
  page.header_len = 27 + ogg[last + 26];
  page.body = page.header + page.header_len;
  page.body_len = long(ogg.size() - last) - page.header_len;
  ogg_page_checksum_set(&page);
  return ogg;
}

TEST(SoundBudget, ALengthClaimedPastTheBudgetIsRefusedBeforeAllocating) {
  ASSERT_NE(DecodeSound(soundClaimingLength(100000), false), nullptr) << "the fixture itself decodes";
  for (const std::int64_t claim : {kMaxSoundFrames + 1, std::int64_t(1) << 40}) {
    tAllocationWatch watch;
    EXPECT_EQ(DecodeSound(soundClaimingLength(claim), false), nullptr) << claim;
    EXPECT_LT(watch.largest(), std::size_t(64) << 20) << claim;
  }
}

}  // namespace
