#include "app/backend/WebSocketManager.h"
#include "backend/Backend.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/pools/ObjectPool.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Base64.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"
#include "messages/base/Json.h"
#include "messages/teams/ChatMessages.h"
#include "messages/user/UserStateMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "services/assets/PrefabLoader.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "store/LoggedInFixture.h"
#include "support/Program.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/TeamCentralView.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>

namespace velmora::test {
namespace {

/// What a teammate sends in a burst.
constexpr int kBurst = 1000;
/// The most rows that a chat makes to show a screenful, whatever it holds: those in view, and one of each kind that
/// sizes the entries.
constexpr int kMostRowsMade = 40;

/// A player of level 200 with a team of their own, its chat open.
class ChatBurstTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(200);
        Player().GetTutorials().Complete(Tutorials::JoinTeamOffer);
        Player().GetTutorials().Complete(Tutorials::TeamLeagues);
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
        const auto done = New<std::optional<bool>>();
        TeamAPI::Instance().CreateTeam("Lanternfolk", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
        driver.WaitUntil([done] { return done->has_value(); }, "the new team");
        ASSERT_TRUE(**done);
        driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
        OpenChat();
    }

    void OpenChat() {
        TeamCentralView::Present(TeamCentralTab::Chat);
        driver.WaitFor("TeamCentralDialog");
        driver.Advance(1);
        if (Driver::Shown("Next")) {
            driver.Tap("Next");
        }
        tab = driver.WaitFor("ChatTabView(Clone)")->GetComponent<ChatTabView>();
        ASSERT_TRUE(tab);
        driver.WaitUntil([] { return ChatListener::Instance().Ready(); }, "the chat");
    }

    /// A teammate's burst of lines, `aFrame` a frame or all in one frame for 0, as the socket brings them.
    void Burst(int aFrame) { driver.Run(Concat("team burst ", kBurst, " ", aFrame)); }

    int RowsAlive() const {
        return static_cast<int>(tab->GetGameObject()->GetComponentsInChildren<ChatCellView>(true).size());
    }

    /// The rows that list an entry, the mark of the new ones aside.
    int EntryRows() const {
        int entries = 0;
        for (int row = 0; row < tab->RowCount(); ++row) {
            entries += tab->EntryAt(row) != nullptr;
        }
        return entries;
    }

    /// Whether one of the texts that the tab shows is the line.
    bool Shows(const std::string& line) const {
        const std::string texts = " | " + Driver::Texts(*tab->GetGameObject()) + " | ";
        return texts.find(" | " + line + " | ") != std::string::npos;
    }

    /// The colour drawn inside the left edge of each teammate's bubble that lies wholly in the chat's view, from the
    /// top of the list down.
    std::vector<Color> BubblesInView() const {
        const Rect view = RectUtility::ScreenBounds(tab->GetComponentInChildren<ScrollRect>()->Viewport());
        Texture screen(Graphics::CaptureScreen());
        std::vector<std::pair<float, Color>> bubbles;
        for (const Ref<MessageCellView>& row : tab->GetGameObject()->GetComponentsInChildren<MessageCellView>()) {
            const Rect bubble = RectUtility::ScreenBounds(*RectTransform::FindIn(*row->GetTransform(), "Bubble"));
            if (row->Message && !IsMe(*row->Message) && bubble.y >= view.y && bubble.YMax() <= view.YMax()) {
                const Vec2 inside(bubble.x + kInsideBubble, bubble.Center().y);
                bubbles.emplace_back(-bubble.y,
                                     screen.GetPixel(static_cast<int>(inside.x), static_cast<int>(inside.y)));
            }
        }
        std::ranges::sort(bubbles, {}, &std::pair<float, Color>::first);
        std::vector<Color> colours;
        for (const auto& [place, colour] : bubbles) {
            colours.push_back(colour);
        }
        return colours;
    }

    /// Within a bubble's padding, clear of its rim and its text.
    static constexpr float kInsideBubble = 12;

