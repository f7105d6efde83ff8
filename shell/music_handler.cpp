/*
 * Music state shared by the whole module. cacheTrack loads a track's bytes into a new bank and
 * marks every older bank to fade out. Update must run every step: it opens the channel of each new
 * bank, then moves each volume by 0.005 toward the slider setting or toward silence, and drops a
 * bank once it is silent. SetPaused remembers the banks it paused, so resuming touches only those.
 * checkSuspended pauses on app suspension and resumes when the app returns.
 */
#include "shell/music_handler.h"

#include <algorithm>
#include <cctype>

#include "platform/graphics.h"
#include "platform/stream.h"
#include "profiles/game_prefs.h"
#include "shell/game_paths.h"

namespace {

struct tMusicState {
  std::list<std::shared_ptr<tMusicBank>> banks;
  std::string currentTrack;
  std::vector<std::shared_ptr<tMusicBank>> paused;
  std::uint8_t suspended = 0;
};

tMusicState& musicHandlerState() {
  static tMusicState s;
  return s;
}

// The setting is in tenths, so 6 gives 0.6; with no prefs the volume is 0.6.
float musicSetting() { return gamePrefs ? float(gamePrefs->system.musicVolume) / 10.0f : 0.6f; }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void musicHandler::initialise() {
  musicHandlerState().banks.clear();
  musicHandlerState().paused.clear();
  musicHandlerState().currentTrack.clear();
  musicHandlerState().suspended = 0;
}

void musicHandler::updateVolumeFromSliders() {
  for (auto& b : musicHandlerState().banks) {
    // Only steady banks follow the slider; a fading bank reaches the new setting through its fade.
    if (b->fadeStatus == 0 && b->chan) {
      b->volume = musicSetting();
      b->chan->setVolume(b->volume);
    }
  }
}

void musicHandler::cacheTrack(const std::string& name, bool fadeIn, bool loop) {
  tMusicState& s = musicHandlerState();
  // A request for the current track in any letter case does nothing, so "Theme.ogg" does not
  // restart "theme.ogg".
  if (equalIgnoringCase(name, s.currentTrack)) return;
  // Older banks fade out even when the new file then fails to read.
  for (auto& b : s.banks) b->fadeStatus = 2;

  tStreamResult file = ReadWholeStream(dataPath + "music/" + name);
  if (!file.ok()) {
    // Not played; forgetting the name lets a later request for it try again.
    s.currentTrack.clear();
    return;
  }
  auto bank = std::make_shared<tMusicBank>();
  bank->Loop = loop ? 1 : 0;
  bank->filename = name;
  bank->bank = std::make_shared<const std::vector<std::uint8_t>>(std::move(file.bytes));
  bank->fadeStatus = fadeIn ? 1 : 0;
  s.currentTrack = name;
  s.banks.push_back(bank);
}

void musicHandler::SetPaused(int paused) {
  tMusicState& s = musicHandlerState();
  if (paused == 1) {
    for (auto& b : s.banks) {
      if (b->chan && b->chan->isPlaying()) {
        b->chan->setPaused(true);
        s.paused.push_back(b);
      }
    }
  } else {
    for (auto& b : s.paused)
      if (b->chan) b->chan->setPaused(false);
    s.paused.clear();
  }
}

void musicHandler::Update() {
  tMusicState& s = musicHandlerState();
  for (auto it = s.banks.begin(); it != s.banks.end();) {
    tMusicBank& b = **it;
    if (!b.chan) {
      b.chan = OpenMusicChannel(b.bank, b.Loop != 0);
      // A bank that fades in opens silent.
      b.volume = b.fadeStatus == 1 ? 0.0f : musicSetting();
      if (b.chan) {
        b.chan->setVolume(b.volume);
        b.chan->setPaused(false);
      } else {
        // Bytes that are not music: drop the bank rather than retry every step.
        it = s.banks.erase(it);
        continue;
      }
      ++it;
      continue;
    }
    if (b.fadeStatus == 1) {
      // At 0.005 per call, a fade from 0 to a setting of 0.6 takes 120 Update calls.
      b.volume += 0.005f;
      // Written as "not below" so that a setting lowered under the current volume also ends the
      // fade.
      if (!(b.volume < musicSetting())) {
        b.volume = musicSetting();
        b.fadeStatus = 0;
      }
      b.chan->setVolume(b.volume);
    } else if (b.fadeStatus == 2) {
      b.volume -= 0.005f;
      if (b.volume > 0.0f) {
        b.chan->setVolume(b.volume);
      } else {
        b.chan->stop();
        auto gone = *it;
        // Dropping the bank from paused too stops a later resume from reaching a stopped channel.
        s.paused.erase(std::remove(s.paused.begin(), s.paused.end(), gone), s.paused.end());
        it = s.banks.erase(it);
        continue;
      }
    }
    ++it;
  }
}

void musicHandler::checkSuspended() {
  tMusicState& s = musicHandlerState();
  const bool suspended = IsAppSuspended();
  // s.suspended records the last state, so pause and resume fire once per change rather than every
  // call.
  if (suspended && s.suspended == 0) {
    s.suspended = 1;
    SetPaused(1);
  } else if (!suspended && s.suspended == 1) {
    s.suspended = 0;
    SetPaused(0);
  }
}

int musicHandler::getNumChannels() { return int(musicHandlerState().banks.size()); }

void musicHandler::stopAll(int immediately) {
  tMusicState& s = musicHandlerState();
  // 1 stops and drops every bank now; any other value lets Update fade them out. currentTrack is
  // cleared in both cases, so the same track can be cached again.
  if (immediately == 1) {
    for (auto& b : s.banks)
      if (b->chan) b->chan->stop();
    s.banks.clear();
    s.paused.clear();
  } else {
    for (auto& b : s.banks) b->fadeStatus = 2;
  }
  s.currentTrack.clear();
}

const std::list<std::shared_ptr<tMusicBank>>& musicHandler::banks() { return musicHandlerState().banks; }
const std::string& musicHandler::currentTrack() { return musicHandlerState().currentTrack; }
