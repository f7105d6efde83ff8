// The card level built by the real start-up and run frame by frame: the random draws of its
// start and of a retry, what a retry puts back, how a level ends, when the level-end page opens,
// and that neither a paused minute nor an open wheel counts as time taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "app/game_main.h"
#include "cardplay/ammo_clip.h"
#include "cardplay/award_bits.h"
#include "cardplay/award_fx.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/bonus_wheel_icon.h"
#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_hud.h"
#include "cardplay/game_stats.h"
#include "cardplay/power_ups.h"
#include "cardplay/profile_card_player.h"
#include "cardplay/scanner.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/draw_queue_hidden.h"
#include "platform/draw_record.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/background.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/level_end_icons.h"
#include "shell/mouse_pointer.h"
#include "shell/music_handler.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"
#include "support/game_folder.h"

namespace {

// Frames the script may see before the stepper in play fails the test and sends the level back to
// the map, so a script that never ends its level cannot hang the run.
constexpr int kLevelScreenFrameLimit = 20000;

// Card values of a deal: the grid's cards in order, the stack's, and the first base card.
struct tDeal {
  // Each card is coded as its value times ten plus its suit, so value 12 of suit 2 is 122; the
  // grid keeps the order of allCards and the stack the order of its List.
  std::vector<int> grid, stack;
  // Stays 0 when the stack has no base card.
  int base = 0;
  // The defaulted comparison goes member by member, so two deals are equal only when every card
  // code sits at the same position in both lists and the base cards match.
  bool operator==(const tDeal&) const = default;
};

// Reads the table as it stands and draws nothing from the random generator, so it can be called at
// any moment of a level without shifting later draws.
tDeal dealOf(const tCardTable& table) {
  tDeal deal;
  for (const tCardPtr& c : table.grid->allCards()) deal.grid.push_back(c->cardValue * 10 + c->cardSuit);
  for (const tCardPtr& c : table.stack->List) deal.stack.push_back(c->cardValue * 10 + c->cardSuit);
  // A missing base card leaves base at 0 instead of failing.
  if (auto base = table.stack->basecard->baseCard()) deal.base = base->cardValue * 10 + base->cardSuit;
  return deal;
}

// Layout 1 dealt on a table of its own from the generator's present state, as the level deals.
tDeal freshDeal() {
  // Populating, shuffling and drawing the base card all advance the random generator, so a caller
  // seeds it just before and seeds it again before the level it compares against.
  tCardTable table;
  table.player = std::make_shared<tProfileCardPlayer>(*currentPlayer);
  table.stats = tGameStats::Create(&table);
  table.stack = tCardStack::Create(&table);
  // Layout 1 at the profile's difficulty, the same deck the fixture's scene names in SetUp.
  table.grid = tCardGrid::loadDeck("zip::data/data.bin//decks/1.dat", currentPlayer->difficultyLevel);
  // The grid is given its table before populate runs on it.
  table.grid->table = &table;
  table.grid->populate(table.grid->runLength);
  // The order populate, shuffle, base card decides which draws each step takes; swapping them
  // gives another deal for the same seed.
  table.stack->shuffle();
  table.stack->newBaseCard(true, false);
  return dealOf(table);
}

// Clicks the first playable card of the grid, or else the draw stack.
void playOneMove(const tCardTable& table) {
  // Cards are tried in allCards order; the first face-up card that the grid accepts and that has a
  // drawn pixel to hit is clicked, and the rest are skipped.
  for (const tCardPtr& c : table.grid->allCards()) {
    if (!c->isFaceUp() || !table.grid->isCardValid(*c)) continue;
    // Looks for an opaque pixel of this card's own picture, keyed by the card's address, inside an
    // 80 by 120 box centred on the card's position; without one the next card is tried.
    if (auto spot = opaqueSpotOf(reinterpret_cast<tCollisionId>(c.get()), 2, c->x - 40, c->y - 60, 80, 120)) {
      clickAt(*spot);
      return;
    }
  }
  const tCardStack& stack = *table.stack;
  // The box's right edge is the top back card of the draw stack, or, with the stack empty, its
  // start position less its offset; the box reaches 80 to the left of that edge and is 120 tall,
  // centred on the stack's y.
  const float right = stack.List.empty() ? float(stack.startX - stack.xOffset) : float(stack.topBackX());
  // When no pixel is found nothing is clicked, so this call can end without any move.
  if (auto spot = opaqueSpotOf(1, 1, right - 80, float(stack.y) - 60, 80, 120)) clickAt(*spot);
}

class LevelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // startScratchGame fills the optional game; without the generated folder every test of this
    // fixture is skipped.
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    // A reset profile with a fixed card colour and its backs already loaded gives every test the
    // same start; the first test switches to the random colour to watch that draw.
    currentPlayer->Reset();
    currentPlayer->cardColor = 3;
    cardGraphics->loadCardBacks(3);
    // Deck 1 matches the layout freshDeal loads, so a fresh deal and the level's deal can be
    // compared.
    scene = std::make_shared<tLevelScene>();
    scene->deckID = 1;
    scene->mapNodeID = 1;
  }

  // Runs the level; the script sees it every frame once it has faded in and must end it.
  int play(const std::function<void(tSolitaire&)>& script) {
    // The stepper calls everyFrame on each frame while runLevel runs, which is how the script
    // reaches the live level.
    tFrameStepper stepper;
    stepper.everyFrame = [&] {
      // Nothing is checked until the level exists, the loop stands on the level screen and the
      // level has its fader.
      if (!solitaire || currentScreen != SCREEN_LEVEL || !solitaire->fader) return;
      // Past the limit the test fails and the level is asked back to the map, so runLevel still
      // returns.
      if (stepper.frames > kLevelScreenFrameLimit) {
        ADD_FAILURE() << "the script did not end the level";
        solitaire->requestBackToMap();
        return;
      }
      script(*solitaire);
    };
    // Pages left by an earlier run are cleared before the level builds its own.
    gui->GUI_RESET();
    // Returns the level's result: the status under RESULT_STATUS_MASK and the award and promotion
    // bits beside it.
    return runLevel(scene, u"Northgate");
  }

  std::optional<tScratchGame> game;
  tLevelScenePtr scene;
};

