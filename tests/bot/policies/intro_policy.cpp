// The intro is skipped as soon as its page shows.
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "one_button_policy.h"

namespace {

const tPolicyRegistration introPolicyRegistration{SCREEN_INTRO, [] {
  return std::make_unique<tOneButtonPolicy>(PAGE_INTRO, INTRO_SKIP, "skip the intro");
}};

}  // namespace
