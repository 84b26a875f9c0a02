/*
 * Follows one player's account through login, sync, transfer, deletion, content downloads and the
 * socket, with the game and its backend in one process. A device is a folder: launching its name
 * again resumes what it saved, while the server keeps a copy of its own. Answers are read as the
 * tests step frames, so a step that depends on the server waits through Await or StepUntil.
 * Content is published as files before the sync that finds them.
 */
#include "app/backend/BackendAddress.h"
#include "app/backend/ClientFixture.h"
#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/crypto/Gzip.h"
#include "engine/net/Network.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "messages/content/ContextMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

#include <thread>

namespace velmora {
namespace {

class AccountTest : public test::ClientFixture {
protected:
    static void ReachLevel(int level) {
        Tracker::User()->level = level;
        ASSERT_TRUE(Sync().success);
    }

    // With apply false the code is checked and the device stays on its account. With true the
    // account moves and this device's session ends until the next launch.
    static std::tuple<bool, std::string> Transfer(const std::string& code, bool apply) {
        return Await<bool, std::string>([&](auto callback) { Client().TransferAccount(code, apply, callback); });
    }

    // Serializes, compresses, then protects, the reverse of how a download is unpacked. The title
    // enters the JSON unescaped, so it must hold no quotes or backslashes.
    Bytes ContentWithTitle(const std::string& title) const {
        const auto context = Json::FromJson<RemoteContextMessage>(
            Concat(R"({"strings": {"SANDBOX_STORE:TITLE": {"en": ")", title, R"("}}})"));
        return ByteProtector().Protect(Gzip::Compress(context->Serialize()), "test");
    }

    void Publish(const std::string& name, ByteView bytes) const {
        ASSERT_TRUE(Files::Write(folder / "remote/v1" / Concat("data_velmora_", name, "_gzip.bytes"), bytes));
    }

