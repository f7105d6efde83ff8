// Choosing the audio drivers by name: the game's two names are known, each to its own kind, and
// any other name leaves the driver selected before.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"

namespace {

struct tDriverKind {
  const char* kind;
  bool (*select)(const std::string&);
  const std::string& (*selected)();
  const char* name;  // the one name this kind knows
};

const tDriverKind kDriverKinds[] = {
    {"music stream", SelectMusicStreamDriver, MusicStreamDriver, "MaxMod RTAudio"},
    {"sound effects", SelectSoundDriver, SoundDriver, "DirectSound"},
};

}  // namespace

TEST(AudioDriverSelection, EachKindTakesItsOwnNameAndIgnoresEveryOther) {
  for (const tDriverKind& kind : kDriverKinds) {
    SCOPED_TRACE(kind.kind);
    EXPECT_TRUE(kind.select(kind.name));
    EXPECT_EQ(kind.selected(), kind.name);
    const std::string otherKind = &kind == &kDriverKinds[0] ? kDriverKinds[1].name : kDriverKinds[0].name;
    for (const std::string& unknown : {std::string("Nonesuch"), std::string(), otherKind,
                                       std::string(kind.name) + " ", std::string(kind.name).substr(1)}) {
      EXPECT_FALSE(kind.select(unknown)) << '"' << unknown << '"';
      EXPECT_EQ(kind.selected(), kind.name) << "after \"" << unknown << '"';
    }
  }
}
