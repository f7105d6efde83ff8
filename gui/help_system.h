// Context help: events the screens fire by id, each once per player, shown one at a time on the
// help page while the player's help setting is on, with the running screen paused meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "shell/body_text.h"
#include "shell/sound_handler.h"

struct tHelpItem {
  int id = 0;
  std::shared_ptr<tBodyText> text;
};

// What the police computer shows, as far as the text of event 40041 needs it.
struct tHelpSuspectPanel {
  bool playerHasClue = false;
  int traitID = 0;
  std::u16string suspectText;
  std::u16string firstname;
  std::u16string surname;
};
struct tHelpFelonPanel {
  int traitID = 0;
  std::optional<std::u16string> clueText;
};
struct tHelpComputerView {
  std::vector<tHelpSuspectPanel> suspectPanels;
  std::array<std::optional<tHelpFelonPanel>, 6> smallFelonPanel;
};

// Where the pop-up's panel, close button and checkbox go for a text of this many lines.
struct tHelpPageLayout {
  int panelY = 0;
  int panelHeight = 0;
  int buttonY = 0;
  int buttonCentreY = 0;
};
tHelpPageLayout helpPageLayout(int lines, float buttonScale);

class tHelpSystem {
 public:
  static constexpr int LINE_SPACING = 18;

  // Reads the events from localeText (fatal when it does not parse) and their icons.
  tHelpSystem();

  void cacheIcons();
  void loadEventData();
  void fireEvent(int id);
  std::u16string getEventText(int id) const;
  std::u16string buildhelpItem40041() const;
  static std::u16string normalize(const std::u16string& text, bool lowerFirst, bool dropStop);
  void Update();
  void Draw();

  std::list<std::shared_ptr<tHelpItem>> queue;
  std::map<std::string, std::u16string> eventMap;
  std::shared_ptr<tHelpItem> currentItem;
  std::map<std::string, TPixmap> iconCache;
  TImagePtr icon;
  TImagePtr noIcon;
  TImagePtr iconStar;
  float starAngle1 = 0;
  float starAngle2 = 0;
  tSoundHandlerPtr audio;
  // Set when the pop-ups now shown paused the running screen themselves; closing the last one
  // resumes it only then (a screen paused under its pause menu stays paused).
  std::uint8_t screenPausedByHelp = 0;
  // Installed by the police computer while it runs; 40041's text is empty without it.
  std::function<tHelpComputerView()> computerView;

 private:
  void showNextItem();
  void pauseRunningScreen();
};

extern std::shared_ptr<tHelpSystem> helpSystem;

// Makes helpSystem and hands its Update and Draw to the screens that run it.
void createHelpSystem();

// The text of event 40041 from the computer's panels; empty when no suspect matches.
std::u16string composeHelpText40041(const tHelpComputerView& view, const std::function<std::u16string(int)>& eventText);
