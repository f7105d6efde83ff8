/*
 * Queues and shows help pop-ups keyed by event id. Texts come from the helpsystem section of the
 * locale XML, and icons are cached as pixmaps for ids that have a matching file. fireEvent records
 * each event once per player and queues an item only while help is on. Each step, Update pauses
 * the running screen and shows the next item once nothing is on screen; the item then stays until
 * clearCurrentItem resets it. createHelpSystem wires Update and Draw into the shared services and
 * exposes clear, queue-empty and paused-by-help hooks, which the help page's close button uses.
 */
#include "gui/help_system.h"

#include <cmath>

#include "fonts/utf8_text.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/fatal.h"
#include "platform/graphics.h"
#include "platform/stream.h"
#include "platform/xml.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"
#include "shell/locale.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"

std::shared_ptr<tHelpSystem> helpSystem;

namespace {

// These ids match the help gadgets handled in the event table: 3602 toggles help and 3603 closes
// the pop-up.
constexpr int HELP_PANEL = 3601;
constexpr int HELP_SHOW_CHECKBOX = 3602;
constexpr int HELP_CLOSE_BUTTON = 3603;
constexpr int EVENT_SUSPECT_MATCH = 40041;
constexpr float TEXT_WIDTH = 300;
constexpr float TEXT_SCALE = 0.4f;
// The panel is always sized for at least this many lines.
constexpr int MIN_LINES = 5;
// The pop-up's icon sits at the middle of the screen's height, its text beside it.
constexpr float ICON_X = 240;
constexpr float ICON_Y = 300;
constexpr float TEXT_X = 300;

// The menu page each screen shows beside its play; it is greyed out while a pop-up is up.
int menuPageOf(int screen) {
  switch (screen) {
    case SCREEN_MAP: return 7;
    case SCREEN_LEVEL: return 9;
    case SCREEN_HQ: return 10;
    case SCREEN_COMPUTER: return 11;
    case SCREEN_NEWSPAPER: return 51;
    default: return 0;
  }
}

// Screens whose page is 0 are neither paused nor greyed out by a pop-up.
bool screenRunsHelp(int screen) { return menuPageOf(screen) != 0; }

char16_t helpSystemLowerCase(char16_t c) {
  // Adds 32 to ASCII capitals and to Latin-1 capitals 0xC0 to 0xDE except 0xD7, the multiplication
  // sign; for example, 0xC9 É becomes 0xE9 é.
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return char16_t(c + 32);
  return c;
}

bool helpIsOn() { return currentPlayer && currentPlayer->showHelp == 1; }

// Moves a gadget's row and its centre together, and ignores ids with no gadget.
void placeGadget(int id, int y, int centreY) {
  if (tGUIGadget* gadget = gui->GUIGetGadgetHandle(id)) {
    gadget->y = y;
    gadget->_centreY = centreY;
  }
}

}  // namespace

tHelpPageLayout helpPageLayout(int lines, float buttonScale) {
  tHelpPageLayout layout;
  // Short texts are raised to MIN_LINES before scaling by LINE_SPACING. The panel is centred on
  // 300, half of the 600 height, and is 40 taller than the text. If h came to 100: panelY 250,
  // height 140, buttonY 358, and at scale 1 buttonCentreY 374.
  const int h = int(float(tHelpSystem::LINE_SPACING) * float(std::max(lines, MIN_LINES)));
  layout.panelY = int(600.0f / 2 - float(h) / 2);
  layout.panelHeight = h + 40;
  layout.buttonY = layout.panelY + layout.panelHeight - 32;
  layout.buttonCentreY = int(float(layout.buttonY) + 32 * buttonScale * 0.5f);
  return layout;
}

// Uses the first suspect with a clue whose trait matches a small felon panel that has clue text.
// The suspect text loses its final full stop, and the felon clue also gets a lower-case first
// letter. Event texts 40041 to 40045 are joined around them, and the result is empty when nothing
// matches.
std::u16string composeHelpText40041(const tHelpComputerView& view, const std::function<std::u16string(int)>& eventText) {
  for (const tHelpSuspectPanel& suspect : view.suspectPanels) {
    if (!suspect.playerHasClue) continue;
    for (const std::optional<tHelpFelonPanel>& felon : view.smallFelonPanel) {
      if (!felon || felon->traitID != suspect.traitID || !felon->clueText) continue;
      const std::u16string s = tHelpSystem::normalize(suspect.suspectText, false, true);
      const std::u16string f = tHelpSystem::normalize(*felon->clueText, true, true);
      const std::u16string name = suspect.firstname + u" " + suspect.surname;
      return eventText(EVENT_SUSPECT_MATCH) + u" " + s + u", " + eventText(40042) + u" " + f + u", " +
             eventText(40043) + u" " + name + u" " + eventText(40044) + u"." + u"%%" + name + u" " +
             eventText(40045) + u".";
    }
  }
  return u"";
}

