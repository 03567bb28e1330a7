/*
 * Pins down the results of the QVLinq helpers on small literal lists, with most weight on empty
 * input, ties, duplicates and order. The helpers are called directly and share no state, so the
 * tests can run in any order. Several cases differ from what a reader may expect from similarly
 * named queries elsewhere, so the expected lists are the reference when a helper changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "QV.Core/Utils/qv_linq.h"

namespace {

using namespace QV::Core::QVLinq;
using QV::Core::QVLinqListNotLongEnoughException;
using QV::Core::QVLinqNotSingleException;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

const auto isEven = [](int x) { return x % 2 == 0; };

TEST(QVLinq, ProjectionsAndFilters) {
    const Ints input = {1, 2, 3, 4};
    EXPECT_EQ(QVSelect(input, [](int x) { return std::to_string(x * 10); }), (Texts{"10", "20", "30", "40"}));
    EXPECT_EQ(QVMap(input, [](int x) { return x + 1; }), (Ints{2, 3, 4, 5}));
    // Each x yields x % 3 copies of itself: one 1, two 2s, no 3 and one 4, so an empty inner list
    // adds nothing.
    EXPECT_EQ(QVSelectMany(input, [](int x) { return Ints(static_cast<std::size_t>(x % 3), x); }), (Ints{1, 2, 2, 4}));
    EXPECT_EQ(QVSelectMany(Ints{1, 2}, [](int x) { return std::array<int, 2>{x, -x}; }), (Ints{1, -1, 2, -2}));
    EXPECT_EQ(QVWhere(input, isEven), (Ints{2, 4}));
    EXPECT_EQ(QVFilter(input, isEven), (Ints{2, 4}));
    EXPECT_EQ(QVToList(std::array<int, 3>{7, 8, 9}), (Ints{7, 8, 9}));
}

TEST(QVLinq, ElementQueries) {
    const Ints input = {1, 2, 3, 4};
    EXPECT_EQ(QVFirst<int>(input, isEven), 2);
    EXPECT_THROW(QVFirst<int>(input, [](int x) { return x > 9; }), QV::Core::NullReferenceError);
    EXPECT_THROW(QVFirst<int>(Ints{}, isEven), QV::Core::NullReferenceError);
    // A null predicate is an error for QVFirst, while QVFirstOrDefault below takes it to mean the
    // first element of any kind.
    EXPECT_THROW(QVFirst<int>(input, nullptr), QV::Core::NullReferenceError);

    EXPECT_EQ(QVFirstOrDefault<int>(input, isEven), 2);
    EXPECT_EQ(QVFirstOrDefault<int>(input, nullptr), 1);
    EXPECT_EQ(QVFirstOrDefault<int>(input, [](int x) { return x > 9; }), 0);
    EXPECT_EQ(QVFirstOrDefault<int>(Ints{}, nullptr), 0);
    EXPECT_EQ(QVLastOrDefault(input), 4);
    EXPECT_EQ(QVLastOrDefault(Texts{}), "");
    // Both 2 and 4 match, and the later match is returned.
    EXPECT_EQ(QVSingleOrDefault(input, isEven), 4);
    EXPECT_EQ(QVSingleOrDefault(input, [](int x) { return x > 9; }), 0);

    // An empty list satisfies QVAll and fails QVAny, whatever the predicate.
    EXPECT_TRUE(QVAll(Ints{}, isEven));
    EXPECT_FALSE(QVAll(input, isEven));
    EXPECT_TRUE(QVAny(input, isEven));
    EXPECT_FALSE(QVAny(Ints{}, isEven));
}

TEST(QVLinq, ExtremesSumsAndAverages) {
    // Entries compare by rank alone, so the names reveal which of two equal entries was returned:
    // the earlier one, for the maximum and the minimum alike.
    struct Entry {
        int rank;
        std::string name;
        bool operator<(const Entry& other) const { return rank < other.rank; }
    };
    const std::vector<Entry> entries = {{2, "first two"}, {1, "first one"}, {2, "second two"}, {1, "second one"}};
    EXPECT_EQ(QVMax(entries).name, "first two");
    EXPECT_EQ(QVMin(entries).name, "first one");
    EXPECT_THROW(QVMax(Ints{}), std::out_of_range);

    EXPECT_EQ(QVSum(Ints{1, 2, 3}), 6);
    EXPECT_FLOAT_EQ(QVSum(std::vector<float>{0.5f, 0.25f}), 0.75f);
    EXPECT_THROW(QVSum(Ints{}), std::out_of_range);
    EXPECT_EQ(QVAverage(Ints{1, 2}), 1);
    // Integer averages drop the fraction toward zero: -3 / 2 gives -1, just as 3 / 2 gives 1
    // above.
    EXPECT_EQ(QVAverage(Ints{-1, -2}), -1);
    EXPECT_FLOAT_EQ(QVAverage(std::vector<float>{1, 2}), 1.5f);
    // An empty float list divides zero by zero and gives NaN, but an int list has no such value
    // and throws.
    EXPECT_TRUE(std::isnan(QVAverage(std::vector<float>{})));
    EXPECT_THROW(QVAverage(Ints{}), std::domain_error);
}

TEST(QVLinq, AggregateFoldsFromTheRightAndNeedsAnElement) {
    const auto minus = [](int a, int b) { return a - b; };
    // The fold starts at the right end: 4 - 3 is 1, then 10 - 1 is 9. Folding from the left would
    // give 3.
    EXPECT_EQ(QVAggregate(Ints{10, 4, 3}, minus), 10 - (4 - 3));
    EXPECT_EQ(QVZip(Ints{10, 4, 3}, minus), 9);
    EXPECT_EQ(QVAggregate(Ints{5}, minus), 5);
    EXPECT_EQ(QVJoinStrings({"a", "b", "c"}, "-"), "a-b-c");
    // A single text comes back without a separator, but an empty list has nothing to start the
    // fold from and throws.
    EXPECT_EQ(QVJoinStrings({"solo"}, "-"), "solo");
    EXPECT_THAT([] { QVJoinStrings({}, "-"); },
                testing::ThrowsMessage<QVLinqListNotLongEnoughException>(
                    testing::StrEq("List not long enough to aggregate! Use list of 2 or more items!")));
    EXPECT_STREQ(QVLinqNotSingleException().what(), "Multiple results in SingleOrDefault!");
}

TEST(QVLinq, SlicesAndOrder) {
    const Ints input = {1, 2, 3};
    // Counts outside the list are clamped: taking 5 of 3 gives all three, taking -1 gives none and
    // skipping 4 leaves none. The While forms decide at the first element that fails, so
    // QVSkipWhile keeps the 6 after the 5 although 6 is even.
    const struct {
        Ints actual, expected;
    } cases[] = {
        {QVReverse(input), {3, 2, 1}},
        {QVTake(input, 5), {1, 2, 3}},
        {QVTake(input, 2), {1, 2}},
        {QVTake(input, 0), {}},
        {QVTake(input, -1), {}},
        {QVSkip(input, 1), {2, 3}},
        {QVSkip(input, 4), {}},
        {QVTakeWhile(Ints{2, 4, 5, 6}, isEven), {2, 4}},
        {QVSkipWhile(Ints{2, 4, 5, 6}, isEven), {5, 6}},
        {OrderBy(Ints{3, 1, 2}, [](int x) { return x; }), {1, 2, 3}},
        {OrderBy(Ints{3, 1, 2}, [](int x) { return -x; }), {3, 2, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(QVLinq, SetOperations) {
    const Texts ab = {"a", "b"};
    // Duplicates are treated differently by each operation. QVExcept removes one occurrence per
    // excluded element, so {"a", "b", "a"} without {"a"} keeps the second "a". QVIntersect walks
    // the second list and repeats "b" as often as it stands there, while QVUnion gives each text
    // once.
    const struct {
        Texts actual, expected;
    } cases[] = {
        {QVDistinct(Texts{"b", "a", "b", "c", "a"}), {"b", "a", "c"}},
        {QVConcat(ab, Texts{"b", "c"}), {"a", "b", "b", "c"}},
        {QVUnion(ab, Texts{"c", "b", "c"}), {"a", "b", "c"}},
        {QVExcept(Texts{"a", "b", "a"}, Texts{"a"}), {"b", "a"}},
        {QVIntersect(ab, Texts{"b", "c", "b"}), {"b", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);

    // Elements are paired by position: 1 with "x" and 2 with "y" give keys 2 and 4 and values "xx"
    // and "yy". The 3 has no partner and is dropped.
    const auto joined = QVJoin(
        Ints{1, 2, 3}, Texts{"x", "y"}, [](int x) { return x * 2; }, [](const std::string& s) { return s + s; },
        [](int key, const std::string& value) { return std::to_string(key) + value; });
    EXPECT_EQ(joined, (Texts{"2xx", "4yy"}));
}

TEST(QVLinq, GroupsKeepFirstAppearanceOrder) {
    const Texts words = {"bee", "ant", "bat", "cow", "ape"};
    const auto initial = [](const std::string& word) { return word[0]; };
    const auto groups = QVGroupBy(words, initial);
    std::string keys;
    // Iteration follows the first word of each group, so "bee", "ant" and "cow" give b, a, c and
    // not alphabetical order.
    for (const auto& [key, group] : groups) keys += key;
    EXPECT_EQ(keys, "bac");
    EXPECT_EQ(groups.find('a')->second, (Texts{"ant", "ape"}));
    // Equal keys may change order inside a group, so only the gathering is fixed.
    const Texts gathered = QVThenBy(words, initial);
    EXPECT_TRUE(std::is_permutation(gathered.begin(), gathered.end(), words.begin(), words.end()));
    std::string initials;
    for (const std::string& word : gathered) initials += word[0];
    // Words with the same initial become neighbours, and the groups again stand in order of first
    // appearance.
    EXPECT_EQ(initials, "bbaac");
}

}  // namespace
