// Award pop-ups: every award's picture, text, cash and sound; the queue by place; the rise,
// hold and fade; and the random draws each pop-up makes, in order.
#include <gtest/gtest.h>

#include "card_table_fixture.h"
#include "cardplay/award_fx.h"
#include "cardplay/awards.h"
#include "cardplay/cash_text.h"
#include "random_replay.h"
#include "platform/graphics.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

using G = tCardGraphics;

// Distinct one-pixel pictures, so each field can be told apart.
std::shared_ptr<tCardGraphics> awardArt() {
  // Every picture is a separate 1×1 image object, so a pointer comparison tells which field a
  // pop-up used.
  auto g = std::make_shared<tCardGraphics>();
  for (TImagePtr G::*field : {&G::img_threeup, &G::img_fourup, &G::img_fiveup, &G::img_chain5, &G::img_chain10,
                              &G::img_chain15, &G::img_chain20, &G::img_speedplay, &G::img_fullhouse,
                              &G::img_cleansweep, &G::img_perfect}) {
    (*g).*field = CreateImageFromPixmap(TPixmap(1, 1, makePixel(255, 1, 2, 3)));
  }
  return g;
}

// Award names 2641 to 2661 as "name 0" ... "name 20", and one with Latin-1 letters.
std::string awardLocale() {
  std::string xml = "<locale><strings>";
  for (int bit = 0; bit <= 20; ++bit) {
    // The bit-18 name carries accented letters, so the test can check that upper-casing reaches
    // them (Ä, É, Ÿ).
    const std::string name = bit == 18 ? "full h\xC3\xA4us \xC3\xA9t \xC3\xBF" : "name " + std::to_string(bit);
    xml += "<s id=\"" + std::to_string(2641 + bit) + "\">" + name + "</s>";
  }
  return xml + "</strings></locale>";
}

class AwardFxTest : public CardTableTest {
 protected:
  // These copies are taken when the fixture is built, before SetUp replaces the shared art and
  // locale, and TearDown puts them back so other tests see the originals.
  std::shared_ptr<tCardGraphics> savedArt = cardGraphics;
  std::shared_ptr<tLocale> savedLocale = locale;
  std::unique_ptr<tAwardFx> fx;

  void SetUp() override {
    CardTableTest::SetUp();
    cardGraphics = awardArt();
    locale = std::make_shared<tLocale>(awardLocale());
    fx = std::make_unique<tAwardFx>(table.get());
  }
  void TearDown() override {
    cardGraphics = savedArt;
    locale = savedLocale;
  }

  std::shared_ptr<tAwardFXImage> running(std::size_t i) {
    auto it = fx->runningFXList.begin();
    std::advance(it, i);
    return *it;
  }
  // Steps until the first running pop-up reaches the state, returning the steps taken.
  int stepUntilState(float state, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      fx->Update();
      if (!fx->runningFXList.empty() && fx->runningFXList.front()->State == state) return n;
    }
    return -1;
  }
};

