// Full screen on an X server where no window manager runs: made at once as a window over the
// whole desktop, never asked of a manager that is not there; and the probe that tells whether
// one runs. Each case runs in a fresh copy of this test program on a private Xvfb, because the
// video system is chosen once per process (the other tests use SDL's dummy driver).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/window_manager.h"

extern char** environ;

namespace {

constexpr const char* CHILD_MARK = "QUARRENDEL_TEST_ON_BARE_X";
constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768;

// A private Xvfb that picks its own free display number; empty name when Xvfb is missing.
class tPrivateXServer {
 public:
  tPrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (pid_ != 0) name_ = readDisplayNumber(fds[0]);
    close(fds[0]);
  }
  ~tPrivateXServer() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  static std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    char c = 0;
    while (poll(&waiting, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number.empty() ? "" : ":" + number;
  }
  pid_t pid_ = 0;
  std::string name_;
};

// Runs the current test again in a fresh process on the server; true when it passed there.
bool passesInFreshProcessOn(const std::string& display) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char self[] = "/proc/self/exe";
  std::vector<char*> argv{self, filter.data(), nullptr};
  setenv(CHILD_MARK, "1", 1);
  setenv("DISPLAY", display.c_str(), 1);
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDriver = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  pid_t child = 0;
  const bool started = posix_spawn(&child, self, nullptr, nullptr, argv.data(), environ) == 0;
  unsetenv(CHILD_MARK);
  if (driver) setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
  int status = 0;
  return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool isChild() { return std::getenv(CHILD_MARK) != nullptr; }

// In the parent: starts a server and the child; returns true when the caller is the child and
// should run the checks itself.
bool runChecksHere() {
  if (isChild()) return true;
  tPrivateXServer server;
  if (server.name().empty()) {
    ADD_FAILURE() << "Xvfb did not start (scripts/setup-deps.sh installs it)";
    return false;
  }
  EXPECT_TRUE(passesInFreshProcessOn(server.name())) << "the checks failed on the bare server (output above)";
  return false;
}

struct tGeometry {
  int x = -1, y = -1;
  unsigned width = 0, height = 0;
};

// The game's window as the X server places it, found by its title.
class tXWindows {
 public:
  // Listens on the root window, as a manager would, for requests sent to it.
  tXWindows() : display_(XOpenDisplay(nullptr)) {
    if (display_) XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }
  ~tXWindows() {
    if (display_) XCloseDisplay(display_);
  }
  Display* display() const { return display_; }

  Window gameWindow() const {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
      char* title = nullptr;
      if (XFetchName(display_, children[i], &title) && title && std::string(title) == "Quarrendel") found = children[i];
      if (title) XFree(title);
    }
    if (children) XFree(children);
    return found;
  }

  tGeometry placeOf(Window window) const {
    tGeometry g;
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned border = 0, depth = 0;
    XGetGeometry(display_, window, &root, &x, &y, &g.width, &g.height, &border, &depth);
    XTranslateCoordinates(display_, window, root, 0, 0, &g.x, &g.y, &child);
    return g;
  }

  // Whether the window asked a window manager for full screen: in its state before it was
  // shown, or by a request sent to the root window once shown.
  bool asksForFullScreen(Window window) const {
    const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
    const Atom full = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
    XSync(display_, False);
    bool requested = false;
    XEvent event;
    while (XPending(display_)) {
      XNextEvent(display_, &event);
      if (event.type == ClientMessage && event.xclient.window == window && event.xclient.message_type == state &&
          (Atom(event.xclient.data.l[1]) == full || Atom(event.xclient.data.l[2]) == full))
        requested = true;
    }
    return requested || holdsState(window, state, full);
  }

  bool holdsState(Window window, Atom state, Atom full) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    bool asks = false;
    if (XGetWindowProperty(display_, window, state, 0, 32, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success && data) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; ++i) asks = asks || atoms[i] == full;
    }
    if (data) XFree(data);
    return asks;
  }

  // Announces a window manager as one does: the root names a window that names itself. With
  // stale, the named window is gone again, as after a manager that died.
  void announceManager(bool namesItself, bool stale) {
    const Window root = DefaultRootWindow(display_);
    Window check = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom atom = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display_, root, atom, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&check), 1);
    Window back = namesItself ? check : root;
    XChangeProperty(display_, check, atom, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&back), 1);
    if (stale) XDestroyWindow(display_, check);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

void expectCoversTheScreen(const tGeometry& g) {
  EXPECT_EQ(g.x, 0);
  EXPECT_EQ(g.y, 0);
  EXPECT_EQ(g.width, unsigned(SCREEN_WIDTH));
  EXPECT_EQ(g.height, unsigned(SCREEN_HEIGHT));
}

// The video system starts with the first display.
void startVideo() {
  ASSERT_TRUE(OpenDisplay({320, 240, false, 60}));
  CloseDisplay();
}

TEST(BareXServer, WhetherAWindowManagerAnswersIsReadFromItsAnnouncement) {
  if (!runChecksHere()) return;
  startVideo();
  tXWindows x;
  ASSERT_NE(x.display(), nullptr);
  EXPECT_FALSE(WindowManagerAnswersFullScreen()) << "nothing announced";
  x.announceManager(/*namesItself=*/false, /*stale=*/false);
  EXPECT_FALSE(WindowManagerAnswersFullScreen()) << "a check window that does not name itself";
  x.announceManager(true, /*stale=*/true);
  EXPECT_FALSE(WindowManagerAnswersFullScreen()) << "the announcement of a manager that is gone";
  x.announceManager(true, false);
  EXPECT_TRUE(WindowManagerAnswersFullScreen()) << "a running manager";
}

TEST(BareXServer, FullScreenCoversTheDesktopAtOnceAndAWindowComesBack) {
  if (!runChecksHere()) return;
  tXWindows x;
  ASSERT_NE(x.display(), nullptr);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(OpenDisplay({800, 600, true, 60}));
  const auto opening = std::chrono::steady_clock::now() - start;
  const Window window = x.gameWindow();
  ASSERT_NE(window, 0u);
  expectCoversTheScreen(x.placeOf(window));
  EXPECT_FALSE(x.asksForFullScreen(window)) << "nobody would answer";
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(GetDisplayWidth(), 800);
  // Only a log line for the reader: a loaded machine may take long for other reasons.
  std::printf("full screen opened in %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(opening).count()));

  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
  PollSystem();
  const tGeometry windowed = x.placeOf(window);
  EXPECT_EQ(windowed.width, 800u);
  EXPECT_EQ(windowed.height, 600u);
  EXPECT_EQ(windowed.x, (SCREEN_WIDTH - 800) / 2);
  EXPECT_EQ(windowed.y, (SCREEN_HEIGHT - 600) / 2);
  EXPECT_FALSE(IsFullScreen());

  ASSERT_TRUE(OpenDisplay({800, 600, true, 60}));
  PollSystem();
  expectCoversTheScreen(x.placeOf(window));
  EXPECT_TRUE(IsFullScreen());
  CloseDisplay();
}

TEST(BareXServer, WithAManagerFullScreenIsAskedOfIt) {
  if (!runChecksHere()) return;
  startVideo();
  tXWindows x;
  ASSERT_NE(x.display(), nullptr);
  x.announceManager(true, false);
  ASSERT_TRUE(OpenDisplay({800, 600, true, 60}));
  const Window window = x.gameWindow();
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(x.asksForFullScreen(window));
  EXPECT_TRUE(IsFullScreen());
  CloseDisplay();
}

}  // namespace
