// Effects libraries read from ZIP archives: the description's values, and what is skipped or
// refused when the archive or its parts are wrong.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/particles.h"
#include "platform/particles_library.h"
#include "platform/picture_codec.h"
#include "platform/pixmap.h"

namespace {

// Bit-by-bit reflected CRC-32 with the ZIP polynomial: the mask 0u - (crc & 1) is all ones only
// when the low bit is set, so the polynomial is folded in only then; the register starts at all
// ones and is inverted at the end.
std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Writes the low 16 bits little-endian, low byte first, as ZIP headers store their numbers.
void appendU16(std::string& out, std::uint32_t v) {
  out += char(v & 255);
  out += char((v >> 8) & 255);
}
// Two little-endian halves, low half first, give the 32-bit little-endian form.
void appendU32(std::string& out, std::uint32_t v) {
  appendU16(out, v & 0xFFFF);
  appendU16(out, v >> 16);
}

// A ZIP archive whose entries are stored uncompressed, written to path.
void writeStoredZip(const std::filesystem::path& path, const std::map<std::string, std::string>& entries) {
  // Each entry's local header and content are appended to the archive, while a matching central
  // directory record that points back at that header is gathered separately; the directory and the
  // end record are appended after all entries.
  std::string archive, directory;
  for (const auto& [name, content] : entries) {
    // The offset is taken before the local header is written, because the directory record must
    // point at the header's first byte.
    const std::uint32_t offset = std::uint32_t(archive.size()), crc = crc32(content);
    const std::uint32_t size = std::uint32_t(content.size());
    appendU32(archive, 0x04034b50);
    for (std::uint32_t v : {10u, 0u, 0u, 0u, 0u}) appendU16(archive, v);  // version, flags, method, time, date
    appendU32(archive, crc);
    // Method 0 stores the content as is, so the compressed and uncompressed sizes written here are
    // the same number.
    appendU32(archive, size);
    appendU32(archive, size);
    appendU16(archive, std::uint32_t(name.size()));
    appendU16(archive, 0);
    archive += name + content;

    appendU32(directory, 0x02014b50);
    // Version made by, version needed, flags, method, time and date.
    for (std::uint32_t v : {20u, 10u, 0u, 0u, 0u, 0u}) appendU16(directory, v);
    appendU32(directory, crc);
    appendU32(directory, size);
    appendU32(directory, size);
    appendU16(directory, std::uint32_t(name.size()));
    for (std::uint32_t v : {0u, 0u, 0u, 0u}) appendU16(directory, v);  // extra, comment, disk, internal
    appendU32(directory, 0);                                           // external attributes
    appendU32(directory, offset);
    directory += name;
  }
  // The directory begins right after the last entry's content; the end record must give this
  // offset for a reader to find it.
  const std::uint32_t directoryOffset = std::uint32_t(archive.size());
  archive += directory;
  // End record: both disk numbers 0, the entry count on this disk and in total, then the
  // directory's size and offset, then a comment length of 0.
  appendU32(archive, 0x06054b50);
  appendU16(archive, 0);
  appendU16(archive, 0);
  appendU16(archive, std::uint32_t(entries.size()));
  appendU16(archive, std::uint32_t(entries.size()));
  appendU32(archive, std::uint32_t(directory.size()));
  appendU32(archive, directoryOffset);
  appendU16(archive, 0);
  std::ofstream(path, std::ios::binary) << archive;
}

class EffectsLibraryTest : public ::testing::Test {
 protected:
  // Each test gets its own folder, named after the test, which TearDown removes with everything in
  // it.
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Returns the written path, which the tests pass to LoadEffectsLibrary as its url.
  std::string archive(const std::map<std::string, std::string>& entries, const std::string& name = "test.eff") {
    writeStoredZip(folder / name, entries);
    return (folder / name).string();
  }
  std::filesystem::path folder = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "effects_library_test" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(EffectsLibraryTest, ReadsEveryEmitterValue) {
  // The description must be an entry named effects.xml; an archive holding only another name gives
  // no library.
  std::string url = archive({{"effects.xml", R"(<effects>
    <effect name="glow">
      <emitter rate="60" duration="0.4" life="0.6" lifeSpread="0.2" speed="40" speedSpread="20"
               angle="-90" spread="360" gravity="12.5" blend="light"
               size="8 24" alpha="0 1 0" colour="#FFFFFF #F2B33D"/>
      <emitter rate="5"/>
    </effect>
    <effect name="smoke"><emitter blend="alpha"/></effect>
  </effects>)"}});
  TEffectsLibraryPtr library = LoadEffectsLibrary(url);
  ASSERT_NE(library, nullptr);
  auto glow = library->find("glow");
  ASSERT_NE(glow, nullptr);
  ASSERT_EQ(glow->emitters.size(), 2u);
  const tEmitterDef& e = glow->emitters[0];
  EXPECT_FLOAT_EQ(e.rate, 60);
  EXPECT_FLOAT_EQ(e.duration, 0.4f);
  EXPECT_FLOAT_EQ(e.life, 0.6f);
  EXPECT_FLOAT_EQ(e.lifeSpread, 0.2f);
  EXPECT_FLOAT_EQ(e.speed, 40);
  EXPECT_FLOAT_EQ(e.speedSpread, 20);
  EXPECT_FLOAT_EQ(e.angle, -90);
  EXPECT_FLOAT_EQ(e.spread, 360);
  EXPECT_FLOAT_EQ(e.gravity, 12.5f);
  // blend="light" turns on additive blending; the smoke effect's blend="alpha" leaves it off.
  EXPECT_TRUE(e.additive);
  EXPECT_EQ(e.size, (std::vector<float>{8, 24}));
  EXPECT_EQ(e.alpha, (std::vector<float>{0, 1, 0}));
  ASSERT_EQ(e.colour.size(), 2u);
  // Each colour is six hex digits, two for each channel, so #F2B33D gives 0xF2, 0xB3 and 0x3D.
  EXPECT_EQ(e.colour[1].red, 0xF2);
  EXPECT_EQ(e.colour[1].green, 0xB3);
  EXPECT_EQ(e.colour[1].blue, 0x3D);
  // What an emitter leaves out keeps the defaults.
  const tEmitterDef defaults;
  // The second emitter sets only its rate, so everything else must equal a default-built
  // tEmitterDef.
  EXPECT_FLOAT_EQ(glow->emitters[1].rate, 5);
  EXPECT_FLOAT_EQ(glow->emitters[1].life, defaults.life);
  EXPECT_FALSE(glow->emitters[1].additive);
  EXPECT_NE(CopyEffect(library, "smoke"), nullptr);
}

TEST_F(EffectsLibraryTest, BadValuesFallBackToDefaults) {
  // Each bad value falls back on its own: a negative rate becomes 0, a life of 0 is replaced by a
  // positive one, and a word, a list holding a non-number, a five-digit colour or nan each leave
  // their field at its default rather than keeping a part of it.
  std::string url = archive({{"effects.xml", R"(<effects><effect name="odd">
      <emitter rate="-5" life="0" speed="fast" size="4 x" colour="#12345" alpha="nan"/>
    </effect><effect><emitter/></effect></effects>)"}});
  TEffectsLibraryPtr library = LoadEffectsLibrary(url);
  ASSERT_NE(library, nullptr);
  // at(0) throws if the emitter was dropped, so the test fails there instead of reading past an
  // empty list.
  const tEmitterDef& e = library->find("odd")->emitters.at(0);
  const tEmitterDef defaults;
  EXPECT_FLOAT_EQ(e.rate, 0) << "no negative rates";
  EXPECT_GT(e.life, 0);
  EXPECT_FLOAT_EQ(e.speed, defaults.speed);
  EXPECT_EQ(e.size, defaults.size);
  EXPECT_EQ(e.colour.size(), defaults.colour.size());
  EXPECT_EQ(e.alpha, defaults.alpha);
  EXPECT_EQ(library->find(""), nullptr) << "an effect without a name is skipped";
}

TEST_F(EffectsLibraryTest, UnreadableArchiveOrDescriptionGivesNoLibrary) {
  // A missing file, an archive without effects.xml, cut-off XML, a root other than effects and a
  // file that is not a ZIP must each give no library.
  EXPECT_EQ(LoadEffectsLibrary((folder / "missing.eff").string()), nullptr);
  EXPECT_EQ(LoadEffectsLibrary(archive({{"other.xml", "<effects/>"}}, "a.eff")), nullptr);
  EXPECT_EQ(LoadEffectsLibrary(archive({{"effects.xml", "<effects><effect"}}, "b.eff")), nullptr);
  EXPECT_EQ(LoadEffectsLibrary(archive({{"effects.xml", "<particles/>"}}, "c.eff")), nullptr);
  std::ofstream(folder / "d.eff") << "not a zip";
  EXPECT_EQ(LoadEffectsLibrary((folder / "d.eff").string()), nullptr);
}

TEST_F(EffectsLibraryTest, ImagesThatCannotBeReadLeaveTheEffectWithoutOne) {
  // A picture that will not decode, one the archive does not hold and a path climbing out of the
  // archive each leave their effect loaded but without an image; the library as a whole is still
  // returned.
  std::string url = archive({
      {"effects.xml", R"(<effects>
        <effect name="broken" image="broken.png"><emitter/></effect>
        <effect name="absent" image="absent.png"><emitter/></effect>
        <effect name="escape" image="../test.eff"><emitter/></effect>
      </effects>)"},
      {"broken.png", "not a picture"},
  });
  TEffectsLibraryPtr library = LoadEffectsLibrary(url);
  ASSERT_NE(library, nullptr);
  for (const char* name : {"broken", "absent", "escape"}) {
    auto effect = library->find(name);
    ASSERT_NE(effect, nullptr) << name;
    EXPECT_EQ(effect->image, nullptr) << name;
  }
}

// An opaque grey PNG of the given size; only its pixel count matters to the bounds tested below.
std::string pngOf(int width, int height) {
  const std::vector<std::uint8_t> png = EncodePng(TPixmap(width, height, 0xFF808080u));
  return std::string(png.begin(), png.end());
}

// The image attribute is written only when an image name is given.
std::string effectXml(const std::string& name, const std::string& emitters, const std::string& image = "") {
  return "<effect name=\"" + name + "\"" + (image.empty() ? "" : " image=\"" + image + "\"") + ">" + emitters +
         "</effect>";
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each library costs seconds and gigabytes past these bounds; refusing it names the file and
// the reason, and the game then ends on the missing library.
TEST_F(EffectsLibraryTest, LibrariesPastTheirBoundsAreRefusedNamingTheFile) {
  std::string manyEffects;
  // 257 effects, one more than the 256 allowed.
  for (int i = 0; i < 257; ++i) manyEffects += effectXml("e" + std::to_string(i), "<emitter/>");
  std::string bigImages;
  // Two effects with different pictures, 2048 by 2048 and 1 by 1, hold 4194305 pixels together,
  // one past the 4194304 allowed, so the bound counts all pictures together.
  for (int i = 0; i < 2; ++i) bigImages += effectXml("big" + std::to_string(i), "<emitter/>", std::to_string(i) + ".png");
  struct Case {
    const char* name;
    std::map<std::string, std::string> entries;
    const char* reason;
  };
  // The description case holds 9 bytes of opening tag, 262144 spaces and 10 bytes of closing tag,
  // 262163 in all; a rate of 1e11 is printed as 1e+11.
  const Case refused[] = {
      {"rate", {{"effects.xml", "<effects>" + effectXml("flood", "<emitter rate=\"1e11\"/>") + "</effects>"}},
       "effect \"flood\" has an emitter rate of 1e+11 particles a second, more than 100000"},
      {"rate just over", {{"effects.xml", "<effects>" + effectXml("flood", "<emitter rate=\"100001\"/>") + "</effects>"}},
       "emitter rate of 100001"},
      {"emitters", {{"effects.xml", "<effects>" + effectXml("busy", repeated("<emitter/>", 17)) + "</effects>"}},
       "effect \"busy\" has more than 16 emitters"},
      {"effects", {{"effects.xml", "<effects>" + manyEffects + "</effects>"}}, "it holds more than 256 effects"},
      {"description", {{"effects.xml", "<effects>" + std::string(256 * 1024, ' ') + "</effects>"}},
       "holds 262163 bytes, more than the 262144 allowed"},
      {"images", {{"effects.xml", "<effects>" + bigImages + "</effects>"}, {"0.png", pngOf(2048, 2048)},
                  {"1.png", pngOf(1, 1)}},
       "its images hold more than 4194304 pixels"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Each case writes its own archive, named after the case, so the url in the message is
    // different for every case.
    const std::string url = archive(c.entries, std::string(c.name) + ".eff");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadEffectsLibrary(url), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The message starts with the library's path followed by a colon and a space, and the reason
    // follows.
    EXPECT_NE(said.find("Effects library " + url + ": "), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
}

// Exactly at every bound: 255 effects plus busy make 256, busy has 16 emitters at the top rate of
// 100000, and the one picture has 4194304 pixels.
TEST_F(EffectsLibraryTest, LibrariesAtTheirBoundsLoadAndShareEachImage) {
  std::string effects;
  // All 256 effects name the same picture; the load succeeds, so that picture's pixels are counted
  // once and not once per effect.
  for (int i = 0; i < 255; ++i) effects += effectXml("e" + std::to_string(i), "<emitter/>", "sprite.png");
  effects += effectXml("busy", repeated("<emitter rate=\"100000\"/>", 16), "sprite.png");
  const std::string url = archive({{"effects.xml", "<effects>" + effects + "</effects>"}, {"sprite.png", pngOf(2048, 2048)}});
  const TEffectsLibraryPtr library = LoadEffectsLibrary(url);
  ASSERT_NE(library, nullptr);
  ASSERT_NE(library->find("busy"), nullptr);
  EXPECT_EQ(library->find("busy")->emitters.size(), 16u);
  EXPECT_FLOAT_EQ(library->find("busy")->emitters[0].rate, 100000);
  ASSERT_NE(library->find("e0")->image, nullptr);
  // The same pointer shows the picture was decoded once and its image shared by every effect that
  // names it.
  EXPECT_EQ(library->find("e0")->image, library->find("e254")->image) << "one picture decoded once";
}

}  // namespace
