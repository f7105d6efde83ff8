// The level-end icon rows: what each row holds in which order, when icons are revealed (the
// award row after the investigation row), where icons and glows go, hover names, and the page
// on top that holds everything still.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/particles_library.h"
#include "shell/level_end_icons.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// A 64 by 64 square of one colour, handled at its right edge and vertical middle. A row's position
// is therefore where its icons end on the right, centred vertically.
TImagePtr iconOf(tPixel colour) {
  TImagePtr image = CreateImageFromPixmap(TPixmap(64, 64, colour), 0);
  SetImageHandle(image, 64, 32);
  return image;
}

// A glow that sheds one still particle per update at the effect's place.
TEffectsLibraryPtr glowLibrary() {
  tEffectDef glow;
  glow.name = "glow";
  glow.image = CreateImageFromPixmap(TPixmap(2, 2, makePixel(255, 255, 255, 255)), 0);
  tEmitterDef e;
  e.rate = 60;
  e.life = 5;
  glow.emitters.push_back(e);
  return std::make_shared<TEffectsLibrary>(std::vector<tEffectDef>{glow});
}

// The three investigation icons differ only in colour, so reading one pixel tells them apart.
constexpr tPixel CLUE = makePixel(255, 200, 0, 0), LEAD = makePixel(255, 0, 200, 0), NOTHING = makePixel(255, 0, 0, 200);

// The links let the test set the row's tick, record each sound name and choose the top page. The
// default page 30 lets rows run; page 8 holds them. The award row gets the investigation row so
// that it waits for it. Award frame f has red 10 f, so a drawn pixel names the frame.
class IconRowsTest : public ::testing::Test {
 protected:
  int tick = 0;
  int topPage = 30;
  std::vector<std::string> sounds;
  std::unique_ptr<tWinIcons> win;
  std::unique_ptr<tAwardIcons> award;
  std::shared_ptr<tLocale> savedLocale = locale;

  void SetUp() override {
    SetVirtualResolution(800, 600);
    tIconRowLinks links{[this] { return tick; }, [this](const std::string& s) { sounds.push_back(s); },
                        [this] { return topPage; }};
    win = std::make_unique<tWinIcons>(links);
    win->imgClue = iconOf(CLUE);
    win->imgLead = iconOf(LEAD);
    win->imgNothing = iconOf(NOTHING);
    win->fxLib = glowLibrary();
    award = std::make_unique<tAwardIcons>(links, win.get());
    std::vector<TPixmap> frames;
    for (int f = 0; f < 21; ++f) frames.push_back(TPixmap(64, 64, makePixel(255, 10 * f, 100, 100)));
    award->imgAward = CreateImageFromFrames(frames, 0);
    SetImageHandle(award->imgAward, 64, 32);
    award->fxLib = glowLibrary();
    win->setPos(560, 220);
    award->setPos(560, 250);
  }
  void TearDown() override { locale = savedLocale; }

  // One level tick: the investigation row updates before the award row, as the level does.
  void runTick() {
    win->Update();
    award->Update();
  }
};

// Negative counts act as zero and give the single NOTHING icon. List runs right to left, with
// leads first.
TEST_F(IconRowsTest, TheInvestigationRowPutsLeadsRightOfCluesAndNothingAlone) {
  struct {
    int clues, leads;
    std::vector<tPixel> rightToLeft;
  } cases[] = {
      {0, 0, {NOTHING}},
      {2, 1, {LEAD, CLUE, CLUE}},
      {1, 0, {CLUE}},
      {0, 3, {LEAD, LEAD, LEAD}},
      {-1, -2, {NOTHING}},
  };
  for (const auto& c : cases) {
    win->setIcons(c.clues, c.leads);
    std::vector<tPixel> got;
    for (const auto& icon : win->List) got.push_back(icon->frame(0).ReadPixel(0, 0));
    EXPECT_EQ(got, c.rightToLeft) << c.clues << " clues, " << c.leads << " leads";
    EXPECT_EQ(win->maxIcons, int(c.rightToLeft.size()));
  }
}

// Only bits 0 to 19 count: bits 20 and 40 are dropped. An empty mask gives frame 20 alone, and all
// 20 bits list from 19 down to 0.
TEST_F(IconRowsTest, TheAwardRowPutsTheHighestAwardRightmost) {
  struct {
    std::int64_t mask;
    std::vector<std::string> rightToLeft;
  } cases[] = {
      {0, {"20"}},
      {(1 << 0) | (1 << 5) | (1 << 19), {"19", "5", "0"}},
      {(1 << 2) | (std::int64_t{1} << 20) | (std::int64_t{1} << 40), {"2"}},
      {0xFFFFF, {"19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3",
                 "2", "1", "0"}},
  };
  for (const auto& c : cases) {
    award->setIcons(c.mask);
    EXPECT_EQ(award->List, c.rightToLeft) << std::hex << c.mask;
    EXPECT_EQ(award->maxIcons, int(c.rightToLeft.size()));
  }
}

