#pragma once
// Red-green colour blindness simulated on captured pixels, and a measure of how clearly two
// pictures stay apart through it. The dichromat matrices are those of Machado, Oliveira and
// Fernandes (2009) at severity 1.0, applied to linear RGB.

#include <platform/texture.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quorvane_test {

enum class Dichromacy { deuteranopia, protanopia };
inline constexpr std::array<Dichromacy, 2> kDichromacies{Dichromacy::deuteranopia, Dichromacy::protanopia};

inline const char* nameOf(Dichromacy d) {
    return d == Dichromacy::deuteranopia ? "deuteranopia" : "protanopia";
}

struct LinearRgb {
    double r, g, b;
};

inline double linearFromByte(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline std::uint8_t byteFromLinear(double v) {
    const double c = std::clamp(v, 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(s * 255));
}

inline LinearRgb simulate(Dichromacy d, LinearRgb c) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix kDeuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kProtanopia{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    const Matrix& m = d == Dichromacy::deuteranopia ? kDeuteranopia : kProtanopia;
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

inline LinearRgb linearOf(std::uint32_t argb) {
    return {linearFromByte((argb >> 16) & 0xff), linearFromByte((argb >> 8) & 0xff), linearFromByte(argb & 0xff)};
}

// Relative luminance, 0 black to 1 white.
inline double luminance(LinearRgb c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// Every pixel of an ARGB8888 surface replaced by how it looks through `d`.
inline void filterSurface(SDL_Surface& surface, Dichromacy d) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const LinearRgb seen = simulate(d, linearOf(row[x]));
            row[x] = (row[x] & 0xff000000u) | (std::uint32_t{byteFromLinear(seen.r)} << 16) |
                     (std::uint32_t{byteFromLinear(seen.g)} << 8) | byteFromLinear(seen.b);
        }
    }
}

// A box of the screen in content units.
struct ContentBox {
    float left, top, width, height;
};

// Two luminances are clearly apart at a contrast of 3:1, what is asked of graphics that carry
// meaning.
inline constexpr double kClearContrast = 3;

// The share of the box's pixels whose luminances, seen through `d`, lie clearly apart in the two
// captures (ARGB8888, same size). `b` is compared at the horizontal shift of up to `maxShift`
// units that makes the two most alike, so a text that only moves along is not counted as changed.
inline double clearlyDifferentShare(const platform::Texture& a, const platform::Texture& b, ContentBox box,
                                    Dichromacy d, float maxShift) {
    const SDL_Surface& sa = *a.surface;
    const SDL_Surface& sb = *b.surface;
    const float scale = a.pixelScale;
    const int x0 = static_cast<int>(box.left * scale), y0 = static_cast<int>(box.top * scale);
    const int w = static_cast<int>(box.width * scale), h = static_cast<int>(box.height * scale);
    const int shifts = static_cast<int>(maxShift * scale);
    auto seen = [d](const SDL_Surface& s, int x, int y) {
        x = std::clamp(x, 0, s.w - 1);
        y = std::clamp(y, 0, s.h - 1);
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        return luminance(simulate(d, linearOf(row[x])));
    };
    int fewest = w * h;
    for (int shift = -shifts; shift <= shifts; ++shift) {
        int apart = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const double la = seen(sa, x, y), lb = seen(sb, x + shift, y);
                if ((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05) >= kClearContrast) ++apart;
            }
        }
        fewest = std::min(fewest, apart);
    }
    return w * h > 0 ? static_cast<double>(fewest) / (w * h) : 0;
}

}  // namespace quorvane_test
