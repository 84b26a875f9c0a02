/*
 * Pins the edge behaviour of the collection helpers and of the small containers and registries
 * built around them: empty input, bad indexes, wrap-around, dead holders and ordering. Most tests
 * drive one object through a short run of calls, where each expectation depends on the state the
 * earlier calls left behind. The contributions at the end are registered at file scope and read
 * back by a test.
 */
#include "core/collections/CircularBuffer.h"
#include "core/collections/Contributions.h"
#include "core/collections/ObjectRegistry.h"
#include "core/collections/Registry.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/routines/Schedule.h"
#include "core/routines/Sequence.h"

namespace velmora {
namespace {

using Ints = std::vector<int>;

TEST(ListExtensions, ReadsThatMissAnswerTheDefault) {
    const Ints list{1, 2, 3, 4};
    const auto isEven = [](int n) { return n % 2 == 0; };
    EXPECT_EQ(GetFirst(Ints(), 7), 7);
    EXPECT_EQ(GetLast(Ints()), 0);
    EXPECT_EQ(GetFirst(list, isEven), 2);
    EXPECT_EQ(GetLast(list, isEven), 4);
    EXPECT_EQ(GetLast(Ints{1}, isEven, 9), 9);
    EXPECT_EQ(GetValueOrDefault(list, 4, 9), 9);
    EXPECT_EQ(GetValueOrDefault(list, -1, 9), 9);
    // The 5 is not a fallback value; an empty list still answers 0.
    EXPECT_EQ(RandomElement(Ints(), 5), 0);
    EXPECT_EQ(Join(list, ", "), "1, 2, 3, 4");
    EXPECT_EQ(Sum(list, [](int n) { return n * 0.5; }), 5.0);
}

TEST(ListExtensions, ABadIndexLeavesTheListAlone) {
    Ints list{1, 2, 3};
    EXPECT_THROW(PopAt(list, -1), std::out_of_range);
    EXPECT_THROW(Swap(list, 0, 3), std::out_of_range);
    // Swap returns the list itself, now 3, 2, 1, so PopAt takes the 2 from the middle of the same
    // list. The throwing calls above must not have changed it.
    EXPECT_EQ(PopAt(Swap(list, 0, 2), 1), 2);
    EXPECT_EQ(list, (Ints{3, 1}));
}

// Stored seeds decide which cells a match uses, so this order must never change.
TEST(ListExtensions, ASeededShuffleKeepsItsOrder) {
    EXPECT_EQ(Shuffled(Ints{1, 2, 3, 4, 5, 6}, 42), (Ints{5, 4, 1, 3, 6, 2}));
}

TEST(DictionaryExtensions, MissingEntriesAreMadeOnlyWhenAskedFor) {
    OrderedMap<std::string, int> counts;
    EXPECT_EQ(GetValueOrDefault(counts, "a", 9), 9);
    // The result is 1 and not 10, which shows that the read above did not store its default of 9.
    EXPECT_EQ(IncrementOrSet(counts, "a"), 1);
    // Adding the step to the stored 1 wraps round to the lowest value. Signed overflow is
    // undefined in C++, so the helper must not rely on a plain int addition here.
    EXPECT_EQ(IncrementOrSet(counts, "a", INT32_MAX), INT32_MIN);

    OrderedMap<int, Ptr<Ints>> lists;
    GetValueOrCreateNew(lists, 1)->push_back(5);
    // The second call has to return the list made by the first, with the 5 still in it.
    EXPECT_EQ(*GetValueOrCreateNew(lists, 1), Ints{5});
}

// With room for three, adding 4 drops the 1. Removing 3 from the middle closes the gap, so index 2
// is out of range although the capacity is 3, and the next item goes in after the 4.
TEST(CircularBuffer, KeepsTheNewestInOrderAcrossTheWrap) {
    CircularBuffer<int> buffer(3);
    const auto items = [&] { return Ints(buffer.begin(), buffer.end()); };
    for (int n : {1, 2, 3, 4}) {
        buffer.Add(n);
    }
    EXPECT_EQ(items(), (Ints{2, 3, 4}));
    EXPECT_FALSE(buffer.Remove(1));
    EXPECT_TRUE(buffer.Remove(3));
    EXPECT_THROW(buffer[2], std::out_of_range);
    buffer.Add(5);
    EXPECT_EQ(items(), (Ints{2, 4, 5}));
    buffer.Clear();
    buffer.Add(7);
    EXPECT_EQ(items(), Ints{7});
}

TEST(Schedule, AnswersTheEntryInForce) {
    const Schedule<int, char> tiers{{0, 'A'}, {500, 'B'}, {1000, 'C'}};
    // The entry in force is the one with the greatest key not above the step: 499 still gives A,
    // 500 gives B, and -1 lies before the first key and gets the fallback.
    for (auto [step, expected] : {std::pair{-1, 'X'}, {0, 'A'}, {499, 'A'}, {500, 'B'}, {6000, 'C'}}) {
        EXPECT_EQ(tiers.GetCurrentValue(step, 'X'), expected) << step;
    }
    // At 700 the entry at 500 is in force, but the filter refuses B, so the search goes back to
    // key 0.
    EXPECT_EQ(tiers.GetCurrentKey(700, -1, [](char value) { return value != 'B'; }), 0);
    EXPECT_EQ(GetCurrentStep(tiers, 'B', -1), 500);

    // The flag reverses the order, and now the smallest key not below the rank wins: rank 2 falls
    // under 3 and gives B, while 11 is beyond the last key.
    const Schedule<int, char> ranks({{1, 'A'}, {3, 'B'}, {10, 'C'}}, true);
    EXPECT_EQ(ranks.Keys(), (Ints{10, 3, 1}));
    for (auto [rank, expected] : {std::pair{0, 'A'}, {2, 'B'}, {10, 'C'}, {11, 'X'}}) {
        EXPECT_EQ(ranks.GetCurrentValue(rank, 'X'), expected) << rank;
    }
}

TEST(Sequence, LivesThroughItsCallbackAndStopsAtAnAbort) {
    std::string ran;
    Action<> dialogClosed;
    const auto step = [&](char name, Action<Ptr<Sequence<>>> finish) {
        return [&ran, name, finish](Ptr<Sequence<>> sequence) {
            ran += name;
            finish(sequence);
        };
    };
    // No variable holds the sequence. After Execute it has stopped at b, and the stored
    // continuation is what the test uses to reach it again. The first call runs c, which aborts,
    // so d never runs and the second call does nothing.
    New<Sequence<>>()
        ->Then(step('a', [](Ptr<Sequence<>> s) { s->Continue(); }))
        .Then(step('b', [&](Ptr<Sequence<>> s) { dialogClosed = s->Continuation(); }))
        .Then(step('c', [](Ptr<Sequence<>> s) { s->Abort(); }))
        .Then(step('d', [](Ptr<Sequence<>> s) { s->Continue(); }))
        .Execute();
    EXPECT_EQ(ran, "ab");
    dialogClosed();
    dialogClosed();
    EXPECT_EQ(ran, "abc");
}

TEST(ObjectRegistry, ResetHandsEverythingOutAgainNewestFirst) {
    ObjectRegistry<int> pool;
    int made = 0;
    Ints fetched;
    pool.createAction = [&] { return New<int>(++made); };
    pool.checkValid = [](const Ptr<int>& n) { return *n != 2; };
    pool.onFetchAction = [&](const Ptr<int>& n) { fetched.push_back(*n); };
    // The first round makes 1, 2 and 3. In the second, Fetch hands out 3, passes over the invalid
    // 2, hands out 1 and then makes 4. The fetch action runs for reused objects only, hence 3 and
    // 1.
    for (int round = 0; round < 2; ++round) {
        pool.Reset();
        for (int i = 0; i < 3; ++i) {
            pool.Fetch();
        }
    }
    EXPECT_EQ(fetched, (Ints{3, 1}));
    EXPECT_EQ(made, 4);
}

TEST(Registry, AKeyBelongsToItsFirstHolderWhileThatLives) {
    auto& registry = Registry<Object>::Instance();
    Ptr<Object> first = New<Object>();
    Ptr<Object> second = New<Object>();
    registry.Register("hud", first);
    registry.Register("hud", second);
    registry.Unregister("hud", second);
    EXPECT_EQ(registry.NamedObject("hud"), first);
    // Dropping the last pointer frees the name, so the registry must not keep its holders alive.
    // Until then the second object could neither take the name nor remove it.
    first = nullptr;
    registry.Register("hud", second);
    EXPECT_EQ(registry.NamedObject("hud"), second);
    registry.Unregister("hud", second);
    EXPECT_FALSE(registry.HasObject("hud"));
}

struct TestFanOut {
    struct Entry {
        int value = 0;
    };
};

// The entries are declared in the opposite of the expected order, so the result cannot come from
// declaration order. Equal keys of 10 are settled by name, "first" before "second".
CONTRIBUTE(TestFanOut, 20, "late", {.value = 3});
CONTRIBUTE(TestFanOut, 10, "second", {.value = 2});
CONTRIBUTE(TestFanOut, 10, "first", {.value = 1});

TEST(Contributions, ComeInOrderOfTheirKeysThenTheirNames) {
    std::vector<int> values;
    for (const auto& item : Contributions<TestFanOut>::All()) {
        values.push_back(item.entry.value);
    }
    EXPECT_EQ(values, (Ints{1, 2, 3}));
    ASSERT_NE(Contributions<TestFanOut>::Find("late"), nullptr);
    EXPECT_EQ(Contributions<TestFanOut>::Find("late")->value, 3);
    EXPECT_EQ(Contributions<TestFanOut>::Find("absent"), nullptr);
}

} // namespace
} // namespace velmora
