// The two rows of small icons on the level-end page: clues and leads found, and awards won,
// revealed one by one from the right with a glow and a sound, named by the tooltip on hover.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/particles.h"

// What a row reaches outside itself; the card level connects these.
struct tIconRowLinks {
  // The level clock (10 ticks per second); unset reads the global tickClock.
  std::function<int()> ticks;
  // The level's sound player at volume 1, rate 1, no loop, centre.
  std::function<void(const std::string& name)> playSnd;
  // The id of the topmost visible GUI page, 0 when none is shown.
  std::function<int()> topPageID;
};

// One icon of a row as it is drawn.
struct tRowIcon {
  TImagePtr image;
  int frame = 0;
};

// The fields and steps both rows share; a row's icons are images (tWinIcons) or frames of one
// strip (tAwardIcons), so each row says what its entry at an index draws.
class tLevelEndIconRow {
 public:
  virtual ~tLevelEndIconRow() = default;
  void setPos(float x, float y);
  void start();
  // The row is shown and the level-end page (30) or no page is on top.
  bool isActive() const;

  float x = 0, y = 0;
  int spacing = 40;
  float scale = 0.4f;
  std::uint8_t visible = 0;
  int maxIcons = 0;
  int visibleIcons = 0;
  int nextAt = 0;
  TEffectsLibraryPtr fxLib;
  TParticleManagerPtr ParticleManager;
  tIconRowLinks links;

 protected:
  explicit tLevelEndIconRow(tIconRowLinks links);
  // Hidden, empty and without particles; the derived row drops its list.
  void clearRow();
  int ticks() const;
  // Reveals the next icon with its glow once the clock reaches nextAt; plays "award_none"
  // when revealsNothing says the row stands for nothing, else "award". True when revealed.
  bool revealDue(const std::function<bool()>& revealsNothing);
  virtual tRowIcon iconAt(int index) const = 0;
  virtual int iconCount() const = 0;
  // The icons revealed and still in the list (a new list may be shorter than the count).
  int revealedIcons() const;
  // Draws the revealed icons right to left, then the glows.
  void drawRow() const;
  // The last revealed icon under the pointer (the leftmost of two that overlap), or -1.
  int hoveredIcon() const;
};

class tWinIcons : public tLevelEndIconRow {
 public:
  explicit tWinIcons(tIconRowLinks links = {});

  void Clear();
  void setIcons(int clues, int leads);
  void updateHover();
  void Draw();
  void Update();

  std::vector<TImagePtr> List;  // rightmost first
  TImagePtr imgClue, imgLead, imgNothing;

 protected:
  tRowIcon iconAt(int index) const override;
  int iconCount() const override { return int(List.size()); }
};

class tAwardIcons : public tLevelEndIconRow {
 public:
  // waitFor: the investigation row, revealed first (not owned; may be null).
  explicit tAwardIcons(tIconRowLinks links = {}, const tWinIcons* waitFor = nullptr);

  void Clear();
  void setIcons(std::int64_t awards);
  void Draw() const;
  void updateHover();
  void Update();

  std::vector<std::string> List;  // frame numbers as text, rightmost first
  TImagePtr imgAward;
  std::u16string hoverName;
  const tWinIcons* waitFor = nullptr;

 protected:
  tRowIcon iconAt(int index) const override;
  int iconCount() const override { return int(List.size()); }
};
