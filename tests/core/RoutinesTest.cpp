/*
 * Checks the tools that spread work over frames and time: singletons, frame callbacks, queued
 * game-thread actions, coroutines, delays and expiring values. The tests move the clock themselves
 * with StepFrames and Advance, so results depend on exact frame counts and seconds. Most coroutine
 * tests start a waiter and ask its handle whether the wait has ended. Failures thrown inside
 * routines or tasks are collected and read with TakeExceptions.
 */
#include "core/events/LifecycleHelper.h"
#include "core/routines/CachedValue.h"
#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "core/routines/DelayedAction.h"
#include "core/threading/GameThreadRunner.h"
#include "core/threading/TaskWaits.h"
#include "support/TestEngine.h"

#include <thread>

namespace velmora {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// Asks for its own instance while waking. The instance must therefore be recorded before Awake
// runs, or the call would look for or make another one.
struct Lonely : Singleton<Lonely> {
    void Awake() override { seenWhileWaking = &Instance(); }
    Lonely* seenWhileWaking = nullptr;
};

// Wraps a single wait in a coroutine, so that the handle's IsRunning tells whether that wait is
// over.
Routine WaitFor(Wait wait) {
    co_yield wait;
}

// Counts before it yields, so the frame in which it starts is included.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_yield NextFrame();
    }
}

Routine ThrowNextFrame() {
    co_yield NextFrame();
    throw std::runtime_error("broken");
}

TEST(Singleton, IsMadeOnceOutlivesScenesAndIsReplacedWhenDestroyed) {
    EXPECT_FALSE(Lonely::IsInstantiated());
    const Ref<Lonely> first = &Lonely::Instance();
    EXPECT_EQ(first, first->seenWhileWaking);
    EXPECT_EQ(first->GetGameObject()->GetScene(), Scenes::Persistent());
    EXPECT_EQ(first, GameObject::Find("Singletons/(singleton) " + TypeName(typeid(Lonely)))->GetComponent<Lonely>());

    Lonely::DestroyAllSingletons();
    StepFrames();
    EXPECT_FALSE(Lonely::IsInstantiated());
    EXPECT_NE(first, &Lonely::Instance());
}

TEST(Singleton, TakesOneThatASceneHoldsAndComplainsOfTwo) {
    const Ref<GameObject> holder = GameObject::Create();
    const Ref<LifecycleHelper> placed = holder->AddComponent<LifecycleHelper>();
    holder->AddComponent<LifecycleHelper>();
    // With two components in the scene the first one added is taken and the second is reported. No
    // Singletons object appears, since nothing had to be made.
    EXPECT_EQ(placed, &LifecycleHelper::Instance());
    EXPECT_TRUE(Logged("never be more than 1 singleton"));
    EXPECT_FALSE(GameObject::Find("Singletons"));
}

TEST(LifecycleHelper, CallsPlainSubscribersInFrameOrderUntilTheyLeave) {
    std::string calls;
    const Action<> update = [&] { calls += 'u'; };
    // Leaving without having joined must not bring the helper into being.
    LifecycleHelper::UnregisterForUpdate(update);
    EXPECT_FALSE(LifecycleHelper::IsInstantiated());

    LifecycleHelper::RegisterForLateUpdate([&] { calls += 'l'; });
    LifecycleHelper::RegisterForUpdate(update);
    StepFrames();
    LifecycleHelper::UnregisterForUpdate(update);
    StepFrames();
    // The first frame gives "ul" although the late callback was registered first; the second gives
    // only "l".
    EXPECT_EQ(calls, "ull");
}

TEST(GameThreadRunner, RunsAWorkersActionsInOrderEvenAfterOneThrows) {
    std::string ran;
    const auto append = GameThreadRunner::Run<const std::string&>([&](const std::string& text) { ran += text; });
    std::thread([&] {
        append("a");
        GameThreadRunner::RunOnGameThread([] { throw std::runtime_error("broken"); });
        append("b");
    }).join();
    // Called on the game thread the action runs at once, ahead of the worker's two, which wait for
    // a frame even though the worker has already ended.
    append("now ");
    EXPECT_EQ(ran, "now ");

    StepFrames(2);
    EXPECT_EQ(ran, "now ab");
    // The exception is reported, yet the action queued behind it still ran.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
}

