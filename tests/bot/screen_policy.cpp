#include "screen_policy.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::map<int, tPolicyFactory>& registry() {
  static std::map<int, tPolicyFactory> policies;
  return policies;
}

}  // namespace

const std::map<int, tPolicyFactory>& screenPolicies() { return registry(); }

tPolicyRegistration::tPolicyRegistration(int screenId, tPolicyFactory make) {
  if (!registry().emplace(screenId, std::move(make)).second) {
    // Two files claiming one screen would leave which one plays to the link order.
    std::fprintf(stderr, "two automated-player policies for screen %d\n", screenId);
    std::abort();
  }
}
