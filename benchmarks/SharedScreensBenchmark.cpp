#include "DrawnFrames.h"
#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/GDTReplies.h"
#include "messages/teams/ChatMessages.h"
#include "messages/user/UserStateMessage.h"
#include "pvp/match/views/PVPResultsView.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"
#include "pvp/tournament/views/GDTLeaderboardView.h"
#include "teams/TeamListener.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/TeamCentralView.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <numbers>
#include <sstream>
#include <unistd.h>

namespace velmora {

namespace {

/// An hour into the first day of a tournament, while a team's chat and the matches run too.
constexpr int64_t kTournamentDay = 1'797'469'200;
constexpr int kRows = 1000;
/// From one end of the list to the other and back, a run.
constexpr int kFramesARun = 240;
/// What each screen's frame draws, counted from its draw lists: the home's room behind, a screen of opaque meshes, and
/// over it the home's canvas, the dialog's shade, its frame and its list, all blended. The chat's rows, each a bubble,
/// a picture and text, come to 6.5 screens of the canvas; the board's to 4.6.
constexpr int kChatLayers = 8;
constexpr int kBoardLayers = 6;

Files::Path DataFolder() {
    return std::filesystem::temp_directory_path() / Concat("velmora-shared-screens-", getpid());
}

/// A fresh game with its own backend, at `now`.
void StartGame(int64_t now = kTournamentDay) {
    std::filesystem::remove_all(DataFolder());
    Engine::Start({.dataFolder = DataFolder(), .backend = "local", .seed = 1, .now = now, .locale = "en_US"});
    // The home draws its rooms' pictures into textures as it opens.
    Graphics::OpenOffscreen();
}

/// A player of level 200 at home.
void OpenHome(Driver& driver) {
    driver.Launch();
    GoHome(driver);
    SkipHomeIntroductions(driver);
    App::State()->user->level = 200;
}

void EndGame() {
    Engine::Shutdown();
    std::filesystem::remove_all(DataFolder());
}

/// Scrolls the list from its top to its bottom and back in each run, drawing every frame.
void DrawWhileScrolled(benchmark::State& state, ScrollRect& list, int floorLayers) {
    DrawFrames(state, kFramesARun, {floorLayers}, [&list](int frame) {
        const float phase = static_cast<float>(frame) / kFramesARun * 2 * std::numbers::pi_v<float>;
        list.SetNormalizedPosition({0, 0.5f + 0.5f * std::cos(phase)});
    });
}

Ptr<ChatMessage> TextFrom(int id, int member, int64_t time) {
    auto message = New<ChatMessage>();
    message->id = id;
    message->userID = member;
    message->userName = Concat("Member ", member);
    message->userAvatar = "avatar_02";
    message->type = ChatMessageType::TextMessage;
    message->text = id % 3 == 0 ? Concat("Who needs lives? I have three to spare, message ", id)
                                : Concat("Message ", id, " of the chat");
    message->time = static_cast<int>(time);
    return message;
}

/// What the backend sends of a room when it is fetched: the rest of a long chat comes as pushes.
constexpr int kFetchedRows = 150;

/// A teammate's push of one line, as the socket brings it.
Ptr<SocketMessage> PushOf(int id, int64_t time) {
    auto push = New<SocketMessage>();
    push->chat.push_back(TextFrom(id, 7, time));
    return push;
}

/// A team of the player's own whose chat holds the first 150 lines of `kRows` as the fetch gave them, its screen open
/// on the chat; the list, or none when the game could not open it.
Ref<ScrollRect> OpenChat(benchmark::State& state, Driver& driver) {
    OpenHome(driver);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    driver.Run("team create Lanternfolk");
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team");
    driver.WaitUntil([] { return ChatListener::Instance().Ready(); }, "the chat");
    std::vector<Ptr<ChatMessage>> chat;
    const int64_t now = Clock::UnixSeconds();
    for (int id = 1; id <= kFetchedRows; ++id) {
        chat.push_back(TextFrom(id, id % 2 == 0 ? App::State()->NumericUserID() : 7, now - (kRows - id) * 60));
    }
    ChatListener::Instance().PatchMessages(chat);
    // The menu's Teams tab is the home's one way to the team.
    const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome();
    if (menu) {
        menu->Refresh();
    }
    const Ref<GameObject> teams = menu ? FindRecursively(menu->GetGameObject(), "Teams") : nullptr;
    if (!teams) {
        state.SkipWithError("no Teams tab at home");
        return nullptr;
    }
    teams->GetComponent<Button>()->Click();
    driver.WaitFor("TeamCentralDialog");
    TeamCentralView::CurrentInstance()->SelectChatTab();
    driver.Advance(1);
    const Ref<GameObject> tab = driver.WaitFor("ChatTabView");
    const Ref<ScrollRect> list = tab->GetComponentInChildren<ScrollRect>();
    if (!list) {
        state.SkipWithError("the chat has no list");
    }
    return list;
}

/// The most that one frame of a burst took: its wall time, and apart from it the calling thread's own time, which the
/// machine's load does not stretch as it does the wall's.
struct SlowestFrame {
    double wall = 0;
    double thread = 0;
    /// The share of the picture that the burst's frames drew again, on average.
    double redrawn = 0;
};

/// The frames after a burst's last line in which the chat still takes it in: it follows its newest line down and sizes
/// the rows that were still to be sized, a frame's share at a time.
constexpr int kFramesAfterBurst = 30;

/// The rest of the chat pushed into the open chat, `each` a frame, every frame drawn, and the frames after it.
SlowestFrame PushRest(int each) {
    const int64_t now = Clock::UnixSeconds();
    SlowestFrame slowest;
    int frames = 0;
    for (int id = kFetchedRows + 1, after = 0; id <= kRows || after++ < kFramesAfterBurst; ++frames) {
        for (const int last = std::min(kRows, id + each - 1); id <= last; ++id) {
            ChatListener::Instance().OnMessageReceived(PushOf(id, now - (kRows - id) * 60));
        }
        const DrawClocks begin = DrawClocks::Now();
        StepAndDraw();
        const DrawClocks spent = DrawClocks::Now() - begin;
        slowest = {std::max(slowest.wall, spent.wall), std::max(slowest.thread, spent.thread),
                   slowest.redrawn + Graphics::Statistics().redrawnShare};
    }
    slowest.redrawn /= std::max(frames, 1);
    return slowest;
}

/// The pictures that a chat has been drawn in before a teammate's burst comes.
constexpr int kFramesBeforeBurst = 3;

/// The chat opened on what the fetch gave, then the rest of a thousand lines pushed by a teammate while it shows and
/// is drawn at 720x1280: four a frame, as 1,000 in four seconds come, and all in one frame. Each run is a chat of its
/// own; the slowest frame of all the runs is the figure.
void ChatBurstOf1000Arriving(benchmark::State& state) {
    const int each = static_cast<int>(state.range(0));
    SlowestFrame slowest;
    for (auto _ : state) {
        StartGame();
        std::ostringstream printed;
        Driver driver(printed);
        const Ref<ScrollRect> list = OpenChat(state, driver);
        if (!list) {
            return EndGame();
        }
        // The screen's shaders and pictures are ready before the burst, and the chat has been drawn over what it
        // covers, as a window's would be: its first picture still draws the home beneath, and the next lets it go.
        for (int frame = 0; frame < kFramesBeforeBurst; ++frame) {
            StepAndDraw();
        }
        const SlowestFrame run = PushRest(each);
        slowest = {std::max(slowest.wall, run.wall), std::max(slowest.thread, run.thread),
                   std::max(slowest.redrawn, run.redrawn)};
        state.SetIterationTime(run.wall / 1000);
        state.counters["rows"] = static_cast<double>(ChatListener::Instance().Messages().size());
        EndGame();
    }
    state.counters["slowestFrameMs"] = slowest.wall;
    state.counters["slowestFrameThreadMs"] = slowest.thread;
    state.counters["redrawnShare"] = slowest.redrawn;
}

/// The chat built as a window builds it, 150 fetched and the rest pushed, then scrolled from end to end while drawn at
/// 720x1280.
void ChatOf1000MessagesScrolled(benchmark::State& state) {
    StartGame();
    std::ostringstream printed;
    Driver driver(printed);
    const Ref<ScrollRect> list = OpenChat(state, driver);
    if (!list) {
        return EndGame();
    }
    PushRest(kRows);
    driver.Advance(1);
    DrawWhileScrolled(state, *list, kChatLayers);
    state.counters["rows"] = static_cast<double>(ChatListener::Instance().Messages().size());
    EndGame();
}

/// The board of the player's tournament match with a thousand players, opened in the match's room and scrolled from end
/// to end while drawn.
void TournamentBoardOf1000RowsScrolled(benchmark::State& state) {
    StartGame();
    std::ostringstream printed;
    Driver driver(printed);
    OpenHome(driver);
    for (const Tutorials tutorial :
         {Tutorials::GDTIntro, Tutorials::GDTReqView, Tutorials::GDTPlayLevel, Tutorials::GDTHUDIcon}) {
        UserTutorials().Complete(tutorial);
    }
    GDTManager& manager = GDTManager::Instance();
    manager.TryToEnterExpansion(nullptr, nullptr, nullptr);
    driver.WaitUntil([&] { return IsMatched(CurrentMatch(manager.UserEvent())); }, "the match");
    // A player enters the match's room before opening its board there. The entry builds the room behind the home's
    // interface, which leaves as the room comes (the room switch's own figure): the board opens once both are done.
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil(
        [&] {
            const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(manager.UserEvent());
            return room && home->ActiveExpansionID() == room->expansionId && home->Loaded() && !home->Loading();
        },
        "the match's room");
    driver.Advance(1);
    GDTLeaderboardView::Present(false, nullptr);
    const Ref<GameObject> view = driver.WaitFor("GDTLeaderboardView");
    const Ref<GDTLeaderboardView> board = view->GetComponent<GDTLeaderboardView>();
    driver.WaitUntil([&] { return !board->LeaderboardEntries().empty(); }, "the match's board");
    std::vector<Ptr<GDTLeaderboardEntryJson>>& entries = manager.GetLeaderboardEntries(manager.CurrentMatchKey());
    entries.clear();
    for (int place = 1; place <= kRows; ++place) {
        auto entry = entries.emplace_back(New<GDTLeaderboardEntryJson>());
        entry->userID = place == kRows / 2 ? App::State()->NumericUserID() : 900'000'000 + place;
        entry->rank = place;
        // What the manager sets on the rows that the backend sends.
        entry->displayRank = place;
        entry->score = (kRows - place) * 40;
        entry->name = Concat("Decorator ", place);
        entry->avatar = "avatar_03";
    }
    board->RefreshLeaderboard();
    driver.Advance(1);
    const Ref<ScrollRect> list = view->GetComponentInChildren<ScrollRect>();
    if (!list) {
        state.SkipWithError("the board has no list");
        return EndGame();
    }
    DrawWhileScrolled(state, *list, kBoardLayers);
    state.counters["rows"] = static_cast<double>(board->LeaderboardEntries().size());
    EndGame();
}

/// Noon on a day of the matches.
constexpr int64_t kMatchDay = 1'798'718'400;

bool ShowsBothRoomPictures(const GameObject& results) {
    int shown = 0;
    for (const Ref<RawImage>& image : results.GetComponentsInChildren<RawImage>()) {
        shown += image->GetGameObject()->Name() == "Room" && image->GetTexture() != nullptr;
    }
    return shown == 2;
}

/// A match played to its end: the time from the home's check that finds it over until the results show both rooms'
/// pictures, each drawn from the room's camera with that player's furniture.
void MatchResultsRoomPictures(benchmark::State& state) {
    StartGame(kMatchDay);
    std::ostringstream printed;
    Driver driver(printed);
    OpenHome(driver);
    for (const Tutorials tutorial :
         {Tutorials::PVPIntro, Tutorials::PVPEpisodeView, Tutorials::PVPEnterEpisode, Tutorials::PVPReqView,
          Tutorials::PVPHUDView, Tutorials::PVPReward, Tutorials::PVPPlayLevel}) {
        UserTutorials().Complete(tutorial);
    }
    driver.Run("match request");
    driver.Run("match wait");
    // A window has drawn the home on every frame before the match ends, so its shaders and pictures are ready; a
    // first drawing here would time the rasteriser compiling them (0.4 s) instead of the results.
    Graphics::CaptureScreen();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        driver.Run("match finish");
        const Ref<GameObject> results = driver.WaitFor("PVPResultsView");
        driver.WaitUntil([&] { return ShowsBothRoomPictures(*results); }, "both rooms' pictures");
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(spent.count() / 1000);
        state.counters["toBothMs"] = spent.count();
    }
    EndGame();
}

BENCHMARK(ChatBurstOf1000Arriving)->Arg(4)->Arg(kRows)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ChatOf1000MessagesScrolled)->Iterations(kDrawnRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TournamentBoardOf1000RowsScrolled)->Iterations(kDrawnRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MatchResultsRoomPictures)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace velmora
