// The fast selection order must give exactly what the literal selection sort gives.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "SelectionOrder.h"

namespace {

// Checks that velmor::SelectionSortOrder reorders keys and records exactly as
// velmor::LiteralSelectionSort does. Each record starts as its own position, so the result shows
// where every record landed. Random trials with few distinct keys, and a case with NaN keys,
// compare the two sorts directly.
std::vector<int32_t> Numbered(size_t n) {
    std::vector<int32_t> r(n);
    for (size_t i = 0; i < n; ++i) r[i] = static_cast<int32_t>(i);
    return r;
}

TEST(SelectionOrder, ExchangesCarryEqualKeysOutOfFileOrder) {
    std::vector<long double> keys = {3, 1, 3, 2};
    std::vector<int32_t> records = Numbered(4);
    velmor::SelectionSortOrder(keys, records);
    // Trace of the exchanges: pass 0 swaps in key 1 from slot 1, giving records {1,0,2,3}; pass 1
    // swaps in key 2 from slot 3, giving {1,3,2,0}; pass 2 finds no smaller key. Record 0 thus
    // ends after record 2 despite their equal keys.
    EXPECT_EQ(records, (std::vector<int32_t>{1, 3, 2, 0}));
}

TEST(SelectionOrder, MatchesTheSelectionSortOnRandomKeys) {
    std::mt19937 random(20120331);
    for (int trial = 0; trial < 300; ++trial) {
        // The modulo lets n be 0, so empty tables are covered as well as sizes up to 199.
        const size_t n = random() % 200;
        const int distinct = 1 + static_cast<int>(random() % 12);  // many equal keys
        std::vector<long double> keys(n);
        // Subtracting distinct / 2 centres keys on zero; with distinct 5 they run from -2 to 2.
        for (auto& k : keys) k = static_cast<long double>(random() % distinct) - distinct / 2;
        std::vector<int32_t> records = Numbered(n);
        auto expectedKeys = keys;
        auto expectedRecords = records;
        velmor::LiteralSelectionSort(expectedKeys, expectedRecords);
        velmor::SelectionSortOrder(keys, records);
        ASSERT_EQ(records, expectedRecords) << "trial " << trial;
        ASSERT_EQ(keys, expectedKeys);
    }
}

TEST(SelectionOrder, KeysWithoutAnOrderFollowTheSelectionSortToo) {
    std::vector<long double> keys = {1, NAN, 0, 2, NAN, -1};
    std::vector<int32_t> records = Numbered(keys.size());
    auto expectedKeys = keys;
    auto expectedRecords = records;
    velmor::LiteralSelectionSort(expectedKeys, expectedRecords);
    velmor::SelectionSortOrder(keys, records);
    EXPECT_EQ(records, expectedRecords);
}

}  // namespace
