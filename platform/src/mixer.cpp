/*
 * Fills the table of mixer functions in one of two ways, chosen at build time: looked up by name
 * in the shared library at run time, or taken directly from the linked mixer.
 */
#include "mixer.h"

#include <SDL.h>

#include <iostream>

namespace platform {

#ifdef QUORVANE_MIXER_ON_DEMAND
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <typename F>
bool loadFunction(void* library, const char* name, F& f) {
    // The cast is unchecked, so each name must belong to the table field it is stored in.
    f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return f != nullptr;
}

}  // namespace

// Never unloaded: the mixer and its codec libraries start threads and exit handlers of their own.
std::optional<Mixer> loadMixer() {
    void* library = SDL_LoadObject(kLibrary);
    Mixer m{};
    // The chain stops at the first failure, so SDL_GetError below describes that one and a partly
    // filled table is never returned.
    if (library && loadFunction(library, "Mix_OpenAudio", m.openAudio) &&
        loadFunction(library, "Mix_CloseAudio", m.closeAudio) && loadFunction(library, "Mix_Init", m.init) &&
        loadFunction(library, "Mix_Quit", m.quit) &&
        loadFunction(library, "Mix_AllocateChannels", m.allocateChannels) &&
        loadFunction(library, "Mix_LoadWAV_RW", m.loadWav) && loadFunction(library, "Mix_FreeChunk", m.freeChunk) &&
        loadFunction(library, "Mix_PlayChannel", m.playChannel) && loadFunction(library, "Mix_Playing", m.playing) &&
        loadFunction(library, "Mix_MasterVolume", m.masterVolume) && loadFunction(library, "Mix_Pause", m.pause) &&
        loadFunction(library, "Mix_Resume", m.resume)) {
        return m;
    }
    std::cerr << "sound: cannot load " << kLibrary << ", running silent: " << SDL_GetError() << '\n';
    return std::nullopt;
}
#else
std::optional<Mixer> loadMixer() {
    // The order must follow the fields of Mixer. Mix_Pause and Mix_Resume share a signature, so
    // swapping them would still compile.
    return Mixer{Mix_OpenAudio,        Mix_CloseAudio,   Mix_Init,      Mix_Quit,
                 Mix_AllocateChannels, Mix_LoadWAV_RW,   Mix_FreeChunk, Mix_PlayChannel,
                 Mix_Playing,          Mix_MasterVolume, Mix_Pause,     Mix_Resume};
}
#endif

}  // namespace platform
