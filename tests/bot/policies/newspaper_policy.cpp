// The newspaper's front page is read and left for the case.
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "one_button_policy.h"

namespace {

constexpr int kContinueFromPaper = 3620;

const tPolicyRegistration newspaperPolicyRegistration{SCREEN_NEWSPAPER, [] {
  return std::make_unique<tOneButtonPolicy>(PAGE_NEWSPAPER, kContinueFromPaper, "continue from the newspaper");
}};

}  // namespace
