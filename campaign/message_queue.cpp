// Choosing, typing and drawing the bottom bar's messages.
#include "campaign/message_queue.h"

#include <algorithm>
#include <cmath>

#include "campaign/crime_scenes.h"
#include "cardplay/solitaire.h"
#include "fonts/bitmap_font.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

// Sound names passed to the map's sound callbacks.
constexpr const char* kTypingLoop = "map_message_loop";
constexpr const char* kMoreWaiting = "map_message_more";
// Help events fired when a message has finished typing.
constexpr int kHelpTicker = 1001, kHelpGeneral = 1002, kHelpMoreWaiting = 1003, kHelpAwards = 1004,
              kHelpCashGoal = 1005;
// Ids 2431 to 2436 name one to six new scenes; the id after them is the awards text.
constexpr int kNewScenesBase = 2430, kMostNewScenesNamed = 6;

// Null entries are skipped, and the count is 0 when the crime scenes or their clickable list are
// absent.
int newClickableScenes() {
  if (!crimeScenes || !crimeScenes->clickableScenes) return 0;
  const auto& pins = *crimeScenes->clickableScenes;
  return int(std::count_if(pins.begin(), pins.end(), [](const tCrimeScenePtr& s) { return s && s->isNew; }));
}

// Only the headquarters entry, which ends every clickable list, is left.
bool onlyHeadquartersLeft() {
  return crimeScenes && crimeScenes->clickableScenes && crimeScenes->clickableScenes->size() == 1;
}

// Every missing link yields the same static empty list, so callers test for emptiness instead of
// checking each pointer.
const std::vector<tTextLine>& linesOf(const tCurrentMessagePtr& message) {
  static const std::vector<tTextLine> none;
  if (!message || !message->txt || !message->txt->notifyBox) return none;
  return message->txt->notifyBox->txt;
}

}  // namespace

// For example, 3 new scenes give id 2433, 0 gives 2430, and 9 is clamped to 6, giving 2436.
int newScenesMessageId(int newScenes) { return kNewScenesBase + std::clamp(newScenes, 0, kMostNewScenesNamed); }

std::shared_ptr<tMessageQueue> tMessageQueue::Create(int x, int y, int lastResult, const tMapHudLinks& links) {
  auto queue = std::make_shared<tMessageQueue>();
  queue->x = x;
  queue->y = y;
  queue->links = links;
  // scale is set before queueing because addMessage wraps each text at the current scale.
  queue->scale = 0.3f;
  queue->queueResultMessages(lastResult);
  queue->nextMessage();
  return queue;
}

// The order of these checks sets the queue order. Both award bits can queue one message each, and
// the general message is always added last, so Create always has a message to show.
void tMessageQueue::queueResultMessages(int lastResult) {
  if (lastResult & RESULT_PROMOTED) addMessage(fetchText(2422), MESSAGE_PROMOTION);
  if (lastResult & RESULT_CASH_GOAL) addMessage(fetchText(2439), MESSAGE_CASH_GOAL);
  if (lastResult & RESULT_ONE_AWARD) addMessage(fetchText(2437), MESSAGE_AWARDS);
  if (lastResult & RESULT_SEVERAL_AWARDS) addMessage(fetchText(2438), MESSAGE_AWARDS);
  if (lastResult & RESULT_STAGE_UNLOCK) addMessage(fetchText(newScenesMessageId(newClickableScenes())), MESSAGE_NEW_SCENES);
  if (lastResult & RESULT_CLUE) addMessage(fetchText(askIfSet(links.canCluesBeAssigned) ? 24211 : 2421), MESSAGE_CLUE);
  if (onlyHeadquartersLeft()) addMessage(fetchText(2423), MESSAGE_ONLY_HQ_LEFT);
  addMessage(fetchText(2420), MESSAGE_GENERAL);
}

void tMessageQueue::addMessage(const std::u16string& message, int type) {
  auto entry = std::make_shared<tCurrentMessage>();
  entry->txt = std::make_shared<tBodyText>();
  entry->txt->Set(message, WRAP_WIDTH, scale);
  entry->messageType = type;
  List.push_back(entry);
}

