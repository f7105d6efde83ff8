// The sound-effect driver the audio output opens with, as the selection by name left it; read
// by the output alone, so the rest of the game never sees RtAudio.
#pragma once

#include <rtaudio/RtAudio.h>

// RtAudio's own choice until a sound-effect driver is selected.
RtAudio::Api SelectedSoundDriverApi();
