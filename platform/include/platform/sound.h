#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

struct Mixer;

// A sound loaded by a Sound. Valid until that Sound is closed.
struct StreamId {
    int index = -1;
    bool valid() const { return index >= 0; }
};

// Sounds played on numbered channels 1 to Sound::kChannels, with one overall volume.
// Without an audio device it runs silent: every call is then a harmless no-op.
class Sound {
public:
    static constexpr int kChannels = 8;
    static constexpr int kLoopForever = -1;

    Sound();
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Opens the audio device. False (one diagnostic, silent from then on) when there is none.
    bool open();
    bool isOpen() const { return open_; }

    // Decodes a whole file into memory, kept until close(); a file loaded before gives the same id
    // again without decoding it twice. Invalid id (and a diagnostic) if the file is missing or
    // cannot be decoded; invalid without a diagnostic when silent.
    StreamId load(const std::filesystem::path& file);

    // Plays a sound on a channel, replacing what the channel played. loops: 0 once, kLoopForever
    // without end, n: n more times after the first.
    void play(int channel, StreamId sound, int loops);
    bool isPlaying(int channel) const;

    // 0 silent to 1 full, clamped; applies to every channel.
    void setMasterVolume(float volume);
    // The overall volume last set (1 until set), also while silent.
    float masterVolume() const { return masterVolume_; }

    // Pause and resume every channel, e.g. while the app is in the background.
    void pause();
    void resume();

    // Stops all sound, frees what was loaded and releases the device. The destructor calls it.
    void close();

private:
    struct ChunkFree {
        void (*freeChunk)(Mix_Chunk*);
        void operator()(Mix_Chunk* chunk) const { freeChunk(chunk); }
    };

    bool open_ = false;
    std::unique_ptr<const Mixer> mixer_;  // while open
    float masterVolume_ = 1;
    std::vector<std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::map<std::filesystem::path, StreamId> loaded_;
};

}  // namespace platform
