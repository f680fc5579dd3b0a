// Synthesised sounds, encoded to MP3 by lame: the menu tune and the four start signals.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "families.hpp"

namespace assetgen {
namespace {

// Computes five mono sounds sample by sample and turns each into an MP3 through a temporary WAV
// file and the external lame program. A generator fills a buffer of fixed length, adding voices
// freely even beyond 1.0, and then calls normalise to set the loudest sample. That has to happen
// before encode, because write_wav clips whatever exceeds 1.0. Noise comes from generators with
// fixed seeds, so repeated runs of the same build give the same samples.
constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;

// Note 69 is 440 Hz and 12 notes double the frequency, so note 60 gives 440 * 2^(-9/12), about
// 261.6 Hz.
double midi_hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Writes a 44-byte header and then 16-bit mono samples. The numbers go out in the machine's own
// byte order, while WAV wants the low byte first, so this relies on a little-endian host.
void write_wav(const std::filesystem::path& file, const Samples& s) {
    std::ofstream out(file, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the sample data.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    // Full scale is 32000, a little under the 16-bit limit of 32767, so 0.85 becomes 27200.
    // Without the clamp, a larger value could fall outside the 16-bit range in the cast.
    for (double v : s) put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000)));
    // A failed open ends up here too, since a stream in a failed state ignores writes.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void encode(const AssetDir& out, const std::filesystem::path& lame, const Samples& s, const std::string& name) {
    // The name already has its extension, so the temporary file is called, for instance,
    // snap.mp3.wav and cannot collide with the result.
    const std::filesystem::path wav = out.path(name + ".wav");
    write_wav(wav, s);
    // Mono at 80 kbit/s keeps lame's full band (its lowpass starts at 20 kHz, as at 128) in
    // five eighths of the bytes, which a phone downloads before it plays.
    const std::string command =
        "\"" + lame.string() + "\" --quiet -m m -b 80 \"" + wav.string() + "\" \"" + out.path(name).string() + "\"";
    const int status = std::system(command.c_str());
    // The WAV is removed before the status is checked, so it does not stay behind when lame fails.
    std::filesystem::remove(wav);
    if (status != 0) throw std::runtime_error("lame failed for " + name);
}

void normalise(Samples& s, double peak) {
    // The tiny starting value avoids a division by zero for a silent buffer, which simply stays
    // silent.
    double m = 1e-9;
    for (double v : s) m = std::max(m, std::abs(v));
    for (double& v : s) v *= peak / m;
}

// Adds a note with a short attack and a release that reaches zero inside the note.
void add_note(Samples& s, double start, double length, double hz, double gain, double (*wave)(double)) {
    // start must not be negative, as it is converted to an unsigned index. A note that runs past
    // the buffer is cut off, and one that starts beyond it adds nothing.
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The smallest of three values wins: full level, a 5 ms rise, or a fall over the last 30
        // ms. The decay comes on top, so a note of 0.45 s is down to about 0.28 when its release
        // starts at 0.42 s.
        const double env = std::min({1.0, t / 0.005, (length - t) / 0.03}) * std::exp(-t * 3.0);
        s[first + i] += gain * std::max(0.0, env) * wave(2 * kPi * hz * t);
    }
}

// tanh flattens the tops of a sine, which adds overtones without the hard corners of a true square
// wave. The result stays within 0.7 either way.
double square_soft(double p) {
    return std::tanh(3 * std::sin(p)) * 0.7;
}
double organ(double p) {
    return std::sin(p) + 0.5 * std::sin(2 * p) + 0.25 * std::sin(3 * p);
}
double bass_wave(double p) {
    return std::sin(p) + 0.3 * std::sin(2 * p);
}

