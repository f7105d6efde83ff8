// The charge sheet is left for the next case (or the same one, closed without a warrant).
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "one_button_policy.h"

namespace {

constexpr int kContinueFromChargeSheet = 3630;

const tPolicyRegistration chargeSheetPolicyRegistration{SCREEN_CHARGESHEET, [] {
  return std::make_unique<tOneButtonPolicy>(PAGE_CHARGE_SHEET, kContinueFromChargeSheet, "continue from the charge sheet");
}};

}  // namespace