// Bits 6 to 10 all reuse the chain-20 picture while paying 40 to 80 in steps of 10. The text is
// the locale name upper-cased with "!" added; for example, bit 3, "name 3", becomes "NAME 3!". A
// fresh tAwardFx per row keeps queues apart.
TEST_F(AwardFxTest, EveryAwardShowsItsPictureNameCashAndSound) {
  struct Row {
    std::uint64_t mask;
    TImagePtr G::*image;  // null: no picture
    int cash;
    const char* sound;  // "": none
  };
  const Row rows[] = {
      {1ull << 0, &G::img_threeup, 50, "money_small"},     {1ull << 1, &G::img_fourup, 100, "money_med"},
      {1ull << 2, &G::img_fiveup, 150, "money_big"},       {1ull << 3, &G::img_chain5, 10, "money_small"},
      {1ull << 4, &G::img_chain10, 20, "money_small"},     {1ull << 5, &G::img_chain15, 30, "money_small"},
      {1ull << 6, &G::img_chain20, 40, "money_small"},     {1ull << 7, &G::img_chain20, 50, "money_small"},
      {1ull << 8, &G::img_chain20, 60, "money_small"},     {1ull << 9, &G::img_chain20, 70, "money_small"},
      {1ull << 10, &G::img_chain20, 80, "money_small"},    {1ull << 17, &G::img_speedplay, 100, "money_med"},
      {1ull << 18, &G::img_fullhouse, 200, "money_big"},   {1ull << 19, &G::img_cleansweep, 250, "money_big"},
      {1ull << 20, &G::img_perfect, 250, "money_big"},
      // Plaques, combinations, nothing and bits past the table: no picture, "!", nothing paid.
      {1ull << 11, nullptr, 0, ""},                        {1ull << 16, nullptr, 0, ""},
      {(1ull << 0) | (1ull << 1), nullptr, 0, ""},         {0, nullptr, 0, ""},
      {1ull << 21, nullptr, 0, ""},                        {1ull << 63, nullptr, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mask 0x" << std::hex << row.mask);
    log = {};
    fx = std::make_unique<tAwardFx>(table.get());
    player->cashHeld = 1000;
    fx->add(row.mask, 123, 345);
    ASSERT_EQ(fx->List.size(), 1u);
    EXPECT_EQ(fx->List.front()->State, 0) << "queued until the next update";
    fx->Update();
    ASSERT_EQ(fx->runningFXList.size(), 1u);
    const auto& p = *running(0);
    EXPECT_EQ(p.IMG, row.image ? (*cardGraphics).*(row.image) : nullptr);
    std::u16string expectedText = u"!";
    if (row.image) {
      int bit = 0;
      while ((row.mask >> bit) != 1) ++bit;
      expectedText = bit == 18 ? u"FULL H\u00C4US \u00C9T \u0178!" : u"NAME " + locale->fetch(2641 + bit).substr(5) + u"!";
    }
    EXPECT_EQ(p.txt, expectedText);
    EXPECT_EQ(p.awardType, row.mask);
    EXPECT_EQ(player->cashHeld, 1000 + row.cash);
    std::vector<std::string> sounds{"award_explode"};
    if (*row.sound) sounds.push_back(row.sound);
    EXPECT_EQ(log.soundNames(), sounds);
    EXPECT_EQ(log.effects, std::vector<std::string>{"award"});
    ASSERT_EQ(log.cashTexts.size(), 1u);
    // The cash text appears at the coordinates given to add and shows the amount paid, which is 0
    // for masks that are not awards.
    EXPECT_EQ(log.cashTexts[0], (std::array<int, 3>{123, 345, row.cash})) << "the cash text shows what was paid";
  }
}

// addAward ORs the mask into this level's awards unless any bit of it is already owned; in that
// case nothing changes.
TEST_F(AwardFxTest, TheAwardMaskKeepsOnlyAwardsThePlayerDoesNotOwn) {
  struct {
    std::uint64_t owned, add, before, after;
  } cases[] = {
      {0, AWARD_4UP, 0, AWARD_4UP},
      {AWARD_4UP, AWARD_4UP, 0, 0},
      {AWARD_CHAIN5, AWARD_4UP, AWARD_3UP, AWARD_3UP | AWARD_4UP},
      // Any owned bit of a combined mask keeps the whole mask out.
      {AWARD_CLEANSWEEP, AWARD_CLEANSWEEP | AWARD_SPEEDPLAY, 0, 0},
  };
  for (const auto& c : cases) {
    player->owned = c.owned;
    tAwards awards(table.get());
    awards.awardsThisLevel = c.before;
    awards.addAward(c.add);
    EXPECT_EQ(awards.awardsThisLevel, c.after) << std::hex << c.owned << " " << c.add;
  }
}

// addAward skips the owned full house, but the pop-up still pays 200 and shows its picture, so
// paying depends on the pop-up alone.
TEST_F(AwardFxTest, AnOwnedAwardStillPopsUpAndPays) {
  player->owned = AWARD_FULLHOUSE;
  player->cashHeld = 0;
  tAwards awards(table.get());
  awards.addAward(AWARD_FULLHOUSE);
  fx->add(AWARD_FULLHOUSE, 400, 450);
  fx->Update();
  EXPECT_EQ(awards.awardsThisLevel, 0u);
  EXPECT_EQ(player->cashHeld, 200);
  EXPECT_NE(running(0)->IMG, nullptr);
}

// awardRunningHere matches the exact coordinates only, so y 451 is another place. The second
// pop-up at the same place waits in List until the first reaches state 3, then starts in state 1
// on the following update.
TEST_F(AwardFxTest, PopUpsAtOnePlaceFollowOneAnotherAndEachStartsAsTheOneBeforeFades) {
  for (std::uint64_t a : {AWARD_PERFECT, AWARD_SPEEDPLAY, AWARD_CLEANSWEEP}) fx->add(a, 400, 450);
  fx->Update();
  ASSERT_EQ(fx->runningFXList.size(), 1u);
  EXPECT_EQ(running(0)->awardType, AWARD_PERFECT);
  EXPECT_EQ(fx->List.size(), 2u);
  EXPECT_TRUE(fx->awardRunningHere(400, 450));
  EXPECT_FALSE(fx->awardRunningHere(400, 451));

  // Growing takes ten steps; holding lasts ten ticks of the level clock, however many steps.
  const int grow = stepUntilState(2);
  EXPECT_EQ(grow, 9) << "the first update already grew it once";
  tickCount += 9;
  for (int i = 0; i < 50; ++i) fx->Update();
  EXPECT_EQ(running(0)->State, 2) << "a tick short of the hold";
  EXPECT_EQ(fx->runningFXList.size(), 1u);
  tickCount += 1;
  fx->Update();
  EXPECT_EQ(running(0)->State, 3);
  EXPECT_EQ(fx->runningFXList.size(), 1u) << "the next one starts on the update after";
  fx->Update();
  ASSERT_EQ(fx->runningFXList.size(), 2u);
  EXPECT_EQ(running(1)->awardType, AWARD_SPEEDPLAY);
  EXPECT_EQ(running(1)->State, 1);
  EXPECT_EQ(fx->List.size(), 1u);

  // Two on the table now: the third waits although the first is fading, until it is gone
  // and the second fades in its turn.
  while (fx->runningFXList.size() == 2) fx->Update();
  EXPECT_EQ(running(0)->awardType, AWARD_SPEEDPLAY);
  EXPECT_EQ(fx->List.size(), 1u);
}

TEST_F(AwardFxTest, PopUpsAtDifferentPlacesRunTogether) {
  fx->add(AWARD_CHAIN5, 100, 200);
  fx->add(AWARD_CHAIN10, 300, 200);
  fx->add(AWARD_CHAIN15, 100, 200);
  fx->Update();
  ASSERT_EQ(fx->runningFXList.size(), 2u);
  EXPECT_EQ(running(0)->awardType, AWARD_CHAIN5);
  EXPECT_EQ(running(1)->awardType, AWARD_CHAIN10);
  EXPECT_EQ(fx->List.front()->awardType, AWARD_CHAIN15);
}

// The first update moves the pop-up from y 300 at speed −3.95 to 296.05, with xScale 0.1. With the
// clock still, 400 updates leave it holding, with its speed capped at 5 and both scales at 1. At
// tick 1000 fading begins: alpha 1 − 0.08 = 0.92, widening to 1.2 and flattening to 0.98.
TEST_F(AwardFxTest, APopUpRisesSlowsSinksThenWidensFlattensAndFades) {
  fx->add(AWARD_3UP, 200, 300);
  fx->Update();
  const auto p = running(0);
  EXPECT_FLOAT_EQ(p->ySpeed, -3.95f);
  EXPECT_FLOAT_EQ(p->y, 296.05f);
  EXPECT_NEAR(p->xScale, 0.1f, 1e-6);
  // The speed is capped at 5 on the way down (held in place by never letting the clock run).
  for (int i = 0; i < 400; ++i) fx->Update();
  EXPECT_EQ(p->State, 2);
  EXPECT_FLOAT_EQ(p->ySpeed, 5.0f);
  EXPECT_EQ(p->xScale, 1.0f);
  EXPECT_EQ(p->yScale, 1.0f);

  tickCount = 1000;
  fx->Update();
  EXPECT_EQ(p->State, 3);
  const float y = p->y;
  EXPECT_NEAR(p->Alpha, 0.92f, 1e-6);
  EXPECT_NEAR(p->xScale, 1.2f, 1e-6);
  EXPECT_NEAR(p->yScale, 0.98f, 1e-6);
  int fadeSteps = 1;
  while (!fx->runningFXList.empty()) {
    fx->Update();
    ++fadeSteps;
    if (!fx->runningFXList.empty()) {
      EXPECT_EQ(p->y, y) << "a fading pop-up stands still";
    }
  }
  EXPECT_EQ(fadeSteps, 13) << "1 - 12 x 0.08 is still above 0";
}

// The draws of one pop-up start: the explosion's rate, then the money sound's rate and volume;
// the cash text that follows draws its glows after them.
TEST_F(AwardFxTest, DrawsInOrderExplosionRateMoneyRateMoneyVolumeThenTheCashTextsGlows) {
  // Routing cash texts into a real handler lets its glow angle use the same generator, right after
  // the pop-up's three sound draws.
  tCashTextHandler cash;
  table->hooks.addCashText = [&](int x, int y, int amount, bool above) { cash.add(x, y, amount, above); };
  for (std::uint32_t seed : {3u, 77u, 2024u}) {
    SCOPED_TRACE(seed);
    log = {};
    cash.List.clear();
    fx = std::make_unique<tAwardFx>(table.get());
    SeedRandom(seed);
    fx->add(AWARD_5UP, 10, 20);
    fx->Update();
    tDrawReplay r(seed);
    const double explodeRate = r.real(0.8, 1.2);
    const double moneyRate = r.real(0.8, 1.0);
    const double moneyVolume = r.real(0.5, 1.0);
    const float angle1 = float(r.real(0, 360));
    ASSERT_EQ(log.sounds.size(), 2u);
    EXPECT_EQ(log.sounds[0].name, "award_explode");
    EXPECT_DOUBLE_EQ(log.sounds[0].rate, explodeRate);
    EXPECT_DOUBLE_EQ(log.sounds[0].volume, 1.0);
    EXPECT_EQ(log.sounds[1].name, "money_big");
    EXPECT_DOUBLE_EQ(log.sounds[1].rate, moneyRate);
    EXPECT_DOUBLE_EQ(log.sounds[1].volume, moneyVolume);
    ASSERT_EQ(cash.List.size(), 1u);
    EXPECT_EQ(cash.List.front()->starAngle1, angle1);
    EXPECT_EQ(cash.List.front()->txt, u"+150");
    EXPECT_EQ(cash.List.front()->aboveHUD, 0);
  }
}

// A combined mask draws only the explosion rate, so the next unit draw equals the replay's second
// draw.
TEST_F(AwardFxTest, ANonAwardDrawsOnlyTheExplosionRate) {
  SeedRandom(5);
  fx->add(AWARD_3UP | AWARD_4UP, 0, 0);
  fx->Update();
  tDrawReplay r(5);
  ASSERT_EQ(log.sounds.size(), 1u);
  EXPECT_DOUBLE_EQ(log.sounds[0].rate, r.real(0.8, 1.2));
  EXPECT_EQ(RandomUnit(), r.unit()) << "no further draw was made";
}

}  // namespace