// The first seeding draws the expected values in the order the start takes them: music 1 to 5,
// backs 1 to CARD_COLOURS, the bullet 1 to 3, then the deal; seeding again with the same value and
// running the level must give the same values.
TEST_F(LevelScreen, TheStartDrawsMusicBacksAndBulletBeforeTheDeal) {
  currentPlayer->cardColor = CARD_COLOUR_RANDOM;
  SeedRandom(4711);
  const int music = RandomInt(1, 5);
  const int backs = RandomInt(1, CARD_COLOURS);
  // A bullet draw of 1 or 3 marks the bullet as already awarded; only 2 leaves bulletAwarded
  // false.
  const bool noBullet = RandomInt(1, 3) != 2;
  const tDeal deal = freshDeal();

  SeedRandom(4711);
  std::optional<tDeal> dealt;
  const int result = play([&](tSolitaire& level) {
    // Checks only the first frame the script sees; dealt then holds the deal and later frames
    // return.
    if (dealt) return;
    EXPECT_EQ(level.musicID, music);
    EXPECT_EQ(musicHandler::currentTrack(), "game_" + std::to_string(music) + ".ogg");
    EXPECT_EQ(cardGraphics->loadedColour, backs);
    EXPECT_EQ(level.table.flags.bulletAwarded, noBullet);
    dealt = dealOf(level.table);
    // Leaving from the first frame, before anything is played, ends the run as LEVEL_QUIT.
    level.requestBackToMap();
  });
  ASSERT_TRUE(dealt);
  EXPECT_EQ(*dealt, deal);
  EXPECT_EQ(result, LEVEL_QUIT);
}

