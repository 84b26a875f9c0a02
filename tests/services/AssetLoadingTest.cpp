/*
 * Runs the bundle manager and the prefab loader against a small HTTP server on the local machine,
 * and judges them by three logs: the answers given to callers, the client events and the number of
 * requests served. Launch restarts the engine with its packaged resources and sets the hooks,
 * while the logs stay with the fixture, so a test that launches twice counts over both runs.
 * Answers come through callbacks, some within the call and some only after further frames, and
 * their exact order is often what is compared.
 */
#include "backend/server/HttpServer.h"
#include "core/pools/ObjectPool.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "services/Hooks.h"
#include "services/assets/AssetBundleManager.h"
#include "services/assets/PrefabLoader.h"
#include "support/TestPackage.h"

namespace velmora {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

/// A content network on which every bundle holds two templates, unless its name says otherwise.
class AssetLoading : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        LaunchOptions options = DefaultOptions();
        options.settings["ASSET_BUNDLE_URL"] = Concat("http://127.0.0.1:", _server.Port(), "/");
        RestartWithResources({{"template", "ui/Board-Landscape", "<Object/>"},
                              {"template", "ui/Board_Portrait", "<Object/>"},
                              {"data", "app/PortraitPrefabs", R"(<Data type="StringScriptableList" data="Board"/>)"}},
                             options);
        // The hook copies the fixture's config when it is called, so a test can still change a
        // setting after the launch, as the queue tests do.
        Hooks().config = [this] { return config; };
        Hooks().addClientEvent = [this](const std::string&, const std::vector<std::string>& data) {
            // Joins the bundle's name, the success flag and the error, and leaves out data[2]. A
            // success has an empty error, so its entry ends in a space, as in "room1 1 ".
            events.push_back(Concat(data[0], " ", data[1], " ", data[3]));
        };
    }

    static AssetBundleManager& Manager() { return AssetBundleManager::Instance(); }

    void Load(const std::string& name, bool queued = false) {
        Manager().Load(
            name, [=, this](Ptr<AssetBundle>) { answers.push_back(name); },
            [=, this] { answers.push_back("no " + name); }, queued);
    }

    void AwaitAnswers(size_t count) {
        ASSERT_TRUE(StepUntil([&] { return answers.size() >= count; }));
    }

    const Bytes bundle = PackageOf({{"template", "Sofa", "<Object/>"}, {"template", "Lamp", "<Object/>"}});
    ServiceConfig config;
    std::vector<std::string> answers;
    std::vector<std::string> events;
    std::atomic<int> requests = 0;

private:
    backend::HttpReply Serve(const backend::HttpRequest& request) {
        // Counted before the path is judged, so a request answered with 404 counts as well.
        ++requests;
        if (!request.path.starts_with("/android/rooms/") || request.path.ends_with("missing")) {
            return {.status = backend::HttpStatus::NotFound};
        }
        return {.body = std::string(request.path.ends_with("junk") ? "<html/>" : AsText(bundle))};
    }

    // Port 0 lets the system pick a free port, which Launch reads back for the URL. Being declared
    // last, the server is built after the members its handler uses and destroyed before them.
    backend::HttpServer _server{"127.0.0.1", 0, {.request = [this](const auto& request) { return Serve(request); }}};
};

TEST_F(AssetLoading, CallersShareOneDownloadWhichTheNextRunFindsCached) {
    // The first caller's handler throws, yet the second caller must still get its answer; the
    // exception is only recorded.
    Manager().Load("room1", [](Ptr<AssetBundle>) { throw std::runtime_error("broken"); });
    Load("room1");
    EXPECT_FALSE(Manager().IsDownloaded("room1"));
    AwaitAnswers(1);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
    // The expected value is about 0.952. It fits a weight of 1 for room1, which is here, and 0.05
    // for room1_ui, which is not, with nothing for the blank name.
    EXPECT_FLOAT_EQ(Manager().ExpansionDownloadProgress({"room1", " ", "room1_ui"}), 1 / 1.05f);
    EXPECT_EQ(Manager().ExpansionDownloadProgress({" "}), 0);

    Launch();
    EXPECT_TRUE(Manager().IsDownloaded("room1"));
    Load("room1");
    AwaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre("room1", "room1"));
    EXPECT_THAT(events, ElementsAre("room1 1 "));
    EXPECT_EQ(requests, 1);
}

