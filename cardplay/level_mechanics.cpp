// The card table's hooks answered by the undo stack, the HUD's parts, the wheel and its handler.
#include "cardplay/level_mechanics.h"

#include "cardplay/level_links.h"

void connectLevelMechanics(tCardTable& table, std::shared_ptr<tUndo>& Undo, std::shared_ptr<tGameHud>& gameHUD,
                           std::shared_ptr<tBonusWheel>& bonusWheel, std::shared_ptr<tBonusHandler>& bonusHandler,
                           std::shared_ptr<tScanner>& scanner) {
  // The wheel and its HUD icon are linked both ways only when both exist.
  if (bonusWheel && gameHUD) {
    bonusWheel->icon = gameHUD->bonusWheel;
    gameHUD->bonusWheel->wheel = bonusWheel;
  }
  // The handler is handed to the wheel even when it is null.
  if (bonusWheel) bonusWheel->handler = bonusHandler;
  if (gameHUD) gameHUD->powerUps->scanner = scanner;

  // Each hook reads the level's field when it runs, so replaced parts are followed.
  auto* undo = &Undo;
  auto* hud = &gameHUD;
  auto* wheel = &bonusWheel;
  auto* handler = &bonusHandler;
  tCardLevelHooks& h = table.hooks;
  // Undo calls are dropped while no undo stack exists.
  h.addUndoItem = [undo](int kind, const tCardPtr& card, const std::string& bullet,
                         const std::shared_ptr<tBonus>& bonus) {
    if (*undo) (*undo)->addItem(kind, card, bullet, bonus);
  };
  h.canUndo = [undo] { return *undo && (*undo)->canUndo(); };
  h.runUndo = [undo] {
    if (*undo) (*undo)->Undo();
  };
  h.setBonusFalling = [hud](const tCardPtr& card) {
    if (*hud) (*hud)->bonusWheel->setBonusFalling(card);
  };
  // With no wheel, the table counts it as resting.
  h.bonusWheelResting = [wheel] { return !*wheel || (*wheel)->State == WHEEL_HIDDEN; };
  // A prize counts as running while the handler holds a current bonus.
  h.bonusPrizeRunning = [handler] { return *handler && (*handler)->currentBonus != nullptr; };
  h.updatePowerups = [hud](int index) {
    if (*hud) (*hud)->powerUps->updatePowerups(index);
  };
  h.doPowerUpEffect = [hud](int index) {
    if (!*hud) return;
    // A power-up index without a gauge slot does nothing.
    if (auto slot = (*hud)->powerUps->gauge(index)) (*hud)->powerUps->doPowerUpEffect(*slot);
  };
  h.setGaugeValues = [hud](int index, float progress, int count) {
    if (!*hud) return;
    if (auto slot = (*hud)->powerUps->gauge(index)) (*hud)->powerUps->setGaugeValues(*slot, progress, count);
  };
  h.setGaugeUndoAlpha = [hud](int index) {
    if (*hud) (*hud)->powerUps->setGaugeUndoAlpha(index);
  };
  h.gaugeMaxNum = [hud](int index) {
    // Answers 0 without a HUD or a slot, which overrides the table's fallback maxima;
    // addChainAwardEffect then sees maxNum 0 and the wild-card gauge gains no progress.
    const auto slot = *hud ? (*hud)->powerUps->gauge(index) : nullptr;
    return slot ? slot->maxNum : 0;
  };
  // Without a HUD no bullet drops, and the value is 0.
  h.addFallingBullet = [hud](int x, int y) { return *hud ? (*hud)->clip->addFallingBullet(x, y) : 0; };
  h.removeBullet = [hud](const std::string& value) {
    if (*hud) (*hud)->clip->removeBullet(value);
  };
  h.returnBullet = [hud](const std::string& value) {
    if (*hud) (*hud)->clip->returnBullet(value);
  };
}
