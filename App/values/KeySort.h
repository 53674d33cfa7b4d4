#pragma once
// Sorts keyframes with the game's integer compare (positive: a stays before b). That compare
// counts keys closer than its step as equal, which is not a strict weak order, so the standard
// sorts may not be used: an insertion sort keeps equal keys in their order and is well defined.
#include <cstddef>
#include <utility>
#include <vector>

template <typename T, typename Compare> void StableKeySort(std::vector<T>& keys, Compare compare) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && compare(*keys[j - 1], *keys[j]) < 0) {
            std::swap(keys[j - 1], keys[j]);
            --j;
        }
    }
}
