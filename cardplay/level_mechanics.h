// Joins the level's undo stack, HUD (clip, power-up slots, wheel icon), prize wheel, bonus
// handler and scanner to each other and to the card table's hooks that they answer.
#pragma once

#include <memory>

#include "cardplay/bonus_handler.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/game_hud.h"
#include "cardplay/scanner.h"
#include "cardplay/undo.h"

struct tCardTable;

// The level's own fields, held by reference: the hooks follow whatever object a field holds
// when they are called, so a retry's new undo stack needs no second call. Call once every part
// exists (after the wheel and its handler are made); the fields must outlive the table's hooks.
// Connects: setBonusFalling, bonusWheelResting, bonusPrizeRunning, updatePowerups,
// doPowerUpEffect, setGaugeValues, setGaugeUndoAlpha, gaugeMaxNum, addFallingBullet,
// removeBullet, returnBullet, addUndoItem, canUndo and runUndo; links the wheel with its icon
// and handler and the power-up slots with the scanner.
//
// What the level itself still provides: the player adapter's rank, rankProgress, setRank,
// setCash and bullets (iCardPlayer); the hooks playLoopedSnd, stopLoopedSnd, btnReset and
// setToolTip; flags.isPaused kept with its pause; bonusWheel->infoBox, an iPrizeBox over its
// info-box queue; and the per-step and per-frame calls of its own Part (wheel clickCheck, the
// icon's clickCheck, gameHUD Update and Draw, scanner Update and Draw, powerUps updateUndoAlpha,
// wheel Update and drawOverlay and Draw, bonusHandler Update, the clip's drawFallingBullets and
// revertBulletMap, the icon's drawFallingBonus and clear, bonusHandler clear on a retry).
void connectLevelMechanics(tCardTable& table, std::shared_ptr<tUndo>& Undo, std::shared_ptr<tGameHud>& gameHUD,
                           std::shared_ptr<tBonusWheel>& bonusWheel, std::shared_ptr<tBonusHandler>& bonusHandler,
                           std::shared_ptr<tScanner>& scanner);
