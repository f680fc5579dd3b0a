/*
 * Plays sounds through SDL_mixer, which is reached through a table of functions loaded when the
 * audio opens. Loading turns a file into an id, playing takes that id and a game channel, and
 * closing gives everything back. All of it hangs on open_: until opening succeeds, loads give an
 * empty id, and plays and pauses do nothing, so a machine without audio runs on in silence.
 */
#include "platform/sound.h"

#include <SDL.h>
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At 44100 frames a second, 1024 frames are about 23 ms of sound in each buffer.
constexpr int kBufferFrames = 1024;

// This check has to come before mixerChannel(): channel 0 would become -1, which SDL_mixer reads
// as any free channel when playing and as all channels when asked what plays.
bool isGameChannel(int channel) {
    return channel >= 1 && channel <= Sound::kChannels;
}

// The game counts channels from 1, the mixer from 0.
int mixerChannel(int channel) {
    return channel - 1;
}

}  // namespace

Sound::Sound() = default;

Sound::~Sound() {
    close();
}

bool Sound::open() {
    if (open_) return true;
    auto mixer = loadMixer();
    if (!mixer) return false;  // it has said why
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sound: no audio, running silent: " << SDL_GetError() << '\n';
        return false;
    }
    if (mixer->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        std::cerr << "sound: no audio device, running silent: " << Mix_GetError() << '\n';
        // Undoes the SDL_InitSubSystem above, since close() does nothing while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A missing MP3 decoder is only reported; the device stays open for other formats.
    if ((mixer->init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        std::cerr << "sound: no MP3 decoder: " << Mix_GetError() << '\n';
    }
    mixer->allocateChannels(kChannels);
    mixer_ = std::make_unique<const Mixer>(*mixer);
    open_ = true;
    return true;
}

StreamId Sound::load(const std::filesystem::path& file) {
    if (!open_) return {};
    // Each file is decoded once. A failed load is not remembered, so the next call tries again.
    if (const auto known = loaded_.find(file); known != loaded_.end()) return known->second;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 makes SDL_mixer close the source itself, even if decoding fails.
    Mix_Chunk* chunk = source != nullptr ? mixer_->loadWav(source, 1) : nullptr;
    if (chunk == nullptr) {
        std::cerr << "sound: cannot load " << file << ": " << Mix_GetError() << '\n';
        return {};
    }
    chunks_.emplace_back(chunk, ChunkFree{mixer_->freeChunk});
    // The id is the chunk's place in chunks_, 0 for the first, so while open chunks may only be
    // added at the end.
    const StreamId id{static_cast<int>(chunks_.size()) - 1};
    loaded_.emplace(file, id);
    return id;
}

void Sound::play(int channel, StreamId sound, int loops) {
    if (!open_) return;
    if (!isGameChannel(channel) || !sound.valid() || sound.index >= static_cast<int>(chunks_.size()) ||
        loops < kLoopForever) {
        std::cerr << "sound: ignored play of sound " << sound.index << " on channel " << channel << ", loops " << loops
                  << '\n';
        return;
    }
    if (mixer_->playChannel(mixerChannel(channel), chunks_[sound.index].get(), loops) < 0) {
        std::cerr << "sound: cannot play on channel " << channel << ": " << Mix_GetError() << '\n';
    }
}

bool Sound::isPlaying(int channel) const {
    return open_ && isGameChannel(channel) && mixer_->playing(mixerChannel(channel)) != 0;
}

void Sound::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    // A volume of 0.5 becomes 64 of SDL_mixer's 128.
    mixer_->masterVolume(static_cast<int>(std::lround(masterVolume_ * MIX_MAX_VOLUME)));
}

void Sound::pause() {
    if (open_) mixer_->pause(-1);
}

void Sound::resume() {
    if (open_) mixer_->resume(-1);
}

void Sound::close() {
    if (!open_) return;
    loaded_.clear();
    // The chunks go while the device is still open and mixer_ still holds its functions.
    chunks_.clear();  // Mix_FreeChunk halts the channels that play it
    mixer_->closeAudio();
    mixer_->quit();
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace platform
