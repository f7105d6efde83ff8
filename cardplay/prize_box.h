// The prize wheel's box on the level's info-box queue: queued at the wheel's place with its
// flags, and closed by taking it off the queue's visible list. Written over the queue's type so
// the wheel does not depend on the shell's pop-up boxes.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "cardplay/bonus_wheel.h"
#include "shell/locale.h"

template <typename Queue>
class tQueuedPrizeBox : public iPrizeBox {
 public:
  // Centred vertically (1) with a centred body (16); the title centred too.
  static constexpr int kFlags = 17;
  static constexpr int kTooltipText = 2827;

  explicit tQueuedPrizeBox(std::shared_ptr<Queue> queue) : queue_(std::move(queue)) {}

  void show(const std::u16string& title, const std::u16string& body) override {
    const std::u16string tooltip = locale ? locale->fetch(kTooltipText) : std::u16string();
    box_ = queue_->add(250, 400, 300, 100, title, body, kFlags, 1, tooltip);
  }
  bool closeHovered() const override { return box_ && box_->mouseOver; }
  void close() override {
    if (box_) queue_->visibleList.remove(box_);
    box_ = nullptr;
    queue_->currentInfoBox = nullptr;
  }
  void Update() override { queue_->Update(); }
  void Draw() override { queue_->Draw(); }

 private:
  std::shared_ptr<Queue> queue_;
  decltype(std::declval<Queue&>().add(0, 0, 0, 0, std::u16string(), std::u16string(), 0, 0, std::u16string())) box_;
};
