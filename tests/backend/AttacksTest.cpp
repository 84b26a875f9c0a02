#include "backend/features/SweepstakesSchedule.h"
#include "backend/store/Database.h"
#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/crypto/Base64.h"
#include "engine/net/WebRequest.h"
#include "messages/base/Json.h"
#include "messages/user/UserStateMessage.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "support/Program.h"
#include "support/TestEngine.h"

#include <arpa/inet.h>
#include <ctime>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

// The real `velmora-backend`, attacked from outside as a stranger with curl and a few scripts would. Each attack is a
// test of a few lines; after each, an honest player on another address must still be answered at once.

namespace velmora {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Small enough that a flood needs few of the test's own file handles.
constexpr int kConnectionsPerAddress = 8;
/// The attacker's address; loopback answers every 127.x.y.z, and the honest player keeps 127.0.0.1.
constexpr char kAttacker[] = "127.0.0.2";
constexpr auto kPromptly = std::chrono::seconds(5);
constexpr int64_t kDay = 86'400;

/// A bare TCP connection from a chosen address, which says and reads what a script would.
class RawConnection {
public:
    RawConnection(uint16_t port, const char* from) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        const timeval patience{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        _connected = bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(_socket); }

    bool Send(std::string_view text) { return send(_socket, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

    /// What the server sends until it closes, or until it has been silent for five seconds.
    std::string Read() {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = recv(_socket, buffer, sizeof buffer, 0)) > 0;) {
            text.append(buffer, got);
            if (text.find("\r\n\r\n") != std::string::npos) {
                break;
            }
        }
        return text;
    }

    /// Whether the server has closed the connection, waiting at most `patience` for it to.
    bool IsClosedWithin(std::chrono::milliseconds patience) {
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = (patience.count() % 1000) * 1000};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char byte;
        return recv(_socket, &byte, 1, 0) == 0;
    }

    bool IsConnected() const { return _connected; }
    int Descriptor() const { return _socket; }

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool _connected = false;
};

