// The prize box as the wheel puts it on an info-box queue and takes it off again.
#include <gtest/gtest.h>

#include <list>

#include "cardplay/prize_box.h"

namespace {

struct tFakeInfoBox {
  std::uint8_t mouseOver = 0;
};

// The queue's surface the box uses, recording what it was asked.
struct tFakeQueue {
  std::list<std::shared_ptr<tFakeInfoBox>> visibleList;
  std::shared_ptr<tFakeInfoBox> currentInfoBox;
  std::vector<std::array<int, 6>> added;  // x, y, width, height, flags, header justify
  std::u16string title, body, tooltip;
  int updates = 0;
  int draws = 0;

  std::shared_ptr<tFakeInfoBox> add(int x, int y, int w, int h, const std::u16string& t, const std::u16string& b,
                                    std::uint8_t flags, int headerJustify, const std::u16string& tip) {
    added.push_back({x, y, w, h, flags, headerJustify});
    title = t, body = b, tooltip = tip;
    auto box = std::make_shared<tFakeInfoBox>();
    // The real queue shows it on its next update; here at once.
    visibleList.push_back(box);
    currentInfoBox = box;
    return box;
  }
  void Update() { ++updates; }
  void Draw() const {}
};

TEST(PrizeBox, QueuedAtTheWheelAndClosedByTheWheel) {
  const auto savedLocale = locale;
  locale = std::make_shared<tLocale>(R"(<locale><strings><string id="2827">Close the box</string></strings></locale>)");
  auto queue = std::make_shared<tFakeQueue>();
  tQueuedPrizeBox<tFakeQueue> box(queue);

  EXPECT_FALSE(box.closeHovered()) << "nothing shown yet";
  box.show(u"You win 50 dollars", u"Jackpot");
  ASSERT_EQ(queue->added.size(), 1u);
  EXPECT_EQ(queue->added[0], (std::array<int, 6>{250, 400, 300, 100, 17, 1}));
  EXPECT_EQ(queue->title, u"You win 50 dollars");
  EXPECT_EQ(queue->body, u"Jackpot");
  EXPECT_EQ(queue->tooltip, u"Close the box");

  EXPECT_FALSE(box.closeHovered());
  queue->visibleList.front()->mouseOver = 1;
  EXPECT_TRUE(box.closeHovered());
  box.Update();
  EXPECT_EQ(queue->updates, 1);

  box.close();
  EXPECT_TRUE(queue->visibleList.empty());
  EXPECT_FALSE(queue->currentInfoBox) << "the queue may take its next box";
  EXPECT_FALSE(box.closeHovered());
  locale = savedLocale;
}

}  // namespace