TEST_F(LevelScreen, ARetryDealsTheSameLayoutAfreshWithThePlayersStartState) {
  currentPlayer->cash = 120;
  currentPlayer->rank = 2;
  currentPlayer->rankProgress = 40;
  currentPlayer->powerUpActive = {1, 1, 0, 1, 0};
  currentPlayer->powerUpNum = {3, 1, 0, 2, 0};
  currentPlayer->hasGun = 1;
  currentPlayer->bullets = {{"4", "4"}, {"7", "7"}};
  // Kept aside to compare against once the retry has put the profile back.
  const auto startBullets = currentPlayer->bullets;

  std::map<int, std::pair<float, float>> firstLayout;
  tDeal firstDeal, expectedRetry, retried;
  std::shared_ptr<tGameStats> firstStats;
  int musicAtStart = 0;
  int phase = 0;
  play([&](tSolitaire& level) {
    tCardTable& table = level.table;
    if (phase == 0) {
      for (const tCardPtr& c : table.grid->allCards()) firstLayout[c->uniqueID] = {c->x, c->y};
      firstDeal = dealOf(table);
      // Holds on to the first statistics so the retry's statistics can be told apart by pointer.
      firstStats = gameStats;
      musicAtStart = level.musicID;
      // What play might have changed before the exit card ends the level.
      currentPlayer->cash = 190;
      currentPlayer->rank = 3;
      currentPlayer->powerUpNum = {0, 1, 0, 0, 0};
      currentPlayer->bullets.erase("7");
      // The exit card makes the level complete on a later frame, which phase 1 waits for.
      table.flags.EXITCARDHIT = true;
      phase = 1;
    } else if (phase == 1 && level.levelStatus() == LEVEL_COMPLETE) {
      // The expected retry draws the bullet and then the deal, with no music draw; freshDeal must
      // follow this one consumed draw to line up.
      SeedRandom(99);
      RandomInt(1, 3);  // the bullet draw, and no music draw
      expectedRetry = freshDeal();
      // Reseeded so resetForRetry starts from the same generator state the expected deal was drawn
      // from.
      SeedRandom(99);
      screenHooks(SCREEN_LEVEL)->resetForRetry();
      retried = dealOf(table);
      EXPECT_EQ(level.levelStatus(), LEVEL_RUNNING);
      std::map<int, std::pair<float, float>> layout;
      for (const tCardPtr& c : table.grid->allCards()) layout[c->uniqueID] = {c->x, c->y};
      // Positions keyed by uniqueID must match the first deal's, even though the cards dealt onto
      // them differ.
      EXPECT_EQ(layout, firstLayout) << "the same layout";
      // Cash, rank, progress, power-up counts and bullets must be back at the values set at the
      // top of the test, not the values changed in phase 0.
      EXPECT_EQ(currentPlayer->cash, 120);
      EXPECT_EQ(currentPlayer->rank, 2);
      EXPECT_EQ(currentPlayer->rankProgress, 40);
      EXPECT_EQ(currentPlayer->powerUpNum, (std::array<int, 5>{3, 1, 0, 2, 0}));
      EXPECT_EQ(currentPlayer->bullets, startBullets);
      EXPECT_EQ(level.musicID, musicAtStart);
      EXPECT_NE(gameStats, firstStats) << "new statistics";
      // The table must count into the new statistics, not the released ones.
      EXPECT_EQ(table.stats, gameStats) << "and the table counts into them";
      EXPECT_EQ(gameStats->_startCash, 120);
      EXPECT_EQ(level.endDialogShown, 0);
      phase = 2;
      level.requestBackToMap();
    }
  });
  ASSERT_EQ(phase, 2);
  EXPECT_EQ(retried, expectedRetry);
  // Seed 99 gives the retry other cards than the first deal drew.
  EXPECT_NE(retried, firstDeal) << "a new deal";
}

TEST_F(LevelScreen, TheFirstOfExitCardClearedGridAndSearchDecides) {
  // Each case sets which end conditions hold; perfect and music are what the level must show one
  // frame later.
  const struct {
    const char* name;
    bool exitCard, emptyGrid, flying, search;
    bool perfect;
    const char* music;
  } cases[] = {
      {"exit card over all", true, true, false, true, false, "level_fail.ogg"},
      {"cleared grid over search", false, true, false, true, true, "level_win.ogg"},
      {"a card still flying leaves it to search", false, true, true, true, false, "level_win.ogg"},
      {"search alone", false, false, false, true, false, "level_win.ogg"},
  };
  // Every case plays a whole level of its own.
  for (const auto& c : cases) {
    std::vector<std::uint64_t> popups;
    int phase = 0;
    const int result = play([&](tSolitaire& level) {
      tCardTable& table = level.table;
      if (phase == 0) {
        table.flags.EXITCARDHIT = c.exitCard;
        table.flags.searchDone = c.search;
        // Setting cardsOut to 0 stands for an emptied grid without playing it out.
        if (c.emptyGrid) table.grid->cardsOut = 0;
        // A blank card in fallingCards counts as one still in flight.
        if (c.flying) table.stack->fallingCards.push_back(std::make_shared<tCard>());
        phase = 1;
        return;
      }
      // On the second call phase is 1, so the checks run once and phase moves past 1; every later
      // call returns at once.
      if (phase++ > 1) return;
      EXPECT_EQ(level.levelStatus(), LEVEL_COMPLETE) << c.name;
      EXPECT_EQ(table.flags.gotPerfect, c.perfect) << c.name;
      EXPECT_EQ(musicHandler::currentTrack(), c.music) << c.name;
      for (const auto& fx : level.awardFx->List) popups.push_back(fx->awardType);
      // Running effects are inserted at the front one by one, which reverses them: running a, b
      // and waiting c give b, a, c.
      for (const auto& fx : level.awardFx->runningFXList) popups.insert(popups.begin(), fx->awardType);
      // Removes the blank card the case put in flight.
      table.stack->fallingCards.clear();
      level.BACKTOMAP = 1;
    });
    EXPECT_EQ(result & RESULT_STATUS_MASK, LEVEL_COMPLETE) << c.name;
    // Pop-ups are checked for the perfect case and for search alone; the other cases with an
    // emptied grid leave them unchecked.
    if (c.perfect) {
      EXPECT_EQ(popups, (std::vector<std::uint64_t>{AWARD_PERFECT, AWARD_SPEEDPLAY, AWARD_CLEANSWEEP})) << c.name;
    } else if (!c.emptyGrid) {
      EXPECT_TRUE(popups.empty()) << c.name;
    }
  }
}