/// How many of the connections the server has closed, once all but the ones it holds have been closed or the time is
/// up; one that never connected counts as closed.
int CountClosed(const std::vector<std::unique_ptr<RawConnection>>& connections, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<bool> closed(connections.size());
    for (size_t index = 0; index < connections.size(); ++index) {
        closed[index] = !connections[index]->IsConnected();
    }
    while (std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> open;
        std::vector<size_t> indexes;
        for (size_t index = 0; index < connections.size(); ++index) {
            if (!closed[index]) {
                open.push_back({.fd = connections[index]->Descriptor(), .events = POLLIN});
                indexes.push_back(index);
            }
        }
        if (open.size() <= static_cast<size_t>(kConnectionsPerAddress) || poll(open.data(), open.size(), 100) < 0) {
            break;
        }
        for (size_t entry = 0; entry < open.size(); ++entry) {
            char byte;
            if ((open[entry].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                recv(open[entry].fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                closed[indexes[entry]] = true;
            }
        }
    }
    return static_cast<int>(std::ranges::count(closed, true));
}

std::string Upgrade(std::string_view target, std::string_view extraHeader) {
    return Concat("GET ", target,
                  " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n",
                  extraHeader, "\r\n");
}

Fields Player(int level) {
    UserStateMessage user;
    user.level = level;
    return {{"userData", Base64::Encode(user.Serialize())},
            {"userDataVersion", Format("v2,0,0,0,{0},2,0,0,0,1", level)}};
}

Fields With(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

class BackendUnderAttack : public testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN);
        // A folder that others may read, as a server's working folder often is; what the server makes in it may not.
        std::filesystem::create_directories(_folder);
        std::filesystem::permissions(_folder, std::filesystem::perms(0755));
        Start({});
    }

    void Start(const std::vector<std::string>& options) {
        std::vector<std::string> command{(Files::ProgramFolder() / "velmora-backend").string(),
                                         "--port",
                                         "0",
                                         "--db",
                                         DatabaseFile().string(),
                                         "--connections-per-address",
                                         std::to_string(kConnectionsPerAddress),
                                         "--header-seconds",
                                         "3"};
        command.insert(command.end(), options.begin(), options.end());
        _backend.emplace(command);
        const std::optional<std::string> listening = _backend->ReadLine();
        ASSERT_TRUE(listening && listening->starts_with("Listening on http://127.0.0.1:")) << listening.value_or("");
        _port = static_cast<uint16_t>(std::stoi(listening->substr(listening->rfind(':') + 1)));
    }

    /// The same server on the same database, started again with `options`, such as a clock of its own.
    void Restart(const std::vector<std::string>& options) {
        kill(_backend->Id(), SIGTERM);
        _backend.reset();
        Start(options);
    }

    // Whatever the attack, the server still serves an honest player at once: a login, a sync, a team and its chat.
    void TearDown() override {
        if (!HasFatalFailure() && _backend) {
            ExpectAnHonestPlayerAnswered();
        }
        if (_backend) {
            kill(_backend->Id(), SIGTERM);
        }
    }

    void ExpectAnHonestPlayerAnswered() {
        const auto start = std::chrono::steady_clock::now();
        const Fields session = SessionOf("an honest player's own phone", 250);
        EXPECT_EQ(Post("v1/data", With(Player(251), session))["success"], Json(true));
        const Json team = Post("v1/team/create", With(With(session, NewTeam()), {{"name", "Honest Folk"}}));
        ASSERT_EQ(team["success"], Json(true)) << team.ToString();
        const std::string room = Concat(team["team"]["id"].To<int>());
        EXPECT_EQ(Post(Concat("v1/chat/", room, "/messages/text"), With(session, {{"text", "still here"}}))["success"],
                  Json(true));
        EXPECT_LT(std::chrono::steady_clock::now() - start, kPromptly) << "the honest player waited";
    }

    std::filesystem::path DatabaseFile() const { return _folder / "made" / "backend.sqlite"; }

    Json Post(std::string_view path, const Fields& fields) {
        KorrinRequest request;
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        const Ptr<WebRequest> web =
            WebRequest::Post(Concat("http://127.0.0.1:", _port, "/api/3001/", path), request.ToWWWForm());
        web->Send();
        EXPECT_TRUE(test::StepUntil([&] { return web->IsDone(); }));
        try {
            return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(web->Text()))));
        } catch (const std::exception&) {
            return Json::Parse(R"({"success": false, "errorMessage": "no reply"})");
        }
    }

    Fields SessionOf(const std::string& device, int level) {
        const Json login = Post("v3/login", With(Player(level), {{"appsid", device + " of at least sixteen"}}));
        return {{"st", login["sessionToken"].To<std::string>()}};
    }

    /// The text that the "Authorization" header carries after "Session ", as the game's socket sends it.
    static std::string Credential(const Fields& session) {
        KorrinRequest request;
        request.AddField("st", session.front().second);
        return request.ToWWWForm().Find("q").value_or("");
    }

    int64_t Count(backend::Database::Sql query) const {
        backend::Database database(DatabaseFile());
        backend::Rows rows = database.Query(query);
        rows.Next();
        return rows.Integer(0);
    }

    /// What a new team's call carries besides its name, from a player of a level that may make one.
    static Fields NewTeam() {
        return {{"timeZone", "0"},
                {"minLevel", "200"},
                {"location", "FR"},
                {"socialData", R"({"profile": {"name": "Ann", "level": 250}})"}};
    }
    const std::filesystem::path _folder = Engine::Options().dataFolder / "attacked";
    std::optional<Program> _backend;
    uint16_t _port = 0;
};

