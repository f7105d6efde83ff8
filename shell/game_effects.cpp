/*
 * Loads effects libraries and checks each named effect in them, ending the game on any failure.
 */
#include "shell/game_effects.h"

#include "platform/fatal.h"
#include "shell/game_paths.h"

void requireEffects(const TEffectsLibraryPtr& library, const std::string& file,
                    std::initializer_list<const char*> effects) {
  if (!library) FatalError("Cannot load the effects library " + file);
  for (const char* name : effects) {
    // Each check makes a copy, but only its success counts; the copy itself is not kept.
    if (!CopyEffect(library, name)) FatalError("The effects library " + file + " has no effect " + name);
  }
}

TEffectsLibraryPtr loadGameEffects(const std::string& file, std::initializer_list<const char*> effects) {
  TEffectsLibraryPtr library = LoadEffectsLibrary(dataPath + file);
  requireEffects(library, file, effects);
  return library;
}
