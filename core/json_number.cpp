/*
 * Reads JSON numbers with every conversion checked first, so that a fraction, an infinity or an
 * integer beyond 64 bits comes back as nullopt rather than as a changed value.
 */
#include "core/json_number.h"

#include <cmath>
#include <limits>

namespace quorvane::json_number {

std::optional<std::int64_t> whole(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    // The library counts unsigned values as integers too; they have returned above, so only signed
    // ones reach this line.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    const auto d = finite(value);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // The range is tested before the cast because converting an out-of-range double is undefined;
    // 3.0 gives 3, 3.5 gives nullopt.
    if (!d || *d != std::trunc(*d) || *d >= kLimit || *d < -kLimit) return std::nullopt;
    return static_cast<std::int64_t>(*d);
}

std::optional<double> finite(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::string shown(const nlohmann::json& value) {
    constexpr std::size_t kMaxShown = 40;
    // With the replace handler, dump does not throw on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

}  // namespace quorvane::json_number
