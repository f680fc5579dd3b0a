#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

bool isGameChannel(int channel) {
    return channel >= 1 && channel <= Sound::kChannels;
}

// The game counts channels from 1, the mixer from 0.
int mixerChannel(int channel) {
    return channel - 1;
}

}  // namespace

void Sound::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

Sound::~Sound() {
    close();
}

bool Sound::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sound: no audio, running silent: " << SDL_GetError() << '\n';
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        std::cerr << "sound: no audio device, running silent: " << Mix_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        std::cerr << "sound: no MP3 decoder: " << Mix_GetError() << '\n';
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

StreamId Sound::load(const std::filesystem::path& file) {
    if (!open_) return {};
    if (const auto known = loaded_.find(file); known != loaded_.end()) return known->second;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        std::cerr << "sound: cannot load " << file << ": " << Mix_GetError() << '\n';
        return {};
    }
    chunks_.emplace_back(chunk);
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
    if (Mix_PlayChannel(mixerChannel(channel), chunks_[sound.index].get(), loops) < 0) {
        std::cerr << "sound: cannot play on channel " << channel << ": " << Mix_GetError() << '\n';
    }
}

bool Sound::isPlaying(int channel) const {
    return open_ && isGameChannel(channel) && Mix_Playing(mixerChannel(channel)) != 0;
}

void Sound::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    Mix_MasterVolume(static_cast<int>(std::lround(masterVolume_ * MIX_MAX_VOLUME)));
}

void Sound::pause() {
    if (open_) Mix_Pause(-1);
}

void Sound::resume() {
    if (open_) Mix_Resume(-1);
}

void Sound::close() {
    if (!open_) return;
    loaded_.clear();
    chunks_.clear();  // Mix_FreeChunk halts the channels that play it
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace platform
