// Screens whose only decision is one gadget of their page, pressed once the page has settled
// (the newspaper, the charge sheet, the intro and the outro).
#pragma once

#include <string>

#include "../auto_player.h"

class tOneButtonPolicy final : public tScreenPolicy {
 public:
  tOneButtonPolicy(int page, int gadget, std::string what) : page_(page), gadget_(gadget), what_(std::move(what)) {}
  void step(tAutoPlayer& player) override {
    if (player.pageReady(page_)) player.clickGadget(gadget_, what_);
  }

 private:
  int page_;
  int gadget_;
  std::string what_;
};