TEST_F(BackendUnderAttack, AStrangerCannotWriteIntoThePlayersFoldersNorAPlayerBeyondTheirQuota) {
    RawConnection stranger(_port, kAttacker);
    ASSERT_TRUE(stranger.Send("PUT /vl_ss/anything/at/all.bin HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"));
    EXPECT_TRUE(stranger.Read().starts_with("HTTP/1.1 403")) << "unsigned";

    const Fields session = SessionOf("a player's phone", 30);
    const std::string large(3 << 20, 'x');
    RawConnection player(_port, kAttacker);
    ASSERT_TRUE(player.Send(Concat("PUT /vl_ss/1/0_phone_u1.jpg HTTP/1.1\r\nHost: x\r\nAuthorization: Session ",
                                   Credential(session), "\r\nContent-Length: ", large.size(), "\r\n\r\n", large)));
    EXPECT_TRUE(player.Read().starts_with("HTTP/1.1 403")) << "larger than an upload may be";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM uploaded_objects"), 0);
}

TEST_F(BackendUnderAttack, APlayersAnalyticsKeepOnlySoManyEventsOfALimitedSize) {
    const Fields session = SessionOf("a chatty phone", 30);
    Json events = Json::Parse("[]");
    for (int number = 0; number < 1500; ++number) {
        events.Add(Json::Parse(Concat(R"({"guid": "small )", number, R"(", "name": "level_start"})")));
    }
    for (int number = 0; number < 100; ++number) {
        events.Add(Json::Parse(
            Concat(R"({"guid": "large )", number, R"(", "padding": ")", std::string(20'000, 'x'), R"("})")));
    }
    const Json synced = Post("v1/data", With(With(Player(31), session), {{"events", events.ToString()}}));
    ASSERT_EQ(synced["success"], Json(true)) << synced["errorMessage"].ToString();
    EXPECT_EQ(synced["ackEvents"].Elements().size(), 1600u) << "every event is acknowledged, kept or not";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM client_events"), 1000);
    EXPECT_EQ(Count("SELECT MAX(length(event)) < 8192 FROM client_events"), 1);
}

TEST_F(BackendUnderAttack, OneAddressThatOpensConnectionsByTheHundredHoldsOnlyItsShareAndIdleOnesAreLetGo) {
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int number = 0; number < 20 * kConnectionsPerAddress; ++number) {
        flood.push_back(std::make_unique<RawConnection>(_port, kAttacker));
    }
    const int closed = CountClosed(flood, std::chrono::milliseconds(1500));
    EXPECT_LE(std::ssize(flood) - closed, kConnectionsPerAddress) << "connections the address holds";
    EXPECT_EQ(Post("v1/prelogin", {{"d", "0"}})["success"], Json(true))
        << "another address is answered during the flood";

    flood.clear();
    RawConnection slow(_port, kAttacker);
    ASSERT_TRUE(slow.Send("POST /api/3001/v1/prelogin HTTP/1.1\r\nHost: x\r\n"));
    EXPECT_TRUE(slow.IsClosedWithin(std::chrono::seconds(6))) << "a header never finished";
}