TEST(TaskWaits, WaitForTheLastTaskAndLogAFailureOnce) {
    const auto late = New<Task<>>();
    const auto waiter = CoroutineHelper::StartCoroutine(
        WaitFor(WaitForTasks({RunTask([] { throw std::runtime_error("broken"); }), late})));
    StepFrames(3);
    // One task has already failed, but the wait goes on because the other has not even been
    // started.
    EXPECT_TRUE(waiter->IsRunning());

    late->Cancel();
    // Starting the cancelled task is what ends the wait. The matcher below accepts exactly one
    // exception, so the failure may not be logged again on each frame it is polled.
    late->Start([] {});
    StepFrames();
    EXPECT_FALSE(waiter->IsRunning());
    EXPECT_TRUE(Logged("Task was canceled"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
}

TEST(CoroutineHelper, AStoppedDelayReportsSoWhenItWouldHaveEnded) {
    std::vector<bool> reports;
    const auto handle = CoroutineHelper::DoAfterDelay(2, [&](bool stopped) { reports.push_back(stopped); });
    CoroutineHelper::DoAfterDelay(-1, [&](bool stopped) { reports.push_back(stopped); });
    Advance(1);
    handle->Stop();
    EXPECT_FALSE(handle->IsRunning());
    // At 1.9 seconds only the negative delay has reported. Stop ended the handle at once, but its
    // callback still comes when the 2 seconds are up, this time with true.
    Advance(0.9);
    EXPECT_THAT(reports, ElementsAre(false));
    Advance(0.2);
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST(CoroutineHelper, StartsPausesAndResumesOnRequest) {
    int frames = 0;
    // The last argument holds the routine back until Start, so the two frames below count nothing.
    const auto handle = CoroutineHelper::StartCoroutine(CountFrames(&frames), {}, true);
    StepFrames(2);
    handle->Start();
    handle->Start();
    handle->Pause();
    StepFrames(5);
    // Start ran the routine up to its first yield at once, which makes 1. The repeated Start added
    // nothing and the pause held through five frames.
    EXPECT_EQ(frames, 1);
    handle->Resume();
    StepFrames(2);
    EXPECT_EQ(frames, 3);
}

TEST(CoroutineHelper, ARoutineThatThrowsReleasesItsWaiters) {
    // The second routine fails through a nested wait. In both cases the waiter must end, and the
    // exception is reported once rather than once per level.
    for (const Routine& failing : {ThrowNextFrame(), WaitFor(ThrowNextFrame())}) {
        const auto waiter = CoroutineHelper::StartCoroutine(WaitFor(CoroutineHelper::StartCoroutine(failing)));
        StepFrames(2);
        EXPECT_FALSE(waiter->IsRunning());
        EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
    }
}

TEST(CallbackAdapter, TimesOutWhileGameTimeStandsStillAndTakesALateSuccess) {
    // With the time scale at zero game time stands still, so the 10 seconds must be measured on
    // another clock. The checks at 9.9 and 10.1 enclose the limit.
    Time::SetTimeScale(0);
    const auto adapter = New<CallbackAdapter>(10);
    const auto waiter = CoroutineHelper::StartCoroutine(WaitFor(adapter));
    Advance(9.9);
    EXPECT_TRUE(waiter->IsRunning());
    Advance(0.2);
    EXPECT_FALSE(waiter->IsRunning());
    EXPECT_EQ(adapter->ErrorString(), "-8003 timeout");

    adapter->OnSuccess();
    EXPECT_FALSE(adapter->Failure());
    adapter->Reset();
    EXPECT_TRUE(adapter->KeepWaiting());
}

TEST(DelayedAction, RunsOnceWhicheverWayItIsAsked) {
    int runs = 0;
    const auto action = New<DelayedAction>([&] { ++runs; }, 1.f);
    CoroutineHelper::StartCoroutine(action->ProcessAfterDelay());
    CoroutineHelper::StartCoroutine(action->ProcessAfterDelay());
    // While a delay is pending, Process neither runs the action early nor adds a second run: three
    // requests end in one run after the second has passed.
    action->Process();
    EXPECT_EQ(runs, 0);
    Advance(1.1);
    EXPECT_EQ(runs, 1);
}

TEST(CachedValue, GoesStaleAfterItsFramesOrWhenInvalidated) {
    CachedValue<int> number(-1, 15);
    number.SetValue(7);
    StepFrames(15);
    // The value is still good 15 frames after it was set and falls back to -1 on the sixteenth.
    EXPECT_EQ(number.Value(), 7);
    StepFrames();
    EXPECT_EQ(number.Value(), -1);

    CachedValue<std::vector<int>> list;
    EXPECT_FALSE(list.Valid());
    list.SetValue({});
    // An empty list is a valid value, so validity cannot be judged from the content.
    EXPECT_TRUE(list.Valid());
    list.Invalidate();
    EXPECT_FALSE(list.Valid());
}

} // namespace
} // namespace velmora
