#pragma once

// Included before every source of the browser build: what emscripten's C++ library (libc++ 13)
// lacks of the C++20 the game uses.
#include <version>

#if defined(__cplusplus) && !defined(__cpp_lib_bit_cast)
namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif
