// The sound and music file names the game asks for, as the sound sets and music requests name them.
#include "game_file_names.h"

namespace {

// The 90 file names the game's sound sets ask for, and the five it loads as looping.
const std::vector<std::string> kSoundSetNames = {
    "ui_rollover", "ui_slidermove", "ui_notify", "ui_newpage", "ui_goback", "ui_keypress", "map_message_loop",
    "map_message_more", "map_enterhq", "map_nodeclick", "map_nodeselect", "map_emptyclick", "card_remove1",
    "card_remove2", "card_remove3", "card_turnover_start", "card_turnover_stop", "card_hitdeck", "card_revealall",
    "card_no", "bullet_drop", "bullet_reload", "powerup_scanner", "powerup_scanner_on", "powerup_scanner_off",
    "powerup_new", "powerup_undo", "powerup_wildcard", "firework_launch", "firework1", "firework2", "firework3",
    "firework4", "firework5", "award", "award_none", "door_slam", "award_explode", "bullet_fire", "money_small",
    "money_med", "money_big", "cashregister", "bonus_click", "bonus_close", "bonus_open", "bonus_open_2",
    "bonus_flash", "bonus_good", "bonus_bad", "bonus_gotwheel", "bonus_stopwheel", "rank_increase", "card_house",
    "lock_car", "lock_heli", "lock_door", "lock_fuse", "lock_money", "lock_pop", "hq_exit", "computer_on",
    "computer_off", "computer_cluematch", "computer_pickclue", "computer_dropclue", "computer_warrant",
    "computer_closecase", "computer_clicksuspect", "computer_auto", "help", "newspaper_land", "newspaper_spin",
    "chargesheet_slide", "chargesheet_stamp", "frontend_plane", "intro_traffic", "ambient_1", "ambient_2",
    "ambient_3", "ambient_4", "ambient_5", "ambient_6", "outro_traffic", "ambient_out_1", "ambient_out_2",
    "ambient_out_3", "ambient_out_4", "ambient_out_5", "ambient_out_6"};
// Every name in this set also appears in kSoundSetNames, so the folder test's count() lookup finds
// each one and gives it the longer two-second limit and the seam check instead of the 0.6 s
// one-shot limit.
const std::set<std::string> kLoopingNames = {"map_message_loop", "powerup_scanner", "newspaper_spin",
                                             "intro_traffic", "outro_traffic"};

// Music files and whether the game plays them looped.
const std::map<std::string, bool> kMusicTracks = {
    {"lanternmoss.ogg", true}, {"game_1.ogg", true},  {"game_2.ogg", true},       {"game_3.ogg", true},
    {"game_4.ogg", true},      {"game_5.ogg", true},  {"level_win.ogg", false},   {"level_fail.ogg", false},
    {"honeybee.ogg", true},    {"hq.ogg", true},      {"newinvestigation.ogg", true}, {"charged.ogg", false},
    {"closed.ogg", false},     {"intro.ogg", true},   {"outro.ogg", true}};

}  // namespace

// These accessors return references to the namespace-scope constants above, so every caller reads
// the same objects and no container is copied per call.
const std::vector<std::string>& soundSetNames() { return kSoundSetNames; }
const std::set<std::string>& loopingSoundNames() { return kLoopingNames; }
// std::map iterates in key order, so the folder test visits the tracks alphabetically rather than
// in the order written above; the bool picks between the 60 to 120 s looped limits with seam
// checks and the 3 to 35 s one-shot limits.
const std::map<std::string, bool>& musicTrackLoops() { return kMusicTracks; }
