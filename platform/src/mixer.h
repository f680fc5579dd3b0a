#pragma once
// The mixer's functions that Sound calls, in one table. On the desktop the mixer's shared library
// is loaded only when audio first opens: it pulls in a dozen codec libraries whose loading and
// start-up would otherwise cost every process, also the headless ones that play nothing.

#include <SDL_mixer.h>

#include <optional>

namespace platform {

struct Mixer {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_MasterVolume) masterVolume;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
};

// The table; nothing (after one diagnostic) when the library or one of its functions is missing.
std::optional<Mixer> loadMixer();

}  // namespace platform
