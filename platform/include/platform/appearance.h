#pragma once

#include <platform/color.h>

#include <bit>
#include <cstdint>
#include <string_view>

namespace platform {

// What a display tree shows, folded into one number: a frame whose tree folds to the number of
// the frame before draws the same pixels, and need not be drawn at all.
class Appearance {
public:
    void add(std::uint64_t v) {
        hash_ = (hash_ ^ v) * 0x100000001b3ull;  // FNV-1a, a word at a time
    }
    void add(float v) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void add(bool v) { add(static_cast<std::uint64_t>(v)); }
    void add(int v) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    void add(Color c) {
        add(c.r);
        add(c.g);
        add(c.b);
        add(c.a);
    }
    void add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (const char ch : text) add(static_cast<std::uint64_t>(static_cast<unsigned char>(ch)));
    }
    // Something shown changes by the clock alone (a playing sprite), without a property set.
    void markAnimated() { animated_ = true; }

    std::uint64_t hash() const { return hash_; }
    bool animated() const { return animated_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
    bool animated_ = false;
};

}  // namespace platform
