#pragma once

#include <platform/random.h>

#include <vector>

namespace quorvane {

// Fisher-Yates: puts the list in uniformly random order in place, on the game's one random source.
void shuffle(std::vector<int>& list, platform::Random& random);

}  // namespace quorvane
