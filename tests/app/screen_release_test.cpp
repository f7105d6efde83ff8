// The screen loop lets go of every screen's object before the next screen starts: stand-in
// screens hold an object as the game's globals do, and each one, as it starts, looks for any
// earlier screen's object still alive. The map alone lives on through its level and the level's
// result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screen_loop_fixture.h"

namespace {

struct tHeldScreen {};

class ScreenRelease : public ScreenLoopTest {
 protected:
  void SetUp() override {
    ScreenLoopTest::SetUp();
    // Screens whose slot plays and lets go in one call.
    screens.frontEnd = [this] {
      visit("front end");
      release("front end");
      return frontEndResult;
    };
    screens.intro = [this] {
      visit("intro");
      release("intro");
    };
    screens.newspaper = [this] {
      visit("newspaper");
      release("newspaper");
      return 0;
    };
    screens.chargeSheet = [this] {
      visit("charge sheet");
      release("charge sheet");
      // The computer opened the next case today.
      currentPlayer->investigationStartDay = currentPlayer->currentDay;
      return 3;
    };
    screens.outro = [this] {
      visit("outro");
      release("outro");
    };
    screens.startNewInvestigation = [] { currentPlayer->investigationStartDay = currentPlayer->currentDay; };
    // The map and the level are let go by the loop's own steps.
    screens.map = [this](int) {
      visit("map");
      return nextMapVisit();
    };
    screens.releaseMap = [this] { release("map"); };
    screens.level = [this](const tCrimeScenePtr&, const std::u16string&) {
      visit("level", {"map"});
      return 1;
    };
    screens.applyLevelResult = [this](const tMapVisit&, int) {
      if (!held.count("map") || !held.count("level")) faults.push_back("the result was applied without its map and level");
      currentPlayer->currentDay++;
    };
    screens.releaseLevel = [this] { release("level"); };
  }

  // A screen starts: every object of an earlier screen must be gone but those it may run inside.
  void visit(const std::string& name, const std::set<std::string>& mayLive = {}) {
    for (const auto& [owner, object] : made)
      if (!object.expired() && !mayLive.count(owner)) faults.push_back(owner + " still alive when " + name + " started");
    auto object = std::make_shared<tHeldScreen>();
    held[name] = object;
    made.emplace_back(name, object);
  }
  void release(const std::string& name) { held.erase(name); }

  int frontEndResult = 1;
  std::map<std::string, std::shared_ptr<tHeldScreen>> held;  // the globals of the running screens
  std::vector<std::pair<std::string, std::weak_ptr<tHeldScreen>>> made;
  std::vector<std::string> faults;
};

TEST_F(ScreenRelease, EachScreenIsGoneBeforeTheNextStartsAndTheMapOutlivesOnlyItsLevel) {
  // A new game: two levels, a case closed and the next case's level, then back to the menu.
  mapVisits = {sceneChosen(), sceneChosen(), caseClosed(), sceneChosen()};
  runScreenLoopPass();
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_TRUE(held.empty()) << "nothing is held once the pass is back at the front end";
  std::vector<std::string> order;
  for (const auto& entry : made) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<std::string>{"front end", "intro", "newspaper", "map", "level", "map", "level", "map",
                                             "charge sheet", "newspaper", "map", "level", "map"}));
}

TEST_F(ScreenRelease, TheLastCasesChargeSheetAndOutroFollowAReleasedMap) {
  frontEndResult = 2;
  currentPlayer->currentDay = 4;
  currentPlayer->currentLevel = 53;
  mapVisits = {caseClosed()};
  runScreenLoopPass();
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_TRUE(held.empty());
}

}  // namespace