TEST_F(BackendUnderAttack, TheDatabaseIsItsOwnersAloneAndASocketTakesItsSessionOnlyFromAHeader) {
    const Fields session = SessionOf("a phone", 30);
    for (const std::string suffix : {"", "-wal", "-shm"}) {
        struct stat status{};
        ASSERT_EQ(stat((DatabaseFile().string() + suffix).c_str(), &status), 0) << suffix;
        EXPECT_EQ(status.st_mode & 0777, 0600u) << "backend.sqlite" << suffix;
    }
    struct stat folder{};
    ASSERT_EQ(stat(DatabaseFile().parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the folder made for it";

    const std::string credential = Credential(session);
    RawConnection inUrl(_port, kAttacker);
    inUrl.Send(Upgrade(Concat("/api/3001/v1/ws?q=", credential), ""));
    EXPECT_TRUE(inUrl.Read().starts_with("HTTP/1.1 401")) << "a session in the URL";
    RawConnection inHeader(_port, kAttacker);
    inHeader.Send(Upgrade("/api/3001/v1/ws", Concat("Authorization: Session ", credential, "\r\n")));
    EXPECT_TRUE(inHeader.Read().starts_with("HTTP/1.1 101"));
}

TEST_F(BackendUnderAttack, ChatAndTeamNamesRefuseTextThatShowsNothingAndAFloodOfLines) {
    const Fields session = SessionOf("a mischievous phone", 250);
    const std::string nul(1, '\0');
    EXPECT_EQ(Post("v1/team/create", With(With(session, NewTeam()), {{"name", nul + nul + nul}}))["success"],
              Json(false));
    const Json team = Post("v1/team/create", With(With(session, NewTeam()), {{"name", "Mischief"}}));
    ASSERT_EQ(team["success"], Json(true)) << team.ToString();
    const std::string path = Concat("v1/chat/", team["team"]["id"].To<int>(), "/messages/text");
    EXPECT_EQ(Post(path, With(session, {{"text", nul}}))["success"], Json(false));
    EXPECT_EQ(Post(path, With(session, {{"text", "\u202Ereversed"}}))["success"], Json(true));
    int sent = 1;
    while (sent < 100 && Post(path, With(session, {{"text", Concat("line ", sent)}}))["success"] == Json(true)) {
        ++sent;
    }
    EXPECT_LE(sent, 10) << "lines taken in a moment";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM chat_messages WHERE instr(text, char(8238)) OR instr(text, char(0))"), 0);
}

// A million tickets claimed with no win, or with one: the server numbers only those of the wins that it heard of.
TEST_F(BackendUnderAttack, ASweepstakesCountsOnlyTheTicketsOfTheWinsThatTheServerHeardOf) {
    const backend::SweepstakesSchedule::Event running = backend::SweepstakesSchedule::EventAt(
        backend::SweepstakesSchedule::EventAt(std::time(nullptr)).start + 18 * kDay);
    Restart({"--now", std::to_string(running.start + kDay)});
    const Fields ss = With(SessionOf("a greedy phone", 30), {{"ssID", Concat(running.id)}});
    Post("v1/sweepstakes/start", With(ss, {{"level", "30"}}));
    const auto held = [&](int level) {
        const Json reply = Post("v2/sweepstakes/addTickets", With(ss, {{"level", Concat(level)},
                                                                       {"tickets", "1"},
                                                                       {"pendingTickets", "1000000"},
                                                                       {"totalRewardedTickets", "1000000"}}));
        return reply["tickets"].Elements().size();
    };
    EXPECT_EQ(held(30), 0u) << "no win";
    EXPECT_LE(held(31), 18u) << "one win, its rewards at most as many again";
    EXPECT_LE(Count("SELECT COUNT(*) FROM sweepstakes_tickets"), 18);
}

// A teammate who names every season's pass in what the team's calls carry, having bought none, gives nobody a gift.
TEST_F(BackendUnderAttack, NamingSeasonPassesThatNobodyBoughtMintsNoGifts) {
    const Fields leader = SessionOf("a generous leader's phone", 250);
    ASSERT_EQ(Post("v1/team/create", With(With(leader, NewTeam()), {{"name", "Free Coins"}}))["success"], Json(true));
    for (int season = 1; season <= 30; ++season) {
        const std::string social = Format(
            R"({{"profile": {{"name": "Ann", "level": 250, "premiumSeasonId": {0}, "deluxeSeasonId": {0}}}}})", season);
        Post("v1/myteam", With(leader, {{"socialData", social}}));
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM chat_gifts"), 0);
}

// A price tier that would wrap past the largest 32-bit number is no product: no price in the catalogue, no checkout.
TEST_F(BackendUnderAttack, APriceThatWouldWrapIsNotSold) {
    const Fields phone = SessionOf("a bargain hunter's phone", 30);
    const std::string product = "in.dovo.velmoraplus.favor.21474837";
    EXPECT_TRUE(Post("v1/webstore/catalog", With(phone, {{"productIDs", product}}))["products"].Elements().empty());
    EXPECT_EQ(Post("v1/webstore/checkout", With(phone, {{"productID", product + "_web"}}))["success"], Json(false));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM webstore_orders"), 0);
}

} // namespace
} // namespace velmora
