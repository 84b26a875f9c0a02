#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/ChatBurstWindow.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Window.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/chat/ChatListener.h"
#include "teams/views/TeamCentralView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <sstream>

namespace velmora {
namespace {

/// The share of a run's frames under which the p99 lies.
constexpr double kP99 = 0.99;

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// A player of level 200 with a team of their own, its chat open; the chat's tab, or none when it did not open.
Ref<GameObject> OpenTeamChat(Driver& driver) {
    driver.Launch();
    GoHome(driver);
    SkipHomeIntroductions(driver);
    App::State()->user->level = 200;
    UserTutorials().Complete(Tutorials::JoinTeamOffer);
    UserTutorials().Complete(Tutorials::TeamLeagues);
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    // Open to all, so that the teammate joins without asking.
    const auto created = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Lanternfolk", "", "cat", 200, false, "FR", 0,
                                   [created](bool ok) { *created = ok; });
    driver.WaitUntil([created] { return created->has_value(); }, "the new team");
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team");
    TeamCentralView::Present(TeamCentralTab::Chat);
    driver.WaitFor("TeamCentralDialog");
    driver.Advance(1);
    if (Driver::Shown("Next")) {
        driver.Tap("Next");
    }
    const Ref<GameObject> tab = driver.WaitFor("ChatTabView(Clone)");
    driver.WaitUntil([] { return ChatListener::Instance().Ready(); }, "the chat");
    return tab;
}

/// A teammate on the same server sends a thousand lines as fast as it takes them while the open chat shows in a real
/// window; every frame from the first line sent until the last is
/// listed is timed by the window's own loop. The slowest frame is the figure.
void ChatBurstOf1000InAWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Files::Path folder = ScratchFolder("velmora-chat-window-benchmark-");
        ChatBurstWindow burst;
        backend::Backend server(burst.SpareTheTeammate({.databaseFile = folder / "server.sqlite"}));
        Engine::Start({.dataFolder = folder,
                       .backend = Concat("http://127.0.0.1:", server.Port()),
                       .seed = 1,
                       .locale = "en_US"});
        std::ostringstream printed;
        Driver driver(printed);
        const Ref<GameObject> tab = OpenTeamChat(driver);
        const auto& team = TeamListener::Instance().Team();
        if (const std::string failure = burst.Prepare(driver, server.Port(), team->token, team->id); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            Engine::Shutdown();
            return;
        }
        const std::string last = Concat("Line ", ChatBurstWindow::kLines);
        BurstFrames frames;
        {
            Window window("Velmora", Screen::Size());
            frames = burst.Run(window, [&] { return tab && Driver::Texts(*tab).find(last) != std::string::npos; });
        }
        if (frames.refused > 0 || frames.milliseconds.empty()) {
            state.SkipWithError("the server refused the teammate's lines");
            Engine::Shutdown();
            return;
        }
        std::vector<double> sorted = frames.milliseconds;
        std::ranges::sort(sorted);
        state.SetIterationTime(std::accumulate(sorted.begin(), sorted.end(), 0.0) / 1000);
        state.counters["slowestFrameMs"] = sorted.back();
        const auto slowest = std::ranges::max_element(frames.milliseconds);
        state.counters["slowestFrameThreadMs"] =
            frames.threadMilliseconds[static_cast<size_t>(slowest - frames.milliseconds.begin())];
        state.counters["mostThreadMs"] = std::ranges::max(frames.threadMilliseconds);
        state.counters["processMsAFrame"] = Mean(frames.processMilliseconds);
        state.counters["shownShare"] = Mean(frames.shownShares);
        state.counters["p99Ms"] = sorted[static_cast<size_t>(static_cast<double>(sorted.size() - 1) * kP99)];
        state.counters["medianMs"] = sorted[sorted.size() / 2];
        state.counters["frames"] = static_cast<double>(sorted.size());
        state.counters["picturesDrawn"] = frames.pictures.back() - frames.picturesBefore;
        state.counters["rows"] = ChatBurstWindow::LinesHeld();
        Engine::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

BENCHMARK(ChatBurstOf1000InAWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora
