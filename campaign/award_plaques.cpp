// The trophy wall's numbers, in office picture pixels.
#include "campaign/award_plaques.h"

namespace awardplaques {

const std::array<tPlace, 2 * kAwardCount> kAwardPositionRows{{
    // Plaques: 3-up, 4-up and 5-up in a row at one height before the runs' line (their plaques
    // are narrower), the warrants' row above, and speed play, full house and clean sweep at the top.
    {332, 267}, {367, 267}, {402, 267}, {440, 258}, {496, 258}, {552, 258}, {608, 258},
    {665, 258}, {721, 258}, {777, 258}, {833, 258}, {108, 169}, {164, 169}, {220, 169},
    {276, 169}, {332, 169}, {388, 169}, {492, 101}, {548, 101}, {436, 101},
    // Keepsakes on the shelves under their rows.
    {439, 349}, {468, 350}, {510, 350}, {552, 350}, {594, 350}, {636, 350}, {677, 350},
    {719, 350}, {761, 350}, {803, 351}, {845, 350}, {138, 220}, {194, 220}, {250, 220},
    {306, 220}, {362, 220}, {418, 220}, {522, 157}, {578, 157}, {466, 157},
}};

namespace {
int inTable(int award) { return award >= 0 && award < kAwardCount ? award : 0; }
}  // namespace

tPlace plaquePlace(int award) { return kAwardPositionRows[inTable(award)]; }
tPlace extraPlace(int award) { return kAwardPositionRows[kAwardCount + inTable(award)]; }

}  // namespace awardplaques
