// The splash takes a click anywhere to move on from a picture that has finished fading in.
#include "../auto_player.h"

namespace {

constexpr int kClickEvery = 30;

class tSplashPolicy final : public tScreenPolicy {
 public:
  void step(tAutoPlayer& player) override {
    if (player.steps() % kClickEvery == 0) player.clickAnywhere({400, 300}, "skip the splash picture");
  }
};

const tPolicyRegistration splashPolicyRegistration{kSplashScreenId, [] { return std::make_unique<tSplashPolicy>(); }};

}  // namespace
