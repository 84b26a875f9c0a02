/*
 * Raises one event type to listeners registered with LISTEN and to an object bound at run time.
 * They all append to the shared list heard, whose order the test compares.
 */
#include "core/events/Listeners.h"
#include "engine/core/Global.h"

namespace velmora {
namespace {

struct TestHappened {
    int value = 0;
};

std::vector<std::string> heard;

void HeardLate(const TestHappened& happening) {
    heard.push_back("late " + std::to_string(happening.value));
}

void HeardEarly(const TestHappened& happening) {
    heard.push_back("early " + std::to_string(happening.value));
}

// Registered before the early one on purpose: only the keys, 100 before 200, can put early first.
LISTEN(TestHappened, 200, "late", &HeardLate);
LISTEN(TestHappened, 100, "early", &HeardEarly);

struct Watcher : Object {
    void Hear(const TestHappened& happening) { heard.push_back("watcher " + std::to_string(happening.value)); }
};

TEST(Listeners, HearAHappeningInTheOrderOfTheirKeysAndThenTheObjectsSubscribedWhileTheyLive) {
    heard.clear();
    {
        Watcher watcher;
        // Nothing unsubscribes by hand. The watcher dies with this block, so event 2 must not
        // reach it.
        Happened<TestHappened>() += Bind(&watcher, &Watcher::Hear);
        Raise(TestHappened{1});
    }
    Raise(TestHappened{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"early 1", "late 1", "watcher 1", "early 2", "late 2"}));

    ResetGlobals();
    heard.clear();
    Raise(TestHappened{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"early 3", "late 3"})) << "a fresh start keeps the features' listeners";
}

} // namespace
} // namespace velmora