// When nothing waits, the message on show stays, and only the count is refreshed. The typing loop
// is stopped and then started again for each new message.
void tMessageQueue::nextMessage() {
  if (!List.empty()) {
    currentMessage = List.front();
    List.pop_front();
    visibleChars = 0;
    currentLine = 0;
    callIfSet(links.stopMapLoop, kTypingLoop);
    callIfSet(links.playMapSnd, kTypingLoop, 1.0f, 1.0f, 1);
    charsUpdating = 1;
  }
  // For example, three waiting messages give 2, and none gives 0.
  messagesRemaining = std::max(0, int(List.size()) - 1);
}

void tMessageQueue::Clear(int all) {
  List.clear();
  messagesRemaining = 0;
  // With all unset, the message on show and its typing carry on.
  if (!all) return;
  currentMessage = nullptr;
  charsUpdating = 0;
  visibleChars = 0;
  currentLine = 0;
}

void tMessageQueue::finishTyping() {
  charsUpdating = 0;
  const auto& lines = linesOf(currentMessage);
  if (lines.empty()) {
    currentLine = 0;
    visibleChars = 0;
    return;
  }
  // Putting the last line fully in view is enough, because Draw shows every earlier line whole.
  currentLine = int(lines.size()) - 1;
  visibleChars = double(lines.back().txt.size());
}

void tMessageQueue::updateVisibleChars() {
  // The count grows even while not typing, and Draw clamps it to the line length.
  visibleChars += 1;
  if (!charsUpdating) return;
  const auto& lines = linesOf(currentMessage);
  // A message of no lines (an empty text, or the queue cleared under it) has nothing to type.
  if (currentLine >= int(lines.size())) {
    typingEnded();
    return;
  }
  // A line of 5 characters stays until the count reaches 6, so each line takes its length plus one
  // steps before the next line begins.
  if (visibleChars <= double(lines[std::size_t(currentLine)].txt.size())) return;
  visibleChars = 0;
  if (currentLine + 1 < int(lines.size())) {
    ++currentLine;
    return;
  }
  typingEnded();
}

// finishTyping clears charsUpdating, so once typing has ended, updateVisibleChars stops calling
// this for that message.
void tMessageQueue::typingEnded() {
  finishTyping();
  callIfSet(links.stopMapLoop, kTypingLoop);
  if (!List.empty()) {
    callIfSet(links.playMapSnd, kMoreWaiting, 1.0f, 1.0f, 0);
    // The more-waiting sound and help fire only when another message is queued.
    callIfSet(links.fireHelpEvent, kHelpMoreWaiting);
  }
  callIfSet(links.fireHelpEvent, kHelpTicker);
  callIfSet(links.fireHelpEvent, kHelpGeneral);
  if (!currentMessage) return;
  if (currentMessage->messageType == MESSAGE_AWARDS) callIfSet(links.fireHelpEvent, kHelpAwards);
  if (currentMessage->messageType == MESSAGE_CASH_GOAL) callIfSet(links.fireHelpEvent, kHelpCashGoal);
}

void tMessageQueue::Draw() const {
  const auto& lines = linesOf(currentMessage);
  if (lines.empty() || !uiFont) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  const float spacing = currentMessage->txt->notifyBox->lineSpacing;
  // The block is centred on y: three lines with spacing 10 put the first line at y - 10.
  float lineY = float(y) - spacing / 2 * float(lines.size() - 1);
  const int shownLine = std::min(currentLine, int(lines.size()) - 1);
  for (int i = 0; i < shownLine; ++i, lineY += spacing)
    uiFont->DrawText(lines[std::size_t(i)].txt, float(x), lineY, 1, 0);
  if (visibleChars > 0) {
    const std::u16string& line = lines[std::size_t(shownLine)].txt;
    // ceil shows a character as soon as the count passes a whole number, and the min keeps the
    // substring within the line.
    const auto shown = std::size_t(std::min(std::ceil(visibleChars), double(line.size())));
    uiFont->DrawText(line.substr(0, shown), float(x), lineY, 1, 0);
  }
  // The draw scale is reset to 1, so later drawing is not shrunk.
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
}
