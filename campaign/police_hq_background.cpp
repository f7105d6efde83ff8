// The office picture with the player's trophy wall composed into it, and the glow pictures of the
// plaques and the monitor that double as their hit shapes.
#include <string>
#include <vector>

#include "campaign/award_plaques.h"
#include "campaign/police_hq.h"
#include "campaign/police_hq_pictures.h"
#include "platform/fatal.h"
#include "profiles/player_profile.h"

namespace {

constexpr char kOffice[] = "graphics/hq/bkg.png";
constexpr int kOfficeWidth = 1024, kOfficeHeight = 768;
constexpr int kTile = 256, kColumns = 4, kRows = 3;
constexpr double kScreenScale = 0.78125;

std::string awardPicture(int award, const char* suffix) {
  return "graphics/hq/awards/" + std::to_string(award) + suffix + ".png";
}

bool owns(int award) { return currentPlayer && currentPlayer->hasAward(std::int64_t(1) << award); }

}  // namespace

void tPoliceHQ::loadBackground() {
  TPixmap office = loadHqPixmap(kOffice);
  // The tiles and every plaque place assume the whole picture.
  if (office.width() != kOfficeWidth || office.height() != kOfficeHeight)
    FatalError(std::string("The picture ") + kOffice + " is not " + std::to_string(kOfficeWidth) + " x " +
               std::to_string(kOfficeHeight));
  std::vector<TPixmap> filled, extra, empty;
  for (int i = 0; i < AWARDS; ++i) {
    filled.push_back(loadHqPixmap(awardPicture(i, "")));
    extra.push_back(loadHqPixmap(awardPicture(i, "s")));
    empty.push_back(loadHqPixmap(awardPicture(i, "e")));
  }
  // The table is read from its first row on every call: plaques first, then the keepsakes.
  std::vector<awardplaques::tPlace> extraAt;
  for (int row = 0; row < AWARDS; ++row) {
    const awardplaques::tPlace p = awardplaques::kAwardPositionRows[row];
    cAward[row] = {double(p.x), double(p.y)};
  }
  for (int row = AWARDS; row < 2 * AWARDS; ++row) extraAt.push_back(awardplaques::kAwardPositionRows[row]);

  // Keepsakes go under the plaques where the two overlap.
  for (int i = 0; i < AWARDS; ++i)
    if (owns(i)) blendPixmapOntoPixmap(extra[i], 1, office, float(extraAt[i].x), float(extraAt[i].y));
  for (int i = 0; i < AWARDS; ++i)
    blendPixmapOntoPixmap(owns(i) ? filled[i] : empty[i], 1, office, float(cAward[i].x), float(cAward[i].y));

  std::vector<TPixmap> tiles;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) tiles.push_back(office.Window(column * kTile, row * kTile, kTile, kTile));
  imgBackground = CreateImageFromFrames(std::move(tiles));

  for (tCoordPair& c : cAward) {
    c.x *= kScreenScale;
    c.y *= kScreenScale;
  }
}

void tPoliceHQ::loadHighlights() {
  for (int i = 0; i < AWARDS; ++i) imgAwardHighlight[i] = loadHqImage(awardPicture(i, "h"));
  imgMonitorHighlight = loadHqImage("graphics/hq/monitor.png");
}
