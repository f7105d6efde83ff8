// Connecting the card rules' calls to the level's own parts: its sounds, effects, clock, the
// GUI's click record, the help system, the rewards and the mechanics; and what the player's
// profile shows on the running level.
#include "cardplay/award_fx.h"
#include "cardplay/awards.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/level_mechanics.h"
#include "cardplay/level_running_link.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "shell/game_clock.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/locale.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

namespace {

// Locale text id for the prize box's tooltip.
constexpr int kPrizeBoxTooltip = 2827;
// The cash-goal effect sits at x 680, 12 pixels below the top bar's y; with the bar at 0 that is
// (680, 12).
constexpr float kCashGoalX = 680;
constexpr float kCashGoalYBelowBar = 12;

// The prize wheel's box on the level's info-box queue.
class tQueuedPrizeBox : public iPrizeBox {
 public:
  // Shows the prize wheel's messages through the level's info-box queue, shared with the level's
  // infoBoxes.
  explicit tQueuedPrizeBox(std::shared_ptr<tInfoBoxQueue> queue) : queue_(std::move(queue)) {}
  void show(const std::u16string& title, const std::u16string& body) override {
    // A 300 by 100 box at (250, 400), with the title and body centred. The tooltip is empty when
    // there is no locale.
    queue_->add(250, 400, 300, 100, title, body, INFOBOX_CENTRE_VERTICALLY | INFOBOX_BODY_CENTRE, 1,
                locale ? locale->fetch(kPrizeBoxTooltip) : std::u16string());
  }
  // False when no box is current.
  bool closeHovered() const override { return queue_->currentInfoBox && queue_->currentInfoBox->mouseOver; }
  void close() override {
    // Closing takes the current box off the visible list and leaves the queue with no current box.
    queue_->visibleList.remove(queue_->currentInfoBox);
    queue_->currentInfoBox = nullptr;
  }
  void Update() override { queue_->Update(); }
  void Draw() override { queue_->Draw(); }

 private:
  std::shared_ptr<tInfoBoxQueue> queue_;
};

}  // namespace

// The rankometer flashes only when the top bar and its rankometer both exist.
void tLevelRunningLink::showPromotion() {
  level_.table.playSnd("rank_increase", 1, 1);
  if (level_.topHUD && level_.topHUD->rankometer) level_.topHUD->rankometer->startFlasher();
}

void tLevelRunningLink::showCashGoalReached() {
  level_.table.playSnd("cashregister", 1, 1);
  // Nothing is shown if the level's effects have no "gotmoney" effect or there is no particle
  // manager.
  TEffectPtr effect = CopyEffect(level_.fxLib, "gotmoney");
  if (!effect || !level_.particleManager) return;
  const float barY = level_.topHUD ? float(level_.topHUD->yPos) : 0;
  effect->setPosition(kCashGoalX, barY + kCashGoalYBelowBar);
  effect->setSizeFactor(2.0f, 1.0f);
  level_.particleManager->addEffect(effect, 0);
}

// Ignored without a game HUD, and also when the HUD has no gauge at that index.
void tLevelRunningLink::setPowerUpGauge(int index, int num, float val) {
  if (!level_.gameHUD) return;
  if (auto gauge = level_.gameHUD->powerUps->gauge(index)) {
    gauge->num = num;
    gauge->val = val;
  }
}

// The table's card rules call back into the level through these hooks. They are connected in the
// constructor, before audio, effects, awards and the sidebar are made. Each hook checks its target
// when it is called, so a call made before Play builds that part does nothing. ticks gives 0
// without a clock.
void tSolitaire::connectHooks() {
  tCardLevelHooks& h = table.hooks;
  // Volume and rate arrive as double and are narrowed to float.
  h.playSnd = [this](const std::string& name, double volume, double rate) {
    if (audio) audio->playSnd(name, float(volume), float(rate));
  };
  h.playLoopedSnd = [this](const std::string& name, double volume, double rate) {
    if (audio) audio->playSnd(name, float(volume), float(rate), 1);
  };
  h.stopLoopedSnd = [this](const std::string& name) {
    if (audio) audio->stopLoopedSound(name);
  };
  h.addEffect = [this](const std::string& name, float x, float y) {
    TEffectPtr effect = CopyEffect(fxLib, name);
    if (!effect || !particleManager) return;
    effect->setPosition(x, y);
    particleManager->addEffect(effect, 0);
  };
  h.fireHelpEvent = [](int id) {
    if (helpSystem) helpSystem->fireEvent(id);
  };
  // True only when a GUI exists and its click record holds a left click.
  h.leftClick = [] { return gui && gui->mouseClick.leftClick() != 0; };
  h.btnReset = [] {
    if (gui) gui->mouseClick.btnReset();
  };
  h.setToolTip = [](const std::u16string& header, const std::u16string& body) {
    if (toolTip) toolTip->Set(header, body);
  };
  h.ticks = [] { return tickClock ? tickClock->Ticks() : 0; };
  h.addAward = [this](std::uint64_t award) {
    if (awards) awards->addAward(award);
  };
  h.addAwardFx = [this](std::uint64_t award, int x, int y) {
    if (awardFx) awardFx->add(award, x, y);
  };
  h.addCashText = [this](int x, int y, int amount, bool aboveHUD) {
    if (cashText) cashText->add(x, y, amount, aboveHUD ? 1 : 0);
  };
  h.sidebarMoveIn = [this] {
    if (runCounter) runCounter->moveIn();
  };
  h.sidebarCardAdded = [this](int value) {
    if (runCounter) runCounter->noteCardAdded(value);
  };
}

// Needs the undo, game HUD, bonus wheel, bonus handler and scanner all built. The prize box uses
// the info-box queue from makeParts.
void tSolitaire::connectParts() {
  connectLevelMechanics(table, Undo, gameHUD, bonusWheel, bonusHandler, scanner);
  bonusWheel->infoBox = std::make_shared<tQueuedPrizeBox>(infoBoxes);
}

// The fireworks have fully covered the table once their alpha reaches 1. The draw order then skips
// the backdrop, and the end page may open.
bool tSolitaire::skyIsFull() const { return fireworks && fireworks->Alpha >= 1; }

// 0 before the awards part exists.
std::uint64_t tSolitaire::awardsThisLevel() const { return awards ? awards->awardsThisLevel : 0; }