// After starting at tick 100, the investigation icons come at 110 and 113. The award row waits for
// that row to finish, then reveals at 117 and 120. Every reveal plays "award".
TEST_F(IconRowsTest, IconsComeASecondAfterTheStartThenEveryThreeTicksTheAwardsAfterTheClues) {
  win->setIcons(1, 1);
  award->setIcons((1 << 3) | (1 << 17));
  tick = 100;
  win->start();
  award->start();
  std::vector<std::pair<int, int>> revealed;  // tick, row (0 investigation, 1 awards)
  int winSeen = 0, awardSeen = 0;
  for (tick = 100; tick <= 140; ++tick) {
    runTick();
    runTick();  // several steps share one tick; nothing more is revealed by them
    if (win->visibleIcons != winSeen) revealed.push_back({tick, 0}), winSeen = win->visibleIcons;
    if (award->visibleIcons != awardSeen) revealed.push_back({tick, 1}), awardSeen = award->visibleIcons;
  }
  // The investigation row is complete at 113; the award row's last wait was set at 112.
  const std::vector<std::pair<int, int>> expected{{110, 0}, {113, 0}, {117, 1}, {120, 1}};
  EXPECT_EQ(revealed, expected);
  EXPECT_EQ(sounds, (std::vector<std::string>{"award", "award", "award", "award"}));
}

// Each empty row reveals its single icon once, with the sound "award_none" instead of "award".
TEST_F(IconRowsTest, TheRowsOfNothingSoundDifferently) {
  win->setIcons(0, 0);
  award->setIcons(0);
  win->start();
  award->start();
  for (tick = 0; tick < 40; ++tick) runTick();
  EXPECT_EQ(sounds, (std::vector<std::string>{"award_none", "award_none"}));
}

// While page 8 is on top, 40 ticks reveal nothing and play nothing. Pages 0 and 30 both let the
// rows advance again within three ticks.
TEST_F(IconRowsTest, AnotherPageOnTopHoldsTheRowsStill) {
  win->setIcons(2, 0);
  award->setIcons(1);
  win->start();
  award->start();
  topPage = 8;
  for (tick = 0; tick < 40; ++tick) runTick();
  EXPECT_EQ(win->visibleIcons, 0);
  EXPECT_EQ(award->visibleIcons, 0);
  EXPECT_TRUE(sounds.empty());
  for (int page : {0, 30}) {
    topPage = page;
    const int before = win->visibleIcons;
    for (int i = 0; i < 3; ++i, ++tick) runTick();
    EXPECT_GT(win->visibleIcons, before) << "page " << page;
  }
}

// Without start, setIcons alone never reveals anything or makes the row visible.
TEST_F(IconRowsTest, NothingIsRevealedBeforeTheStart) {
  win->setIcons(1, 0);
  for (tick = 0; tick < 40; ++tick) runTick();
  EXPECT_EQ(win->visibleIcons, 0);
  EXPECT_EQ(win->visible, 0);
}

// Reveals land at ticks 10, 13 and 16. Each glow goes to 560 - 16 n, where n is the count after
// that reveal: 544, 528 and 512.
TEST_F(IconRowsTest, EachGlowStartsWhereItsIconStands) {
  win->setIcons(0, 3);
  win->start();
  std::vector<float> glowXs;
  for (tick = 0; tick < 17; ++tick) win->Update();
  ASSERT_EQ(win->visibleIcons, 3);
  win->ParticleManager->visitSprites(1, -1, [&](const tParticleSprite& s) {
    if (std::find(glowXs.begin(), glowXs.end(), s.x) == glowXs.end()) glowXs.push_back(s.x);
    EXPECT_FLOAT_EQ(s.y, 220);
  });
  std::sort(glowXs.begin(), glowXs.end());
  // x - 40 x 0.4 x (icons revealed), counted after the reveal.
  EXPECT_EQ(glowXs, (std::vector<float>{512, 528, 544}));
}

// Clear resets the row's counts, list, timer and effects for a retry, but keeps setPos's position.
TEST_F(IconRowsTest, ClearEmptiesARowForARetry) {
  win->setIcons(1, 1);
  win->start();
  for (tick = 0; tick < 20; ++tick) win->Update();
  ASSERT_GT(win->ParticleManager->effectCount(), 0);
  win->Clear();
  EXPECT_EQ(win->visible, 0);
  EXPECT_EQ(win->visibleIcons, 0);
  EXPECT_EQ(win->maxIcons, 0);
  EXPECT_EQ(win->nextAt, 0);
  EXPECT_TRUE(win->List.empty());
  EXPECT_EQ(win->ParticleManager->effectCount(), 0);
  EXPECT_EQ(win->x, 560) << "the position stays";
}