tHelpSystem::tHelpSystem() {
  audio = tSoundHandler::Create(6, 2);
  // Event data must load first, because cacheIcons walks eventMap.
  loadEventData();
  cacheIcons();
  iconStar = LoadImage(dataPath + "graphics/help/star.png");
  if (iconStar) CentreImageHandle(iconStar);
  noIcon = LoadImage(dataPath + "graphics/help/noicon.png");
  if (noIcon) CentreImageHandle(noIcon);
  starAngle1 = starAngle2 = 0;
}

void tHelpSystem::loadEventData() {
  // Clears the queue along with the map, so items queued under old texts are dropped.
  eventMap.clear();
  queue.clear();
  const std::shared_ptr<TXmlDocument> document = TXmlDocument::parse(localeText);
  if (!document) localeFileUnreadable();
  const TXmlNode root = document->root();
  // A wrong root or a missing section leaves the map empty, so every event text is then empty.
  if (!root.valid() || root.name() != "locale") return;
  const TXmlNode section = root.firstChild("helpsystem");
  if (!section.valid()) return;
  // Each child's id attribute maps to its UTF-8 decoded text, and a repeated id keeps the last
  // text.
  for (const TXmlNode& event : section.children()) eventMap[event.attribute("id")] = Utf8ToCharCodes(event.text());
}

void tHelpSystem::cacheIcons() {
  for (const auto& [id, text] : eventMap) {
    // The id comes from the locale file: only a plain number may name a file.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string path = dataPath + "graphics/help/" + id + ".png";
    // A missing file or a failed load simply leaves that id without an icon.
    if (!PlainFileExists(path)) continue;
    if (std::optional<TPixmap> pixmap = LoadPixmap(path)) iconCache[id] = std::move(*pixmap);
  }
}

std::u16string tHelpSystem::getEventText(int id) const {
  auto it = eventMap.find(std::to_string(id));
  return it == eventMap.end() ? std::u16string() : it->second;
}

std::u16string tHelpSystem::buildhelpItem40041() const {
  // Without a computerView callback the match text is empty.
  if (!computerView) return u"";
  return composeHelpText40041(computerView(), [this](int id) { return getEventText(id); });
}

// For example, "The tall man." with both flags set becomes "the tall man"; only one trailing stop
// is removed.
std::u16string tHelpSystem::normalize(const std::u16string& text, bool lowerFirst, bool dropStop) {
  std::u16string result = text;
  if (lowerFirst && !result.empty()) result[0] = helpSystemLowerCase(result[0]);
  if (dropStop && !result.empty() && result.back() == u'.') result.pop_back();
  return result;
}

void tHelpSystem::fireEvent(int id) {
  if (!currentPlayer) return;
  const std::string key = std::to_string(id);
  if (currentPlayer->firedHelpEvents.count(key)) return;
  // Recorded even with help off, so an event missed then never shows later.
  currentPlayer->firedHelpEvents[key] = key;
  if (!helpIsOn()) return;

  auto item = std::make_shared<tHelpItem>();
  item->id = id;
  item->text = std::make_shared<tBodyText>();
  // The suspect-match event gets its text built from the computer view at fire time, and every
  // other event uses its locale text.
  item->text->Set(id == EVENT_SUSPECT_MATCH ? buildhelpItem40041() : getEventText(id), TEXT_WIDTH, TEXT_SCALE);
  item->text->notifyBox->lineSpacing = float(LINE_SPACING);
  queue.push_back(std::move(item));
}

void tHelpSystem::Update() {
  // The stars turn 0.2 and 0.35 degrees per step and wrap at 360.
  starAngle1 = std::fmod(starAngle1 + 0.2f, 360.0f);
  starAngle2 = std::fmod(starAngle2 + 0.35f, 360.0f);
  if (currentItem) return;
  // While help is off, queued items are dropped instead of waiting.
  if (currentPlayer && currentPlayer->showHelp == 0) queue.clear();
  if (queue.empty()) return;
  // Pausing runs before the item is shown, so pauseRunningScreen can tell from the help page's
  // visibility whether help or the player made the pause.
  pauseRunningScreen();
  showNextItem();
}

