// One row per award that pops up; runs of 25 and longer reuse the run-of-20 picture.
#include "cardplay/award_table.h"

#include <array>

namespace {

using G = tCardGraphics;

// Rows are keyed by bit. Runs of 5 to 40 pay 10 more per step, from 10 to 80.
constexpr std::array<tAwardRow, 15> kAwardTableRows{{
    {0, &G::img_threeup, 50, "money_small"},
    {1, &G::img_fourup, 100, "money_med"},
    {2, &G::img_fiveup, 150, "money_big"},
    {3, &G::img_chain5, 10, "money_small"},
    {4, &G::img_chain10, 20, "money_small"},
    {5, &G::img_chain15, 30, "money_small"},
    {6, &G::img_chain20, 40, "money_small"},
    {7, &G::img_chain20, 50, "money_small"},
    {8, &G::img_chain20, 60, "money_small"},
    {9, &G::img_chain20, 70, "money_small"},
    {10, &G::img_chain20, 80, "money_small"},
    {17, &G::img_speedplay, 100, "money_med"},
    {18, &G::img_fullhouse, 200, "money_big"},
    {19, &G::img_cleansweep, 250, "money_big"},
    {20, &G::img_perfect, 250, "money_big"},
}};

}  // namespace

const tAwardRow* findAwardRow(std::uint64_t awardType) {
  for (const tAwardRow& row : kAwardTableRows) {
    // Only an exact single bit matches, so AWARD_3UP | AWARD_4UP finds no row.
    if (awardType == (std::uint64_t{1} << row.bit)) return &row;
  }
  return nullptr;
}
