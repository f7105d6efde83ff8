// What the automated player does on one kind of screen. Each policy lives in its own file under
// policies/ and registers itself for a screen id, so a new screen is played by adding one file.
#pragma once

#include <functional>
#include <map>
#include <memory>

class tAutoPlayer;

// The splash runs before any screen id is set; the player knows it by this id.
constexpr int kSplashScreenId = -1;

class tScreenPolicy {
 public:
  virtual ~tScreenPolicy() = default;
  // The screen came up (a new visit: a policy starts each visit afresh).
  virtual void enter(tAutoPlayer& player) {}
  // One decision per logic step while the screen runs.
  virtual void step(tAutoPlayer& player) = 0;
};

using tPolicyFactory = std::function<std::unique_ptr<tScreenPolicy>()>;

// The registered policies by screen id (currentScreen, or kSplashScreenId).
const std::map<int, tPolicyFactory>& screenPolicies();

// Registers a policy at static initialisation; a second registration for an id is a fault.
struct tPolicyRegistration {
  tPolicyRegistration(int screenId, tPolicyFactory make);
};