TEST_F(LevelScreen, TheLevelEndPageOpensOnceTheSkyIsFull) {
  bool pageBeforeSky = false;
  float alphaAtPage = -1;
  play([&](tSolitaire& level) {
    // The exit card is set again on every frame until the page shows.
    level.table.flags.EXITCARDHIT = true;
    const bool pageShown = topPage() == LEVEL_PAGE_END;
    // A negative alphaAtPage means not yet recorded, so only the first frame with the page on top
    // counts.
    if (pageShown && alphaAtPage < 0) alphaAtPage = level.fireworks->Alpha;
    // Flags any frame where the level claims its end dialog while the page is not yet on top.
    if (!pageShown && level.endDialogShown) pageBeforeSky = true;
    if (pageShown) level.BACKTOMAP = 1;
  });
  EXPECT_GE(alphaAtPage, 1.0f);
  EXPECT_FALSE(pageBeforeSky);
}

TEST_F(LevelScreen, NeitherAPausedMinuteNorAnOpenWheelCountsAsTimeTaken) {
  // Run once with the prize wheel open and once with the level paused.
  for (bool wheel : {false, true}) {
    int phase = 0;
    int ticksBefore = 0;
    play([&](tSolitaire& level) {
      tCardTable& table = level.table;
      switch (phase++) {
        case 0:
          // The start time is set to now, as if the first card had been removed now, so time taken
          // counts from this frame.
          gameStats->_startTime = tickClock->Ticks();  // the first removal
          ticksBefore = tickClock->Ticks();
          if (wheel) {
            level.bonusWheel->Show();
          } else {
            screenHooks(SCREEN_LEVEL)->pause(1, 1);
          }
          // A minute of driven clock passes while the wheel is open or the level paused.
          AdvanceDrivenClock(60000);
          break;
        case 1:
          if (wheel) {
            level.bonusWheel->Hide();
          } else {
            EXPECT_TRUE(level.isPaused());
            screenHooks(SCREEN_LEVEL)->pause(0, 1);
          }
          break;
        case 2:
          if (!wheel) {
            // Only the paused run checks that the tick count held; the wheel run is judged by
            // timeTaken alone.
            EXPECT_LE(tickClock->Ticks() - ticksBefore, 2) << "the tick count stood still";
          }
          table.flags.EXITCARDHIT = true;
          break;
        default:
          if (level.levelStatus() == LEVEL_COMPLETE) level.BACKTOMAP = 1;
      }
    });
    // The minute advanced in phase 0 must not show in the level's time taken.
    EXPECT_LE(gameStats->timeTaken, 2) << (wheel ? "wheel" : "pause");
  }
}

// A lost focus or a minimised window pauses a running level under the pause page, with its level
// menu button page disabled and its clock held; a level already decided just stops moving.
TEST_F(LevelScreen, ASuspendedLevelPausesWhileRunningAndStandsStillOnceDecided) {
  // The decided run first lets the level complete and the sky start, so there is something that
  // would move while suspended.
  for (bool decided : {false, true}) {
    int phase = 0, ticksBefore = 0, frames = 0;
    float skyBefore = 0;
    play([&](tSolitaire& level) {
      tCardTable& table = level.table;
      switch (phase) {
        case 0:
          if (decided) {
            table.flags.EXITCARDHIT = true;
            if (level.levelStatus() != LEVEL_COMPLETE || level.fireworks->Alpha <= 0) return;
          }
          ticksBefore = tickClock->Ticks();
          skyBefore = level.fireworks->Alpha;
          // The lost focus is only seen by the platform once PollSystem runs, hence the assertion
          // after it.
          ScriptFocusChange(false);
          PollSystem();
          ASSERT_TRUE(IsAppSuspended());
          phase = 1;
          return;
        case 1:
          // A minute away, counted from once the suspension has been seen by a step.
          if (++frames == 1) AdvanceDrivenClock(60000);
          if (frames < 30) return;
          EXPECT_EQ(level.isPaused(), !decided) << (decided ? "decided" : "running");
          EXPECT_EQ(gui->isPageVisible(PAGE_PAUSE_MENU) != 0, !decided);
          EXPECT_EQ(gui->findPage(PAGE_LEVEL_MENU)->enabled, 0) << "disabled by the pause or by the level's end";
          if (decided) {
            EXPECT_EQ(level.fireworks->Alpha, skyBefore) << "the level is not updated";
          }
          ScriptFocusChange(true);
          PollSystem();
          // A running level stays paused after focus returns, so the test unpauses it and hides
          // the pause page itself.
          if (!decided) {
            screenHooks(SCREEN_LEVEL)->pause(0, 1);
            gui->GUIhidePage(PAGE_PAUSE_MENU);
          }
          phase = 2;
          return;
        case 2:
          if (!decided) {
            EXPECT_LE(tickClock->Ticks() - ticksBefore, 2) << "the tick count stood still";
          }
          if (decided) {
            // Once focus is back the decided level updates again, so its sky must have grown.
            EXPECT_GT(level.fireworks->Alpha, skyBefore) << "the level moves on once back";
          }
          table.flags.EXITCARDHIT = true;
          phase = 3;
          return;
        default:
          if (level.levelStatus() == LEVEL_COMPLETE) level.BACKTOMAP = 1;
      }
    });
  }
}