TEST_F(AssetLoading, AFailedDownloadIsReportedAndNotRetriedForTenSeconds) {
    Load("missing");
    AwaitAnswers(1);
    Load("junk");
    AwaitAnswers(2);
    EXPECT_THAT(events, ElementsAre("missing 0 HTTP 404", "junk 0 Not an asset bundle"));
    EXPECT_FALSE(Manager().IsDownloaded("junk"));

    // After nine seconds the refusal comes within the call, with no wait and no request. The tenth
    // second lets the next try reach the server, which makes three requests.
    Advance(9);
    Load("missing");
    EXPECT_THAT(answers, ElementsAre("no missing", "no junk", "no missing"));
    EXPECT_EQ(requests, 2);
    Advance(1);
    Load("missing");
    AwaitAnswers(4);
    EXPECT_EQ(requests, 3);
}

TEST_F(AssetLoading, APackagedBundleStaysLoadedOnlyWhileItIsBlocked) {
    ASSERT_TRUE(Files::Write(Application::ContentPath() / Package::kBundleFolder / "local", bundle));
    Manager().BlockedUnloadBundleNames = {"local"};
    Load("local");
    StepFrames(5);
    // Still held after five frames, the bundle answers within the call. Once the block is lifted
    // and a frame has passed, the same load has to wait, and the refused path is answered before
    // it.
    Load("local");
    EXPECT_EQ(answers.size(), 2u);

    Manager().BlockedUnloadBundleNames.clear();
    StepFrames();
    Load("local");
    EXPECT_EQ(answers.size(), 2u);
    Load("../../resources.pack");
    AwaitAnswers(4);
    EXPECT_THAT(answers, ElementsAre("local", "local", "no ../../resources.pack", "local"));
    EXPECT_EQ(requests, 0);
}

TEST_F(AssetLoading, TheQueueRunsOneAtATimeWithTheChosenRoomFirst) {
    config.useBundleManagement = true;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        Load(name, true);
    }
    // While a is loading, b c d e wait. The first call makes that d b c e, the second c e d b: the
    // chosen names move to the front in the order they had in the queue, not in the order given.
    // The later load of a joins the one under way, so a answers twice in a row.
    Manager().PrioritizeQueuedLoadRequestsForExpansion({"d"});
    Manager().PrioritizeQueuedLoadRequestsForExpansion({"e", "c"});
    Load("a", true);
    AwaitAnswers(6);
    EXPECT_THAT(answers, ElementsAre("a", "a", "c", "e", "d", "b"));
}

TEST_F(AssetLoading, TheQueueDropsOnlyEqualHandlers) {
    config.useBundleManagement = true;
    Load("first", true);
    const Action<Ptr<AssetBundle>> handler = [this](Ptr<AssetBundle>) { answers.push_back("once"); };
    Manager().Load("room1", handler, {}, true);
    Manager().Load("room1", handler, {}, true);

    const Ref<GameObject> parent = GameObject::Create();
    const Ref<GameObject> gone = GameObject::Create();
    // The bundle holds Sofa and Lamp but no Bed, so Bed fails. The parent of the second Sofa is
    // destroyed while its request waits, and that request gives neither a copy nor a failure,
    // which leaves five answers.
    for (auto [on, name] : {std::pair{parent, "Sofa"}, {gone, "Sofa"}, {parent, "Lamp"}, {parent, "Bed"}}) {
        PrefabLoader::InstantiateOnObject(
            on, "room1", name, [this](Ref<GameObject> copy) { answers.push_back(copy->Name()); },
            [this] { answers.push_back("failed"); }, true);
    }
    Destroy(gone);
    AwaitAnswers(5);
    EXPECT_THAT(answers, ElementsAre("first", "once", "Sofa(Clone)", "Lamp(Clone)", "failed"));
}

TEST_F(AssetLoading, ATemplateComesInItsListedPortraitVariantOrFromThePool) {
    const Ref<GameObject> parent = GameObject::Create();
    const auto make = [&] { return PrefabLoader::InstantiateOnObject(parent, "ui/Board-Landscape"); };
    EXPECT_EQ(make()->Name(), "Board-Landscape(Clone)");

    Hooks().portraitLayoutsEnabled = [] { return true; };
    const Ref<GameObject> portrait = make();
    EXPECT_EQ(portrait->Name(), "Board_Portrait(Clone)");
    EXPECT_EQ(PrefabLoader::PortraitMapping("ui/Other-Landscape"), "ui/Other-Landscape");
    // The object is pooled under the portrait name, while make asks for the landscape one. Getting
    // the same object back shows that the name is mapped before the pool is searched.
    ObjectPoolFactory::GetObjectPool()->AddObject(portrait, "ui/Board_Portrait", 1);
    EXPECT_EQ(make(), portrait);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    StepFrames();
    EXPECT_EQ(make()->Name(), "Board-Landscape(Clone)");
    EXPECT_FALSE(PrefabLoader::InstantiateOnObject(parent, "ui/Nothing"));
}

} // namespace
} // namespace velmora