void tHelpSystem::pauseRunningScreen() {
  // If help does the pausing, it disables the menu page, pauses with 1,0 and sets the flag. If the
  // screen was already paused and the help page is not up, the player paused it, so the flag goes
  // to 0. If the help page is already up, the flag keeps its value from the earlier item.
  if (!screenRunsHelp(currentScreen)) return;
  tScreenHooks* screen = runningScreenHooks();
  if (!isScreenPaused(screen)) {
    gui->GUIDisablePage(menuPageOf(currentScreen));
    pauseScreen(screen, 1, 0);
    screenPausedByHelp = 1;
  } else if (!gui->isPageVisible(PAGE_HELP)) {
    // Paused by the player (the pause menu): closing the pop-up must leave it paused.
    screenPausedByHelp = 0;
  }
}

void tHelpSystem::showNextItem() {
  // Shows the help page only if it is not already up, so a follow-up item reuses it.
  if (!gui->isPageVisible(PAGE_HELP)) gui->GUIShowPage(PAGE_HELP, 0, 1, 0);
  currentItem = queue.front();
  queue.pop_front();

  const tGUIGadget* button = gui->GUIGetGadgetHandle(HELP_CLOSE_BUTTON);
  // The layout follows the wrapped text's line count; the close button and checkbox share one row
  // at the panel's foot.
  const tHelpPageLayout layout = helpPageLayout(int(currentItem->text->notifyBox->txt.size()), button ? button->scale : 1);
  if (tGUIGadget* panel = gui->GUIGetGadgetHandle(HELP_PANEL)) {
    panel->y = layout.panelY;
    panel->Height = layout.panelHeight;
  }
  placeGadget(HELP_CLOSE_BUTTON, layout.buttonY, layout.buttonCentreY);
  placeGadget(HELP_SHOW_CHECKBOX, layout.buttonY, layout.buttonCentreY);

  audio->playSnd("help", 1, 1, 0, 0);
  // Rebuilds the hit layer so the moved buttons are clicked where they are drawn.
  gui->refreshCollisionLayer();

  icon.reset();
  auto cached = iconCache.find(std::to_string(currentItem->id));
  if (cached != iconCache.end()) {
    // Without a cached pixmap the icon stays empty, and Draw falls back to noIcon.
    icon = CreateImageFromPixmap(cached->second);
    CentreImageHandle(icon);
  }
}

void tHelpSystem::Draw() {
  if (!currentItem) return;
  // The tooltip is cleared on every frame the pop-up is up.
  if (toolTip) toolTip->Clear();
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
  // Two stars behind the icon, turning against each other.
  SetDrawScale(2, 2);
  SetDrawRotation(starAngle1);
  DrawImage(iconStar, ICON_X, ICON_Y);
  SetDrawScale(1.6f, 1.6f);
  SetDrawRotation(0 - starAngle2);
  DrawImage(iconStar, ICON_X, ICON_Y);
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  DrawImage(icon ? icon : noIcon, ICON_X, ICON_Y);

  const int lines = int(currentItem->text->notifyBox->txt.size());
  // Centres the text block on ICON_Y, so a block 100 high starts at 300 minus 49.5, which
  // truncates to 250.
  const float y = float(int(ICON_Y - float(LINE_SPACING * lines - 1) / 2));
  currentItem->text->Draw(TEXT_X, y, 0);
}

void createHelpSystem() {
  helpSystem = std::make_shared<tHelpSystem>();
  tSharedServices& services = sharedServices();
  // Each lambda checks helpSystem first, so a reset pointer makes it a no-op. queueEmpty then
  // reports true and pausedTheScreen reports false.
  services.helpSystemUpdate = [] {
    if (helpSystem) helpSystem->Update();
  };
  services.helpSystemDraw = [] {
    if (helpSystem) helpSystem->Draw();
  };
  tHelpHooks& hooks = screenRegistry().help;
  hooks.clearCurrentItem = [] {
    if (helpSystem) helpSystem->currentItem.reset();
  };
  hooks.queueEmpty = [] { return !helpSystem || helpSystem->queue.empty(); };
  hooks.pausedTheScreen = [] { return helpSystem && helpSystem->screenPausedByHelp != 0; };
}
