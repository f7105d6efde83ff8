/*
 * Keeps each sound set as a fixed table of names with a looping flag, gathered into kSets so that
 * set numbers 1 to 11 index it from one: 1 the interface, 2 the map, 3 the card level, through 11
 * the outro. soundSet hands back a view of one table, and allSounds joins all of them in that same
 * set order into one list built on its first call.
 */
#include "shell/sound_sets.h"

#include <array>
#include <vector>

namespace {

// The looping flag travels with each name, but tSoundHandler::Create reads only the name; whether
// a sound loops is decided by the loop argument of playSnd.
constexpr tSoundSetEntry kInterface[] = {{"ui_rollover", false}, {"ui_slidermove", false}, {"ui_notify", false},
                                         {"ui_newpage", false},  {"ui_goback", false},     {"ui_keypress", false}};
constexpr tSoundSetEntry kMap[] = {{"map_message_loop", true}, {"map_message_more", false}, {"map_enterhq", false},
                                   {"map_nodeclick", false},   {"map_nodeselect", false},   {"map_emptyclick", false}};
constexpr tSoundSetEntry kCardLevel[] = {
    {"card_remove1", false},     {"card_remove2", false},       {"card_remove3", false},
    {"card_turnover_start", false}, {"card_turnover_stop", false}, {"card_hitdeck", false},
    {"card_revealall", false},   {"card_no", false},            {"bullet_drop", false},
    {"bullet_reload", false},    {"powerup_scanner", true},     {"powerup_scanner_on", false},
    {"powerup_scanner_off", false}, {"powerup_new", false},     {"powerup_undo", false},
    {"powerup_wildcard", false}, {"firework_launch", false},    {"firework1", false},
    {"firework2", false},        {"firework3", false},          {"firework4", false},
    {"firework5", false},        {"award", false},              {"award_none", false},
    {"door_slam", false},        {"award_explode", false},      {"bullet_fire", false},
    {"money_small", false},      {"money_med", false},          {"money_big", false},
    {"cashregister", false},     {"bonus_click", false},        {"bonus_close", false},
    {"bonus_open", false},       {"bonus_open_2", false},       {"bonus_flash", false},
    {"bonus_good", false},       {"bonus_bad", false},          {"bonus_gotwheel", false},
    {"bonus_stopwheel", false},  {"rank_increase", false},      {"card_house", false},
    {"lock_car", false},         {"lock_heli", false},          {"lock_door", false},
    {"lock_fuse", false},        {"lock_money", false},         {"lock_pop", false}};
constexpr tSoundSetEntry kHeadquarters[] = {{"hq_exit", false}, {"computer_on", false}, {"computer_off", false}};
constexpr tSoundSetEntry kComputer[] = {{"computer_cluematch", false},    {"computer_pickclue", false},
                                        {"computer_dropclue", false},     {"computer_warrant", false},
                                        {"computer_closecase", false},    {"computer_clicksuspect", false},
                                        {"computer_auto", false}};
constexpr tSoundSetEntry kHelp[] = {{"help", false}};
constexpr tSoundSetEntry kNewspaper[] = {{"newspaper_land", false}, {"newspaper_spin", true}};
constexpr tSoundSetEntry kChargeSheet[] = {{"chargesheet_slide", false}, {"chargesheet_stamp", false}};
constexpr tSoundSetEntry kFrontEnd[] = {{"frontend_plane", false}};
constexpr tSoundSetEntry kIntro[] = {{"intro_traffic", true}, {"ambient_1", false}, {"ambient_2", false},
                                     {"ambient_3", false},    {"ambient_4", false}, {"ambient_5", false},
                                     {"ambient_6", false}};
constexpr tSoundSetEntry kOutro[] = {{"outro_traffic", true},   {"ambient_out_1", false}, {"ambient_out_2", false},
                                     {"ambient_out_3", false},  {"ambient_out_4", false}, {"ambient_out_5", false},
                                     {"ambient_out_6", false}};

// A table's position here is its set number minus one: kCardLevel, third, is set 3.
constexpr std::array<std::span<const tSoundSetEntry>, 11> kSets = {
    kInterface, kMap, kCardLevel, kHeadquarters, kComputer, kHelp, kNewspaper, kChargeSheet, kFrontEnd, kIntro, kOutro};

}  // namespace

// soundSet(3) gives the 48 card level sounds; 0, 12 or a negative number give an empty span.
std::span<const tSoundSetEntry> soundSet(int set) {
  if (set < 1 || set > int(kSets.size())) return {};
  return kSets[set - 1];
}

std::span<const tSoundSetEntry> allSounds() {
  // Built once, on the first call, from the tables in kSets order: 6 interface, 6 map, 48 card
  // level, then the rest, 90 names in all. Being static, the vector outlives every span returned.
  static const std::vector<tSoundSetEntry> all = [] {
    std::vector<tSoundSetEntry> v;
    for (auto s : kSets) v.insert(v.end(), s.begin(), s.end());
    return v;
  }();
  return all;
}
