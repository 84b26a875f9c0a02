/*
 * Covers how owning pointers, weak handles and delegates behave when a target dies, and how text
 * formatting fills its placeholders.
 */
#include "engine/core/Signal.h"

namespace velmora {
namespace {

struct ICounter : Interface {
    virtual void Add(int amount) = 0;
};

struct Counter : Object, ICounter {
    void Add(int amount) override { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Lifetime, AWeakHandleGoesAbsentWithItsLastOwnerAndThenThrows) {
    Ptr<ICounter> owner = New<Counter>();
    Ref<Counter> weak = owner.As<Counter>();
    EXPECT_EQ(weak, owner);
    owner = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_THROW(weak->Add(1), AbsentError);
    // An emptied owner throws on use just as an expired weak handle does.
    EXPECT_THROW(owner->Add(1), AbsentError);
}

TEST(Lifetime, DelegatesAreEqualByTargetAndMethod) {
    Counter a, b;
    Action<int> add = Bind(&a, &Counter::Add);
    EXPECT_EQ(add, Action<int>(Bind(&a, &Counter::Add)));
    EXPECT_NE(add, Action<int>(Bind(&b, &Counter::Add)));
    EXPECT_NE(add, Action<int>(Bind(&a, &Counter::Subtract)));
    auto lambda = [](int) {};
    // A lambda has no target and method to compare, so wrapping the same one twice gives unequal
    // delegates.
    EXPECT_NE(Action<int>(lambda), Action<int>(lambda));
}

TEST(Lifetime, ADelegateWhoseTargetIsGoneDoesNothingUnlessItOwnsIt) {
    int calls = 0;
    auto counter = New<Counter>();
    Action<> weak = Bind(counter, [&calls] { ++calls; });
    Action<int> owning = BindOwning(counter, &Counter::Add);
    counter = nullptr;
    // The owning delegate still keeps the counter alive, so this call counts. Once that delegate
    // is emptied, the next one does nothing.
    weak();
    owning = nullptr;
    weak();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(owning(1), AbsentError);
}

TEST(Lifetime, ATargetSurvivesTheCallbackThatDropsItsLastOwner) {
    Signal<> signal;
    Ref<Counter> weak;
    {
        auto counter = New<Counter>();
        weak = counter;
        signal += BindOwning(counter, [&signal, raw = counter.Get()] {
            // Clearing drops the delegate that is running, and with it the last owner. The counter
            // must last until the callback returns, or the next line would touch freed memory.
            signal.Clear();
            raw->Add(1);
        });
    }
    signal.Invoke();
    EXPECT_FALSE(weak);
}

// Next follows TopLeft, so it is 17.
NAMED_ENUM(Sample, First, TopLeft = 1 << 4, Next, Negative = -2);

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{0:n0} {1:D3} {2:X2} {1:00} {3:F1} {3:0.###}", -1234567, 7, 10, 1.25f),
              "-1,234,567 007 0A 07 1.3 1.25");
    // Doubled braces give single ones, and a placeholder without an argument stays as written.
    EXPECT_EQ(Format("{{{0}}} {1} {2} {9}", true, Sample::Next, 0.1f), "{True} Next 0.1 {9}");
    EXPECT_EQ(ParseEnum<Sample>("top-left"), Sample{16});
}

} // namespace
} // namespace velmora
