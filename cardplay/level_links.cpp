// Unconnected hooks do nothing and answer with the level's resting state.
#include "cardplay/level_links.h"

#include "platform/random.h"
#include "shell/call_if_set.h"

void tCardTable::playSnd(const std::string& name, double volume, double rate) const {
  // callIfSet leaves an unconnected hook doing nothing; most void calls below follow this pattern.
  callIfSet(hooks.playSnd, name, volume, rate);
}
void tCardTable::playSndVaried(const std::string& name, double rateLow, double volumeLow) const {
  // Rate is drawn before volume, keeping that order in the random sequence: playSndVaried(name,
  // 0.8, 0.5) gives a rate of at least 0.8 and a volume of at least 0.5, both below 1.
  const double rate = RandomDouble(rateLow, 1);
  const double volume = RandomDouble(volumeLow, 1);
  playSnd(name, volume, rate);
}
void tCardTable::playLoopedSnd(const std::string& name, double volume, double rate) const {
  callIfSet(hooks.playLoopedSnd, name, volume, rate);
}
void tCardTable::stopLoopedSnd(const std::string& name) const { callIfSet(hooks.stopLoopedSnd, name); }
void tCardTable::addEffect(const std::string& effect, float x, float y) const {
  callIfSet(hooks.addEffect, effect, x, y);
}
void tCardTable::fireHelpEvent(int id) const { callIfSet(hooks.fireHelpEvent, id); }
void tCardTable::addUndoItem(int kind, const tCardPtr& card, const std::string& bullet,
                             const std::shared_ptr<tBonus>& bonus) const {
  callIfSet(hooks.addUndoItem, kind, card, bullet, bonus);
}
// Unconnected, no undo is offered.
bool tCardTable::canUndo() const { return hooks.canUndo ? hooks.canUndo() : false; }
void tCardTable::runUndo() const { callIfSet(hooks.runUndo); }
void tCardTable::addAward(std::uint64_t award) const { callIfSet(hooks.addAward, award); }
void tCardTable::addAwardFx(std::uint64_t award, int x, int y) const { callIfSet(hooks.addAwardFx, award, x, y); }
void tCardTable::addCashText(int x, int y, int amount, bool aboveHUD) const {
  callIfSet(hooks.addCashText, x, y, amount, aboveHUD);
}
void tCardTable::sidebarMoveIn() const { callIfSet(hooks.sidebarMoveIn); }
void tCardTable::sidebarCardAdded(int value) const { callIfSet(hooks.sidebarCardAdded, value); }
void tCardTable::setBonusFalling(const tCardPtr& card) const { callIfSet(hooks.setBonusFalling, card); }
// Unconnected, the wheel counts as resting, so clickCheck still takes clicks.
bool tCardTable::bonusWheelResting() const { return hooks.bonusWheelResting ? hooks.bonusWheelResting() : true; }
bool tCardTable::bonusPrizeRunning() const { return hooks.bonusPrizeRunning ? hooks.bonusPrizeRunning() : false; }
void tCardTable::updatePowerups(int index) const { callIfSet(hooks.updatePowerups, index); }
void tCardTable::doPowerUpEffect(int index) const { callIfSet(hooks.doPowerUpEffect, index); }
void tCardTable::setGaugeValues(int index, float progress, int count) const {
  callIfSet(hooks.setGaugeValues, index, progress, count);
}
void tCardTable::setGaugeUndoAlpha(int index) const { callIfSet(hooks.setGaugeUndoAlpha, index); }
int tCardTable::gaugeMaxNum(int index) const {
  // The slot table's maxima: undo 5, scanner 1, search 1, wild card 3, reveal 3.
  static constexpr int kMaxNum[5] = {5, 1, 1, 3, 3};
  // A connected hook wins even when it answers 0; connectLevelMechanics always connects one, so
  // the table is read only on a table it has not wired.
  if (hooks.gaugeMaxNum) return hooks.gaugeMaxNum(index);
  // An index outside 0 to 4 has no gauge and gets 0.
  return index >= 0 && index < 5 ? kMaxNum[index] : 0;
}
// 0 means no bullet dropped; removeCard records it as the text 0.
int tCardTable::addFallingBullet(int x, int y) const { return hooks.addFallingBullet ? hooks.addFallingBullet(x, y) : 0; }
void tCardTable::removeBullet(const std::string& value) const { callIfSet(hooks.removeBullet, value); }
void tCardTable::returnBullet(const std::string& value) const { callIfSet(hooks.returnBullet, value); }
// Unconnected, no click is ever seen, so clickCheck removes nothing.
bool tCardTable::leftClick() const { return hooks.leftClick ? hooks.leftClick() : false; }
void tCardTable::btnReset() const { callIfSet(hooks.btnReset); }
void tCardTable::setToolTip(const std::u16string& header, const std::u16string& body) const {
  callIfSet(hooks.setToolTip, header, body);
}
int tCardTable::ticks() const { return hooks.ticks ? hooks.ticks() : 0; }
