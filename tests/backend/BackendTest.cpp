/*
 * Runs a real backend inside the test process, on a local port with its own database file and
 * content folder, and checks what it answers to hand-built web requests. The fixture's helpers
 * wrap form fields as the endpoints expect, step the engine until the answer has come, unwrap the
 * body and hand it over as Json; a login supplies the session token that later requests carry as
 * st. Time is shared state: tests move the simulated Clock instead of waiting, so the order of
 * clock calls and requests matters. Some tests start further backends with other settings, or call
 * a feature's types directly without the network.
 */
#include "backend/Backend.h"

#include "backend/Feature.h"
#include "backend/features/PlayerVersion.h"
#include "backend/features/SeededDraws.h"
#include "backend/features/SweepstakesDraw.h"
#include "backend/features/SweepstakesSchedule.h"
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/base/Json.h"
#include "messages/events/SurvivalStreakJson.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "support/TestEngine.h"

#include <set>

namespace velmora::backend {
namespace {

using Fields = std::map<std::string, std::string>;

// Device ids of two players. The first login with an id makes an account, and a later login with
// the same id finds that account again.
const std::string kPhone(32, 'a');
const std::string kTablet(32, 'b');
constexpr int64_t kDay = 86400;
constexpr uint64_t kRunSeed = 5;

// Builds the two fields that describe a player in a login or a sync. The level stands both in the
// serialized message and as the fourth number after v2 in the version, so the two agree: Player(9)
// gives v2,0,0,0,9,2,0,0,0,1. Equal arguments give equal fields, which lets tests compare userData
// with what the backend returns.
Fields Player(int level, int flags = 0) {
    UserStateMessage user;
    user.level = level;
    user.flags = flags;
    return {{"userData", Base64::Encode(user.Serialize())},
            {"userDataVersion", Format("v2,0,0,0,{0},2,0,0,0,1", level)}};
}

/// A player at the level whose coins no game could hold.
Fields PlayerWithCoins(int level, int coins) {
    UserStateMessage user;
    user.level = level;
    user.coins = coins;
    return {{"userData", Base64::Encode(user.Serialize())},
            {"userDataVersion", Format("v2,0,0,0,{0},2,0,0,0,1", level)}};
}

// Joins two sets of fields, and the second set wins where both have a name. merge moves over only
// the names that more lacks: With({{"score", "0"}}, {{"score", "15"}}) keeps 15. Many cases rely
// on this to spoil or replace one field of a good request, so the order of the arguments matters.
Fields With(Fields fields, Fields more) {
    more.merge(fields);
    return more;
}

/// Speaks to the backend without the game's client, which would never send most of this.
class BackendTest : public testing::Test {
protected:
    // Sends a request and steps the engine until it is done. If it never finishes, the expectation
    // fails but the request is still returned, so the caller then reads whatever it holds.
    Ptr<WebRequest> Finish(Ptr<WebRequest> request) {
        request->Send();
        EXPECT_TRUE(test::StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    // Forms an address at the fixture's own backend even while port points elsewhere; a test that
    // asks another backend for a page has to build the address itself.
    std::string Address(std::string_view path) const { return Concat("http://127.0.0.1:", backend.Port(), path); }

    // Posts a form to an API path and undoes the wrapping of the answer in reverse order: first
    // Base64, then RoRaz, then the JSON text. It takes a ready form, so a test can also send one
    // that KorrinRequest did not build.
    Json PostForm(std::string_view path, const WebForm& form) {
        const std::string address = Concat("http://127.0.0.1:", port ? port : backend.Port(), "/api/3001/", path);
        const std::string body = Finish(WebRequest::Post(address, form))->Text();
        return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(body))));
    }

    Json Post(std::string_view path, const Fields& fields) {
        KorrinRequest request;
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        return PostForm(path, request.ToWWWForm());
    }

    Json Login(const std::string& device, int level) {
        return Post("v3/login", With(Player(level), {{"appsid", device}}));
    }
    // Logs the device in and keeps only the session token, under the name st that the other
    // endpoints read. Every call sends a new login, and the level counts as the stored one only if
    // the account is not already ahead of it.
    Fields SessionOf(const std::string& device, int level) {
        return {{"st", Login(device, level)["sessionToken"].To<std::string>()}};
    }

    // Runs a query that yields a single number, over a second connection to the fixture's database
    // file. Rows starts before the first row, so Next must come before Integer. The databases of
    // backends that a test starts itself are not seen here.
    int64_t Count(Database::Sql query) const {
        Database database(folder / "test.sqlite");
        Rows rows = database.Query(query);
        rows.Next();
        return rows.Integer(0);
    }