// Kind 0 is a falling low tone, 1 is noise with a 190 Hz tone, and any other value is a very short
// burst of noise. The generator is shared by reference, so each hit gets fresh noise, and adding
// or moving a noisy hit changes all later ones.
void add_drum(Samples& s, double start, int kind, std::mt19937& rng) {
    std::uniform_real_distribution<double> noise(-1, 1);
    const double length = kind == 0 ? 0.25 : (kind == 1 ? 0.18 : 0.05);
    const auto first = static_cast<std::size_t>(start * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * kRate) && first + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The decays alone do not reach zero in time: kind 0 still has e^-3, about 5 percent, at
        // 0.25 s. This straight fade brings it to silence and avoids a click.
        const double fade = std::max(0.0, 1 - t / length);
        double v = 0;
        if (kind == 0) {
            // The pitch drops from 170 Hz towards 50, so the phase is summed step by step to keep
            // the wave continuous.
            phase += 2 * kPi * (50 + 120 * std::exp(-t * 30)) / kRate;
            v = std::sin(phase) * std::exp(-t * 12) * 0.9;
        } else if (kind == 1) {
            v = noise(rng) * std::exp(-t * 25) * 0.35 + std::sin(2 * kPi * 190 * t) * std::exp(-t * 30) * 0.2;
        } else {
            v = noise(rng) * std::exp(-t * 80) * 0.12;
        }
        s[first + i] += v * fade;
    }
}

// A bouncy tune in C: 16 bars of 2 s (120 beats a minute), verse twice, bridge, verse. Every note
// and drum ends inside its bar, so the loop starts and ends on silence.
Samples hyperfun() {
    constexpr double kBeat = 0.5;
    constexpr int kBars = 16;
    Samples s(static_cast<std::size_t>(kBars * 4 * kBeat * kRate), 0.0);
    constexpr std::array<std::array<int, 3>, 4> kChords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    constexpr std::array<int, 4> kBass{36, 33, 29, 31};
    // Eighth-note melody per bar of the verse and the bridge; 0 is a rest.
    constexpr std::array<std::array<int, 8>, 4> kVerse{{{72, 0, 76, 79, 76, 0, 72, 74},
                                                        {76, 0, 72, 69, 72, 0, 76, 0},
                                                        {77, 76, 74, 72, 69, 0, 72, 74},
                                                        {74, 0, 79, 77, 76, 74, 71, 0}}};
    constexpr std::array<std::array<int, 8>, 4> kBridge{{{84, 0, 83, 81, 79, 0, 76, 0},
                                                         {81, 79, 76, 0, 72, 74, 76, 0},
                                                         {77, 0, 81, 0, 84, 81, 77, 0},
                                                         {79, 0, 74, 0, 71, 74, 79, 0}}};
    std::mt19937 rng(7);
    for (int bar = 0; bar < kBars; ++bar) {
        const double t0 = bar * 4 * kBeat;
        // The four-bar patterns repeat through c. Bars 8 to 11 form the bridge, and the others use
        // the verse.
        const int c = bar % 4;
        const bool bridge = bar >= 8 && bar < 12;
        for (int beat = 0; beat < 4; ++beat) {
            const double t = t0 + beat * kBeat;
            // Odd beats play 7 semitones higher, so bar 0 goes 36, 43, 36, 43.
            add_note(s, t, kBeat * 0.9, midi_hz(kBass[c] + (beat % 2 ? 7 : 0)), 0.5, bass_wave);
            // The verse has chords only on odd beats, half a beat late, so the first sounds at
            // 0.75 s. The bridge has one on every beat, exactly on time.
            if (beat % 2 == 1 || bridge) {
                for (int n : kChords[c])
                    add_note(s, t + kBeat * 0.5 * (bridge ? 0 : 1), kBeat * 0.4, midi_hz(n), 0.12, organ);
            }
            add_drum(s, t, beat % 2 == 0 ? 0 : 1, rng);
            add_drum(s, t + kBeat / 2, 2, rng);
        }
        const auto& tune = bridge ? kBridge[c] : kVerse[c];
        for (int e = 0; e < 8; ++e) {
            if (tune[e] == 0) continue;
            // A note before a rest, or in the last slot, lasts 0.4 s instead of 0.2375. Slot 7 is
            // tested first because tune[8] does not exist. A note held there rings 0.15 s into the
            // next bar; the fourth bar of each pattern rests in that slot, so nothing is cut at
            // the end of the tune.
            const bool last = e == 7 || tune[e + 1] == 0;
            add_note(s, t0 + e * kBeat / 2, kBeat / 2 * (last ? 1.6 : 0.95), midi_hz(tune[e]), 0.3, square_soft);
        }
    }
    normalise(s, 0.85);
    // 882 samples, or 20 ms. The first and last sample are multiplied by 0, so the loop point is
    // silent.
    const std::size_t fade = kRate / 50;
    for (std::size_t i = 0; i < fade; ++i) {
        s[i] *= static_cast<double>(i) / fade;
        s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
    return s;
}

Samples snap() {
    Samples s(static_cast<std::size_t>(0.35 * kRate), 0.0);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> noise(-1, 1);
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += (noise(rng) - low) * 0.5;
        // The noise falls to 5 percent in 50 ms and the 2100 Hz tone faster still. Both are
        // inaudible long before 0.35 s, so no closing fade is needed.
        s[i] = (noise(rng) - low) * std::exp(-t * 60) + std::sin(2 * kPi * 2100 * t) * std::exp(-t * 90) * 0.5;
    }
    normalise(s, 0.9);
    return s;
}

