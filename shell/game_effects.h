// The game's effects libraries are shipped data: one that cannot be loaded, or that lacks an
// effect the game copies from it, ends the game with a message naming the file.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/particles.h"

// Every effect the game copies from each library.
inline constexpr std::initializer_list<const char*> kSolitaireEffects = {
    "colclear", "unlock", "keyfound", "bullethit", "gotmoney", "award", "powerup", "bulletfire"};
inline constexpr std::initializer_list<const char*> kFireworkEffects = {"firework", "explode1", "explode2",
                                                                         "explode3", "explode4", "explode5"};
inline constexpr std::initializer_list<const char*> kEvidenceEffects = {"glow"};
inline constexpr std::initializer_list<const char*> kMapEffects = {"water", "chimneysmoke1", "chimneysmoke2",
                                                                    "chimneysmoke3", "fountain"};
inline constexpr std::initializer_list<const char*> kHqEffects = {"cupsmoke"};

// Ends the game when library (loaded from file) is null or lacks one of the effects.
void requireEffects(const TEffectsLibraryPtr& library, const std::string& file,
                    std::initializer_list<const char*> effects);
// Loads dataPath + file and requires the effects of it.
TEffectsLibraryPtr loadGameEffects(const std::string& file, std::initializer_list<const char*> effects);
