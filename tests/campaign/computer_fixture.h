// A police computer built headless on the generated game from a small case the test lays out:
// three suspects of a real case, the clues the test hands the player, links that record how the
// computer hands back, and the computer's own sounds recorded in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "campaign/campaign_wiring.h"
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/message_queue.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "profiles/game_prefs.h"
#include "shell/audio_cache.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"
#include "shell/sound_handler.h"
#include "shell/top_hud.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

// What the computer did to the headquarters and the map behind it.
struct tHandBacks {
  int hqResume = 0, hqBackToMap = 0, hqBackToMenu = 0, hqReloadBackground = 0, mapReloadNeeded = 0, mapRenewNodes = 0;
  std::vector<int> centredOn;
};

class tComputerCase {
 public:
  static constexpr int kSuspects = 3;

  // False when the generated game is not built (the test then skips).
  bool open() {
    if (!generatedGameExists()) return false;
    startOnce();
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->Reset();
    currentPlayer->showHelp = 0;
    // The people of the first case with three suspects, played as case 1.
    currentPlayer->currentLevel = firstCaseWithSuspects(kSuspects);
    crimeHandler->startNewInvestigation(1);
    currentPlayer->currentLevel = 1;
    auto& list = crimeHandler->suspects->List;
    EXPECT_GE(list.size(), std::size_t(kSuspects)) << "no case has enough suspects for the fixture";
    if (list.size() > std::size_t(kSuspects)) list.resize(kSuspects);
    for (auto& s : list) s->Status = 1;
    crimeScenes->clickableSceneCount = 2;
    if (gui) gui->GUI_RESET();
    hqAudio = tSoundHandler::Create(4, 3);
    messages = std::make_shared<tMessageQueue>();
    topHud = tTopHud::Create(0);
    return true;
  }

  // The start-up runs once per test program; every case gets a fresh player and case handler
  // from the game's own texts, whatever other tests left in the globals.
  static void startOnce() {
    static std::optional<tScratchGame> game;
    static std::string gameLocale, gameCases;
    static std::shared_ptr<tLocale> gameTexts;
    if (!game) {
      game.emplace();
      game->enter();
      runStartUp();
      gameLocale = localeText;
      gameCases = crimesText;
      gameTexts = locale;
    } else {
      game->enter();
      localeText = gameLocale;
      crimesText = gameCases;
      locale = gameTexts;
      if (!gui || !helpSystem || !toolTip || !mousePointer || !uiFont || !audioCache || !tickClock || !gamePrefs) {
        runStartUp();
      } else {
        createCampaign();
      }
    }
    SetDrivenClock(true, 100000);
  }

  static int firstCaseWithSuspects(int count) {
    tCrimeScenes cases;
    for (const auto& [key, level] : cases.levels)
      if (level && level->numSuspects >= count) return level->id;
    return 1;
  }

  tCharacterProfile& suspect(int i) const { return *crimeHandler->suspects->List[std::size_t(i)]; }

  // The suspect's own clue in the player's hands.
  void giveSuspectClue(int i, bool isNew = false) {
    const tCharacterProfile& s = suspect(i);
    auto clue = std::make_shared<tClue>();
    clue->about = 2;
    clue->traitID = s.traitID;
    clue->traitSide = s.traitSide;
    clue->isNew = isNew ? 1 : 0;
    clue->txt = u"Clue about suspect " + std::u16string(1, char16_t(u'A' + i));
    currentPlayer->clues.push_back(clue);
  }
  // The culprit's side of the suspect's trait: the clue that rules the suspect out.
  void giveCulpritClue(int i, bool isNew = false) {
    const tCharacterProfile& s = suspect(i);
    auto clue = std::make_shared<tClue>();
    clue->about = 1;
    clue->traitID = s.traitID;
    clue->traitSide = s.traitSide == 1 ? 2 : 1;
    clue->isNew = isNew ? 1 : 0;
    clue->txt = u"The culprit is unlike suspect " + std::u16string(1, char16_t(u'A' + i));
    currentPlayer->clues.push_back(clue);
  }

  // The computer on this case with its panels built, powered on and idle.
  tComputer& build() {
    tComputerLinks links;
    links.hqAudio = [this] { return hqAudio; };
    links.hqResume = [this] { ++back.hqResume; };
    links.hqBackToMap = [this] { ++back.hqBackToMap; };
    links.hqBackToMenu = [this] { ++back.hqBackToMenu; };
    links.hqReloadBackground = [this] { ++back.hqReloadBackground; };
    links.mapReloadNeeded = [this] { ++back.mapReloadNeeded; };
    links.mapCentreOnNode = [this](int node, bool instant) {
      EXPECT_TRUE(instant);
      back.centredOn.push_back(node);
    };
    links.hqTopHud = [this] { return topHud; };
    links.mapMessages = [this] { return messages; };
    computer = tComputer::Create(links);
    auto play = computer->playSound;
    computer->playSound = [this, play](const std::string& name) {
      sounds.push_back(name);
      play(name);
    };
    currentScreen = SCREEN_COMPUTER;
    // As Play leaves it: clear, with the power-on bars already open.
    computer->fader.Alpha = 0;
    computer->resetPanels();
    computer->canCluesBeAssigned();
    return *computer;
  }

  // One logic step with the input scripted since the last.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      PollSystem();
      AdvanceDrivenClock(16);
      computer->updateLogic();
    }
  }

  static tGameSpot centreOf(const tSuspectPanelPtr& panel) {
    const tPanelRect r = panel->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  void click(tGameSpot at) {
    movePointer(at);
    step();
    pressAndRelease();
    step();
  }

  // Presses on from, moves to to with the button held, and lets go there.
  void drag(tGameSpot from, tGameSpot to) {
    movePointer(from);
    step();
    holdButton(true);
    step();
    movePointer(to);
    step();
    holdButton(false);
    step();
  }

  std::shared_ptr<tComputer> computer;
  std::shared_ptr<tSoundHandler> hqAudio;
  std::shared_ptr<tMessageQueue> messages;
  std::shared_ptr<tTopHud> topHud;
  std::vector<std::string> sounds;
  tHandBacks back;
};
