#include "engine/app/Engine.h"
#include "engine/core/Strings.h"
#include "support/MatchDays.h"
#include "support/Program.h"

#include <gtest/gtest.h>

// Two game processes play against one separate backend on loopback, as two players on one machine would.

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether the player's `team`, or another such command, comes to print the row within a few of the backend's seconds.
bool ComesToShow(Program& player, const std::string& row, const std::string& command = "team") {
    constexpr int kLooks = 20;
    for (int look = 0; look < kLooks; ++look) {
        if (player.Run(command).find(row) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(250ms);
    }
    return false;
}

class TwoPlayers : public testing::Test {
protected:
    void SetUp() override {
        // A game that ends early fails the test through its closed pipe, instead of ending the test with the signal
        // and leaving the backend running.
        std::signal(SIGPIPE, SIG_IGN);
        std::filesystem::create_directories(_folder);
        StartBackend("0");
    }

    /// The backend on that port, any free one for "0", over the test's database.
    void StartBackend(const std::string& port) {
        std::vector<std::string> arguments{Beside("velmora-backend"),
                                           "--port",
                                           port,
                                           "--address",
                                           "127.0.0.1",
                                           "--db",
                                           (_folder / "backend.sqlite").string()};
        if (const int64_t now = BackendNow(); now > 0) {
            arguments.insert(arguments.end(), {"--now", std::to_string(now)});
        }
        _backend.emplace(arguments);
        const std::optional<std::string> listening = _backend->ReadLine();
        ASSERT_TRUE(listening && listening->starts_with("Listening on http://127.0.0.1:")) << listening.value_or("");
        _url = listening->substr(std::string("Listening on ").size());
    }

    /// Stops the backend and starts it again where the players look for it, with what it had stored.
    void RestartBackend() {
        const std::string port = _url.substr(_url.rfind(':') + 1);
        _backend.reset();
        StartBackend(port);
    }

    /// The Unix time at which the backend's clock starts, the machine's own when 0.
    virtual int64_t BackendNow() const { return 0; }

    static std::string Beside(std::string_view name) { return (Files::ProgramFolder() / name).string(); }

    /// `now` is the Unix time at which the player's game starts, the driver's own when 0.
    std::unique_ptr<Program> Player(std::string_view name, int seed, const std::vector<std::string>& settings = {},
                                    int64_t now = 0) {
        std::vector<std::string> arguments{
            Beside("velmora-driver"), "--data-dir", (_folder / name).string(), "--backend", _url, "--seed",
            std::to_string(seed)};
        if (now > 0) {
            arguments.insert(arguments.end(), {"--now", std::to_string(now)});
        }
        for (const std::string& setting : settings) {
            arguments.insert(arguments.end(), {"--set", setting});
        }
        arguments.push_back("-");
        auto player = std::make_unique<Program>(arguments);
        player->Run("player 250 300");
        return player;
    }

    /// The second player joins a team that the first makes.
    static void JoinUp(Program& first, Program& second) {
        const std::string created = first.Run("team create Lanternfolk");
        ASSERT_NE(created.find("done\n"), std::string::npos) << created;
        const size_t token = created.find("token ");
        ASSERT_NE(token, std::string::npos) << created;
        const std::string teamToken = Trim(created.substr(token + 6, created.find('\n', token) - token - 6));
        EXPECT_EQ(second.Run("team ask " + teamToken), "done\n");
        EXPECT_EQ(first.Run("team approve"), "approved\n");
    }

    const Files::Path _folder = Engine::Options().dataFolder / "two-players";
    std::optional<Program> _backend;
    std::string _url;
};

TEST_F(TwoPlayers, OneMakesATeamTheOtherJoinsItAndTheyChatAndSeeEachOtherOnline) {
    const auto first = Player("first", 1);
    const auto second = Player("second", 2);

    const std::string created = first->Run("team create Lanternfolk");
    ASSERT_NE(created.find("done\n"), std::string::npos) << created;
    const size_t token = created.find("token ");
    ASSERT_NE(token, std::string::npos) << created;
    const std::string teamToken = Trim(created.substr(token + 6, created.find('\n', token) - token - 6));

    EXPECT_EQ(second->Run("team ask " + teamToken), "done\n");
    EXPECT_EQ(second->Run("team"), "no team\n") << "a request is not yet a membership";
    EXPECT_EQ(first->Run("team approve"), "approved\n");

    const std::string joined = second->Run("team");
    EXPECT_TRUE(joined.starts_with("Lanternfolk (")) << joined;
    EXPECT_NE(joined.find("(you)"), std::string::npos) << joined;

    EXPECT_EQ(first->Run("chat Hello from the first <b>player</b>"), "sent\n");
    EXPECT_EQ(second->Run("chat And back from the second 👋"), "sent\n");
    const std::string firstSees = first->Run("team");
    const std::string secondSees = second->Run("team");
    for (const std::string& seen : {firstSees, secondSees}) {
        EXPECT_NE(seen.find(": Hello from the first <b>player</b>\n"), std::string::npos) << seen;
        EXPECT_NE(seen.find(": And back from the second 👋\n"), std::string::npos) << seen;
    }
    // The backend notes who has a socket open once a second.
    EXPECT_TRUE(ComesToShow(*first, "Player2 - Member, level 250, online\n"));
    EXPECT_TRUE(ComesToShow(*second, "Player1 - Leader, level 250, online\n"));

    second->Stop();
    EXPECT_TRUE(ComesToShow(*first, "Player2 - Member, level 250\n")) << "the second player left, yet shows online";
}

TEST_F(TwoPlayers, AnOpenChatShowsWhatATeammateSaysAfterTheBackendRestarts) {
    const auto first = Player("first", 1);
    const auto second = Player("second", 2);
    JoinUp(*first, *second);
    for (const char* tutorial : {"TeamIntro", "TeamFtue", "TeamContest", "TeamLeagues", "JoinTeamOffer"}) {
        first->Run(Concat("tutorial ", tutorial));
    }
    first->Run("home");
    EXPECT_EQ(second->Run("chat Before the restart"), "sent\n");
    EXPECT_TRUE(ComesToShow(*first, ": Before the restart\n", "team chat"));

    RestartBackend();
    EXPECT_EQ(second->Run("chat After the restart"), "sent\n");
    EXPECT_TRUE(ComesToShow(*first, ": After the restart\n", "team chat"))
        << "the open chat took nothing in after its socket came back";
}

// On a phone held sideways, where masteries show.
TEST_F(TwoPlayers, AMasteryLevelSharedByOneShowsItsBadgeInTheOthersChat) {
    const std::vector<std::string> sideways{"DEBUG_PORTRAIT_MODE=1"};
    const auto first = Player("first", 1, sideways);
    const auto second = Player("second", 2, sideways);
    JoinUp(*first, *second);
    first->Run("home");
    second->Run("home");
    const std::string masteries = first->Run("mastery");
    const size_t wins = masteries.find("\"type\":\"WinCount\"");
    ASSERT_NE(wins, std::string::npos) << masteries;
    const size_t chain = masteries.rfind("\"chain\":", wins);
    const std::string chainId = masteries.substr(chain + 8, masteries.find(',', chain) - chain - 8);
    const size_t level = masteries.find("\"level\":", wins);
    const std::string reached = masteries.substr(level + 8, masteries.find(',', level) - level - 8);
    EXPECT_EQ(first->Run("mastery share " + chainId), "shared\n");
    const std::string seen = second->Run("team");
    const std::string row = Concat("Player1 | reached a new mastery level! | Level Champion | Level ", reached);
    EXPECT_NE(seen.find(row), std::string::npos) << seen;
    // The badge of that level, its frame and the sign of its count, is drawn in the teammate's cell.
    EXPECT_NE(seen.find(Concat("frame_", reached, ", sign_WinCount\n")), std::string::npos) << seen;
}

/// The value of a member of the driver's one-line JSON reply.
std::string Member(const std::string& reply, std::string_view name) {
    const std::string key = Concat("\"", name, "\":");
    const size_t start = reply.find(key);
    if (start == std::string::npos) {
        return "";
    }
    const size_t from = start + key.size();
    return reply.substr(from, reply.find_first_of(",}", from) - from);
}

/// Two players and their backend at noon of a day of the matches' season, whatever the machine's date.
class TwoPlayersOnAMatchDay : public TwoPlayers {
protected:
    int64_t BackendNow() const override { return test::kReadingRoomDay.noon; }
};

TEST_F(TwoPlayersOnAMatchDay, TwoPlayersWhoAskForTheDaysMatchTogetherArePairedWithEachOther) {
    const auto first = Player("first", 1, {}, BackendNow());
    const auto second = Player("second", 2, {}, BackendNow());
    for (Program* player : {first.get(), second.get()}) {
        for (const char* tutorial :
             {"PVPIntro", "PVPEpisodeView", "PVPEnterEpisode", "PVPReqView", "PVPHUDView", "PVPReward", "PVPPlayLevel",
              "TeamIntro", "TeamFtue", "TeamContest", "TeamLeagues"}) {
            player->Run(Concat("tutorial ", tutorial));
        }
    }
    // Each asks before the other's search could end with one of the backend's own players.
    for (Program* player : {first.get(), second.get()}) {
        const std::string asked = player->Run("match request");
        ASSERT_EQ(Member(asked, "eligible"), "true") << asked;
        ASSERT_NE(Member(asked, "dayRoom"), "null") << asked;
    }
    const std::string firstSees = first->Run("match wait");
    const std::string secondSees = second->Run("match wait");
    EXPECT_EQ(Member(firstSees, "state"), "\"Active\"") << firstSees;
    EXPECT_EQ(Member(secondSees, "state"), "\"Active\"") << secondSees;
    EXPECT_EQ(Member(firstSees, "opponent"), "\"Player2\"") << firstSees;
    EXPECT_EQ(Member(secondSees, "opponent"), "\"Player1\"") << secondSees;
    EXPECT_EQ(Member(firstSees, "room"), Member(secondSees, "room"));
    const std::string room = Member(firstSees, "room");
    ASSERT_FALSE(room.empty()) << firstSees;
    EXPECT_EQ(std::stoll(room) % 100000, test::kReadingRoomDay.roomId)
        << "the room of the day, not of the machine's date";
}

TEST_F(TwoPlayers, ABackendThatStopsMidSessionHangsNothing) {
    const auto player = Player("alone", 3);
    ASSERT_NE(player->Run("team create Nightwatch").find("done\n"), std::string::npos);

    _backend.reset();
    const auto start = Clock::now();
    player->Send("chat anyone there?");
    player->Send("quit");
    EXPECT_TRUE(player->EndsWithin(kPatience)) << "the driver hung once its backend was gone";
    EXPECT_LT(Clock::now() - start, kPatience);
}

} // namespace
} // namespace velmora
