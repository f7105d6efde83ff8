// The bottom bar's message ticker: the news a screen result carries, queued in a fixed order
// and typed out one character per step, with the looping typing sound and the help it prompts.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "campaign/map_hud_links.h"
#include "shell/body_text.h"

// Kinds of message, in the order a result can queue them (the general one comes last).
enum {
  MESSAGE_GENERAL = 0,
  MESSAGE_NEW_SCENES = 1,
  MESSAGE_CLUE = 2,
  MESSAGE_PROMOTION = 3,
  MESSAGE_ONLY_HQ_LEFT = 4,
  MESSAGE_AWARDS = 5,
  MESSAGE_CASH_GOAL = 6,
};

struct tCurrentMessage {
  std::shared_ptr<tBodyText> txt;
  int messageType = MESSAGE_GENERAL;
};
using tCurrentMessagePtr = std::shared_ptr<tCurrentMessage>;

class tMessageQueue {
 public:
  static constexpr float WRAP_WIDTH = 355;

  // The messages of a screen result (a card level's result bits; other screens' small results
  // queue only the closing ones), the first already on show.
  static std::shared_ptr<tMessageQueue> Create(int x, int y, int lastResult, const tMapHudLinks& links);

  void addMessage(const std::u16string& text, int type);
  void nextMessage();
  // all set: every waiting message and the one on show go; otherwise only the waiting ones.
  void Clear(int all);
  void updateVisibleChars();
  void Draw() const;
  // Shows the current message whole at once and stops typing, without sound or help; used
  // when headquarters hands over to the police computer.
  void finishTyping();

  int x = 0;
  int y = 0;  // the text block's vertical centre
  std::list<tCurrentMessagePtr> List;
  tCurrentMessagePtr currentMessage;
  // One less than the messages waiting, as the click icon shows it.
  int messagesRemaining = 0;
  double visibleChars = 0;
  std::uint8_t charsUpdating = 0;
  int currentLine = 0;
  float scale = 0.3f;
  tMapHudLinks links;

 private:
  void queueResultMessages(int lastResult);
  void typingEnded();
};

// The locale id of the new-scenes message for n newly opened scenes.
int newScenesMessageId(int newScenes);