class IconRowsDrawing : public IconRowsTest {
 protected:
  std::shared_ptr<tMousePointer> savedPointer = mousePointer;
  std::shared_ptr<tToolTip> savedTip = toolTip;

  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    IconRowsTest::SetUp();
    mousePointer = std::make_shared<tMousePointer>();
    toolTip = std::make_shared<tToolTip>();
    // Lead, Clue, Nothing and No award use fixed ids. Award bit b reads from id 2641 + b as "A"
    // followed by b.
    std::string xml = "<locale><strings><s id=\"2444\">Lead</s><s id=\"2445\">Clue</s><s id=\"2663\">Nothing</s>"
                      "<s id=\"2662\">No award</s>";
    for (int bit = 0; bit < 20; ++bit) xml += "<s id=\"" + std::to_string(2641 + bit) + "\">A" + std::to_string(bit) + "</s>";
    locale = std::make_shared<tLocale>(xml + "</strings></locale>");
  }
  void TearDown() override {
    mousePointer = savedPointer;
    toolTip = savedTip;
    IconRowsTest::TearDown();
  }
  void revealAll() {
    win->start();
    award->start();
    for (tick = 0; tick < 60; ++tick) runTick();
  }
  // The particles are cleared first, so only icon pixels are read.
  TPixmap drawn() {
    SetClsColour(0, 0, 0);
    Cls();
    win->ParticleManager->clearAll();
    award->ParticleManager->clearAll();
    win->Draw();
    award->Draw();
    return GrabBackBuffer(0, 0, 800, 600);
  }
  // Resets the tooltip, moves the pointer and runs both rows' hover checks. It returns the tip's
  // text only when the tip shows.
  std::u16string hoverAt(float x, float y) {
    toolTip->Clear();
    toolTip->txt.clear();
    ScriptMouseMove(x, y);
    win->updateHover();
    award->updateHover();
    return toolTip->visible ? toolTip->txt : u"";
  }
};

// At scale 0.4 an icon is 25.6 wide and 25.6 high. The icon ending at 528 reaches x 502.4, so 504
// is CLUE and 500 is empty. The top edge is at 207.2, so y 209 is inside and y 205 is not.
TEST_F(IconRowsDrawing, IconsStepSixteenLeftEachOverTheOneBefore) {
  win->setIcons(1, 2);
  award->setIcons(1 << 4);
  revealAll();
  const TPixmap shot = drawn();
  // Icons are 25.6 wide, right ends at 560, 544 and 528, centred on y 220.
  EXPECT_EQ(shot.ReadPixel(555, 220), LEAD);
  EXPECT_EQ(shot.ReadPixel(540, 220), LEAD);
  EXPECT_EQ(shot.ReadPixel(520, 220), CLUE);
  EXPECT_EQ(shot.ReadPixel(504, 220), CLUE);
  EXPECT_EQ(shot.ReadPixel(500, 220), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(555, 209), LEAD);
  EXPECT_EQ(shot.ReadPixel(555, 205), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(555, 250), makePixel(255, 40, 100, 100)) << "the award row draws its frame";
}

// At tick 10 only the first icon, covering x 534.4 to 560, is revealed. Page 8 on top hides even
// that icon.
TEST_F(IconRowsDrawing, OnlyRevealedIconsAreDrawnAndNoneUnderAnotherPage) {
  win->setIcons(2, 0);
  win->start();
  for (tick = 0; tick <= 10; ++tick) win->Update();
  ASSERT_EQ(win->visibleIcons, 1);
  TPixmap shot = drawn();
  EXPECT_EQ(shot.ReadPixel(555, 220), CLUE);
  EXPECT_EQ(shot.ReadPixel(535, 220), CLUE) << "the first icon only";
  EXPECT_EQ(shot.ReadPixel(530, 220), makePixel(255, 0, 0, 0));
  topPage = 8;
  shot = drawn();
  EXPECT_EQ(shot.ReadPixel(555, 220), makePixel(255, 0, 0, 0));
}

// Hovering x 540 lies on both the icon ending at 560 and the one ending at 544. The left one,
// Clue, is named. On the award row, x 525 falls only on the icon ending at 544, which is A0.
TEST_F(IconRowsDrawing, HoverNamesTheIconUnderThePointerTheLeftOneWhereTwoOverlap) {
  win->setIcons(1, 1);
  award->setIcons((1 << 0) | (1 << 19));
  revealAll();
  EXPECT_EQ(hoverAt(555, 220), u"Lead");
  EXPECT_EQ(hoverAt(540, 220), u"Clue");
  EXPECT_EQ(hoverAt(555, 250), u"A19");
  EXPECT_EQ(award->hoverName, u"A19");
  EXPECT_EQ(hoverAt(525, 250), u"A0");
  EXPECT_EQ(hoverAt(300, 300), u"");
  award->setIcons(0);
  EXPECT_EQ(hoverAt(555, 250), u"No award");
  win->setIcons(0, 0);
  EXPECT_EQ(hoverAt(555, 220), u"Nothing");
  topPage = 8;
  EXPECT_EQ(hoverAt(555, 220), u"");
}

}  // namespace
