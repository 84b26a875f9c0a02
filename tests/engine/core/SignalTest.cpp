/*
 * Checks how a signal treats its handlers while they are being called: changes made during a pass
 * wait for the next one, and a pass copes with throws, vanished targets and the loss of the signal
 * itself.
 */
#include "engine/core/Signal.h"

namespace velmora {
namespace {

struct Listener : Object {
    void Hear() { ++calls; }
    // Builds a new delegate per call; equality by target and method lets a later one remove an
    // earlier one.
    Action<> Handler() { return Bind(this, &Listener::Hear); }
    int calls = 0;
};

TEST(Signal, HandlersAreASet) {
    Signal<> event;
    Listener listener;
    event += listener.Handler();
    event += listener.Handler();
    event.Invoke();
    event -= listener.Handler();
    event.Invoke();
    // Added twice but called once, and a single removal is enough to silence it.
    EXPECT_EQ(listener.calls, 1);
}

TEST(Signal, ChangesDuringAPassCountFromTheNextAndTheLastOneDecides) {
    Signal<> event;
    Listener removed, added, restored, retracted;
    event += [&] {
        event -= removed.Handler();
        event += added.Handler();
        (event -= restored.Handler()) += restored.Handler();
        (event += retracted.Handler()) -= retracted.Handler();
    };
    event += removed.Handler();
    event += restored.Handler();
    const auto calls = [&] { return std::vector{removed.calls, added.calls, restored.calls, retracted.calls}; };

    event.Invoke();
    // The removed handler still runs in this pass and the added one does not yet. Removing and
    // adding again leaves restored in place, at 1 and then 2 calls.
    EXPECT_EQ(calls(), (std::vector{1, 0, 1, 0}));
    event.Invoke();
    EXPECT_EQ(calls(), (std::vector{1, 1, 2, 0}));
}

TEST(Signal, AThrowEndsThePassButKeepsItsChanges) {
    Signal<> event;
    Listener skipped;
    // Captured by reference, so that the handler can name the very delegate that holds it.
    Action<> thrower = [&] {
        event -= thrower;
        throw std::runtime_error("broken");
    };
    event += thrower;
    event += skipped.Handler();
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(skipped.calls, 0);
    event.Invoke();
    EXPECT_EQ(skipped.calls, 1);
}

TEST(Signal, APassOutlivesTheEventAndSkipsATargetThatHasGone) {
    auto event = std::make_unique<Signal<>>();
    auto gone = New<Listener>();
    Listener last;
    *event += [&] {
        gone = nullptr;
        // Destroys the signal in the middle of its own pass, which must still reach the last
        // handler.
        event.reset();
    };
    *event += gone->Handler();
    *event += last.Handler();
    event->Invoke();
    EXPECT_EQ(last.calls, 1);
}

} // namespace
} // namespace velmora
