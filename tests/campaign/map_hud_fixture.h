// The bottom bar's world for one test: the headless display, the generated ui font and art, a
// locale whose texts name their own ids, the case's clickable scenes, and links that record
// every sound, help event and request the bar makes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/crime_scenes.h"
#include "campaign/map_hud.h"
#include "campaign/message_queue.h"
#include "crimes_fixture.h"
#include "fonts/bitmap_font.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/locale.h"

class MapHudWorld : public ::testing::Test {
 protected:
  // Every message the bar can queue, with its own id as its text.
  static std::string localeXml(const std::string& extra = "") {
    // Each known id not already defined in extra gets itself as its text; extra is appended
    // afterwards, so a test can replace any default text, e.g. passing an entry with id="2003"
    // drops the default 2003.
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><locale><strings>)";
    for (int id : {2003, 2010, 2011, 2420, 2421, 24211, 2422, 2423, 2430, 2431, 2432, 2433, 2434, 2435, 2436, 2437,
                   2438, 2439})
      if (extra.find("id=\"" + std::to_string(id) + "\"") == std::string::npos)
        xml += "<string id=\"" + std::to_string(id) + "\">" + std::to_string(id) + "</string>";
    return xml + extra + "</strings></locale>";
  }

  void SetUp() override {
    // The clock is switched to driven mode before the display opens; TearDown switches it back
    // off.
    SetDrivenClock(true, 3600);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    dataPath = (std::filesystem::path(QUARRENDEL_GAME_DIR) / "").string();
    uiFont = LoadBitmapFont(dataPath + "graphics/fonts/uifont.fmf");
    ASSERT_TRUE(uiFont) << "the ui font is generated with the game folder: build everything first";
    locale = std::make_shared<tLocale>(localeXml());
    tickClock = std::make_shared<TTickClock>(10);
    currentScreen = 2;
    crimeScenes = std::make_shared<tCrimeScenes>(crimesXml(plainLevelXml(1)));
    // Three open scenes, none of them new, as the default every test starts from.
    setClickableScenes(3, 0);
    links = recordingLinks();
  }
  void TearDown() override {
    // Undoes SetUp's global changes in reverse, restoring from saved the values held before this
    // test began.
    ClearMouseState();
    CloseDisplay();
    SetDrivenClock(false);
    uiFont = saved.font;
    locale = saved.texts;
    tickClock = saved.clock;
    currentScreen = saved.screen;
    dataPath = saved.path;
  }

  // `count` open scenes, the first `newOnes` of them new, then headquarters; count -1 leaves
  // the list unbuilt.
  void setClickableScenes(int count, int newOnes) {
    if (count < 0) {
      // Leaving the list unset and the count at zero lets tests check how the bar behaves before
      // scenes have been built.
      crimeScenes->clickableScenes.reset();
      crimeScenes->clickableSceneCount = 0;
      return;
    }
    std::vector<tCrimeScenePtr> pins;
    for (int i = 0; i < count; ++i) {
      auto scene = std::make_shared<tCrimeScene>();
      scene->levelScene.mapNodeID = i + 1;
      scene->isNew = i < newOnes;
      pins.push_back(scene);
    }
    // Headquarters always follows the scenes, so the list holds count + 1 entries while
    // clickableSceneCount counts only the scenes.
    auto hq = std::make_shared<tCrimeScene>();
    hq->levelScene.mapNodeID = tCrimeScene::hqNodeId;
    pins.push_back(hq);
    crimeScenes->clickableScenes = pins;
    crimeScenes->clickableSceneCount = count;
  }

  tMapHudLinks recordingLinks() {
    // Each link either appends to log or returns one of the fixture's flags, so a test steers the
    // bar by setting flags and checks what it did by reading log, helpEvents and the last volume
    // and rate.
    tMapHudLinks l;
    l.playMapSnd = [this](const std::string& name, float volume, float rate, int loop) {
      log.push_back("map play " + name + (loop ? " looping" : ""));
      lastVolume = volume;
      lastRate = rate;
    };
    l.stopMapLoop = [this](const std::string& name) { log.push_back("map stop " + name); };
    l.playHqSnd = [this](const std::string& name, float volume, float rate) {
      log.push_back("hq play " + name);
      lastVolume = volume;
      lastRate = rate;
    };
    l.hqLeavingForMap = [this] { return backToMap; };
    l.computerRequested = [this] { return toComputer; };
    l.requestMap = [this] { log.push_back("requestMap"); };
    l.requestComputer = [this] { log.push_back("requestComputer"); };
    l.canCluesBeAssigned = [this] { return cluesCanBeAssigned; };
    l.fireHelpEvent = [this](int id) { helpEvents.push_back(id); };
    l.leftClick = [this] { return clicked; };
    // Only the header is recorded; the body text is ignored.
    l.setToolTip = [this](const std::u16string& header, const std::u16string&) { toolTipHeader = header; };
    return l;
  }

  // The ids of the waiting messages (each text is its id), the one on show first.
  static std::vector<int> shownAndWaitingIds(const tMessageQueue& q) {
    std::vector<int> ids;
    auto idOf = [](const tCurrentMessagePtr& m) {
      const std::u16string& t = m->txt->notifyBox->fullText;
      // Reads each message's text back as the id it names; an empty text becomes −1, and narrowing
      // each char16 to char is enough for digit-only texts.
      return t.empty() ? -1 : std::stoi(std::string(t.begin(), t.end()));
    };
    if (q.currentMessage) ids.push_back(idOf(q.currentMessage));
    for (const auto& m : q.List) ids.push_back(idOf(m));
    return ids;
  }
  static std::vector<int> shownAndWaitingTypes(const tMessageQueue& q) {
    std::vector<int> types;
    if (q.currentMessage) types.push_back(q.currentMessage->messageType);
    for (const auto& m : q.List) types.push_back(m->messageType);
    return types;
  }

  // Member initialisers run when the fixture object is built, before SetUp changes the globals, so
  // these fields hold the values that TearDown puts back.
  struct {
    TBitmapFontPtr font = uiFont;
    std::shared_ptr<tLocale> texts = locale;
    std::shared_ptr<TTickClock> clock = tickClock;
    int screen = currentScreen;
    std::string path = dataPath;
  } saved;
  tCaseGlobals caseGlobals;
  tMapHudLinks links;
  std::vector<std::string> log;
  std::vector<int> helpEvents;
  float lastVolume = 0, lastRate = 0;
  // Every flag starts false, so the bar sees no return to the map, no computer request, no clue
  // assignment and no click until a test sets one.
  bool backToMap = false, toComputer = false, cluesCanBeAssigned = false, clicked = false;
  std::u16string toolTipHeader;
};
