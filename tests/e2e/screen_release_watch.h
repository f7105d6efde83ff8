// Watches the screens' globals during a run of the real screen loop: when a screen comes up, no
// object of a screen that ran before it may still be alive. The map alone lives on through the
// level played from it and through its headquarters and computer. Objects already alive at the
// first look, but those of the screen running then, were left by an earlier run in the same
// process and are not judged.
#pragma once

#include <memory>
#include <string>
#include <vector>

class tScreenReleaseWatch {
 public:
  // Call once per frame, from a scripted player's beforeMove.
  void look();
  // One line per object found alive too long.
  std::vector<std::string> faults;

 private:
  struct tSeen {
    int screen = 0;  // the screen the object belongs to
    std::weak_ptr<const void> object;
    bool judged = true;
  };
  void remember(int screen, const std::shared_ptr<const void>& object, bool judged);
  void checkOnArrival(int screen);

  std::vector<tSeen> seen_;
  int lastScreen_ = -1;
  bool firstLook_ = true;
};