namespace {

// Pop-ups drawn headless: the picture at the pop-up's own scale and alpha, on a black screen.
class AwardFxDrawing : public AwardFxTest {
 protected:
  // The display is opened before the base SetUp. The four-up picture becomes a 40×40 white square
  // with a centred handle, and the font is cleared so that no text is drawn; TearDown restores the
  // font.
  TBitmapFontPtr savedFont = uiFont;
  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    AwardFxTest::SetUp();
    cardGraphics->img_fourup = CreateImageFromPixmap(TPixmap(40, 40, makePixel(255, 255, 255, 255)), 0);
    CentreImageHandle(cardGraphics->img_fourup);
    uiFont.reset();  // the picture alone
  }
  void TearDown() override {
    uiFont = savedFont;
    AwardFxTest::TearDown();
  }
};

// At scales 0.5 and 1.5 the square covers x 190 to 210 and y 120 to 180. Pixel (209, 178) lies
// inside, with red near 128 at alpha 0.5 over black. (212, 150) lies just right of it and (200,
// 182) just below it, so both stay black.
TEST_F(AwardFxDrawing, APopUpIsDrawnAtItsScaleAndAlpha) {
  fx->add(AWARD_4UP, 100, 100);
  fx->Update();
  tAwardFXImage& p = *running(0);
  p.x = 200;
  p.y = 150;
  p.xScale = 0.5f;
  p.yScale = 1.5f;
  p.Alpha = 0.5f;
  SetClsColour(0, 0, 0);
  Cls();
  fx->Draw();
  const TPixmap shot = GrabBackBuffer(0, 0, 800, 600);
  // 20 wide and 60 high about (200, 150), white at one half.
  EXPECT_NEAR(pixelRed(shot.ReadPixel(209, 178)), 128, 2);
  EXPECT_EQ(shot.ReadPixel(212, 150), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(200, 182), makePixel(255, 0, 0, 0));
}

}  // namespace