// A scene whose layout the archive lacks is played on an empty table: cleared on its first step,
// perfect, with speed play (no time for no cards) and the clean sweep, and one line naming the
// layout.
TEST_F(LevelScreen, ALayoutThatCannotBeOpenedIsAnEmptyTableClearedAtOnce) {
  // A deck number the archive has no layout for.
  scene->deckID = 99999;
  int runningFrames = 0, stepsBefore = -1;
  bool perfect = false;
  std::uint64_t awards = 0;
  ::testing::internal::CaptureStderr();
  const int result = play([&](tSolitaire& level) {
    // Frames seen while still running are counted until the level is decided.
    if (level.levelStatus() == LEVEL_RUNNING) {
      ++runningFrames;
      return;
    }
    // stepsBefore starts at -1 so the values are taken only on the first decided frame.
    if (stepsBefore < 0) {
      stepsBefore = runningFrames;
      perfect = level.table.flags.gotPerfect;
      awards = level.awards->awardsThisLevel;
      EXPECT_EQ(level.table.grid->cardCount(), 0);
    }
    level.BACKTOMAP = 1;
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_LE(stepsBefore, 1) << "decided by the level's first step";
  EXPECT_TRUE(perfect);
  EXPECT_EQ(awards, AWARD_SPEEDPLAY | AWARD_CLEANSWEEP);
  // Speed play and clean sweep are both won, yet the result carries only RESULT_ONE_AWARD.
  EXPECT_EQ(result, LEVEL_COMPLETE | RESULT_ONE_AWARD) << "the clean sweep counts toward no award flag";
  const std::string line = "The card layout zip::data/data.bin//decks/99999.dat cannot be opened";
  EXPECT_NE(said.find(line), std::string::npos) << said;
  // find and rfind agree only when the line occurs exactly once.
  EXPECT_EQ(said.find(line), said.rfind(line)) << "said once: " << said;
}

// The level's picture back to front, each part as the level draws it.
struct tLevelPart {
  const char* name;
  std::function<void(tSolitaire&)> draw;
};

// The entries must follow the order drawScreen draws in: the frame test compares the frame against
// their draws joined in this order.
const tLevelPart kLevelBackToFront[] = {
    {"background", [](tSolitaire& l) { l.background->Draw(); }},
    {"grid", [](tSolitaire& l) { l.table.grid->Draw(); }},
    {"deck frame", [](tSolitaire& l) { l.table.stack->drawDeckFrame(); }},
    {"stack", [](tSolitaire& l) { l.table.stack->Draw(); }},
    {"cards back to the stack", [](tSolitaire& l) { l.table.stack->drawMovingBackCards(); }},
    {"fireworks", [](tSolitaire& l) { l.fireworks->Draw(); }},
    {"scanner", [](tSolitaire& l) { l.scanner->Draw(); }},
    {"run counter", [](tSolitaire& l) { l.runCounter->Draw(); }},
    {"cards to the base pile", [](tSolitaire& l) { l.table.stack->drawFallingCards(); }},
    {"falling bullets", [](tSolitaire& l) { l.gameHUD->clip->drawFallingBullets(); }},
    {"falling wheel token", [](tSolitaire& l) { l.gameHUD->bonusWheel->drawFallingBonus(); }},
    {"award pop-ups", [](tSolitaire& l) { l.awardFx->Draw(); }},
    {"cash texts under the bars", [](tSolitaire& l) { l.cashText->Draw(0); }},
    {"wheel overlay", [](tSolitaire& l) { l.bonusWheel->drawOverlay(); }},
    {"top bar", [](tSolitaire& l) { l.topHUD->Draw(); }},
    {"bottom bar", [](tSolitaire& l) { l.gameHUD->Draw(); }},
    {"cash texts over the bars", [](tSolitaire& l) { l.cashText->Draw(1); }},
    {"particles", [](tSolitaire& l) { DrawParticles(l.particleManager, 1.0f, -1); }},
    {"prize wheel", [](tSolitaire& l) { l.bonusWheel->Draw(); }},
    {"paused overlay", [](tSolitaire& l) { l.drawPausedOverlay(); }},
    {"GUI pages", [](tSolitaire&) { gui->drawPages(); }},
    {"help", [](tSolitaire&) { helpSystem->Draw(); }},
    {"level-end icons",
     [](tSolitaire& l) {
       l.winIcons->Draw();
       l.awardIcons->Draw();
     }},
    {"tooltip", [](tSolitaire&) { toolTip->Draw(); }},
    {"fader", [](tSolitaire& l) { l.fader->Draw(); }},
    {"pointer", [](tSolitaire&) { mousePointer->Draw(); }},
};
constexpr std::size_t kLevelParts = std::size(kLevelBackToFront);

// The parts whose own drawing holds this draw.
std::string partsDrawing(const tRecordedDraw& draw, const std::vector<std::vector<tRecordedDraw>>& parts) {
  // A draw can match several parts when they draw the same thing; all of them are named.
  std::string names;
  for (std::size_t p = 0; p < parts.size(); ++p) {
    if (std::find(parts[p].begin(), parts[p].end(), draw) != parts[p].end())
      names += std::string(names.empty() ? "" : ", ") + kLevelBackToFront[p].name;
  }
  return names.empty() ? "no part" : names;
}

// One frame of the level, drawn as the screen loop draws it, against each part drawn alone in
// the order above at the same moment: the frame must be those draws and nothing else, in that
// order. Returns what each part drew.
std::vector<std::vector<tRecordedDraw>> expectFrameDrawnBackToFront(tSolitaire& level, const char* state) {
  // The braces end the frame's recording before any part is recorded alone.
  std::vector<tRecordedDraw> frame;
  {
    const tDrawRecording recording;
    level.drawScreen();
    frame = recording.draws();
  }
  std::vector<std::vector<tRecordedDraw>> parts;
  std::vector<tRecordedDraw> backToFront;
  // Each part is drawn alone in the same state right after the frame, and its draws are appended
  // in table order.
  for (const tLevelPart& part : kLevelBackToFront) {
    const tDrawRecording recording;
    part.draw(level);
    parts.push_back(recording.draws());
    backToFront.insert(backToFront.end(), parts.back().begin(), parts.back().end());
  }
  std::size_t at = 0;
  while (at < frame.size() && at < backToFront.size() && frame[at] == backToFront[at]) ++at;
  if (at < frame.size() || at < backToFront.size()) {
    std::size_t part = 0;
    // Walks the part sizes to find the part covering draw at: sizes 3, 0 and 5 with at 4 pass part
    // 0 (0+3 is at most 4), skip the empty part 1, and stop at part 2 (3+5 exceeds 4).
    for (std::size_t before = 0; part < parts.size() && before + parts[part].size() <= at; ++part)
      before += parts[part].size();
    ADD_FAILURE() << state << ": draw " << at << " of the frame should be drawn by "
                  << (part < parts.size() ? kLevelBackToFront[part].name : "nothing") << ", but is drawn by "
                  << (at < frame.size() ? partsDrawing(frame[at], parts) : "nothing");
  }
  // The caller checks each part drew something in one of the two states.
  return parts;
}

// Every part in a state where it draws something of its own: the frame's draws, picture by
// picture, must come in the order of the parts, so a drawing moved to another part's place
// shows. A help pop-up clears the tooltip, so the frame is taken twice: once with the
// level-end page and a tooltip up, once with a help pop-up over the paused level.
TEST_F(LevelScreen, OneFrameDrawsTheLevelBackToFront) {
  // A clue and help switched on give the help system something to show.
  scene->hasClue = 1;
  currentPlayer->showHelp = 1;
  std::vector<std::vector<tRecordedDraw>> endPageParts, helpParts;
  int frames = 0;
  play([&](tSolitaire& level) {
    tCardTable& table = level.table;
    ++frames;
    // The wheel, an award pop-up and a cash text are started on frame 1 so they are running by
    // frame 20.
    if (frames == 1) {
      level.bonusWheel->Show();
      level.awardFx->add(AWARD_CHAIN5, 300, 300);
      level.cashText->add(600, 560, 7, 1);
    }
    // Everything is set up and recorded on frame 20; later frames only wait for the level to
    // complete.
    if (frames != 20) {
      if (frames > 20 && level.levelStatus() == LEVEL_COMPLETE) level.BACKTOMAP = 1;
      return;
    }
    // Pictures in flight, a sky coming up over the table and a fade under way.
    const tCardPtr card = table.grid->allCards().front();
    // Copies of the first grid card stand in for a card falling to the base pile and one going
    // back to the stack.
    auto falling = std::make_shared<tCard>(*card), goingBack = std::make_shared<tCard>(*card);
    falling->spinAlpha = 1;
    goingBack->movingToStackScale = 0.5f;
    table.stack->fallingCards.push_back(falling);
    table.stack->backToStack.push_back(goingBack);
    auto bullet = std::make_shared<tFallingBullet>();
    bullet->val = 3;
    bullet->x = bullet->y = 200;
    level.gameHUD->clip->fallingBulletList.push_back(bullet);
    level.gameHUD->bonusWheel->fallingBonus = std::make_shared<tFallingBonusWheel>();
    level.gameHUD->bonusWheel->fallingBonus->x = level.gameHUD->bonusWheel->fallingBonus->y = 250;
    level.fireworks->Alpha = 0.5f;
    level.fader->Alpha = 0.25f;
    level.pause(1, 1);

    gui->GUIShowPage(LEVEL_PAGE_END, 0, 1, 0);
    level.winIcons->start();
    level.winIcons->visibleIcons = 1;
    level.awardIcons->setIcons(std::int64_t(AWARD_CHAIN5));
    level.awardIcons->start();
    level.awardIcons->visibleIcons = 1;
    // The pointer counts as inside the window so its draw is recorded.
    mousePointer->inWindow = 1;
    toolTip->Set(u"Tooltip", u"over the table");
    endPageParts = expectFrameDrawnBackToFront(level, "level-end page and tooltip");

    gui->GUIhidePage(LEVEL_PAGE_END);
    // The help event and an Update bring up a pop-up, which also clears the tooltip.
    helpSystem->fireEvent(2006);
    helpSystem->Update();
    helpParts = expectFrameDrawnBackToFront(level, "help pop-up");

    // The award's cash would bring up help of its own, over a level left paused.
    currentPlayer->showHelp = 0;
    // Help, pause, flying pictures and wheel are all taken down before the exit card, so the level
    // can end on its own.
    helpSystem->queue.clear();
    helpSystem->currentItem.reset();
    helpSystem->screenPausedByHelp = 0;
    gui->GUIhidePage(PAGE_HELP);
    level.pause(0, 1);
    table.stack->fallingCards.clear();
    table.stack->backToStack.clear();
    level.gameHUD->clip->fallingBulletList.clear();
    level.gameHUD->bonusWheel->fallingBonus.reset();
    level.bonusWheel->State = WHEEL_HIDDEN;
    table.flags.EXITCARDHIT = true;
  });
  ASSERT_EQ(endPageParts.size(), kLevelParts);
  ASSERT_EQ(helpParts.size(), kLevelParts);
  // Each part must draw something in at least one of the two frames, or a moved drawing could go
  // unseen.
  for (std::size_t p = 0; p < kLevelParts; ++p)
    EXPECT_TRUE(!endPageParts[p].empty() || !helpParts[p].empty()) << kLevelBackToFront[p].name << " draws nothing";
}

}  // namespace

TEST_F(LevelScreen, APromotionTakenBackByUndoIsNotReported) {
  for (bool undo : {false, true}) {
    currentPlayer->Reset();
    currentPlayer->cardColor = 3;
    // Just under the next rank, so the first removal promotes to rank 1; undo power-ups are made
    // ready.
    currentPlayer->rankProgress = 99.9f;
    currentPlayer->powerUpActive[POWERUP_UNDO] = 1;
    currentPlayer->powerUpNum[POWERUP_UNDO] = 5;
    int phase = 0, wait = 0;
    bool promoted = false;
    const int result = play([&](tSolitaire& level) {
      tCardTable& table = level.table;
      const tCardStack& stack = *table.stack;
      // Steps run only once the first flip is done, no card flips or falls and the fade has ended,
      // and then at least 8 frames apart.
      const bool settled = table.grid->_initialFlipDone && table.grid->flippingCards.empty() && stack.fallingCards.empty() &&
                           !stack.flippingCard && level.fader->fadeStatus == 0;
      if (++wait < 8 || !settled) return;
      wait = 0;
      if (phase == 0) {
        if (table.flags.wasPromotedThisLevel) {
          promoted = currentPlayer->rank == 1;
          // The undo run goes 1 then 3 then 2; the kept run goes straight to 2; both end in phase
          // 4.
          phase = undo ? 1 : 2;
          return;
        }
        playOneMove(table);
      } else if (phase == 1) {
        tPowerUps& row = *level.gameHUD->powerUps;
        const auto gauge = row.gauge(POWERUP_UNDO);
        // Clicks the undo gauge where its image has a pixel to hit; phase 3 follows whether or not
        // a spot was found.
        if (auto spot = imageSpot(row.IMG, float(gauge->x), float(gauge->y), 0)) clickAt(*spot);
        phase = 3;
      } else if (phase == 3) {
        EXPECT_EQ(currentPlayer->rank, 0) << "the undo took the rank back";
        phase = 2;
      } else if (phase == 2) {
        table.flags.EXITCARDHIT = true;
        phase = 4;
      } else if (level.levelStatus() == LEVEL_COMPLETE) {
        level.BACKTOMAP = 1;
      }
    });
    EXPECT_TRUE(promoted) << "the first removal promoted the player";
    EXPECT_EQ(result & RESULT_STATUS_MASK, LEVEL_COMPLETE);
    // The promotion bit must stand only when the promotion was kept.
    EXPECT_EQ((result & RESULT_PROMOTED) != 0, !undo) << (undo ? "undone" : "kept");
  }
}

using LevelScreenShippedData = LevelScreen;
using LevelScreenShippedDataDeathTest = LevelScreenShippedData;

TEST_F(LevelScreenShippedData, WithoutItsSkyALevelEndsAsItShouldAndSaysSo) {
  // An empty replacement takes the sky picture out of the data while this object lives.
  const tDataOverlay withoutSky("graphics/backgrounds/skyscape.jpg", "");
  bool pageShown = false;
  ::testing::internal::CaptureStderr();
  play([&](tSolitaire& level) {
    level.table.flags.EXITCARDHIT = true;
    // The fireworks must run without a sky image.
    EXPECT_FALSE(level.fireworks->imgBkg);
    if (topPage() == LEVEL_PAGE_END) {
      pageShown = true;
      level.BACKTOMAP = 1;
    }
  });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pageShown) << "the level-end page still opens once the unseen sky is full";
  EXPECT_NE(said.find("graphics/backgrounds/skyscape.jpg cannot be loaded"), std::string::npos) << said;
}

