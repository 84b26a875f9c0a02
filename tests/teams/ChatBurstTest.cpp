#include "app/backend/WebSocketManager.h"
#include "backend/Backend.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/pools/ObjectPool.h"
#include "driver/ChatBurstWindow.h"
#include "driver/DisplayPicture.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/teams/ChatMessages.h"
#include "services/assets/PrefabLoader.h"
#include "store/LoggedInFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/ChatCellViews.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/TeamCentralView.h"

#include <gtest/gtest.h>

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
        UserTutorials().Complete(Tutorials::JoinTeamOffer);
        UserTutorials().Complete(Tutorials::TeamLeagues);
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

    /// The rows with an entry that lie, at least in part, in the chat's view.
    int RowsInView() const {
        const Rect view = RectUtility::ScreenBounds(tab->GetComponentInChildren<ScrollRect>()->Viewport());
        int rows = 0;
        for (const Ref<ChatCellView>& row : tab->GetGameObject()->GetComponentsInChildren<ChatCellView>()) {
            rows += RectUtility::ScreenBounds(RectTransform::Of(*row)).Overlaps(view);
        }
        return rows;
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

/// The frames that a window may take to follow a scroll.
constexpr int kMostSettlingFrames = 60;
/// Ample for the auto-pause's five seconds of nothing touched to hold the frames, at a window's rate.
constexpr int kMostFramesBeforeHeld = 60 * 30;
/// Two seconds of a still chat, at a window's rate, and the pictures that it may draw meanwhile: one a second, for a
/// countdown that the screen shows.
constexpr int kStillFrames = 120;
constexpr int kMostStillPictures = 2;
/// A line listed is drawn in that frame's picture or the next.
constexpr int kMostFramesToShowALine = 1;
/// Ample for a line that a teammate says to come back from the server, on a machine under any load: only what the
/// window does once it has come in is judged.
constexpr int kMostFramesForALine = 60 * 300;
/// How long the teammate waits for the server to take a line, as the game waits for a request, and how often it sends
/// the line before the test gives up.
constexpr double kTeammatesPatience = 30;
constexpr int kMostTries = 5;

/// The same player and chat in a real window on a virtual display of a desktop's size, with a teammate on the same
/// server whom the server lets write as fast as they can.
class ChatBurstInAWindow : public ChatBurstTest {
protected:
    backend::Backend::Options ServerOptions() const override {
        return burst.SpareTheTeammate(ChatBurstTest::ServerOptions());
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
        const auto& team = TeamListener::Instance().Team();
        ASSERT_EQ(burst.Prepare(driver, Server().Port(), team->token, team->id), "");
    }

    ChatBurstWindow burst;
};

// The teammate sends a thousand lines as fast as the server takes them, while the window draws the open chat; what
// each frame took is the benchmark's figure.
TEST_F(ChatBurstInAWindow, ATeammatesThousandLinesAreAllListedAndDrawnAsTheyComeAndCanBeScrolledTo) {
    Window window("Velmora", Screen::Size());
    int framesWithoutRows = 0;
    int framesLooked = 0;
    const BurstFrames frames = burst.Run(
        window, [this] { return Shows(Concat("Line ", kBurst)); },
        [&] {
            ++framesLooked;
            framesWithoutRows += RowsInView() == 0;
        });

    ASSERT_EQ(frames.refused, 0) << "the server refused the teammate's lines, first: " << frames.firstRefusal;
    EXPECT_EQ(ChatBurstWindow::LinesHeld(), kBurst);
    EXPECT_TRUE(Shows(Concat("Line ", kBurst))) << "the list follows the chat down";
    ASSERT_FALSE(frames.pictures.empty());
    // Nothing is touched, so the frames may be held: the window draws a picture in the frames that change the screen.
    EXPECT_GT(frames.pictures.back(), frames.picturesBefore) << "the window drew the chat as it grew";
    EXPECT_EQ(framesWithoutRows, 0) << "of " << framesLooked << " frames of the burst, the list showed no row";

    // Up to the first line at once, while the list still sizes the burst's older rows, and back down to the last, in
    // the same window.
    const Ref<ScrollRect> list = tab->GetComponentInChildren<ScrollRect>();
    ASSERT_TRUE(list);
    for (const auto& [position, shown] : {std::pair{1.0f, std::string("Line 1")}, {0.0f, Concat("Line ", kBurst)}}) {
        list->SetNormalizedPosition({0, position});
        int settling = 0;
        window.OnEachFrame([&](double) { return ++settling < kMostSettlingFrames && !Shows(shown); });
        window.RunFrames();
        EXPECT_TRUE(Shows(shown)) << "scrolled to " << position;
    }
}

// Nothing touched, the team screen's frames are held and the window draws only what changes: a line from a teammate is
// drawn as it is listed, and a screen that stays still goes on skipping its frames.
TEST_F(ChatBurstInAWindow, ALineThatArrivesOnAHeldChatIsDrawnAtOnceWhileAStillChatSkipsItsFrames) {
    Window window("Velmora", Screen::Size());
    int frames = 0;
    window.OnEachFrame([&](double) { return ++frames < kMostFramesBeforeHeld && !Graphics::FramesHeld(); });
    window.RunFrames();
    ASSERT_TRUE(Graphics::FramesHeld()) << "the chat's frames were never held";

    const int stillBefore = Graphics::PicturesDrawn();
    frames = 0;
    window.OnEachFrame([&](double) { return ++frames < kStillFrames; });
    window.RunFrames();
    EXPECT_LE(Graphics::PicturesDrawn() - stillBefore, kMostStillPictures)
        << "over " << kStillFrames << " still frames";
    EXPECT_TRUE(Graphics::FramesHeld());

    // On a loaded machine a line can be lost on its way to the server, as on a connection that the server is closing
    // for its idleness: the teammate, given no answer in a request's time, sends it again, as a player would.
    const auto say = [&] {
        const Ptr<WebRequest> line = burst.Say("Are you there?");
        line->SetTimeout(kTeammatesPatience);
        return line;
    };
    Ptr<WebRequest> said = say();
    int tries = 1;
    const auto accepted = [&] { return said->IsDone() && Teammate::Reply(*said)["success"] == Json(true); };
    std::optional<int> listedAt;
    std::optional<int> drawnAt;
    int picturesBefore = Graphics::PicturesDrawn();
    int picturesWhenListed = 0;
    frames = 0;
    window.OnEachFrame([&](double) {
        ++frames;
        if (!listedAt && Shows("Are you there?")) {
            listedAt = frames;
            picturesWhenListed = picturesBefore;
        }
        if (listedAt && !drawnAt && Graphics::PicturesDrawn() > picturesWhenListed) {
            drawnAt = frames;
        }
        picturesBefore = Graphics::PicturesDrawn();
        if (!listedAt && said->IsDone() && !accepted() && tries < kMostTries) {
            said = say();
            ++tries;
        }
        // The server's push of the line may come in before its reply to the teammate: both are waited for.
        return (!drawnAt || !said->IsDone()) && frames < kMostFramesForALine;
    });
    window.RunFrames();
    ASSERT_TRUE(listedAt || accepted()) << "the server never took the teammate's line in " << tries
                                        << " tries: " << said->FailureText() << " "
                                        << Teammate::Reply(*said).ToString();
    const bool held = std::ranges::any_of(ChatListener::Instance().Messages(),
                                          [](const auto& message) { return message->text == "Are you there?"; });
    ASSERT_TRUE(listedAt) << "the line never came: the chat " << (held ? "holds" : "lacks") << " it, its socket is "
                          << (WebSocketManager::Instance().IsConnected() ? "connected" : "down");
    ASSERT_TRUE(drawnAt) << "the line was never drawn";
    EXPECT_LE(*drawnAt - *listedAt, kMostFramesToShowALine);
}

// Where the window keeps its picture in its own buffer, a line that arrives is drawn and sent to the display where the
// chat changed, and not over the whole window; what the window then shows is what it shows once drawn whole.
TEST_F(ChatBurstInAWindow, ALineThatArrivesIsShownWhereTheChatChangedAloneAndAsTheWholePictureShowsIt) {
    Window window("Velmora", Screen::Size());
    const auto settle = [&] {
        int still = 0;
        int frames = 0;
        int pictures = Graphics::PicturesDrawn();
        window.OnEachFrame([&](double) {
            still = std::exchange(pictures, Graphics::PicturesDrawn()) == pictures ? still + 1 : 0;
            return ++frames < kMostFramesBeforeHeld && still < kStillFrames;
        });
        window.RunFrames();
        return still == kStillFrames;
    };
    ASSERT_TRUE(settle()) << "the chat never stood still";

    const auto say = [](const std::string& text) {
        auto push = New<SocketMessage>();
        const Ptr<ChatMessage> line = push->chat.emplace_back(New<ChatMessage>());
        line->id = ChatListener::Instance().Messages().back()->id + 1;
        line->userID = 7;
        line->userName = "Wren";
        line->type = ChatMessageType::TextMessage;
        line->text = text;
        line->time = static_cast<int>(Clock::UnixSeconds());
        ChatListener::Instance().OnMessageReceived(push);
    };
    // A line of letters that the chat shows already, and one of letters and an emoji that it has not shown yet, which
    // join the font's pictures beside those that the other texts draw from.
    for (const std::string line : {"Line 1", "Zoë, ça va ? 日本語でどうぞ 🎉"}) {
        say(line);
        std::optional<DrawStatistics> drawn;
        int frames = 0;
        const int picturesBefore = Graphics::PicturesDrawn();
        window.OnEachFrame([&](double) {
            if (Graphics::PicturesDrawn() > picturesBefore) {
                drawn = Graphics::Statistics();
            }
            return !drawn && ++frames < kMostFramesBeforeHeld;
        });
        window.RunFrames();
        ASSERT_TRUE(drawn) << line << " was never drawn";
        EXPECT_GT(drawn->shownShare, 0) << line;
        EXPECT_LT(drawn->shownShare, 0.5f) << "of the window was sent to the display for " << line;
        ASSERT_TRUE(settle());
    }
    const Bitmap shown = ShownOnDisplay();
    ASSERT_FALSE(shown.IsEmpty());

    const int picturesShown = Graphics::PicturesDrawn();
    ExposeOnDisplay();
    ASSERT_TRUE(settle());
    ASSERT_GT(Graphics::PicturesDrawn(), picturesShown) << "the window drew its lost picture again";
    EXPECT_EQ(Graphics::Statistics().shownShare, 1);
    EXPECT_TRUE(ShownOnDisplay().EncodePng() == shown.EncodePng())
        << "the picture drawn in parts is the one drawn whole";
}

} // namespace
} // namespace velmora::test
