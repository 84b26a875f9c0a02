/*
 * Drives game objects, coroutines and the application's start and end frame by frame, and checks
 * the order in which they call back. Probe components and coroutines append short words to one
 * shared list, and a test compares the joined list with the order it expects. The list lasts
 * across steps, so a test empties it after its preparations and before the part it is about. The
 * tests at the end stop and start the engine itself and look at what is left in preferences and
 * files.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using namespace test;

Global<std::vector<std::string>> calls;

// Reading also empties the list, so an expectation sees just the calls since the last take. A bare
// TakeCalls() throws away the noise of the setup.
std::string TakeCalls() {
    return Join(std::exchange(*calls, {}), " ");
}

// Notes each callback under its object's name and then runs act if the callback is the one in
// actOn, which has to be the noted word, such as "Late" and not "LateUpdate". The note comes first
// and nothing of the probe is touched after act, because act may destroy the probe.
struct Probe : Component {
    void Note(std::string_view callback) {
        calls->push_back(Concat(ObjectName(), ".", callback));
        if (callback == actOn) {
            act();
        }
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::string actOn;
    Action<> act;
};

// Overrides no callback, so it adds nothing to the list and serves to host coroutines.
struct Host : Component {};

struct LateOnly : Component {
    void LateUpdate() override { calls->push_back(Concat(ObjectName(), ".Late")); }
};

Ref<Probe> AddProbe(std::string name, Ref<Transform> parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Probe>();
}

// Lives in a coroutine's frame, so "cleanup" appears when that frame is destroyed, whether the
// routine ran to its end or was stopped halfway.
struct NoteOnExit {
    ~NoteOnExit() { calls->push_back("cleanup"); }
};

// Notes its name before each of two waits, and ends once the second wait is over. The parameters
// are taken by value because the coroutine outlives the call that made it. The wait may itself be
// a routine, which nests one in the other.
Routine Count(std::string name, Wait wait, Action<> eachStep = [] {}) {
    NoteOnExit local;
    for (int step = 0; step < 2; ++step) {
        eachStep();
        calls->push_back(name);
        co_yield wait;
    }
}

TEST(Scene, CallbacksComeInTheDocumentedOrder) {
    Ref<GameObject> root = GameObject::Create("root");
    // Under an inactive root the probes can be added without waking, so that the activation below
    // wakes the whole tree at once, parent before child.
    root->SetActive(false);
    Ref<Probe> a = AddProbe("a", root->GetTransform());
    AddProbe("b", a->GetTransform());
    EXPECT_EQ(TakeCalls(), "");

    root->SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.Awake a.Enable b.Awake b.Enable");
    a->StartCoroutine(Count("frame", NextFrame()));
    a->StartCoroutine(Count("end", WaitForEndOfFrame()));
    // Starting a coroutine runs it up to its first wait, so the first "frame" and "end" are
    // already noted and are dropped here. The frame below shows where each kind of wait resumes.
    TakeCalls();
    StepFrames();
    EXPECT_EQ(TakeCalls(), "a.Start b.Start a.Update b.Update frame a.Late b.Late end");

    a->StopAllCoroutines();
    // Destroy waits for the end of the frame: the reference still holds here, and both probes get
    // a full frame of callbacks before they are disabled and destroyed.
    Destroy(root);
    TakeCalls();
    EXPECT_TRUE(a);
    StepFrames();
    EXPECT_EQ(TakeCalls(), "a.Update b.Update a.Late b.Late a.Disable b.Disable a.Destroy b.Destroy");
    EXPECT_FALSE(a);
}

// The frame leaves out the callbacks that a component does not override, and closes the gaps that stopped ones leave;
// the rest keep being called every frame, in the order in which they were enabled.
TEST(Scene, FrameCallbacksKeepTheirOrderAsComponentsStopAndStartAgain) {
    Ref<Probe> a = AddProbe("a");
    Ref<Host> quiet = GameObject::Create("quiet")->AddComponent<Host>();
    GameObject::Create("l")->AddComponent<LateOnly>();
    Ref<Probe> b = AddProbe("b");
    StepFrames();
    TakeCalls();
    StepFrames();
    EXPECT_EQ(TakeCalls(), "a.Update b.Update a.Late l.Late b.Late");

    quiet->SetEnabled(false);
    a->SetEnabled(false);
    // Going off and on again moves the component behind the others that are running, for Update
    // and LateUpdate alike, so "a" now comes after "b" in both.
    a->SetEnabled(true);
    TakeCalls();
    StepFrames();
    EXPECT_EQ(TakeCalls(), "b.Update a.Update l.Late b.Late a.Late");

    b->SetEnabled(false);
    TakeCalls();
    StepFrames(2);
    EXPECT_EQ(TakeCalls(), "a.Update l.Late a.Late a.Update l.Late a.Late");
}

TEST(Scene, AHostMayBeDestroyedInsideAnyOfItsOwnCallbacks) {
    for (const char* callback : {"Awake", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
        Ref<GameObject> parent = GameObject::Create("parent");
        parent->SetActive(false);
        Ref<Probe> probe = AddProbe("p", parent->GetTransform());
        probe->actOn = callback;
        probe->act = [parent] { DestroyImmediate(parent); };
        parent->SetActive(true);
        StepFrames();
        // For "Disable" and "Destroy" the probe is still alive after the frame, and this call is
        // what sets off its act. In the other cases the probe has already gone and null is passed.
        DestroyImmediate(probe ? probe->GetGameObject() : nullptr);
        StepFrames();
        // In the last two cases act destroys an object that is already being destroyed. Even then
        // OnDestroy has to come once, and no object may stay behind.
        EXPECT_EQ(std::count(calls->begin(), calls->end(), "p.Destroy"), 1) << callback;
        EXPECT_EQ(GameObject::LiveCount(), 0) << callback;
        TakeCalls();
    }
}

// A list whose screen goes hands its rows to a pool from the screen's OnDestroy: a row taken out so is kept, whole, and
// runs again where it is put, instead of coming back with every component dead.
TEST(Scene, AnObjectThatADestroyCallbackTakesOutOfTheDyingOneLivesOnWhole) {
    Ref<Probe> screen = AddProbe("screen");
    Ref<Probe> row = AddProbe("row", screen->GetTransform());
    Ref<Probe> label = AddProbe("label", row->GetTransform());
    Ref<Transform> keeper = GameObject::Create("keeper")->GetTransform();
    screen->actOn = "Destroy";
    screen->act = [row, keeper] { row->GetTransform()->SetParent(keeper, false); };
    StepFrames();
    TakeCalls();

    DestroyImmediate(screen->GetGameObject());
    // The whole tree is disabled before the first OnDestroy, so the row is already off when the
    // screen's callback moves it. Under its new parent it is enabled again, and neither it nor its
    // label is destroyed.
    EXPECT_EQ(TakeCalls(), "screen.Disable row.Disable label.Disable screen.Destroy row.Enable label.Enable");
    StepFrames();
    ASSERT_TRUE(row && label);
    EXPECT_TRUE(row->IsActiveAndEnabled() && label->IsActiveAndEnabled());
    EXPECT_EQ(TakeCalls(), "row.Update label.Update row.Late label.Late");
}

TEST(Scene, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Ref<Probe> faulty = AddProbe("a");
    faulty->actOn = "Update";
    // Calling through an empty Ref throws, which makes the Update of "a" fail after it was noted.
    // Its own LateUpdate must still follow in the same frame.
    faulty->act = [] { Ref<Probe>()->Update(); };
    AddProbe("b");
    StepFrames();
    EXPECT_THAT(TakeCalls(), testing::HasSubstr("a.Update b.Update a.Late"));
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST(Scene, ReparentingKeepsTheWorldPlacementWhenAsked) {
    Ref<Transform> parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetAngle(90);
    parent->SetLocalScale(Vec3(2));
    Ref<Transform> child = GameObject::Create("child")->GetTransform();
    child->SetPosition({10, 4, 0});

    // The child stands 4 above the parent. Undoing the parent's turn of 90 degrees makes that (4,
    // 0, 0), and its scale of 2 makes it (2, 0, 0). Detaching without keeping the placement then
    // leaves those local numbers as the world position.
    child->SetParent(parent);
    EXPECT_NEAR(glm::distance(child->LocalPosition(), Vec3(2, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(child->LossyScale().x, 1, 1e-5);
    EXPECT_EQ(GameObject::Find("parent/child"), child->GetGameObject());
    child->SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(child->Position(), Vec3(2, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(EulerAngles(EulerRotation({20, 200, 310})), Vec3(20, 200, 310)), 0, 1e-3);
}

TEST(Routines, OneStoppedFromInsideItselfEndsAtItsNextWait) {
    Ref<Host> host = GameObject::Create()->AddComponent<Host>();
    // The stop comes during the first step, inside StartCoroutine. The step still runs on and
    // notes its name, and the routine ends at the co_yield, so it is done before the first frame.
    Routine routine = host->StartCoroutine(Count("step", NextFrame(), Bind(host, &Host::StopAllCoroutines)));
    EXPECT_TRUE(routine.IsDone());
    StepFrames(3);
    EXPECT_EQ(TakeCalls(), "step cleanup");
}

TEST(Routines, NestedOnesEndWithTheirHostsObjectAndAreRefusedWhileItIsInactive) {
    Ref<Host> host = GameObject::Create()->AddComponent<Host>();
    host->StartCoroutine(Count("outer", Count("inner", WaitForSeconds(1))));
    // Disabling the component leaves its routines running: the inner one still notes its second
    // step after one second. Deactivating the object ends both, hence two cleanups, and the
    // routine started while it is inactive never notes its name.
    host->SetEnabled(false);
    Advance(1.1);
    host->SetObjectActive(false);
    host->StartCoroutine(Count("refused", NextFrame()));
    host->SetObjectActive(true);
    Advance(3);
    EXPECT_EQ(TakeCalls(), "outer inner inner cleanup cleanup");
}

TEST(Routines, GameTimeWaitsStandStillAtTimeScaleZeroAndOthersDoNot) {
    Ref<Host> host = GameObject::Create()->AddComponent<Host>();
    Time::SetTimeScale(0);
    Routine game = host->StartCoroutine(Count("game", WaitForSeconds(0.1f)));
    Routine real = host->StartCoroutine(Count("real", WaitForSecondsRealtime(0.1f)));
    Routine task = host->StartCoroutine(Count("task", Ptr<TaskBase>(RunTask([] { return 1; }))));
    // Real time goes on although game time stands still. Two waits of 0.1 fit well into this
    // second, so the real one finishes, while the game one hangs in its first wait.
    Advance(1);
    EXPECT_FALSE(game.IsDone());
    EXPECT_TRUE(real.IsDone());
    EXPECT_TRUE(task.IsDone());
}

TEST(Routines, ASuspendedOneGoesOnWhereItWas) {
    Ref<Host> host = GameObject::Create()->AddComponent<Host>();
    Routine routine = host->StartCoroutine(Count("step", NextFrame()));
    routine.Suspend();
    StepFrames(3);
    EXPECT_EQ(TakeCalls(), "step");
    host->StartCoroutine(routine);
    StepFrames();
    // Going on from the wait leaves one step and the end. A routine begun again from the top would
    // give "step step" here.
    EXPECT_EQ(TakeCalls(), "step cleanup");
}

TEST(Application, AGuardCanRefuseToQuitAndPreferencesOutliveTheRun) {
    bool allowed = false;
    // The guard reads the variable by reference, so the second Quit meets the changed answer
    // without a new guard.
    Application::AddQuitGuard([&allowed] { return allowed; });
    Application::Quit();
    EXPECT_FALSE(Application::IsQuitting());
    allowed = true;
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());

    Preferences::SetFloat("volume", 0.3f);
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
}

// Writes a file named after its field when it is destroyed, so the file's existence tells whether
// the teardown ran and could still write.
struct WriterOnDestroy : Component {
    void OnDestroy() override { (void)Files::WriteText(Application::DataPath() / name, "taken down"); }
    std::string name;
};

// A kill is played as the run abandoned: a shop closed by the objects' teardown once bought with the gems it had just
// sold, and saved it, which the killed game could never have done.
TEST(Application, AnAbandonedRunLeavesTheFilesAsItsDeathFoundThem) {
    GameObject::Create("Shop")->AddComponent<WriterOnDestroy>()->name = "after-death";
    // This write may still be under way on its task when the run is abandoned; it must reach the
    // disk all the same, unlike the one from OnDestroy.
    RunTask([] { (void)Files::WriteText(Application::DataPath() / "under-way", "written"); });
    Engine::Abandon();
    Engine::Start(DefaultOptions());
    EXPECT_TRUE(Files::Exists(Application::DataPath() / "under-way")) << "a write under way at the death is lost";
    EXPECT_FALSE(Files::Exists(Application::DataPath() / "after-death")) << "the teardown wrote after the death";

    // The next run writes as before, and a run that quits saves what its teardown writes.
    GameObject::Create("Shop")->AddComponent<WriterOnDestroy>()->name = "on-quit";
    Restart();
    EXPECT_TRUE(Files::Exists(Application::DataPath() / "on-quit"));
}

} // namespace
} // namespace velmora