Samples shot() {
    Samples s(static_cast<std::size_t>(1.2 * kRate), 0.0);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> noise(-1, 1);
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // low follows the noise by a fraction of the distance per sample. That fraction falls from
        // 0.68 to 0.08, so the bang starts bright and quickly turns dull.
        low += (noise(rng) - low) * (0.08 + 0.6 * std::exp(-t * 20));
        s[i] = low * std::exp(-t * 5) + std::sin(2 * kPi * (60 + 80 * std::exp(-t * 15)) * t) * std::exp(-t * 9) * 0.8;
    }
    normalise(s, 0.95);
    return s;
}

Samples horn() {
    Samples s(static_cast<std::size_t>(1.6 * kRate), 0.0);
    const double len = static_cast<double>(s.size()) / kRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min({1.0, t / 0.08, (len - t) / 0.3});
        // The pitch starts 6 percent flat, about 219 Hz, and climbs to 233 within 0.1 s, where
        // 0.94 + 0.6 * 0.1 meets 1.0 without a jump. A vibrato of 0.4 percent runs throughout.
        const double hz = 233 * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t)) * (t < 0.1 ? 0.94 + 0.6 * t : 1.0);
        double v = 0;
        for (int h = 1; h <= 7; ++h) v += std::sin(2 * kPi * hz * h * t) / (h * 0.9);
        // The envelope is applied after tanh; inside it, a quieter note would also be less
        // distorted and change its tone.
        s[i] = std::tanh(1.5 * v) * std::max(0.0, env);
    }
    normalise(s, 0.85);
    return s;
}

Samples bell() {
    Samples s(static_cast<std::size_t>(2.5 * kRate), 0.0);
    // Pairs of frequency ratio and gain over 880 Hz. The uneven ratios give the metallic sound,
    // and since the ratio also feeds the decay rate, high partials die first: 8.93 fades at 10.43
    // per second, 0.5 at 2.
    constexpr std::array<std::pair<double, double>, 5> kPartials{
        {{1.0, 1.0}, {2.76, 0.6}, {5.40, 0.4}, {8.93, 0.25}, {0.5, 0.5}}};
    const double len = static_cast<double>(s.size()) / kRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& [ratio, gain] : kPartials)
            v += gain * std::sin(2 * kPi * 880 * ratio * t) * std::exp(-t * (1.5 + ratio));
        // len comes from the buffer size, so len - t stays positive up to the last sample and the
        // fade ends with the buffer.
        s[i] = v * std::min({1.0, t / 0.002, (len - t) / 0.2});
    }
    normalise(s, 0.85);
    return s;
}

}  // namespace

// Each sound is encoded before the next is computed. An exception stops the series but leaves the
// MP3s already made.
void make_sounds(const AssetDir& out, const std::filesystem::path& lame) {
    encode(out, lame, hyperfun(), "Hyperfun.mp3");
    encode(out, lame, snap(), "snap.mp3");
    encode(out, lame, shot(), "schot.mp3");
    encode(out, lame, horn(), "horn.mp3");
    encode(out, lame, bell(), "bell.mp3");
}

}  // namespace assetgen
