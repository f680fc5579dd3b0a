#pragma once
// Arithmetic on stored amounts: a record may hold any value its type allows, and an amount that
// would wrap stops at the end of its type instead.

#include <concepts>
#include <limits>

namespace quorvane {

template <std::integral Total, std::integral Amount>
void addSaturating(Total& total, Amount amount) {
    if (__builtin_add_overflow(total, amount, &total)) {
        total = amount > 0 ? std::numeric_limits<Total>::max() : std::numeric_limits<Total>::min();
    }
}

}  // namespace quorvane
