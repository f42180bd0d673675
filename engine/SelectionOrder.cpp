#include "SelectionOrder.h"

#include <cmath>
#include <utility>

namespace velmor {
namespace {

// Each node holds the position of the first smallest key of its range.
class FirstMinimumTree {
  public:
    explicit FirstMinimumTree(const std::vector<long double>& keys) : keys_(keys) {
        while (size_ < keys.size()) size_ *= 2;
        node_.assign(2 * size_, kNone);
        for (size_t i = 0; i < keys.size(); ++i) node_[size_ + i] = i;
        for (size_t n = size_ - 1; n >= 1; --n) node_[n] = Better(node_[2 * n], node_[2 * n + 1]);
    }

    void Refresh(size_t position) {
        for (size_t n = (size_ + position) / 2; n >= 1; n /= 2)
            node_[n] = Better(node_[2 * n], node_[2 * n + 1]);
    }

    // The first position of the smallest key in [from, end).
    size_t FirstMinimumFrom(size_t from) const {
        // Better orders by key, then position, so the nodes may be taken in any order.
        size_t best = kNone;
        for (size_t lo = from + size_, hi = 2 * size_; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1) best = Better(best, node_[lo++]);
            if (hi & 1) best = Better(best, node_[--hi]);
        }
        return best;
    }

  private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // The earlier position wins unless the later one's key is strictly smaller.
    size_t Better(size_t a, size_t b) const {
        if (a == kNone) return b;
        if (b == kNone) return a;
        if (a > b) std::swap(a, b);
        return keys_[b] < keys_[a] ? b : a;
    }

    const std::vector<long double>& keys_;
    size_t size_ = 1;
    std::vector<size_t> node_;
};

}  // namespace

void LiteralSelectionSort(std::vector<long double>& keys, std::vector<int32_t>& records) {
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t smallest = i;
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (keys[j] < keys[smallest]) smallest = j;
        std::swap(keys[i], keys[smallest]);
        std::swap(records[i], records[smallest]);
    }
}

void SelectionSortOrder(std::vector<long double>& keys, std::vector<int32_t>& records) {
    for (long double k : keys)
        if (std::isnan(k)) return LiteralSelectionSort(keys, records);
    if (keys.empty()) return;
    FirstMinimumTree tree(keys);
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const size_t smallest = tree.FirstMinimumFrom(i);
        if (smallest == i) continue;
        std::swap(keys[i], keys[smallest]);
        std::swap(records[i], records[smallest]);
        tree.Refresh(i);
        tree.Refresh(smallest);
    }
}

}  // namespace velmor
