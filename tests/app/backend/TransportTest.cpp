/*
 * Checks how the client sends requests and reads replies, mostly against an HTTP server whose
 * answer each test scripts. Script sets one reply for the paths to come, the client sends, and the
 * test looks at the error, the player and session left behind, or the fields that LastFields
 * unpacks from the last request. Until a test scripts a reply the server sends an empty one, which
 * the client counts as a failure. The server answers outside the test's own flow, so the reply and
 * the last body are shared under a mutex.
 */
#include "app/backend/ClientFixture.h"
#include "app/backend/WebRequestHelper.h"
#include "app/backend/WebstoreClient.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Base64.h"
#include "engine/net/Network.h"
#include "messages/app/ClientEvent.h"
#include "messages/base/Json.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/UserStateMessage.h"

#include <mutex>

namespace velmora {
namespace {

using backend::HttpReply;
using backend::HttpStatus;
using ReplyPtr = Ptr<KorrinApiResponseJson>;

/// Faces the client with a server that says what the test tells it to.
class TransportTest : public test::ClientFixture {
protected:
    // The first launch, against the fixture's backend, gives the device a player and a session.
    // The second opens the same folder with the scripted server, so the tests start from a known
    // player.
    void SetUp() override {
        Launch("phone");
        Launch("phone", _scripted.Port());
    }

    void Script(HttpReply reply) {
        const std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }

    HttpReply Protected(std::string_view json) const {
        return {.body = Base64::Encode(_protector.Protect(AsBytes(json), "test"))};
    }

    // The body is a form whose "q" field holds a second form, protected and in Base64; this undoes
    // the layers in turn. It needs a request of that shape to have been the last one served.
    WebForm LastFields() {
        const std::lock_guard lock(_mutex);
        return WebForm::Parse(AsText(_protector.Unprotect(Base64::Decode(*WebForm::Parse(_lastBody).Find("q")))));
    }

    static KorrinRequest AnyForm() {
        KorrinRequest form;
        form.AddField("a", 1);
        return form;
    }

    static std::string ErrorOfARequest() {
        const auto post = [](auto callback) { Client().ExecuteParallelRequest("/api/3001/v1/x", AnyForm(), callback); };
        return get<0>(Await<ReplyPtr>(post))->errorMessage;
    }

    std::string Address(std::string_view path) const { return Concat("http://127.0.0.1:", _scripted.Port(), path); }

private:
    // Keeps the body before it chooses the reply, so a request to "/missing" also replaces what
    // LastFields reads.
    HttpReply Serve(const backend::HttpRequest& request) {
        const std::lock_guard lock(_mutex);
        _lastBody = request.body;
        return request.path == "/missing" ? HttpReply{.status = HttpStatus::NotFound} : _reply;
    }

