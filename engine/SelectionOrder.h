#pragma once
// The order an ascending selection sort leaves, computed in O(n log n).
//
// The selection sort puts at each position i the first smallest key from i onwards and
// exchanges it with the key that was at i. That exchange moves records of equal keys
// out of their file order (keys 3, 1, 3, 2 end as records 1, 3, 2, 0), and callers see
// that order, so it is reproduced exactly: a segment tree finds the first smallest key of
// the remaining positions in O(log n), and the same exchanges are made.

#include <cstdint>
#include <vector>

namespace velmor {

// Reorders keys and records (parallel arrays) exactly as the selection sort does.
void SelectionSortOrder(std::vector<long double>& keys, std::vector<int32_t>& records);

// The selection sort itself, O(n^2): the reference the fast order is held to, and the
// way for keys without a total order (NaN).
void LiteralSelectionSort(std::vector<long double>& keys, std::vector<int32_t>& records);

}  // namespace velmor
