/*
 * Sets up and tears down the headless GUI tests declared in gui_fixture.h. SetUp points
 * XDG_DATA_HOME at a fresh temporary folder, opens the display on a driven clock, loads the ui
 * font, builds a locale in which each id of a few ranges reads "sN", and makes the GUI with plain
 * coloured images and a tap that records sounds. The input helpers script the mouse and then run a
 * step through the front end's service order, so the GUI only sees an input on the step that
 * follows it. TearDown resets every global SetUp touched, removes the folder and restores the
 * environment variable as it was.
 */
#include "gui_fixture.h"

#include <stdlib.h>

#include "gui/gui_services.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/screen_frame.h"
#include "support/screen_stepper.h"

namespace fs = std::filesystem;

namespace {

// Each id in the ranges gets the text "s" plus its number, so id 1005 reads "s1005", as
// localeTextOf gives it; ids outside the ranges have no text.
std::string testLocaleXml() {
  std::string xml = "<locale><strings>";
  auto add = [&](int from, int to) {
    for (int id = from; id <= to; ++id)
      xml += "<s id=\"" + std::to_string(id) + "\">s" + std::to_string(id) + "</s>";
  };
  add(1000, 1300);
  add(2000, 2600);
  add(10540, 10545);
  add(10600, 10610);
  add(110800, 110810);
  return xml + "</strings></locale>";
}

TImagePtr standIn(int frames, int size, tPixel colour) {
  std::vector<TPixmap> strip(std::size_t(frames), TPixmap(size, size, colour));
  return CreateImageFromFrames(std::move(strip), 0);
}

// TearDown never resets uiFont, so only the first SetUp in the process loads it and later tests
// reuse it.
void loadUiFontOnce() {
  if (uiFont) return;
  uiFont = LoadBitmapFont(std::string(QUARRENDEL_GAME_DIR) + "/graphics/fonts/uifont.fmf");
}

}  // namespace

std::u16string u16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
std::u16string localeTextOf(int id) { return u16("s" + std::to_string(id)); }

void GuiTest::SetUp() {
  if (const char* old = getenv("XDG_DATA_HOME")) {
    hadDataHome_ = true;
    savedDataHome_ = old;
  }
  // mkdtemp fills in the XXXXXX in place and makes the folder, so afterwards pattern holds its
  // path; a null return fails SetUp.
  std::string pattern = (fs::temp_directory_path() / "quarrendel-gui-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dataHome = pattern;
  // Overridden before setupDataFolder runs and restored in TearDown, so a test's data stays in the
  // folder that TearDown removes.
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  setupDataFolder();

  SetDrivenClock(true, 10000);
  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
  SetVirtualResolution(800, 600);
  loadUiFontOnce();
  ASSERT_TRUE(uiFont) << "the generated ui font is missing";
  locale = std::make_shared<tLocale>(testLocaleXml());

  gamePrefs = std::make_shared<tGamePrefs>();
  gamePrefs->system.fullscreen = 0;
  currentPlayer = std::make_shared<tPlayerProfile>();
  playerIndex = std::make_shared<tPlayerIndex>();

  createGUI();
  tGUIGraphics& art = gui->guiGraphics;
  art.imgButton = standIn(3, 32, 0xFF406080);
  art.imgCheckbox = standIn(2, 32, 0xFF808040);
  art.imgTextbox = standIn(3, 32, 0xFF202020);
  art.imgSlider = standIn(4, 32, 0xFF604060);
  art.imgPanel = standIn(9, 32, 0xFF303050);
  art.imgMaximize = standIn(5, 64, 0xFFA0A0A0);
  SetImageHandle(art.imgMaximize, 64, 0);
  gui->iconCache.icon[0] = standIn(1, 32, 0xFFC04040);
  // Each sound the GUI would play is recorded by name, for count() to tally.
  gui->soundTap = [this](const std::string& name) { sounds.push_back(name); };
  ClearMouseState();
  ClearKeyboardState();
  currentScreen = SCREEN_FRONTEND;
}

void GuiTest::TearDown() {
  gui.reset();
  gadgetMap.clear();
  sharedServices() = {};
  screenRegistry() = {};
  currentScreen = 0;
  locale.reset();
  gamePrefs.reset();
  currentPlayer.reset();
  playerIndex.reset();
  userDataPath.clear();
  ClearCollisionLayers(~0u);
  ClearMouseState();
  ClearKeyboardState();
  CloseDisplay();
  SetDrivenClock(false);
  std::error_code ignored;
  // Errors are ignored, so a folder that is already gone does not fail the teardown.
  fs::remove_all(dataHome, ignored);
  if (hadDataHome_)
    setenv("XDG_DATA_HOME", savedDataHome_.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

void GuiTest::step(int count) { stepScreenServices(eScreenKind::FRONT_END, count); }

void GuiTest::moveTo(float x, float y) {
  ScriptMouseMove(x, y);
  step();
}

void GuiTest::click(float x, float y) {
  moveTo(x, y);
  pressAndRelease();
}

void GuiTest::pressAndRelease() {
  ScriptMouseButton(MOUSE_LEFT, true);
  ScriptMouseButton(MOUSE_LEFT, false);
  step();
}

std::pair<float, float> GuiTest::pointOf(const tGUIGadget& g) {
  switch (g.gadgetType) {
    case GADGET_CHECKBOX: return {g.x + 16 * g.scale, g.y + 16 * g.scale};
    case GADGET_LABEL: return {float(g.justify == 1 ? g.x : g.justify == 2 ? g.x - 4 : g.x + 4), float(g.y)};
    case GADGET_ICON: return {g.x + 10 * g.scale, g.y + 12 * g.scale};
    // The knob's place: slider_pos steps of sliderStepSize from x, so position 3 with step 10
    // gives x + 30.
    case GADGET_SLIDER: return {g.x + g.slider_pos * g.sliderStepSize, float(g._centreY)};
    default: return {float(g._centreX), float(g._centreY)};
  }
}

void GuiTest::clickGadget(int id) {
  auto [x, y] = pointOf(gadget(id));
  click(x, y);
}

tGUIGadget& GuiTest::gadget(int id) {
  tGUIGadget* g = gui->GUIGetGadgetHandle(id);
  // Throws instead of handing back null, so a test stops with the id it could not find.
  if (!g) throw std::runtime_error("no gadget " + std::to_string(id));
  return *g;
}

std::vector<int> GuiTest::shownPageIds() const {
  std::vector<int> ids;
  for (const tMenuPage* page : gui->visiblePages) ids.push_back(page->pageID);
  return ids;
}

int GuiTest::count(const std::string& sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }

fs::path GuiTest::dataFolder() const { return dataHome / "Morvalune" / "Quarrendel"; }
