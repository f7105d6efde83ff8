// Typing into a text box: one typed character per step from the platform's queue, with the
// box's length limit and refused characters.
#pragma once

#include <cstdint>
#include <string>

class tGUI;
class tGUIGadget;

class tKeyTrapper {
 public:
  explicit tKeyTrapper(tGUI& owner) : gui_(owner) {}

  // Fatal for a gadget that is not a text box.
  void startCapture(int gadgetID);
  void stopCapture();
  void Update();
  // Seen by the name box: Enter, every character of code 32 or above, Backspace on a non-empty text.
  void keyPressed(int code);

  std::uint8_t capturing = 0;
  tGUIGadget* targetGadget = nullptr;

 private:
  void typeCharacter(std::uint16_t code);
  tGUI& gui_;
};

// What the player files can store: the game's texts keep 8 bits per character.
bool isStorableNameCharacter(std::uint16_t code);
