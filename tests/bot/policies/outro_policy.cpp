// The outro is left for the main menu.
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "one_button_policy.h"

namespace {

constexpr int kContinueFromOutro = 3650;

const tPolicyRegistration outroPolicyRegistration{SCREEN_OUTRO, [] {
  return std::make_unique<tOneButtonPolicy>(PAGE_OUTRO, kContinueFromOutro, "continue from the outro");
}};

}  // namespace