    // The half second leaves time for the download that follows the sync; a title read at once
    // could still be the old one.
    static std::string TitleAfterSync() {
        EXPECT_TRUE(Sync().success);
        test::Advance(0.5);
        return Localize("SANDBOX_STORE:TITLE");
    }
};

TEST_F(AccountTest, TheBuiltInBackendKeepsTheAccountAndItsAddressAcrossRuns) {
    std::vector<std::string> seen;
    for (int run = 0; run < 2; ++run) {
        LaunchOptions options = test::DefaultOptions();
        options.backend = "local";
        test::Restart(options);
        // Queued before any game state exists; the count below shows that loading the state does
        // not lose it.
        Client().AddClientEvent("before the game state");
        GameState::CreateInstanceIfNeeded();
        ASSERT_TRUE(test::StepUntil(&GameState::IsInitialized));
        GameState::Instance().SaveSync();
        test::Advance(0.5);

        Client().AddClientEvent("after it");
        EXPECT_GE(Tracker::State()->events.size(), 2u);
        EXPECT_TRUE(Sync().success);
        EXPECT_TRUE(Tracker::State()->events.empty());
        seen.push_back(Concat(Tracker::UserID(), Tracker::State()->supportID, BackendAddress::RemoteContextRoot()));
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(AccountTest, AnAccountMovesToASecondDevice) {
    Launch("old");
    ReachLevel(7);
    const std::string account = Tracker::UserID();
    const auto [code, seconds] = Await<std::string, int>([](auto callback) { Client().GetTransferCode(callback); });
    EXPECT_THAT(code, testing::MatchesRegex("[BCDFHJKLMNPQRSTVWXYZ]{12}"));
    EXPECT_EQ(seconds, 300);

    Launch("new");
    ReachLevel(20);
    // Twelve letters of the right alphabet, so the refusal is for an unknown code and not for its
    // form.
    EXPECT_EQ(Transfer("BBBBBBBBBBBB", true), std::tuple(false, "TRANSFER_ACCOUNT:INVALID_CODE"));
    EXPECT_TRUE(get<0>(Transfer(code, false)));
    EXPECT_TRUE(Tracker::IsEnabled());
    EXPECT_TRUE(get<0>(Transfer(code, true)));
    EXPECT_EQ(Tracker::ReadSessionToken(), "");
    EXPECT_FALSE(Login());

    Launch("new");
    EXPECT_EQ(Tracker::UserID(), account);
    EXPECT_EQ(Tracker::User()->level, 7);
    ReachLevel(8);
    // The old device now starts on another account. Its level 30 must not reach the moved one,
    // which keeps the 8 set on the new device.
    Launch("old");
    EXPECT_NE(Tracker::UserID(), account);
    ReachLevel(30);
    Launch("new");
    EXPECT_EQ(Tracker::User()->level, 8);
}

TEST_F(AccountTest, TheServersPlayerReplacesOneThatIsBehindOrLost) {
    Launch("phone");
    ReachLevel(9);
    // Level 4 is behind the 9 that the server took, so the sync reports a conflict and brings 9
    // back, which leaves the next sync nothing to settle.
    Tracker::User()->level = 4;
    EXPECT_TRUE(Sync().conflict);
    EXPECT_EQ(Tracker::User()->level, 9);
    EXPECT_FALSE(Sync().conflict);

    test::Restart();
    ASSERT_TRUE(Files::WriteText(folder / "phone/appState3001.pb_v2", "damaged"));
    Launch("phone");
    EXPECT_EQ(Tracker::User()->level, 9);
    EXPECT_EQ(Files::ReadText(folder / "phone/appState3001.pb_v2.unreadable"), "damaged");
}

// The server answered at once, and the reply was read after the device's clock had moved on a day, as it does for a
// player who puts the game down: taken for the server's clock, it put the game's a day behind until the next sync.
TEST_F(AccountTest, ASyncReadAfterTheClockMovedOnLeavesTheGameOnTheServersClock) {
    Launch("phone");
    ASSERT_TRUE(Sync().success);
    ASSERT_EQ(TimeUtils::ServerTimeNow(), Clock::UnixSeconds());

    const auto answered = New<bool>(false);
    Client().SendUserData(true, [answered](bool, bool, bool) { *answered = true; });
    // Real time passes here while the game steps no frame, so the reply arrives but stays unread.
    // The clock jumps a day before StepUntil lets the callback run.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Clock::Simulate(Clock::UnixSeconds() + TimeUtils::Day);
    ASSERT_TRUE(test::StepUntil([&] { return *answered; }));
    EXPECT_NEAR(TimeUtils::ServerTimeNow(), Clock::UnixSeconds(), 1);
}

TEST_F(AccountTest, ADeletionNeedsItsCodeAndCanBeCancelled) {
    Launch("phone");
    const auto [code, seconds] = Await<int, int>([](auto callback) { Client().GetDeletionCode(callback); });
    // A wrong code, as code + 1 must be, is answered with a new code and its seconds. The
    // confirmation below has to use that new one.
    const auto [newCode, newSeconds] =
        Await<int, int>([&](auto failureCallback) { Client().ConfirmDeletion(code + 1, failureCallback); });
    EXPECT_FALSE(GameState::IsPendingDeletion());

    Client().ConfirmDeletion(newCode, [](int, int) { ADD_FAILURE() << "The right code was refused"; });
    ASSERT_TRUE(test::StepUntil(&GameState::IsPendingDeletion));
    Launch("phone");
    EXPECT_FALSE(Login());

    const std::string reference = GameState::DeletionReferenceCode();
    EXPECT_TRUE(get<0>(Await<bool>([&](auto callback) { Client().CancelDeletion(reference, callback); })));
    EXPECT_FALSE(GameState::IsPendingDeletion());
    EXPECT_TRUE(Login());
}

TEST_F(AccountTest, NewContentChangesATextAndADamagedDownloadChangesNothing) {
    Launch("phone");
    Publish("r1", ContentWithTitle("One"));
    EXPECT_EQ(TitleAfterSync(), "One");

    const Bytes second = ContentWithTitle("Two");
    // Half a file cannot be unpacked, so "One" stays, also after a relaunch. The whole file then
    // comes under the same name, which shows that a failed download is tried again.
    Publish("r2", ByteView(second).first(second.size() / 2));
    EXPECT_EQ(TitleAfterSync(), "One");
    Launch("phone");
    EXPECT_EQ(TitleAfterSync(), "One");
    Publish("r2", second);
    EXPECT_EQ(TitleAfterSync(), "Two");
}

TEST_F(AccountTest, RoomFilesAreFetchedOnDemandAndListedOnce) {
    Publish("r1", ContentWithTitle("One"));
    Launch("phone");
    std::vector<std::string> paths;
    for (const char* room : {"r1_rb5", "r1_rb6"}) {
        Publish(room, ContentWithTitle(room));
        paths.push_back(Concat(BackendAddress::RemoteContextRoot(), "/v1/data_velmora_", room, "_gzip.bytes"));
        Client().LoadRuntimeContextPath(paths.back());
        EXPECT_TRUE(Client().IsProcessingRemotePaths());
        // Called for its sync and its half second, not for the title. The second round syncs with
        // the first path already listed, and the matcher below fails on a path listed twice.
        TitleAfterSync();
    }
    EXPECT_THAT(Tracker::State()->partialRemotePaths, testing::UnorderedElementsAreArray(paths));
}

TEST_F(AccountTest, TheSocketDeliversPushesAndComesBackAfterAnOutage) {
    Launch("phone");
    WebSocketManager& socket = WebSocketManager::Instance();
    socket.Init();
    test::Advance(2);
    EXPECT_FALSE(socket.IsConnected());
    // At the starting level Init alone brings no connection; at 250 the socket connects without a
    // second Init.
    ReachLevel(250);
    ASSERT_TRUE(test::StepUntil([&] { return socket.IsConnected(); }));

    Network::OverrideReachability(false);
    test::Advance(10);
    Network::OverrideReachability(true);
    // Five seconds after the network returns the socket is still down: it reconnects after a wait,
    // not at once.
    test::Advance(5);
    EXPECT_FALSE(socket.IsConnected());
    ASSERT_TRUE(test::StepUntil([&] { return socket.IsConnected(); }));

    Ptr<SocketMessage> received;
    socket.MessageReceived += [&](Ptr<SocketMessage> message) { received = message; };
    const auto pushed = Json::FromJson<SocketMessage>(R"({"presence":[{"userID":5,"online":1}]})");
    server->Push(Tracker::State()->NumericUserID(), *pushed);
    ASSERT_TRUE(test::StepUntil([&] {
        // Stepped frames take little real time, so the sleep lets the server's push arrive before
        // StepUntil gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return received != nullptr;
    }));
    EXPECT_TRUE(received->HasSameFields(*pushed));
}

} // namespace
} // namespace velmora