// Each case takes a library away or puts another library in its place; the game must exit with
// code 255 and print the line, which EXPECT_EXIT matches as a pattern against standard error.
TEST_F(LevelScreenShippedDataDeathTest, AnEffectsLibraryMissingOrLackingAnEffectEndsTheGameNamingIt) {
  struct Case {
    const char* file;
    const char* replacement;  // "": taken away
    const char* said;
  };
  const Case cases[] = {
      {"fx/solitaire.eff", "", "Cannot load the effects library fx/solitaire.eff\n"},
      {"fx/firework.eff", "", "Cannot load the effects library fx/firework.eff\n"},
      {"fx/evidence.eff", "", "Cannot load the effects library fx/evidence.eff\n"},
      {"fx/firework.eff", "fx/evidence.eff", "The effects library fx/firework.eff has no effect firework\n"},
      {"fx/evidence.eff", "fx/firework.eff", "The effects library fx/evidence.eff has no effect glow\n"},
      {"fx/solitaire.eff", "fx/hq.eff", "The effects library fx/solitaire.eff has no effect colclear\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const tDataOverlay data(c.file, c.replacement);
    // The script leaves at once; the exit is expected while the level loads its effects.
    EXPECT_EXIT(play([](tSolitaire& level) { level.requestBackToMap(); }), ::testing::ExitedWithCode(255), c.said);
  }
}

// Every frame drawn only where it changed reads back as the same frame drawn whole: the deal, a
// table at rest with the bars in and the hidden scanner bobbing, cards played and drawn.
TEST_F(LevelScreen, FramesDrawnOnlyWhereTheyChangedReadBackAsDrawnWhole) {
  // Help stays off so no help page pauses the table between moves.
  currentPlayer->showHelp = 0;  // no help page pauses the table
  SeedRandom(2718);
  // Partial-frame checking counts checked and differing frames; the counts are compared as
  // differences across the run.
  SetPartialFrameCheck(true);
  const tPartialFrameChecks before = PartialFrameChecks();
  int frame = 0;
  play([&](tSolitaire& level) {
    tCardTable& table = level.table;
    ++frame;
    if (frame == 1) level.runCounter->moveIn();
    // At rest until frame 160, then a move every 20 frames.
    if (frame >= 160 && frame < 300 && frame % 20 == 0 && table.grid->_initialFlipDone && !level.isPaused()) {
      playOneMove(table);
    }
    if (frame >= 320) {
      // Whatever the moves opened (a wheel, the level-end page) is left too.
      if (level.isPaused()) level.pause(0, 1);
      level.requestBackToMap();
    }
  });
  SetPartialFrameCheck(false);
  const tPartialFrameChecks after = PartialFrameChecks();
  // At least 200 frames must have been checked, and none may differ from the frame drawn whole.
  EXPECT_GE(after.checked - before.checked, 200) << "most frames of a level are drawn in parts";
  EXPECT_EQ(after.differing - before.differing, 0);
}