    Ref<ChatTabView> tab;
};

TEST_F(ChatBurstTest, ABurstOfAThousandLinesListsThemAllWhileOnlyAScreenfulOfRowsIsMade) {
    // One frame takes the whole burst in, a line every frame, and four lines a frame.
    for (const int aFrame : {0, 1, 4}) {
        Burst(aFrame);
        EXPECT_EQ(EntryRows(), ChatListener::kMaxMessages) << aFrame;
        EXPECT_LE(RowsAlive(), kMostRowsMade) << aFrame;
        EXPECT_TRUE(Shows(Concat("Line ", kBurst))) << "the list follows the chat down: " << aFrame;
    }
}

TEST_F(ChatBurstTest, ScrollingToTheTopOfAThousandLinesShowsTheOldestAndBackDownTheNewest) {
    Burst(0);
    const Ref<ScrollRect> list = tab->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(list);
    list->SetNormalizedPosition({0, 1});
    driver.Advance(0.5);
    EXPECT_TRUE(Shows("Line 1"));
    EXPECT_FALSE(Shows(Concat("Line ", kBurst)));
    EXPECT_LE(RowsAlive(), kMostRowsMade);
    list->SetNormalizedPosition({0, 0});
    driver.Advance(0.5);
    EXPECT_TRUE(Shows(Concat("Line ", kBurst)));
    EXPECT_FALSE(Shows("Line 1"));
}

// The list of a chat that closes hands its rows to the object pool as it goes, and the next chat takes them back.
TEST_F(ChatBurstTest, RowsThatAClosedChatLeftInThePoolAreDrawnInTheNextAsFreshOnesAre) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    Burst(0);
    const std::vector<Color> fresh = BubblesInView();
    ASSERT_GE(fresh.size(), 3u);
    driver.Back();
    driver.WaitGone("TeamCentralDialog");
    const std::string key = PrefabLoader::PortraitMapping(MessageCellView::kTheirTemplatePath);
    ASSERT_GT(ObjectPoolFactory::GetObjectPool()->ObjectCount(key), 0) << "the closed chat's rows wait in the pool";

    OpenChat();
    driver.Advance(0.5);
    // Up through the chat a screenful at a time, so that every row in view has come from the pool or from one that
    // left the view.
    for (const float position : {0.0f, 0.02f, 0.5f, 1.0f}) {
        tab->GetComponentInChildren<ScrollRect>()->SetNormalizedPosition({0, position});
        driver.Advance(0.2);
        const std::vector<Color> shown = BubblesInView();
        ASSERT_FALSE(shown.empty()) << position;
        EXPECT_EQ(shown, std::vector<Color>(shown.size(), fresh.front())) << "at " << position;
    }
}

/// What a frame may hold the player for, however fast a burst comes.
constexpr double kFrameAimMs = 50;
/// The frames that a new window draws before it is timed: its first pictures compile the shaders.
constexpr int kWarmUpFrames = 60;
/// A teammate's lines in flight at once, as a quick thumb on a phone keeps a few sends going.
constexpr int kSendsInFlight = 8;
/// How long the whole burst may take before the test gives up on it, in frames.
constexpr int kMostBurstFrames = 60 * 120;

/// A second player on the same server, who speaks to it over HTTP as a game does.
class Teammate {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    /// What their calls say of them, as a game's do.
    static constexpr char kProfile[] = R"({"profile": {"name": "Wren", "level": 250}})";

    explicit Teammate(uint16_t port) : _api(Concat("http://127.0.0.1:", port, "/api/3001/")) {}

    Ptr<WebRequest> Post(std::string_view path, Fields fields) const {
        KorrinRequest request;
        if (!_session.empty()) {
            request.AddField("st", _session);
        }
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        Ptr<WebRequest> web = WebRequest::Post(Concat(_api, path), request.ToWWWForm());
        web->Send();
        return web;
    }

    static Json Reply(WebRequest& web) {
        try {
            return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(web.Text()))));
        } catch (const std::exception&) {
            return Json::Parse(R"({"success": false, "errorMessage": "no reply"})");
        }
    }

    /// Signs in from a phone of their own and saves a player of level 250; the login's answer.
    Json SignIn(Driver& driver) {
        UserStateMessage user;
        user.level = 250;
        const Fields player{{"userData", Base64::Encode(user.Serialize())},
                            {"userDataVersion", "v2,0,0,0,250,2,0,0,0,1"},
                            {"socialData", kProfile}};
        Fields login = player;
        login.emplace_back("appsid", "the teammate's phone, for the chat test");
        const Json answer = Await(driver, Post("v3/login", login));
        _session = answer["sessionToken"].To<std::string>();
        Await(driver, Post("v1/data", player));
        return answer;
    }

    static Json Await(Driver& driver, const Ptr<WebRequest>& web) {
        driver.WaitUntil([&] { return web->IsDone(); }, "the teammate's answer");
        return Reply(*web);
    }

private:
    std::string _api;
    std::string _session;
};

/// The same player and chat in a real window on a virtual display of a desktop's size, with a teammate on the same
/// server whom the server lets write as fast as they can.
class ChatBurstInAWindow : public ChatBurstTest {
protected:
    backend::Backend::Options ServerOptions() const override {
        backend::Backend::Options options = ChatBurstTest::ServerOptions();
        options.chatWritersUnlimited = [unlimited = _unlimited](backend::AccountId account) {
            return account == unlimited->load();
        };
        return options;
    }

