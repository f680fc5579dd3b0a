/*
 * Drives a Sound on SDL_mixer and checks what it plays, using silent WAV files written to a
 * temporary directory for each test. The base fixture makes the files and owns the Sound; the
 * derived one selects SDL's dummy audio driver and opens the device. SDL reads the driver's name
 * from the environment, so it has to be set before open(). Playback takes real time, so a sound's
 * end is waited for by polling.
 */
#include "platform/sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

template <typename Int>
void put(std::ofstream& out, Int value) {
    // Lowest byte first, as WAV requires, whatever the machine's own order: 22050 (0x5622) as four
    // bytes becomes 22 56 00 00.
    for (std::size_t byte = 0; byte < sizeof(Int); ++byte) out.put(static_cast<char>((value >> (8 * byte)) & 0xff));
}

// A silent 16-bit mono PCM WAV file of the given length.
void writeWav(const fs::path& path, std::uint32_t milliseconds) {
    constexpr std::uint32_t kRate = 22050;
    // Dividing before doubling keeps whole two-byte samples: 50 ms gives 1102 samples and so 2204
    // bytes.
    const std::uint32_t dataBytes = kRate * milliseconds / 1000 * 2;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    put<std::uint32_t>(out, 36 + dataBytes);
    out << "WAVEfmt ";
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);  // PCM
    put<std::uint16_t>(out, 1);  // mono
    put<std::uint32_t>(out, kRate);
    put<std::uint32_t>(out, kRate * 2);
    put<std::uint16_t>(out, 2);
    put<std::uint16_t>(out, 16);
    out << "data";
    put<std::uint32_t>(out, dataBytes);
    for (std::uint32_t byte = 0; byte < dataBytes; ++byte) out.put(0);
}

class SoundFiles : public ::testing::Test {
protected:
    SoundFiles() {
        fs::create_directories(dir_);
        writeWav(dir_ / "short.wav", 50);
        writeWav(dir_ / "long.wav", 2000);
        std::ofstream(dir_ / "garbage.wav") << "RIFF but nothing after it";
    }
    ~SoundFiles() override { fs::remove_all(dir_); }

    // The process id keeps test programs running at the same time out of each other's files.
    fs::path dir_ = fs::temp_directory_path() / ("sound_test-" + std::to_string(::getpid()));
    Sound sound_;
};

TEST_F(SoundFiles, WithoutADeviceEveryCallIsAHarmlessNoOp) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(sound_.open());
    const StreamId music = sound_.load(dir_ / "long.wav");
    EXPECT_FALSE(music.valid());
    sound_.play(1, music, Sound::kLoopForever);
    sound_.play(1, StreamId{0}, 0);
    sound_.setMasterVolume(0.5f);
    sound_.pause();
    sound_.resume();
    EXPECT_FALSE(sound_.isPlaying(1));
    sound_.close();
}

class DummyDevice : public SoundFiles {
protected:
    // Overwrites the driver name, which another test in the same process may have set to one that
    // can't be opened.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(sound_.open());
    }

    // Gives up after 5 seconds and returns false, so a sound that never ends fails the test
    // instead of hanging it.
    bool waitUntilSilent(int channel) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (sound_.isPlaying(channel)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(DummyDevice, LoopingSoundPlaysOnWhileASoundPlayedOnceEnds) {
    const StreamId music = sound_.load(dir_ / "short.wav");
    const StreamId start = sound_.load(dir_ / "short.wav");
    ASSERT_TRUE(music.valid() && start.valid());
    sound_.play(1, music, Sound::kLoopForever);
    sound_.play(2, start, 0);
    EXPECT_TRUE(sound_.isPlaying(1));
    EXPECT_TRUE(sound_.isPlaying(2));
    EXPECT_FALSE(sound_.isPlaying(3));

    EXPECT_TRUE(waitUntilSilent(2));
    EXPECT_TRUE(sound_.isPlaying(1));
}

TEST_F(DummyDevice, AFileLoadedAgainKeepsOneCopy) {
    const StreamId first = sound_.load(dir_ / "long.wav");
    for (int race = 0; race < 3; ++race) EXPECT_EQ(sound_.load(dir_ / "long.wav").index, first.index);
    EXPECT_NE(sound_.load(dir_ / "short.wav").index, first.index);
}

TEST_F(DummyDevice, BadFilesAndBadCallsPlayNothing) {
    EXPECT_FALSE(sound_.load(dir_ / "missing.wav").valid());
    EXPECT_FALSE(sound_.load(dir_ / "garbage.wav").valid());
    const StreamId music = sound_.load(dir_ / "long.wav");
    sound_.play(0, music, 0);
    sound_.play(Sound::kChannels + 1, music, 0);
    sound_.play(1, StreamId{}, 0);
    // Only long.wav has loaded, so the next index belongs to no sound.
    sound_.play(1, StreamId{music.index + 1}, 0);
    sound_.play(1, music, -2);
    // Channel -1 asks for the number of all playing channels, so a sound started on an unexpected
    // channel is caught too.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DummyDevice, MasterVolumeIsClampedToTheMixerRange) {
    const std::pair<float, int> cases[] = {
        {1.0f, MIX_MAX_VOLUME}, {0.5f, MIX_MAX_VOLUME / 2}, {0.0f, 0}, {2.0f, MIX_MAX_VOLUME}, {-1.0f, 0}};
    for (const auto& [volume, mixerVolume] : cases) {
        sound_.setMasterVolume(volume);
        EXPECT_EQ(Mix_MasterVolume(-1), mixerVolume) << "volume " << volume;
    }
}

TEST_F(DummyDevice, ReopensAfterClose) {
    const StreamId music = sound_.load(dir_ / "long.wav");
    sound_.play(1, music, Sound::kLoopForever);
    sound_.close();
    EXPECT_FALSE(sound_.isPlaying(1));
    ASSERT_TRUE(sound_.open());
    // This id dates from before close() and is expected to play nothing now; the file has to be
    // loaded again.
    sound_.play(1, music, 0);
    EXPECT_FALSE(sound_.isPlaying(1));
    sound_.play(1, sound_.load(dir_ / "long.wav"), 0);
    EXPECT_TRUE(sound_.isPlaying(1));
}

}  // namespace
}  // namespace platform
