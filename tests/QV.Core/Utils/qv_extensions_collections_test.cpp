/*
 * Checks helpers for lists, maps and numbers, with much attention to elements that do not exist.
 * RemoveAt and SwitchPlaces then do nothing, First, Last and the Pop helpers return a default
 * value, and Swap and Closest throw. Several helpers change the list in place, so within a test
 * the result of one call is the input of the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "QV.Core/Utils/qv_extensions_collections.h"

namespace {

using namespace QV::Core::QVExtensions;
using Ints = std::vector<int>;

TEST(QVExtensionsLists, RemoveAtShiftsAndLeavesTheArrayAloneForIndexesOutOfRange) {
    const struct {
        Ints before;
        int index;
        Ints after;
    } cases[] = {
        {{1, 2, 3}, 0, {2, 3}}, {{1, 2, 3}, 1, {1, 3}}, {{1, 2, 3}, 2, {1, 2}},
        {{1, 2, 3}, 3, {1, 2, 3}}, {{1, 2, 3}, 9, {1, 2, 3}}, {{1, 2, 3}, -1, {1, 2, 3}}, {{}, 0, {}},
    };
    for (const auto& c : cases) {
        // RemoveAt edits in place and the table row is const, so each case works on a copy.
        Ints array = c.before;
        RemoveAt(array, c.index);
        EXPECT_EQ(array, c.after) << "index " << c.index;
    }
}

// Pop(list, 1) leaves 4, 6, 7, so index 3 is now out of range and gives 0. Removing both ends then
// leaves 6. For integers this default cannot be told from a stored 0.
TEST(QVExtensionsLists, EndsAndPopsGiveDefaultWhenThereIsNoElement) {
    Ints list = {4, 5, 6, 7};
    EXPECT_EQ(First(list), 4);
    EXPECT_EQ(Last(list), 7);
    EXPECT_EQ(Pop(list, 1), 5);
    EXPECT_EQ(Pop(list, 3), 0);
    EXPECT_EQ(Pop(list, -1), 0);
    EXPECT_EQ(PopFirst(list), 4);
    EXPECT_EQ(PopLast(list), 7);
    EXPECT_EQ(list, Ints{6});

    std::vector<const std::string*> empty;
    EXPECT_EQ(First(empty), nullptr);
    EXPECT_EQ(PopLast(empty), nullptr);
}

TEST(QVExtensionsLists, SwitchPlacesIgnoresEqualOrOutOfRangeIndexesButSwapChecks) {
    Ints list = {1, 2, 3};
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{2, 2}, {0, 3}, {-1, 1}}) {
        SwitchPlaces(list, a, b);
        EXPECT_EQ(list, (Ints{1, 2, 3}));
    }
    SwitchPlaces(list, 0, 2);
    EXPECT_EQ(list, (Ints{3, 2, 1}));
    EXPECT_EQ(Swap(list, 0, 1), (Ints{2, 3, 1}));
    EXPECT_THROW(Swap(list, 0, 3), std::out_of_range);
}

// Both strings hold the same text at different addresses. Removing &a therefore leaves &b, and a
// list with only &a does not contain &b. An empty list of required elements is always contained.
TEST(QVExtensionsLists, ContainsAllAndCollectAllowedCompareReferencesByIdentity) {
    std::string a = "x";
    std::string b = "x";
    const std::vector<std::string*> all = {&a, &b};
    EXPECT_EQ(CollectAllowedElements(all, {&a}), std::vector<std::string*>{&b});
    EXPECT_TRUE(ContainsAll(all, {&b, &a}));
    EXPECT_FALSE(ContainsAll(std::vector<std::string*>{&a}, {&b}));
    EXPECT_TRUE(ContainsAll(Ints{1, 2}, Ints{}));
}

// The walk starts at 6, which is erased. At 5 the list shrinks to 1, 2, 3, so the walk goes on at
// 3 and 4 is never seen. Then 2 is erased and 1 ends the walk, leaving 1 and 3.
TEST(QVExtensionsLists, RemoveSafeEnumeratorWalksBackAndSurvivesRemoval) {
    Ints list = {1, 2, 3, 4, 5, 6};
    Ints seen;
    for (int& x : GetRemoveSafeEnumerator(list)) {
        seen.push_back(x);
        if (x % 2 == 0) list.erase(std::find(list.begin(), list.end(), x));
        if (x == 5) list.resize(3);  // drops 5 and 4: the walk resumes at the new last element
    }
    EXPECT_EQ(seen, (Ints{6, 5, 3, 2, 1}));
    EXPECT_EQ(list, (Ints{1, 3}));

    Ints empty;
    for ([[maybe_unused]] int& x : GetRemoveSafeEnumerator(empty)) ADD_FAILURE();
}

// "b" and "d" share the value 2 and keep their earlier order, so sorting by value is stable. The
// second map is filled as 3, 1, 2 to make the effect of sorting visible.
TEST(QVExtensionsDictionaries, SortByKeyAndByValueKeepTheNewOrder) {
    const std::map<std::string, int> scores = {{"b", 2}, {"a", 3}, {"c", 1}, {"d", 2}};
    std::vector<std::string> keys;
    for (const auto& [key, value] : SortByValue(scores)) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "b", "d", "a"}));

    QV::Core::QVOrderedMap<int, char> inserted;
    inserted[3] = 'c';
    inserted[1] = 'a';
    inserted[2] = 'b';
    std::string values;
    for (const auto& [key, value] : SortByKey(inserted)) values += value;
    EXPECT_EQ(values, "abc");
}

// The sign follows Euclid's steps with C++ remainders: (12, -18) becomes (-18, 12), then (12, -6),
// and ends at -6. The pair INT_MIN and -1 is special because its plain int remainder is undefined.
TEST(QVExtensionsNumbers, GreatestCommonDividerAndDistance) {
    const struct {
        int a, b, gcd;
    } cases[] = {{12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 5, 5}, {-12, 18, 6}, {12, -18, -6}, {INT_MIN, -1, -1}};
    for (const auto& c : cases) EXPECT_EQ(GreatestCommonDivider(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    EXPECT_FLOAT_EQ(Distance(-1.5f, 2.0f), 3.5f);
}

// Pivot 6 leaves the two items with key 9, and the earlier one wins. Pivot 5 includes the key 5
// itself. Nothing reaches 10, so the search wraps to "one". An empty list has nothing to wrap to
// and throws.
TEST(QVExtensionsNumbers, ClosestTakesTheSmallestKeyAtOrAbovePivotElseWrapsToTheSmallest) {
    struct Item {
        std::string name;
        float key;
    };
    const std::vector<Item> items = {{"five", 5}, {"nine", 9}, {"one", 1}, {"nine again", 9}};
    const auto key = [](const Item& item) { return item.key; };
    const struct {
        float pivot;
        std::string name;
    } cases[] = {{6, "nine"}, {5, "five"}, {10, "one"}, {-1, "one"}, {9, "nine"}};
    for (const auto& c : cases) EXPECT_EQ(Closest(items, key, c.pivot).name, c.name) << c.pivot;
    EXPECT_THROW(Closest(std::vector<Item>{}, key, 1.0f), std::logic_error);
}

}  // namespace