    void SetUp() override {
        // A window's context cannot be made current in a process that another test drew in without one.
        if (Graphics::IsAvailable()) {
            GTEST_SKIP() << "a context without a display is open in this process; the suite runs this test alone";
        }
        ChatBurstTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        teammate.emplace(Server().Port());
        const Json login = teammate->SignIn(driver);
        ASSERT_TRUE(login["user"]["id"].To<std::string>().starts_with("u")) << login.ToString();
        _unlimited->store(std::stoll(login["user"]["id"].To<std::string>().substr(1)));
        const Json joined = Teammate::Await(
            driver, teammate->Post("v1/team/join", {{"teamToken", TeamListener::Instance().Team()->token},
                                                    {"socialData", Teammate::kProfile}}));
        ASSERT_EQ(joined["success"], Json(true)) << joined.ToString();
        team = TeamListener::Instance().Team()->id;

        std::signal(SIGPIPE, SIG_IGN);
        display.emplace(std::vector<std::string>{
            "/bin/sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nocursor 2>/dev/null"});
        const std::optional<std::string> number = display->ReadLine();
        ASSERT_TRUE(number && !number->empty()) << "the virtual display did not start";
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        if (display) {
            kill(display->Id(), SIGTERM);
        }
        ChatBurstTest::TearDown();
    }

    /// The lines of the burst that the chat's listener holds.
    static int BurstLinesHeld() {
        return static_cast<int>(std::ranges::count_if(ChatListener::Instance().Messages(), [](const auto& message) {
            return message->text.starts_with("Line ");
        }));
    }

    std::optional<Teammate> teammate;
    int team = 0;
    std::optional<Program> display;

private:
    std::shared_ptr<std::atomic<backend::AccountId>> _unlimited = std::make_shared<std::atomic<backend::AccountId>>(0);
};

// The teammate sends a thousand lines as fast as the server takes them, while the window draws the open chat; every
// frame from the first line sent until the last is listed is timed by the window's own loop.
TEST_F(ChatBurstInAWindow, ATeammatesThousandLinesArriveWithNoFrameHeldPastTheAimAndCanBeScrolledTo) {
    Window window("Velmora", Screen::Size());
    std::vector<double> frameMs;
    std::vector<Ptr<WebRequest>> inFlight;
    int frames = 0;
    int sent = 0;
    int refused = 0;
    int picturesBefore = 0;
    window.OnEachFrame([&](double seconds) {
        // Every frame is drawn, as while the player's finger is on the screen: an idle screen's frames are held.
        RenderSystem::Instance().RestartAutoPause();
        if (++frames <= kWarmUpFrames) {
            return true;
        }
        if (sent > 0) {
            frameMs.push_back(seconds * 1000);
        } else {
            picturesBefore = Graphics::PicturesDrawn();
        }
        std::erase_if(inFlight, [&](const Ptr<WebRequest>& web) {
            refused += web->IsDone() && Teammate::Reply(*web)["success"] != Json(true);
            return web->IsDone();
        });
        while (sent < kBurst && static_cast<int>(inFlight.size()) < kSendsInFlight) {
            inFlight.push_back(
                teammate->Post(Concat("v1/chat/", team, "/messages/text"), {{"text", Concat("Line ", ++sent)}}));
        }
        const bool listed = sent == kBurst && inFlight.empty() && Shows(Concat("Line ", kBurst));
        return !listed && refused == 0 && frames < kWarmUpFrames + kMostBurstFrames;
    });
    window.RunFrames();

    ASSERT_EQ(refused, 0) << "the server refused the teammate's lines";
    EXPECT_EQ(BurstLinesHeld(), kBurst);
    EXPECT_TRUE(Shows(Concat("Line ", kBurst))) << "the list follows the chat down";
    ASSERT_FALSE(frameMs.empty());
    std::vector<double> sorted = frameMs;
    std::ranges::sort(sorted);
    const double slowest = sorted.back();
    std::cout << "The burst's " << sorted.size() << " frames: median " << sorted[sorted.size() / 2] << " ms, p99 "
              << sorted[sorted.size() * 99 / 100] << " ms, slowest " << slowest << " ms\n";
    EXPECT_LT(slowest, kFrameAimMs);
    EXPECT_GE(Graphics::PicturesDrawn() - picturesBefore, static_cast<int>(frameMs.size()) - 1)
        << "the window drew the chat in every frame as it grew";

    // Up to the first line and back down to the last, in the same window.
    const Ref<ScrollRect> list = tab->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(list);
    for (const auto& [position, shown] : {std::pair{1.0f, std::string("Line 1")}, {0.0f, Concat("Line ", kBurst)}}) {
        list->SetNormalizedPosition({0, position});
        int settling = 0;
        window.OnEachFrame([&](double) { return ++settling < kWarmUpFrames && !Shows(shown); });
        window.RunFrames();
        EXPECT_TRUE(Shows(shown)) << "scrolled to " << position;
    }
}

} // namespace
} // namespace velmora::test