    // Must stay declared before backend: members are initialised in the order of their
    // declaration, and the backend's settings are built from this path.
    const Files::Path folder = Application::DataPath();
    Backend backend{{.databaseFile = folder / "test.sqlite", .contentFolder = folder / "remote"}};
    /// The backend that requests go to, when not the test's own.
    uint16_t port = 0;
};

TEST(PlayerVersion, ACopyIsBehindOnlyWhenTakingItWouldLoseProgress) {
    const auto stored = *PlayerVersion::Parse("v2,0,1,50,7,2,0,9,2,40");
    // Each row is a copy and whether it is behind the stored one. An earlier number outweighs the
    // later ones: level 6 is behind level 7 despite a higher tail, and level 9 is behind when the
    // third number is 0 instead of 50. At the same level, a copy that is higher in either the
    // seventh or the ninth number is not behind, as the last two rows show.
    const std::pair<const char*, bool> cases[] = {
        {"v2,0,1,50,7,2,0,9,2,40", false},  {"v2,0,1,50,7,2,0,9,2,39", true}, {"v2,0,1,50,6,2,0,30,2,900", true},
        {"v2,0,1,50,8,2,0,0,0,1", false},   {"v2,0,1,0,9,2,0,9,2,41", true},  {"v2,0,2,0,1,2,0,0,0,0", false},
        {"v2,0,1,50,7,2,0,10,2,39", false}, {"v2,0,1,50,7,2,0,3,2,41", false}};
    for (const auto& [text, isBehind] : cases) {
        EXPECT_EQ(PlayerVersion::Parse(text)->IsBehind(stored), isBehind) << text;
    }
}

TEST_F(BackendTest, ABadRequestGetsAnErrorAndChangesNothing) {
    // This login makes the only account that the test expects, with a player at level 3. The sync
    // itself would be accepted at level 9, so each case below fails through the one thing that it
    // changes or adds.
    const Fields goodSync = With(Player(9), SessionOf(kPhone, 3));
    // The whole table is built before the loop sends anything, including the further logins in it.
    // Those use the same phone and level, so they add no account and leave the stored player
    // alone.
    const std::pair<const char*, Fields> cases[] = {
        {"v3/login", Player(1)},
        {"v3/login", With(Player(1), {{"appsid", "short"}})},
        {"v3/login", With(Player(1), {{"appsid", kTablet}, {"userData", "////"}})},
        {"v1/data", With(goodSync, {{"st", "' OR 1=1 --"}})},
        {"v1/data", With(goodSync, {{"st", std::string(5000, 'x')}})},
        {"v1/data", With(goodSync, {{"userData", "not base64"}})},
        {"v1/data", With(goodSync, {{"userDataVersion", "v2,9"}})},
        {"v1/data", With(SessionOf(kPhone, 3), PlayerWithCoins(10, 2'147'483'000))},
        {"v1/data", With(SessionOf(kPhone, 3), PlayerWithCoins(10, -5))},
        {"v1/data", With(goodSync, {{"events", "[{"}})},
        {"v1/data", With(goodSync, {{"entries", std::string(100'000, '[')}})},
        {"v2/devicePushToken", {{"st", "guess"}}},
        {"v1/transferAccount", With(goodSync, {{"code", "BBBBBBBBBBBB"}, {"apply", "1"}})},
        {"v1/deleteConfirm", With(goodSync, {{"code", "x"}})},
        {"v1/deleteCancel", {{"reference", "%"}}},
        {"v1/webstore/checkout", With(goodSync, {{"productID", "in.dovo.velmoraplus.teapot.5_web"}})},
        {"v1/webstore/checkout", With(goodSync, {{"productID", "a.favor.20_web"}})},
        {"v1/webstore/checkout", With(goodSync, {{"productID", "in.dovo.velmoraplus.favor.x<b>.5_web"}})},
    };
    for (const auto& [path, fields] : cases) {
        const Json reply = Post(path, fields);
        EXPECT_EQ(reply["success"], Json(false)) << path << " " << reply.ToString();
    }
    // The form names the tablet in plain Base64, without the wrapping that KorrinRequest gives its
    // fields. It must be refused like the others, and so leave no account for the tablet.
    WebForm unprotected;
    unprotected.AddField("q", Base64::Encode(AsBytes("appsid=" + kTablet)));
    EXPECT_EQ(PostForm("v3/login", unprotected)["success"], Json(false));

    // The one account is the phone's: none of the refused logins made one for the tablet. The
    // level 3 data that comes back below shows that no refused sync replaced the stored player,
    // and that a login at level 1, being behind, does not either.
    EXPECT_EQ(Count("SELECT count(*) FROM accounts"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM webstore_orders"), 0);
    EXPECT_EQ(Login(kPhone, 1)["user"]["userData"], Json(Player(3)["userData"]));
}

TEST_F(BackendTest, OneClientMakesOnlySoManyAccountsAnHour) {
    // Each number gives a different device id, so every first login asks for a new account. The
    // number -1 lies outside the loop's range and stands for the one device too many.
    const auto device = [](int64_t number) { return Concat("device ", number, " of one client"); };
    for (int64_t number = 0; number < Accounts::kCreationsPerClientAndHour; ++number) {
        ASSERT_EQ(Login(device(number), 1)["success"], Json(true)) << device(number);
    }
    EXPECT_EQ(Login(device(-1), 1)["success"], Json(false));
    // The limit is on making accounts, not on logging in: a device that already has one still gets
    // in while the hour's allowance is used up.
    EXPECT_EQ(Login(device(0), 1)["success"], Json(true));
    // An hour later the refused device gets its account. The count below is therefore the
    // allowance plus one, which also shows that the earlier refusal left no row behind.
    Clock::Simulate(Clock::UnixSeconds() + 3600);
    EXPECT_EQ(Login(device(-1), 1)["success"], Json(true));
    EXPECT_EQ(Count("SELECT count(*) FROM accounts"), Accounts::kCreationsPerClientAndHour + 1);
}

TEST_F(BackendTest, ServesNothingButItsEndpointsAndContent) {
    ASSERT_TRUE(Files::WriteText(folder / "remote/v1/file.bytes", "content"));
    ASSERT_TRUE(Files::WriteText(folder / "remote/userConfig.json", R"({"iapDisabled": true})"));
    EXPECT_EQ(Finish(WebRequest::Get(Address("/content/3001/v1/file.bytes")))->Text(), "content");
    // The content folder's userConfig.json reaches the player as part of the login's answer. The
    // loop below checks that the same file cannot be fetched as content, although it lies in the
    // folder.
    EXPECT_EQ(Login(kPhone, 1)["userConfig"]["iapDisabled"], Json(true));

    // Calling Serve directly gives it the paths exactly as written, with no web client in between
    // that could resolve the dots first. From remote/v1, the first path climbs two folders to
    // test.sqlite, a file that does exist, so NotFound here means refused and not merely absent.
    const ContentFiles content(folder / "remote");
    for (const std::string path : {"v1/../../test.sqlite", "userConfig.json", "/etc/passwd", "v1/%2e%2e/x", "v1/"}) {
        EXPECT_EQ(content.Serve({.method = "GET", .path = "/content/3001/" + path}).status, HttpStatus::NotFound)
            << path;
    }
    EXPECT_EQ(Finish(WebRequest::Get(Address("/api/3001/v1/data")))->ResponseCode(), 405);
    EXPECT_EQ(Finish(WebRequest::Get(Address("/api/3001/v1/nothing")))->ResponseCode(), 404);

    // The refusal may come while the client is still sending, and then reads as a broken connection.
    const Bytes tooLarge(HttpServer::kMaxRequestSize + 1);
    EXPECT_THAT(Finish(WebRequest::Put(Address("/api/3001/v1/data"), tooLarge))->ResponseCode(),
                testing::AnyOf(413, 0));
}

// The backend answers a path with the first feature that claims it, so a second claim would be silently unreachable.
TEST(BackendFeatures, EveryPathAndNameIsClaimedByOneRegisteredFeature) {
    // Endpoints and pages share one set of paths, so a page root that equals an endpoint's path
    // counts as a duplicate too. insert answers false in second for a value that is already there.
    std::set<std::string_view> names, paths;
    for (const RegisteredFeature& registered : Features()) {
        EXPECT_TRUE(names.insert(registered.name).second) << registered.name;
        for (const Endpoint& endpoint : registered.feature.endpoints) {
            EXPECT_TRUE(paths.insert(endpoint.path).second) << endpoint.path;
        }
        for (const Pages& pages : registered.feature.pages) {
            EXPECT_TRUE(paths.insert(pages.rootPath).second) << pages.rootPath;
        }
    }
    // Without these two the test would pass on an empty list of features, since both loops would
    // then have nothing to check.
    EXPECT_TRUE(paths.contains("/api/3001/v3/login"));
    EXPECT_TRUE(paths.contains("/webshop/"));
}

TEST_F(BackendTest, ABoardAnswersOnlyItsOwnPlayersAndUnreadableSocialDataSpoilsNoSync) {
    const Fields phone = SessionOf(kPhone, 50);
    const Fields tablet = SessionOf(kTablet, 50);
    const Fields race = {{"eventType", "leaderboard_total_wins_v2"}, {"eventID", "7"}, {"score", "0"}, {"tier", "0"}};
    const Json joined = Post("v2/leaderboard/join", With(race, phone));
    ASSERT_EQ(joined["success"], Json(true)) << joined.ToString();
    const std::string bucket = Concat(joined["leaderboard"]["bucketID"].To<int>());
    // Names the exact board that the phone joined. The two loads below differ only in the session,
    // so the refusal of the tablet's can only come from who is asking.
    const Fields load = With(race, {{"bucket", bucket}});
    EXPECT_EQ(Post("v2/leaderboard/get", With(load, phone))["success"], Json(true));
    EXPECT_EQ(Post("v2/leaderboard/get", With(load, tablet))["success"], Json(false)) << "another player's board";
    EXPECT_EQ(Post("v1/leaderboard/ranking", With({{"eventID", "7"}}, tablet))["success"], Json(false));
    EXPECT_EQ(Post("v2/leaderboard/join", With({{"eventID", "8"}, {"score", "0"}, {"tier", "0"}}, phone))["success"],
              Json(false))
        << "no type";
    EXPECT_EQ(Post("v1/data", With(With(Player(9), phone), {{"socialData", "{not json"}}))["success"], Json(true));
}

TEST_F(BackendTest, ALegacyBoardIsOneAPlayerWhateverTheJoinsSendAndHoldsOnlyScoresItCanCount) {
    const Fields phone = SessionOf(kPhone, 50);
    const int64_t now = Clock::UnixSeconds();
    // Joins event number event with the given score and end, as the phone. Everything else stays
    // the same, so the calls show what a repeated join may change.
    const auto join = [&](int event, int64_t score, int64_t endTime) {
        const Fields fields = {{"eventID", Concat(event)},
                               {"endTime", Concat(endTime)},
                               {"revenue", "0"},
                               {"level", "50"},
                               {"score", Concat(score)}};
        return Post("v1/leaderboard/join", With(fields, phone));
    };
    // Finds the player's own row, which is the one with an empty name, and answers its score. The
    // result is -1 if there is no such row, a value that none of the expected scores has.
    const auto myScore = [](const Json& reply) {
        for (const Json& row : reply["leaderboard"]["entries"].Elements()) {
            if (row["name"].To<std::string>().empty()) {
                return row["score"].To<int64_t>();
            }
        }
        return int64_t{-1};
    };
    const Json first = join(1, 5, now + kDay);
    ASSERT_EQ(first["success"], Json(true)) << first.ToString();
    const int bucket = first["leaderboard"]["bucketID"].To<int>();
    // Pairs of the score sent and the score that the board then holds. -7 is raised to 0, and 2^40
    // is cut to 2147483647, the largest 32-bit integer. The last pair shows that a later join
    // replaces the score even when it is lower: 12 follows the maximum.
    const std::tuple<int64_t, int64_t> scores[] = {{-7, 0}, {int64_t{1} << 40, 2147483647}, {12, 12}};
    for (const auto& [sent, held] : scores) {
        const Json again = join(1, sent, now + kDay);
        EXPECT_EQ(again["leaderboard"]["bucketID"].To<int>(), bucket) << sent;
        EXPECT_EQ(myScore(again), held) << sent;
    }

    // The board was to end one day after now, so two days on it is over. The join that follows
    // sends 99 and an end in the past, and still gets the old bucket with the 12 of the last join
    // before the end.
    Clock::Simulate(now + 2 * kDay);
    const Json ended = join(1, 99, now - 1);
    EXPECT_EQ(ended["leaderboard"]["bucketID"].To<int>(), bucket) << "the same board after its end";
    EXPECT_EQ(myScore(ended), 12) << "its result stands";
    EXPECT_GE(ended["leaderboard"]["newLeague"].To<int>(), 0);
    // Event 2 was never joined, and its end, one second short of a day after now, is already more
    // than a day past on the simulated clock. The count below confirms that the refusal left only
    // event 1's board.
    EXPECT_EQ(join(2, 0, now + kDay - 1)["success"], Json(false)) << "an event that has ended gets no new board";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM leaderboard_buckets"), 1);
}

TEST_F(BackendTest, ARaceThatThePlayerFinishedIsClosedToThemAndARejoinGetsANewOne) {
    const Fields phone = SessionOf(kPhone, 50);
    const Fields race = {{"eventType", "leaderboard_total_wins_v2"}, {"eventID", "7"}, {"score", "0"}, {"tier", "0"}};
    const auto myScore = [](const Json& reply) {
        for (const Json& row : reply["leaderboard"]["entries"].Elements()) {
            if (row["name"].To<std::string>().empty()) {
                return row["score"].To<int>();
            }
        }
        return -1;
    };
    // The fifteenth win reaches the backend with the board's next load, or only with a sync's social data.
    const std::function<void(const std::string&)> finishes[] = {
        [&](const std::string& bucket) {
            // The score of 15 replaces the 0 in race, because the outer With gives its second
            // argument precedence.
            Post("v2/leaderboard/get", With(With(race, phone), {{"bucket", bucket}, {"score", "15"}}));
        },
        [&](const std::string& bucket) {
            const std::string social =
                Concat(R"({"leaderboardEntries":[{"eventID":7,"score":15,"bucket":)", bucket, "}]}");
            Post("v1/data", With(With(Player(60), phone), {{"socialData", social}}));
        }};
    for (const auto& finish : finishes) {
        const Json joined = Post("v2/leaderboard/join", With(race, phone));
        ASSERT_EQ(joined["success"], Json(true)) << joined.ToString();
        const std::string bucket = Concat(joined["leaderboard"]["bucketID"].To<int>());
        finish(bucket);
        // Sends the very request that opened the race. As the player has finished that one, the
        // answer must be a different bucket that starts again from 0.
        const Json rejoined = Post("v2/leaderboard/join", With(race, phone));
        EXPECT_NE(Concat(rejoined["leaderboard"]["bucketID"].To<int>()), bucket) << "the finished race again";
        EXPECT_EQ(myScore(rejoined), 0);
        // Loads the old bucket with a score of 0. The finished board must keep its 15, so a late
        // or stale report cannot undo a result.
        const Json finished = Post("v2/leaderboard/get", With(With(race, phone), {{"bucket", bucket}, {"score", "0"}}));
        EXPECT_EQ(myScore(finished), 15) << "its result stands";
    }
}

TEST_F(BackendTest, AnAvatarThatThePlayerChoosesAfterJoiningARaceIsTakenFromTheRivalWhoWoreIt) {
    const Fields phone = SessionOf(kPhone, 50);
    const Fields race = {{"eventType", "leaderboard_total_wins_v2"}, {"eventID", "7"}, {"score", "0"}, {"tier", "0"}};
    const Json joined = Post("v2/leaderboard/join", With(race, phone));
    ASSERT_EQ(joined["success"], Json(true)) << joined.ToString();
    const Fields load = With(race, {{"bucket", Concat(joined["leaderboard"]["bucketID"].To<int>())}});
    const auto avatars = [&] {
        std::vector<std::string> rows;
        // The answer is held in a named variable because the loop runs over a reference into it;
        // looping over a temporary's elements could leave that reference dangling.
        const Json board = Post("v2/leaderboard/get", With(load, phone));
        for (const Json& row : board["leaderboard"]["entries"].Elements()) {
            rows.push_back(row["avatar"].To<std::string>());
        }
        return rows;
    };
    // The first race of a player whose profile has not reached the boards yet: any avatar may be a rival's.
    const std::vector<std::string> before = avatars();
    // Some rows may have no avatar, so the search takes the first that has one. The iterator
    // points into before, which therefore has to stay alive and unchanged until the avatar is
    // copied.
    const auto rival = std::ranges::find_if(before, [](const std::string& avatar) { return !avatar.empty(); });
    ASSERT_NE(rival, before.end());
    const std::string taken = *rival;
    // The profile claims the very avatar that the rival wears. It travels as social data of a
    // sync, after the race was joined, so the board that already exists has to change.
    const std::string social = Concat(R"({"profile":{"name":"Mira","avatar":")", taken, R"("}})");
    Post("v1/data", With(With(Player(50), phone), {{"socialData", social}}));

    const std::vector<std::string> after = avatars();
    EXPECT_EQ(std::ranges::count(after, taken), 1) << "the player's own, and no rival's";
    EXPECT_EQ(std::set(after.begin(), after.end()).size(), after.size()) << "no face twice";
}

TEST_F(BackendTest, TheSameSeedGivesTheSameRivalsTheSameScoresAtTheSameTimes) {
    const int64_t start = Clock::UnixSeconds();
    // Plays the same five hours against a fresh backend with the given seed, and answers each row
    // of the board as name/avatar/score. The name only keeps the database files apart, so runs
    // with the same seed share nothing but that seed.
    const auto race = [&](uint64_t seed, std::string_view name) {
        Backend other{{.databaseFile = folder / Concat(name, ".sqlite"),
                       .contentFolder = folder / "remote",
                       .rivals = {.seed = seed}}};
        port = other.Port();
        // The previous run left the clock five hours ahead. Going back to the common start gives
        // each run the same join time and the same loading time, without which equal seeds could
        // not be compared.
        Clock::Simulate(start);
        const Fields phone = SessionOf(kPhone, 50);
        const Fields fields = {
            {"eventType", "leaderboard_total_wins_v2"}, {"eventID", "7"}, {"score", "0"}, {"tier", "0"}};
        const Json joined = Post("v2/leaderboard/join", With(fields, phone));
        Clock::Simulate(start + 5 * 3600);
        const Fields load = With(fields, {{"bucket", Concat(joined["leaderboard"]["bucketID"].To<int>())}});
        std::vector<std::string> rows;
        const Json loaded = Post("v2/leaderboard/get", With(load, phone));
        for (const Json& row : loaded["leaderboard"]["entries"].Elements()) {
            rows.push_back(Concat(row["name"].To<std::string>(), "/", row["avatar"].To<std::string>(), "/",
                                  row["score"].To<int>()));
        }
        // The other backend ends with this call, so port has to return to 0 first. Otherwise the
        // next Post would go to a port where nothing listens any more.
        port = 0;
        return rows;
    };
    const std::vector<std::string> first = race(11, "first");
    // The player's row and four rivals. Checking the size first also keeps the comparisons below
    // from passing on two empty boards.
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(race(11, "again"), first);
    EXPECT_NE(race(12, "other"), first);
}

TEST_F(BackendTest, AColourBoardJoinedByEitherVersionSaysHowManyPlacesRiseAndFall) {
    const Fields phone = SessionOf(kPhone, 50);
    const Json v2 =
        Post("v2/leaderboard/join",
             With({{"eventType", "leaderboard_color1_v2"}, {"eventID", "9"}, {"score", "60"}, {"tier", "2"}}, phone));
    const Json v1 = Post("v1/leaderboard/join", With({{"eventID", "10"}, {"endTime", "0"}, {"score", "60"}}, phone));
    // The same rules must hold for both replies. Places that rise exist in every league, while
    // places that fall exist exactly when the league is above 0, since nobody can fall out of the
    // lowest one.
    for (const Json* reply : {&v2, &v1}) {
        ASSERT_EQ((*reply)["success"], Json(true)) << reply->ToString();
        const Json& board = (*reply)["leaderboard"];
        EXPECT_GT(board["promotionRank"].To<int>(), 0) << board.ToString();
        EXPECT_EQ(board["demotionRank"].To<int>() > 0, board["league"].To<int>() > 0) << board.ToString();
    }
}

TEST_F(BackendTest, AnEventSentTwiceIsStoredOnceAndAcknowledgedBothTimes) {
    // Two events in one sync: one with an id, and one with an empty id. Only g1 appears in the
    // acknowledgement, so the empty id is passed over without failing the sync.
    const Fields sync = With(With(Player(1), SessionOf(kPhone, 1)), {{"events", R"([{"guid":"g1"},{"guid":""}])"}});
    for (int i = 0; i < 2; ++i) {
        // The second round must acknowledge g1 again although it is already stored. A client whose
        // first answer was lost would otherwise go on sending it.
        EXPECT_EQ(Post("v1/data", sync)["ackEvents"].ToString(), R"(["g1"])");
    }
    EXPECT_EQ(Count("SELECT count(*) FROM client_events WHERE guid = 'g1'"), 1);
}

// What a player's analytics carry piles up with every sync: the latest of each player goes after thirty days.
TEST_F(BackendTest, APlayersLatestAnalyticsEntriesGoOnceTheyAreOld) {
    Post("v1/data", With(With(Player(1), SessionOf(kPhone, 1)), {{"entries", R"([{"k1": "a row"}])"}}));
    EXPECT_EQ(Count("SELECT count(*) FROM analytics_latest"), 1);
    // Taking off the seconds of the current minute puts the clock at the start of a minute, at
    // most 59 seconds short of 29 days on. That is still within the thirty days.
    Clock::Simulate(Clock::UnixSeconds() + 29 * 86'400 - Clock::UnixSeconds() % 60);
    backend.RunTimedWork();
    EXPECT_EQ(Count("SELECT count(*) FROM analytics_latest"), 1) << "kept within thirty days";
    // Two more days make almost 31 since the sync, which is past the thirty days even with the
    // seconds taken off above. Moving the clock alone removes nothing; the timed work has to run
    // afterwards.
    Clock::Simulate(Clock::UnixSeconds() + 2 * 86'400);
    backend.RunTimedWork();
    EXPECT_EQ(Count("SELECT count(*) FROM analytics_latest"), 0);
}

TEST_F(BackendTest, AStartedSurvivalStreakEchoesItsLevelAndMatchesTheSignedInPlayerWith99Others) {
    const Fields streak = {{"eventId", "18854"},  {"level", "65"},      {"puzzleScheduleId", "3"},
                           {"puzzleSetId", "12"}, {"puzzleIndex", "4"}, {"socialData", ""}};
    EXPECT_EQ(Post("v1/survivalstreak/start", With(streak, {{"st", "nobody"}}))["errorMessage"].To<std::string>(),
              "Invalid session");

    const Fields session = SessionOf(kPhone, 65);
    Random::SeedRun(kRunSeed);
    // Records what a fresh run with this seed would draw first; the run is then seeded again, so
    // that the same value is still to come. If the request in between took anything from the
    // process's random numbers, the check after it would see a different one. The login stands
    // before the seeding so that only the match is measured.
    const uint64_t gamesNextSeed = Random().NextBits();
    Random::SeedRun(kRunSeed);
    const auto reply = Json::Parse(Post("v1/survivalstreak/start", With(streak, session)).ToString())
                           .To<Ptr<StartStreakResponseJson>>();
    EXPECT_EQ(Random().NextBits(), gamesNextSeed) << "the match takes nothing of the seeds of a game in this process";
    ASSERT_TRUE(reply->success);
    EXPECT_EQ(std::tuple(reply->level, reply->puzzleScheduleID, reply->puzzleSetID, reply->puzzleIndex),
              std::tuple(65, 3, 12, 4));
    // The seven counts must never rise from one to the next, and the last is still at least 1.
    ASSERT_EQ(reply->playersRemaining.size(), 7u);
    EXPECT_TRUE(std::ranges::is_sorted(reply->playersRemaining, std::greater<>()));
    EXPECT_GE(reply->playersRemaining.back(), 1) << "the player is among the last survivors";
    ASSERT_EQ(reply->players.size(), 99u);
    // The last of the 99 others carries the number 98, as a numbering from 0 gives.
    EXPECT_EQ(reply->players.back()->userID, 98);
    EXPECT_TRUE(std::ranges::all_of(reply->players, [](const auto& player) { return !player->avatar.empty(); }));
}

TEST_F(BackendTest, ATransferCodeWorksOnceWhileItLivesAndSurvivesALostReply) {
    const Fields phone = SessionOf(kPhone, 5);
    const Fields tablet = SessionOf(kTablet, 50);
    const auto transfer = [&](const Fields& session, const Json& code) {
        return Post("v1/transferAccount", With(session, {{"code", code.To<std::string>()}, {"apply", "1"}}))["success"];
    };
    // Asking again while a code lives gives the same code, so a player who reopens the screen does
    // not lose the one already written down.
    const Json expired = Post("v1/transferCode", phone)["code"];
    EXPECT_EQ(Post("v1/transferCode", phone)["code"], expired);
    // After 300 seconds the code is dead, and the tablet's attempt fails. That attempt must not
    // use anything up, because the tablet succeeds with a newer code below.
    Clock::Simulate(Clock::UnixSeconds() + 300);
    EXPECT_EQ(transfer(tablet, expired), Json(false));

    const Json code = Post("v1/transferCode", phone)["code"];
    // The order of these three matters. The code's own account cannot use it, and that refusal
    // leaves it valid for the tablet; the tablet's success then spends it, so a third device is
    // turned away.
    EXPECT_EQ(transfer(phone, code), Json(false));
    EXPECT_EQ(transfer(tablet, code), Json(true));
    EXPECT_EQ(transfer(SessionOf(std::string(32, 'c'), 1), code), Json(false));

    // The sessions from before the transfer have lost their accounts. The tablet's sync is
    // refused, the phone's is told of the transfer, and the phone can no longer start a deletion
    // either.
    EXPECT_EQ(Post("v1/data", With(Player(50), tablet))["success"], Json(false));
    EXPECT_EQ(Post("v1/data", With(Player(60), phone))["accountTransfer"], Json(true));
    EXPECT_EQ(Post("v1/deleteCode", phone)["success"], Json(false));
    // The tablet now gets the phone's player, at level 5, though it sends a level 50 of its own.
    // The second round stands for a client that never received the first answer. It also shows
    // that the phone's late sync at level 60 was not stored.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Login(kTablet, 50)["user"]["userData"], Json(Player(5)["userData"]));
    }
}

TEST_F(BackendTest, AWebOrderIsListedOnceItIsPaidUntilItsOwnAccountConsumesIt) {
    const Fields phone = SessionOf(kPhone, 1);
    const Json catalogue =
        Post("v1/webstore/catalog", With(phone, {{"productIDs", "in.dovo.velmoraplus.favor.20,a.favor.20,"
                                                                "in.dovo.velmoraplus.smartshoppack.7.d30,nothing,"
                                                                "in.dovo.velmoraplus.teapot.5"}}));
    // Five products are asked for, and only two are sold. The other three, with a different
    // prefix, an unknown name and a teapot, are left out instead of failing the request.
    ASSERT_EQ(catalogue["products"].Elements().size(), 2u);
    EXPECT_EQ(catalogue["products"].Elements()[0]["id"], Json("in.dovo.velmoraplus.favor.20_web"));
    // 489 cents is what 6.99 less 30 percent comes to, 489.3, without the fraction.
    EXPECT_EQ(catalogue["products"].Elements()[1]["price"]["amount"], Json(489));

    const Json checkout =
        Post("v1/webstore/checkout", With(phone, {{"productID", "in.dovo.velmoraplus.favor.20_web"}}));
    const std::string basket = checkout["basketId"].To<std::string>();
    EXPECT_EQ(checkout["checkoutUrl"].To<std::string>(), Address("/webshop/checkout?basket=" + basket));
    const std::string page = Finish(WebRequest::Get(Address("/webshop/checkout?basket=" + basket)))->Text();
    EXPECT_THAT(page, testing::HasSubstr("$19.99"));
    // The order exists from the checkout on, but it is not listed as a purchase until it has been
    // paid.
    EXPECT_TRUE(Post("v1/webstore/purchases/unconsumed", phone)["purchases"].Elements().empty());

    WebForm pay;
    pay.AddField("basket", basket);
    EXPECT_THAT(Finish(WebRequest::Post(Address("/webshop/pay"), pay))->Text(), testing::HasSubstr("Paid."));
    // The same payment is sent a second time, as a reloaded page would do. The list below must
    // still hold a single order.
    Finish(WebRequest::Post(Address("/webshop/pay"), pay));
    const Json listed = Post("v1/webstore/purchases/unconsumed", phone)["purchases"];
    ASSERT_EQ(listed.Elements().size(), 1u);
    const std::string orderId = listed.Elements()[0]["orderId"].To<std::string>();

    // The tablet names the phone's order with a valid session of its own. The order must stay
    // listed for the phone, and goes only when the phone itself consumes it.
    const Fields tablet = SessionOf(kTablet, 1);
    Post("v1/webstore/purchases/consume", With(tablet, {{"orderID", orderId}}));
    EXPECT_EQ(Post("v1/webstore/purchases/unconsumed", phone)["purchases"].Elements().size(), 1u);
    Post("v1/webstore/purchases/consume", With(phone, {{"orderID", orderId}}));
    EXPECT_TRUE(Post("v1/webstore/purchases/unconsumed", phone)["purchases"].Elements().empty());
}

TEST_F(BackendTest, APriceIsReckonedWithoutWrappingAndATierBeyondTheDearestHasNone) {
    const Fields phone = SessionOf(kPhone, 1);
    // Products and their price in cents, or none if there must be no price. Tiers 110 and 1000
    // cost the tier times 100 less 1, so 10999 and 99999, while tier 60 costs 9999 and not 5999.
    // Tier 1000 is the dearest. 21474837 times 100 is 2'147'483'700, just 53 above the largest
    // 32-bit integer, so careless arithmetic would wrap there; the last number does not fit such
    // an integer at all.
    const struct {
        const char* product;
        std::optional<int> cents;
    } cases[] = {
        {"favor.60", 9999},
        {"chainrewards.wsinf.110", 10999},
        {"favor.1000", 99999},
        {"favor.1001", std::nullopt},
        {"favor.21474837", std::nullopt},
        {"favor.21474837.d30", std::nullopt},
        {"favor.2147483647", std::nullopt},
        {"favor.99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string product = Concat("in.dovo.velmoraplus.", c.product);
        const Json catalogue = Post("v1/webstore/catalog", With(phone, {{"productIDs", product}}));
        const Json checkout = Post("v1/webstore/checkout", With(phone, {{"productID", product + "_web"}}));
        // A product without a price must be missing from both ways in: it is left out of the
        // catalogue, and a checkout that names it directly is refused.
        if (!c.cents) {
            EXPECT_TRUE(catalogue["products"].Elements().empty()) << c.product;
            EXPECT_EQ(checkout["success"], Json(false)) << c.product;
            continue;
        }
        ASSERT_EQ(catalogue["products"].Elements().size(), 1u) << c.product;
        EXPECT_EQ(catalogue["products"].Elements()[0]["price"]["amount"], Json(*c.cents)) << c.product;
        EXPECT_EQ(checkout["success"], Json(true)) << c.product;
    }
}

TEST_F(BackendTest, TheLoginOffersTheWebButtonsToPlayersWhoseStoreIsInTheUS) {
    // The store's country in scc decides if it is given: US with de_DE gets the buttons, DE with
    // en_US does not. Only when it is empty does the region in loc count, in either case and after
    // either separator. A language without a region, such as en, offers nothing.
    const struct {
        const char* scc;
        const char* loc;
        int flow;
    } cases[] = {
        {"US", "de_DE", 2}, {"us", "", 2},    {"", "en_US", 2}, {"", "en-us", 2},
        {"DE", "en_US", 0}, {"", "fr_FR", 0}, {"", "en", 0},    {"", "", 0},
    };
    for (const auto& [scc, loc, flow] : cases) {
        SCOPED_TRACE(Concat(scc, " ", loc));
        const Json webstore =
            Post("v3/login", With(Player(1), {{"appsid", kPhone}, {"scc", scc}, {"loc", loc}}))["webstore"];
        EXPECT_EQ(webstore["purchaseFlow"], Json(flow)) << "a plain number, as the shop reads it";
        EXPECT_EQ(webstore["directCart"], Json(true));
    }
}

TEST_F(BackendTest, OnlyAPayerIsNamedTheSpecialPackSoThatOthersAreOfferedTheStandardOne) {
    const auto specialPack = [](const Json& reply) {
        return reply["userConfig"].To<Ptr<UserConfigMessage>>()->specialPack;
    };
    const int payer = static_cast<int>(UserFlags::Payer);
    EXPECT_EQ(specialPack(Post("v3/login", With(Player(19), {{"appsid", kPhone}}))), 0);
    EXPECT_EQ(specialPack(Post("v3/login", With(Player(19, payer), {{"appsid", kTablet}}))), 8);
    // The player that a sync carries decides, as it has just paid.
    const Fields session = SessionOf(kPhone, 19);
    EXPECT_EQ(specialPack(Post("v1/data", With(Player(20, payer), session))), 8);
}

TEST_F(BackendTest, ABackendThatTheGameAloneResolvesAddressesItsPagesAtItsOwnPortAndMaySetTheFlowForAll) {
    Backend named{{.databaseFile = folder / "named.sqlite",
                   .contentFolder = folder / "remote",
                   .publicAddress = "http://velmora.localhost",
                   .pagesAtListeningAddress = true,
                   .webstorePurchaseFlow = 1}};
    // Wraps and unwraps like the fixture's Post, but sends to the backend named, whose port is not
    // the fixture's.
    const auto post = [&](std::string_view path, const Fields& fields) {
        KorrinRequest request;
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        const std::string address = Concat("http://127.0.0.1:", named.Port(), "/api/3001/", path);
        const std::string body = Finish(WebRequest::Post(address, request.ToWWWForm()))->Text();
        return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(body))));
    };
    const std::string own = Concat("http://127.0.0.1:", named.Port(), "/webshop/");
    const Json login = post("v3/login", With(Player(1), {{"appsid", kPhone}, {"scc", "US"}}));
    // A US store gets flow 2 by default, so the 1 shows that the setting overrides what the
    // player's country would give.
    EXPECT_EQ(login["webstore"]["purchaseFlow"], Json(1));
    EXPECT_THAT(login["webstore"]["communityPageUrl"].To<std::string>(), testing::StartsWith(own + "community?"));
    const Json checkout = post("v1/webstore/checkout", {{"st", login["sessionToken"].To<std::string>()},
                                                        {"productID", "in.dovo.velmoraplus.favor.20_web"}});
    const std::string page = checkout["checkoutUrl"].To<std::string>();
    ASSERT_THAT(page, testing::StartsWith(own + "checkout?"));
    EXPECT_THAT(Finish(WebRequest::Get(page))->Text(), testing::HasSubstr("$19.99"));
}

TEST_F(BackendTest, TheCheckoutPageShowsOrderTextsAsTextAndRefusesUnknownBaskets) {
    // Makes the account that the inserted row refers to as number 1, the first in this test's
    // database.
    SessionOf(kPhone, 1);
    // An order's texts were checked when it was made; the page does not count on that.
    const std::string basket = "BASKET";
    // Writes the order straight into the table, because the checkout endpoint would refuse such a
    // product name. Only in this way does the text reach the page.
    Database(folder / "test.sqlite")
        .Execute("INSERT INTO webstore_orders (account, basket, product, usd, created_time) VALUES (1, ?, ?, 499, 0)",
                 basket, "a.x<script>alert(1)</script>.5_web");
    const std::string page = Finish(WebRequest::Get(Address("/webshop/checkout?basket=" + basket)))->Text();
    EXPECT_THAT(page, testing::Not(testing::HasSubstr("<script>")));
    EXPECT_THAT(page, testing::HasSubstr("&lt;script&gt;"));
    // An unknown basket, one that decodes to a quote followed by an SQL condition, and no basket
    // at all. Each must be treated as a value that matches no order, and answered with 404.
    for (const char* query : {"basket=nothing", "basket=%27%20OR%201%3D1", ""}) {
        EXPECT_EQ(Finish(WebRequest::Get(Address(Concat("/webshop/checkout?", query))))->ResponseCode(), 404) << query;
    }
}

TEST_F(BackendTest, ADeletedAccountIsErasedAfterTwoWeeks) {
    const Fields session = SessionOf(kPhone, 5);
    Post("v1/data", With(With(Player(5), session), {{"events", R"([{"guid":"g1"}])"}}));
    const auto code = Post("v1/deleteCode", session)["code"].To<std::string>();
    const Json reference = Post("v1/deleteConfirm", With(session, {{"code", code}}))["deletionReference"];
    // The confirmation closes the account to syncs at once, though its data is erased only later;
    // the login after 13 days still answers with the same reference.
    EXPECT_EQ(Post("v1/data", With(Player(6), session))["success"], Json(false));

    Clock::Simulate(Clock::UnixSeconds() + 13 * kDay);
    EXPECT_EQ(Login(kPhone, 5)["deletionReference"], reference);
    // Thirteen and two make fifteen days, one past the two weeks. From here on the deletion can no
    // longer be cancelled, and the login reports the account as deleted.
    Clock::Simulate(Clock::UnixSeconds() + 2 * kDay);
    EXPECT_EQ(Post("v1/deleteCancel", {{"reference", reference.To<std::string>()}})["success"], Json(false));
    EXPECT_EQ(Login(kPhone, 5)["accountDeleted"], Json(true));
    // Neither count can be negative, so a sum of 0 means that both tables are empty. The stored
    // event went with the account, and the login just before did not make a new account for the
    // device.
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM accounts) + (SELECT count(*) FROM client_events)"), 0);
}

/// Moves the clock four days into the next sweepstakes that has not begun, and answers it.
SweepstakesSchedule::Event IntoANewSweepstakes() {
    SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(Clock::UnixSeconds());
    // Fourteen days after the start of the current sweepstakes the next one begins, and four more
    // lie well inside it. Counting from the start, not from the present moment, gives the same
    // point whatever day the test runs on.
    Clock::Simulate(event.start + 14 * kDay + 4 * kDay);
    return SweepstakesSchedule::EventAt(Clock::UnixSeconds());
}

TEST_F(BackendTest, ASweepstakesNumbersTheTicketsThatThePlayerCountsAndNeverTakesThemBack) {
    const SweepstakesSchedule::Event event = IntoANewSweepstakes();
    const Json login = Login(kPhone, 30);
    const Fields session = {{"st", login["sessionToken"].To<std::string>()}};
    EXPECT_EQ(login["userConfig"]["sweepstakes"]["id"], Json(event.id));
    EXPECT_EQ(login["userConfig"]["sweepstakes"]["winners"].Elements().size(), 0u);
    const Fields ss = {{"ssID", Concat(event.id)}, {"level", "30"}, {"totalRewardedTickets", "0"}};

    EXPECT_EQ(Post("v1/sweepstakes/start", With(ss, session))["tickets"].ToString(), "[]");
    // Reports a win, from level 30 to 31, with the given count of tickets, and answers the numbers
    // that the player then holds. One win allows up to nine tickets, so the counts of 5 and 7 used
    // here are granted in full.
    const auto tickets = [&](const char* pending) {
        return Post(
                   "v2/sweepstakes/addTickets",
                   With(With(ss, session), {{"tickets", "1"}, {"pendingTickets", pending}, {"level", "31"}}))["tickets"]
            .To<std::vector<int64_t>>();
    };
    const std::vector<int64_t> five = tickets("5");
    ASSERT_EQ(five.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(five));
    EXPECT_GE(five.front(), 100'000'000) << "nine digits";
    EXPECT_EQ(tickets("3"), five) << "a lower count keeps what the player holds";
    EXPECT_EQ(tickets("7").size(), 7u);
    // Counts that must be refused outright, not clipped or cut to something usable. 1000001 is one
    // above 1'000'000, which another test sends and has accepted; 2147483648 is one above the
    // largest 32-bit integer. Cutting 7.5 to 7 would go unnoticed in the number of tickets, so the
    // refusal itself is checked.
    for (const char* pending : {"-4", "1000001", "2147483648", "99999999999999999999", "1e300", "7.5", "many", ""}) {
        EXPECT_EQ(Post("v2/sweepstakes/addTickets", With(With(ss, session), {{"pendingTickets", pending}}))["success"],
                  Json(false))
            << pending;
    }
    EXPECT_EQ(Post("v2/sweepstakes/addTickets", ss)["success"], Json(false)) << "no count and no session";
    EXPECT_EQ(tickets("7").size(), 7u) << "none of those numbered a ticket";
    EXPECT_EQ(Post("v1/sweepstakes/start", With(With(ss, session), {{"ssID", Concat(event.id - 1)}}))["success"],
              Json(false))
        << "an earlier sweepstakes is closed";

    const Json board = Post("v1/sweepstakes/leaderboard", With(With(ss, session), {{"socialData", "{}"}}));
    const Json::Array& entries = board["entries"].Elements();
    // The listed places and one more row for the player, who ranks below all of them with 7
    // tickets.
    ASSERT_EQ(entries.size(), size_t(SweepstakesSchedule::kListed) + 1);
    EXPECT_EQ(entries.back()["points"], Json(7)) << "the player, below the backend's own";
    EXPECT_GT(entries.back()["rank"].To<int>(), SweepstakesSchedule::kListed);

    EXPECT_EQ(Post("v1/sweepstakes/claimInstructions", With(ss, session))["success"], Json(false)) << "no winner yet";
}

TEST_F(BackendTest, OnlyAWinnerGetsClaimInstructionsAndTheAddressGoesBackOnlyToThem) {
    // With players' prize set to 0, the player is drawn for the first prize, index 0. The test can
    // then count on a real winner, where a plain draw would almost never choose one.
    Backend lucky{{.databaseFile = folder / "lucky.sqlite",
                   .contentFolder = folder / "remote",
                   .rivals = {.sweepstakesPlayersPrize = 0}}};
    port = lucky.Port();
    const SweepstakesSchedule::Event event = IntoANewSweepstakes();
    Fields phone = SessionOf(kPhone, 30);
    const Fields tablet = SessionOf(kTablet, 30);
    const Fields ss = {{"ssID", Concat(event.id)}, {"level", "30"}, {"totalRewardedTickets", "0"}};
    Post("v1/sweepstakes/start", With(ss, phone));
    Post("v2/sweepstakes/addTickets",
         With(With(ss, phone), {{"tickets", "4"}, {"pendingTickets", "4"}, {"level", "32"}}));

    // A minute after the draw, a login brings the winners. The player's number in the list has no
    // prefix, while the login's own id has a u in front, hence the Concat in the comparison.
    Clock::Simulate(event.drawTime + 60);
    const Json login = Login(kPhone, 31);
    const Json::Array& winners = login["userConfig"]["sweepstakes"]["winners"].Elements();
    ASSERT_EQ(winners.size(), 3u);
    EXPECT_EQ(Concat("u", winners[0]["userId"].To<int>()), login["user"]["id"].To<std::string>());
    EXPECT_GE(winners[1]["ticketId"].To<int64_t>(), 100'000'000) << "the others are the backend's own players";
    phone = {{"st", login["sessionToken"].To<std::string>()}};

    const Json reply = Post("v1/sweepstakes/claimInstructions", With(ss, phone));
    ASSERT_EQ(reply["success"], Json(true)) << reply.ToString();
    const Json instructions = reply["claimInstructions"];
    EXPECT_EQ(instructions["prizeIndex"], Json(0));
    EXPECT_NE(instructions["claimText"].To<std::string>().find("{{HEADER}}"), std::string::npos);
    EXPECT_TRUE(instructions["expirationTime"].To<std::string>().ends_with(":00"));
    // An address without a dot after the at sign is refused even from the winner. The next attempt
    // is well formed but comes from the tablet, so each refusal has a single cause.
    EXPECT_EQ(Post("v1/sweepstakes/claimEmail", With(With(ss, phone), {{"email", "me@example"}}))["success"],
              Json(false));
    EXPECT_EQ(Post("v1/sweepstakes/claimEmail", With(With(ss, tablet), {{"email", "me@example.com"}}))["success"],
              Json(false))
        << "not a winner";
    EXPECT_EQ(Post("v1/sweepstakes/claimEmail", With(With(ss, phone), {{"email", "me@example.com"}}))["success"],
              Json(true));
    const Json submitted = Post("v1/sweepstakes/claimInstructions", With(ss, phone))["claimInstructions"];
    EXPECT_EQ(submitted["submittedEmailAddress"], Json("me@example.com"));
    EXPECT_EQ(submitted["confirmed"], Json(false));
    EXPECT_EQ(Post("v1/sweepstakes/claimInstructions", With(ss, tablet))["success"], Json(false));

    // The address was submitted a minute after the draw and was still unconfirmed then. An hour
    // after the draw the same request reports it as confirmed, with nothing further sent by the
    // player.
    Clock::Simulate(event.drawTime + 3600);
    EXPECT_EQ(Post("v1/sweepstakes/claimInstructions", With(ss, phone))["claimInstructions"]["confirmed"], Json(true));
    const Ptr<WebRequest> rules =
        Finish(WebRequest::Get(Concat("http://127.0.0.1:", port, SweepstakesSchedule::kRulesPath, event.RulesName())));
    EXPECT_NE(rules->Text().find("OFFICIAL RULES"), std::string::npos);
}

TEST_F(BackendTest, ASweepstakesGivesOnlyTheTicketsOfTheWinsThatItHeardOfAtTheirPace) {
    const SweepstakesSchedule::Event event = IntoANewSweepstakes();
    const Fields ss = With(SessionOf(kPhone, 30), {{"ssID", Concat(event.id)}});
    Post("v1/sweepstakes/start", With(ss, {{"level", "30"}}));
    // Reports the player's level, the tickets counted from wins and those from rewards, and
    // answers how many tickets are held. The session and the sweepstakes stay the same, so the
    // steps below build on one another and cannot be reordered.
    const auto held = [&](int level, int pending, int rewarded) {
        return Post("v2/sweepstakes/addTickets", With(ss, {{"level", Concat(level)},
                                                           {"tickets", "1"},
                                                           {"pendingTickets", Concat(pending)},
                                                           {"totalRewardedTickets", Concat(rewarded)}}))["tickets"]
            .Elements()
            .size();
    };
    // A win gives at most 9 tickets, and rewards can at most double what the wins gave. Two wins,
    // from level 30 to 32, allow 18, and 36 with rewards. A jump to level 5000 counts as only 30
    // wins: 2 * 30 * 9 = 540. An hour later 12 more are counted, one for every five minutes: 2 *
    // 42 * 9 = 756.
    const struct {
        const char* what;
        int64_t minutesLater;
        int level;
        int pending;
        int rewarded;
        size_t held;
    } steps[] = {
        {"no win, no tickets", 0, 30, 1'000'000, 0, 0},
        {"a win honestly counted", 3, 31, 3, 0, 3},
        {"a win at its most: a hard level at the first try", 3, 32, 12, 0, 12},
        {"a count beyond the wins heard of", 0, 32, 1'000'000, 0, 18},
        {"rewards, at most as many as the wins gave", 0, 32, 1'000'000, 1'000'000, 36},
        {"levels claimed at once: only as many as a keen player wins", 0, 5000, 1'000'000, 1'000'000, 2 * 30 * 9},
        {"and more only at the pace of play", 60, 5000, 1'000'000, 1'000'000, 2 * (30 + 12) * 9},
    };
    for (const auto& step : steps) {
        Clock::Simulate(Clock::UnixSeconds() + step.minutesLater * 60);
        EXPECT_EQ(held(step.level, step.pending, step.rewarded), step.held) << step.what;
    }
}

TEST_F(BackendTest, ADoubleTicketDayLetsAWinGiveTwiceAsMany) {
    SweepstakesSchedule::Event event = IntoANewSweepstakes();
    // An hour before its end, the sweepstakes is in a double ticket day.
    Clock::Simulate(event.end - 3600);
    event = SweepstakesSchedule::EventAt(Clock::UnixSeconds());
    const Fields ss = With(SessionOf(kPhone, 30), {{"ssID", Concat(event.id)}, {"totalRewardedTickets", "0"}});
    Post("v1/sweepstakes/start", With(ss, {{"level", "30"}}));
    const Json reply = Post("v2/sweepstakes/addTickets", With(ss, {{"level", "31"}, {"pendingTickets", "100"}}));
    // One win and no rewards give at most 9 tickets on an ordinary day, and 2 * 9 = 18 here. The
    // 100 asked for lies above both, so the answer shows the limit itself.
    EXPECT_EQ(reply["tickets"].Elements().size(), 18u);
}

/// What a backend of that seed draws for a player who holds a few tickets.
std::vector<int64_t> WinningTickets(const Files::Path& file, RivalSettings settings) {
    Backend backend{{.databaseFile = file, .contentFolder = Application::DataPath() / "remote", .rivals = settings}};
    const std::string address = Concat("http://127.0.0.1:", backend.Port(), "/api/3001/");
    const auto post = [&](std::string_view path, const Fields& fields) {
        KorrinRequest request;
        for (const auto& [name, value] : fields) {
            request.AddField(name, value);
        }
        const Ptr<WebRequest> sent = WebRequest::Post(Concat(address, path), request.ToWWWForm());
        sent->Send();
        EXPECT_TRUE(test::StepUntil([&] { return sent->IsDone(); }));
        return Json::Parse(AsText(RoRaz::Unprocess(Base64::Decode(sent->Text()))));
    };
    const SweepstakesSchedule::Event event = SweepstakesSchedule::EventAt(Clock::UnixSeconds());
    const Fields login = With(Player(30), {{"appsid", kPhone}});
    const Fields ss = {{"st", post("v3/login", login)["sessionToken"].To<std::string>()}, {"ssID", Concat(event.id)}};
    post("v1/sweepstakes/start", With(ss, {{"level", "30"}}));
    post("v2/sweepstakes/addTickets", With(ss, {{"level", "31"}, {"pendingTickets", "9"}}));
    const int64_t now = Clock::UnixSeconds();
    // Moves to the moment of the draw, and the same device's login then brings the winners. The
    // tickets must have been added before this, while the sweepstakes was still open.
    Clock::Simulate(event.drawTime);
    const Json drawn = post("v3/login", login);
    // Puts the clock back so that the next call finds the same sweepstakes, still open and not yet
    // drawn. Otherwise the callers would compare draws made under different conditions.
    Clock::Simulate(now);
    std::vector<int64_t> tickets;
    for (const Json& winner : drawn["userConfig"]["sweepstakes"]["winners"].Elements()) {
        tickets.push_back(winner["ticketId"].To<int64_t>());
    }
    EXPECT_EQ(tickets.size(), 3u);
    return tickets;
}

TEST_F(BackendTest, NobodyCanKnowADrawBeforeItIsMadeThoughATestSeedRepeatsIt) {
    IntoANewSweepstakes();
    // Both backends have default settings and take identical steps, so only something that each
    // draw adds by itself can make the winners differ.
    const std::vector<int64_t> one = WinningTickets(folder / "one.sqlite", {});
    const std::vector<int64_t> other = WinningTickets(folder / "other.sqlite", {});
    EXPECT_NE(one, other) << "the same seed and the same tickets, but a secret of each draw's own";

    // With seededDraws on, two separate databases must give the same three tickets, which is what
    // lets a test repeat a draw.
    const RivalSettings seeded{.seededDraws = true};
    EXPECT_EQ(WinningTickets(folder / "seeded.sqlite", seeded), WinningTickets(folder / "again.sqlite", seeded));
    Database database(folder / "one.sqlite");
    Rows secret = database.Query("SELECT secret FROM sweepstakes_draws");
    ASSERT_TRUE(secret.Next()) << "the secret is kept with the draw";
}

TEST(SweepstakesDraw, EveryTicketHasTheSameChanceWhoeverHoldsIt) {
    // The tickets add up to 8000: 1000 and 3000 of two holders and 4000 of the others. The chances
    // are thus 1/8, 3/8 and 4/8.
    const int64_t holdings[] = {1000, 3000};
    constexpr int64_t kOthers = 4000;
    constexpr int kDraws = 80'000;
    std::array<int, 3> won{};
    for (int draw = 0; draw < kDraws; ++draw) {
        // The random input is a hash of the draw's number, so every run of the test makes the same
        // 80'000 draws and gives the same result.
        const DrawnTicket ticket = DrawnTicket::Pick(Hash(7, static_cast<uint64_t>(draw)), holdings, kOthers);
        // No holder means that the ticket belongs to the others, who are counted in the third
        // place. The offset must lie within the tickets of whoever holds it, so it has to be below
        // 1000, 3000 or 4000.
        ++won[ticket.holder.value_or(2)];
        EXPECT_LT(ticket.offset, ticket.holder ? holdings[*ticket.holder] : kOthers);
    }
    // The standard deviation of such a share over 80'000 draws is below 0.002, so 0.01 leaves
    // ample room for chance and still catches a uneven draw.
    EXPECT_NEAR(won[0] / double(kDraws), 1.0 / 8, 0.01);
    EXPECT_NEAR(won[1] / double(kDraws), 3.0 / 8, 0.01);
    EXPECT_NEAR(won[2] / double(kDraws), 4.0 / 8, 0.01);
    EXPECT_FALSE(DrawnTicket::Pick(5, {}, 0).holder) << "nothing to draw from";
}

TEST_F(BackendTest, AReferralCodeIsRedeemedOnceByAnotherNewPlayerAndTheBackendsOwnPlayersJoinIt) {
    const Json phoneLogin = Login(kPhone, 40);
    const Fields phone = {{"st", phoneLogin["sessionToken"].To<std::string>()}};
    const Fields tablet = SessionOf(kTablet, 3);
    const Json code = Post("v1/referral/code/get", phone);
    const std::string text = code["code"].To<std::string>();
    ASSERT_EQ(text.size(), 8u);
    EXPECT_EQ(Post("v1/referral/code/get", phone)["code"], code["code"]) << "the same code while it runs";
    const auto redeem = [&](const Fields& who, std::string entered) {
        return Post("v1/referral/code/redeem", With(who, {{"code", std::move(entered)}}));
    };
    EXPECT_EQ(redeem(phone, text)["errorMessage"], Json("SOCIAL_REFERRAL_ERROR:OWN_CODE"));
    EXPECT_EQ(redeem(tablet, "NOSUCHCO")["errorMessage"], Json("SOCIAL_REFERRAL_ERROR:INVALID_CODE"));
    std::string lower = text;
    // The cast of each character to unsigned char is needed because tolower is undefined for
    // negative values. The code must be accepted in lower case too, as a player may type it that
    // way.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const Json redeemed = redeem(tablet, lower);
    ASSERT_EQ(redeemed["success"], Json(true)) << redeemed.ToString();
    EXPECT_EQ(Concat("u", redeemed["referrerProfile"]["id"].To<int>()), phoneLogin["user"]["id"].To<std::string>());
    const Json again = redeem(tablet, text);
    EXPECT_EQ(again["success"], Json(true)) << "a retry whose first answer was lost is told the same";
    EXPECT_EQ(again["referrerProfile"]["id"], redeemed["referrerProfile"]["id"]);
    const Fields third = SessionOf(std::string(32, 'c'), 40);
    // A valid code of another player, so the refusal that follows comes from the tablet's earlier
    // redemption and not from the code.
    const std::string other = Post("v1/referral/code/get", third)["code"].To<std::string>();
    EXPECT_EQ(redeem(tablet, other)["errorMessage"], Json("SOCIAL_REFERRAL_ERROR:ALREADY_REDEEMED"));

    EXPECT_EQ(Post("v1/referral/referrals", phone)["referredProfiles"].Elements().size(), 1u) << "the tablet alone";
    // Time alone brings the backend's own players in; nobody redeems anything between the two
    // lists.
    Clock::Simulate(Clock::UnixSeconds() + 4 * 3600);
    const Json later = Post("v1/referral/referrals", phone);
    // A reference into later, which has to stay alive for as long as friends is used. The tablet
    // comes first, and the backend's own players follow.
    const Json::Array& friends = later["referredProfiles"].Elements();
    ASSERT_EQ(friends.size(), 3u) << "two of the backend's own players have joined";
    EXPECT_EQ(friends[1]["level"], Json(121)) << "the first joined at level 120 and climbs a level in three hours";
    EXPECT_EQ(Post("v1/referral/referral/remove",
                   With(phone, {{"referredUserId", Concat(friends[1]["id"].To<int>())}}))["success"],
              Json(true));
    // The removed player must stay away when the list is made again, even though these players
    // join by themselves.
    EXPECT_EQ(Post("v1/referral/referrals", phone)["referredProfiles"].Elements().size(), 2u);
}

} // namespace
} // namespace velmora::backend
