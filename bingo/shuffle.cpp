/*
 * Reorders a list in place by swaps from the end.
 */
#include "bingo/shuffle.h"

#include <utility>

namespace quorvane {

void shuffle(std::vector<int>& list, platform::Random& random) {
    // Cast before subtracting, so an empty list gives -1 and no pass.
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        const int pick = random.uniform(0, last);
        std::swap(list[static_cast<std::size_t>(last)], list[static_cast<std::size_t>(pick)]);
    }
}

}  // namespace quorvane