    const ByteProtector _protector;
    std::mutex _mutex;
    HttpReply _reply;
    std::string _lastBody;
    // Declared last, so it starts after the mutex and strings that Serve uses, and is destroyed
    // before them.
    backend::HttpServer _scripted{
        "127.0.0.1", 0, {std::bind_front(&TransportTest::Serve, this), [](auto&&) { return std::nullopt; }}};
};

// The cases fail at successive layers: the HTTP status, an empty body, Base64, the protection, the
// JSON, a null reply, and last a refusal by the server, whose text comes through without a number.
// Only the start is compared, as some texts go on with details.
TEST_F(TransportTest, EveryFailureIsAReplyWithItsOwnText) {
    const std::pair<HttpReply, const char*> cases[] = {
        {{.status = HttpStatus::InternalError}, "-9500 http"},
        {{.body = ""}, "-8000 unknown"},
        {{.body = "<html>"}, "-8002 exception "},
        {{.body = "AAAA"}, "-8002 decraption"},
        {Protected("{"), "-8002 exception "},
        {Protected("null"), "-8000 unknown"},
        {Protected(R"({"success":false,"errorMessage":"Team is full"})"), "Team is full"},
    };
    for (const auto& [reply, error] : cases) {
        Script(reply);
        EXPECT_THAT(ErrorOfARequest(), testing::StartsWith(error));
    }
    Network::OverrideReachability(false);
    EXPECT_EQ(ErrorOfARequest(), "-10 no network reachability");
}

// "/second" is refused while "/first" is pending. "/third" goes out from the callback of "/first"
// and ends without an error, so the lane must be freed before the callback runs.
TEST_F(TransportTest, TheSerialLaneRefusesASecondRequestAndIsFreeInTheCallback) {
    Script(Protected(R"({"success":true})"));
    std::vector<std::string> errors;
    const auto note = [&](ReplyPtr reply) { errors.push_back(reply->errorMessage); };
    Client().ExecuteSerialRequest("/first", AnyForm(),
                                  [&](ReplyPtr) { Client().ExecuteSerialRequest("/third", AnyForm(), note); });
    Client().ExecuteSerialRequest("/second", AnyForm(), note);
    test::StepFrames(4);
    EXPECT_THAT(errors, testing::ElementsAre("-8005 pending request", ""));
}

TEST_F(TransportTest, OnlyAcknowledgedEventsLeaveTheQueue) {
    auto& events = Tracker::State()->events;
    events.clear();
    for (const char* guid : {"acknowledged", "", "ignored"}) {
        Client().AddClientEvent("test", 5, nullptr, "", true);
        events.back()->guid = guid;
    }
    const auto queuedGuids = [&] {
        std::vector<std::string> guids;
        std::ranges::transform(events, std::back_inserter(guids), [](const auto& event) { return event->guid; });
        return guids;
    };

    EXPECT_FALSE(Sync().success);
    EXPECT_THAT(*LastFields().Find("events"),
                testing::StartsWith(R"([{"category":"test","d1":"5","d4":"True","guid":"acknowledged"},)"));
    // A failed sync drops nothing, though the event without a guid now stands first.
    EXPECT_THAT(queuedGuids(), testing::ElementsAre("", "acknowledged", "ignored"));

    Script(Protected(R"({"success":true,"sessionToken":"t","ackEvents":["acknowledged"]})"));
    EXPECT_TRUE(Sync().success);
    // The event with the empty guid is gone too: no acknowledgement could name it, so a successful
    // sync is enough.
    EXPECT_THAT(queuedGuids(), testing::ElementsAre("ignored"));
}

TEST_F(TransportTest, AReplyWithoutAReadablePlayerChangesNothing) {
    const std::string token = Tracker::SessionToken();
    const Ptr<UserStateMessage> player = Tracker::User();
    // No player, text that is not Base64, and Base64 that holds no readable player. Each reply
    // also offers a new session token, which must not be taken without the player.
    for (const char* user : {"null", R"({"id":"u9","userData":"not base64"})", R"({"id":"u9","userData":"////"})"}) {
        Script(Protected(Concat(R"({"success":true,"sessionToken":"new","updateConflict":true,"user":)", user, "}")));
        EXPECT_FALSE(Login()) << user;
    }
    EXPECT_FALSE(Sync().success);
    EXPECT_EQ(Tracker::SessionToken(), token);
    EXPECT_EQ(Tracker::User(), player);
}

TEST_F(TransportTest, APlayerWithABalanceThatNoGameHoldsIsRefusedAndTheLocalOneKept) {
    const std::string token = Tracker::SessionToken();
    const Ptr<UserStateMessage> player = Tracker::User();
    // Coins 647 short of the largest 32-bit integer, negative balances, and a negative item count.
    // The copies are otherwise readable, so the balance alone is the reason to refuse them.
    const std::function<void(UserStateMessage&)> spoilt[] = {
        [](UserStateMessage& copy) { copy.coins = 2'147'483'000; },
        [](UserStateMessage& copy) {
            copy.coins = -5;
            copy.freeGems = -999'999;
        },
        [](UserStateMessage& copy) { copy.puzzleItems[1750] = -3; },
    };
    for (const auto& spoil : spoilt) {
        UserStateMessage copy;
        copy.level = 30;
        spoil(copy);
        const std::string user = Concat(R"({"id":"u9","userData":")", Base64::Encode(copy.Serialize()), R"("})");
        Script(Protected(Concat(R"({"success":true,"sessionToken":"new","updateConflict":true,"user":)", user, "}")));
        EXPECT_FALSE(Login());
        EXPECT_FALSE(Sync().success);
        EXPECT_TRUE(test::Logged("The server's copy of the player is refused"));
    }
    EXPECT_EQ(Tracker::SessionToken(), token);
    EXPECT_EQ(Tracker::User(), player);
}

TEST_F(TransportTest, OnlyContentAddressesOfTheContentNetworkAreFetched) {
    const std::string ours = Address("/content/3001/v1/data_velmora_r7_gzip.bytes");
    // A local file, the same server under another host name, and a foreign host. They precede the
    // good address in the reply, so refusing them must not end the list.
    const std::vector<std::string> others = {
        "file://" + (test::DefaultOptions().dataFolder / "phone" / "preferences").string(),
        ReplaceAll(ours, "127.0.0.1", "localhost"),
        "https://elsewhere.example/v1/data_velmora_r7_gzip.bytes",
    };
    Script(Protected(Concat(R"({"success":true,"sessionToken":"t","user":{"id":"u1"},"remoteContextVersion":7,)",
                            R"("remoteContextPaths":[")", Join(others, R"(",")"), R"(",")", ours, R"("]})")));
    ASSERT_TRUE(Login());
    test::StepFrames(3);
    EXPECT_TRUE(test::Logged("Received Remote Path: " + ours));
    for (const std::string& other : others) {
        EXPECT_FALSE(test::Logged("Received Remote Path: " + other)) << other;
    }
}

TEST_F(TransportTest, APushTokenThatChangesDuringItsUploadIsStillDue) {
    Script(Protected(R"({"success":true,"sessionToken":"t"})"));
    test::Advance(10);
    Tracker::User()->deviceToken = "first";
    Client().UpdateDevicePushTokens();
    // Changes the token before the reply to "first" is read. Recording the current token at that
    // point would mark "second" as uploaded when it never was sent.
    Tracker::User()->deviceToken = "second";
    test::StepFrames(2);
    Client().UpdateDevicePushTokens();
    test::StepFrames(2);
    EXPECT_EQ(Tracker::State()->lastUploadedDevicePushToken, "first");
}

TEST_F(TransportTest, TheEntriesDescribeThePlayerWithoutEmptyColumns) {
    Tracker::User()->level = 12;
    // The sync fails on the empty reply, which does not matter here: only the fields it sent are
    // read.
    Sync();
    const Json rows = Json::Parse(*LastFields().Find("entries"));
    const Json& user = rows.Elements().at(0);
    EXPECT_EQ(user["k2"], Json(Tracker::UserID()));
    EXPECT_EQ(user["v1"], Json("12"));
    EXPECT_FALSE(user.Contains("v2"));
    EXPECT_EQ(rows.Elements().at(2)["k1"], Json("session_boost"));
    EXPECT_EQ(rows.Elements().back()["k1"], Json("device"));
}

TEST_F(TransportTest, TheWebStoreFollowsItsSwitches) {
    WebstoreClient& store = WebstoreClient::Instance();
    const auto initialize = [&](std::string_view json) { store.Initialize(Json::FromJson<WebstoreMessage>(json)); };
    initialize(R"({"enabled":true,"purchaseFlow":2,"communityPageUrl":"http://localhost/gift"})");
    EXPECT_FALSE(store.ShowWebstore());
    const auto checkout =
        Await<Ptr<WebstoreCheckoutResponseJson>>([&](auto handler) { store.Checkout("A", "", handler); });
    EXPECT_EQ(get<0>(checkout)->errorMessage, "Webstore direct cart is not enabled");
    Await<Ptr<WebstoreCatalogResponseJson>>([&](auto handler) { store.GetCatalog({"A", "B"}, handler); });
    EXPECT_EQ(LastFields().Find("productIDs"), "A,B");
    EXPECT_TRUE(store.IsCommunityPageHostReachable());

    // Each round puts a product back, since Initialize may have emptied the list; only flow 2
    // keeps it.
    for (const auto& [flow, keepsCatalog] : {std::pair{1, false}, {2, true}, {0, false}}) {
        store.WebstoreState()->products = {New<WebstoreProductMessage>()};
        initialize(Concat(R"({"enabled":true,"directCart":true,"purchaseFlow":)", flow, "}"));
        EXPECT_EQ(!store.WebstoreState()->products.empty(), keepsCatalog) << flow;
    }
}

TEST_F(TransportTest, ABatchRunsThreeAtATimeAndFailsWithAnyOfThem) {
    const auto batch = New<WebRequestHelper>();
    int downloads = 0;
    std::vector<bool> outcomes;
    for (const char* path : {"/a", "/b", "/a", "/c", "/missing", "/d"}) {
        batch->Get(Address(path), [&](const WebRequest&) { ++downloads; }, nullptr);
    }
    batch->SendRequests([](bool) { ADD_FAILURE() << "The replaced handler was called"; });
    batch->SendRequests([&](bool allSuccess) { outcomes.push_back(allSuccess); });
    test::StepFrames();
    EXPECT_EQ(downloads, 3);
    // The first frame finished both "/a" and "/b", three downloads. The next three bring only
    // "/c": "/missing" fails, and the batch ends without counting "/d".
    test::StepFrames(2);
    EXPECT_EQ(downloads, 4);
    EXPECT_THAT(outcomes, testing::ElementsAre(false));
}

TEST(ClientEvents, AreEncodedOnceEachAndAThousandAtMost) {
    std::vector<Ptr<ClientEvent>> events(1500);
    std::ranges::generate(events, [] { return New<ClientEvent>(); });
    events[1]->guid = events[0]->guid;
    events[2]->guid = events[3]->guid = "";
    const Json encoded = Json::Parse(Tracker::EncodeEvents(events));
    ASSERT_EQ(encoded.Elements().size(), 1000u);
    // Events 0 to 1000 are 1,001; leaving out the repeated guid at 1 makes 1,000. Both events with
    // an empty guid are kept, as they do not count as duplicates.
    EXPECT_EQ(encoded.Elements().back()["guid"], Json(events[1000]->guid));
}

} // namespace
} // namespace velmora
