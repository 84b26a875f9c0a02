/*
 * Runs the whole game against a backend on this machine and checks when the player's state is
 * saved, when it is sent and what comes back. SetUp builds the backend first and then launches a
 * device that points at its port. Later launches in a test use the same backend, so what one
 * device sent can reach the next. Each device name has its own data folder, beside the backend's
 * database and its folder of served content. Tests move the game on through the driver and turn
 * callbacks into return values by waiting for them.
 */
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/content/ByteArrayUtils.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveFile.h"
#include "backend/Backend.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/scene/Scene.h"
#include "messages/app/ClientEvent.h"
#include "messages/content/ContextMessages.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/RunningLevel.h"
#include "support/GameFixture.h"

namespace velmora::test {

namespace {

/// The game with a backend that outlasts its restarts.
class Sync : public GameFixture {
protected:
    void SetUp() override {
        // The backend must exist before the launch, because Device reads its port to build the
        // address the game connects to.
        _backend.emplace(
            backend::Backend::Options{.databaseFile = Folder("server.sqlite"), .contentFolder = Folder("remote")});
        Launch(Device("first"));
    }

    static Files::Path Folder(const char* name) { return DefaultOptions().dataFolder / name; }

    LaunchOptions Device(const char* name) const {
        LaunchOptions options = DefaultOptions();
        options.dataFolder = Folder(name);
        options.backend = Concat("http://127.0.0.1:", _backend->Port());
        return options;
    }

    /// Gives what the call answers its callback with first.
    template <class T>
    T Await(const std::function<void(std::function<void(T)>)>& call) {
        // The callback keeps its own pointer to the answer rather than a reference into this stack
        // frame, which may be gone when a late answer comes.
        const auto answer = New<std::optional<T>>();
        call([answer](T value) { *answer = value; });
        driver.WaitUntil([&] { return answer->has_value(); }, "the backend to answer");
        return **answer;
    }

    bool SyncNow() {
        return Await<bool>([](auto done) { AppController::Instance().SaveNowWithHandler(done); });
    }

    /// The seconds, from now, at which the player was saved.
    std::vector<int64_t> SaveTimes(int seconds) {
        const int64_t start = Clock::UnixSeconds();
        std::vector<int64_t> times;
        // The saved revision is polled after every step, and the exchange stores the new one while
        // it compares the old. Two saves within one step would therefore count as one time. The
        // bound is inclusive: a save in the last second asked for is still listed.
        for (int revision = Saved().revision; Clock::UnixSeconds() - start <= seconds; driver.Step()) {
            if (std::exchange(revision, Saved().revision) != Saved().revision) {
                times.push_back(Clock::UnixSeconds() - start);
            }
        }
        return times;
    }

    // The order matters to the reader of the file: the message is serialized, then compressed, and
    // the compressed bytes are protected last.
    static Bytes ContentFile(const RemoteContextMessage& part) {
        return ByteProtector().Protect(ByteArrayUtils::CompressedCopy(part.Serialize()), "test");
    }

    // The name becomes part of the file name, so "r1" is served as v1/data_velmora_r1_gzip.bytes.
    // A failed write ends only this helper, as ASSERT_TRUE returns from the function it stands in.
    void Publish(const std::string& name, const Bytes& file) {
        ASSERT_TRUE(Files::Write(Folder("remote") / Concat("v1/data_velmora_", name, "_gzip.bytes"), file));
    }

    static Bytes ContentSaying(const std::string& text) {
        RemoteContextMessage part;
        (part.strings["GENERIC:OK"] = New<LocalizableStringMessage>())->en = text;
        return ContentFile(part);
    }

private:
    // Empty until SetUp fills it; Device must not be called before that.
    std::optional<backend::Backend> _backend;
};

TEST_F(Sync, SavesEvery30SecondsAndSyncsEvery195) {
    AppController::Instance().SaveNow();
    driver.Step(5);
    Tracker::Instance().AddClientEvent("probe");
    EXPECT_THAT(SaveTimes(190), testing::ElementsAre(30, 60, 90, 120, 150, 180));
    // Six saves have gone by and the event still waits: saving to disk does not send it.
    EXPECT_FALSE(App::State()->events.empty());
    // The watch above ends once more than 190 seconds have passed, so six more carry the clock
    // beyond 195.
    driver.Advance(6);
    EXPECT_TRUE(App::State()->events.empty());
}

TEST_F(Sync, FailuresBackOffAndKeepTheEvents) {
    Network::OverrideReachability(false);
    Tracker::Instance().AddClientEvent("probe");
    EXPECT_FALSE(SyncNow());
    // The gaps between the saves grow by seven seconds each time: 7, then 14 to reach 21, then 21
    // to reach 42.
    EXPECT_THAT(SaveTimes(45), testing::ElementsAre(7, 21, 42));
    // Exactly one probe means that the failed attempts neither dropped the event nor queued it
    // again.
    EXPECT_EQ(std::ranges::count_if(App::State()->events, [](const auto& event) { return event->category == "probe"; }),
              1);

    Network::OverrideReachability(std::nullopt);
    EXPECT_TRUE(SyncNow());
    EXPECT_TRUE(App::State()->events.empty());
    // One success ends the back-off, and the next save is again 30 seconds away.
    EXPECT_THAT(SaveTimes(31), testing::ElementsAre(30));
}

TEST_F(Sync, PausingSavesEvenWhenNothingCanBeSent) {
    Network::OverrideReachability(false);
    Tracker::SetSessionToken("");
    UserWallet().SetCoins(77);
    Application::SetPaused(true);
    // A new SaveFile reads from disk, so this checks what the pause wrote and not the state in
    // memory.
    EXPECT_EQ(New<SaveFile>()->Read()->user->coins, 77);
}

TEST_F(Sync, SavesAskedForDuringAWriteBecomeOne) {
    const int revision = Saved().revision;
    for (int i = 0; i < 3; ++i) {
        GameState::Instance().SaveAsync();
    }
    driver.Step(5);
    // The first request starts a write and the other two share a single later one, which makes two
    // new revisions instead of three.
    EXPECT_EQ(Saved().revision, revision + 2);
}

TEST_F(Sync, AConflictReplacesThePlayerAtHome) {
    SetSavedLevel(9);
    ASSERT_TRUE(SyncNow());
    // The backend already holds level 9, so the second sync meets a different player there. It
    // still answers true, and the backend's level wins over the local 2.
    SetSavedLevel(2);
    ASSERT_TRUE(SyncNow());
    EXPECT_EQ(PlayerLevel(), 9);
}

TEST_F(Sync, AConflictInMidPuzzleLeavesThePlayerAlone) {
    SetSavedLevel(9);
    ASSERT_TRUE(SyncNow());
    SetSavedLevel(2);
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    // The sync must fall inside the running puzzle; at home the same conflict would bring level 9
    // back.
    PuzzleDriver(driver).WaitForLevelStart();
    SyncNow();
    EXPECT_EQ(PlayerLevel(), 2);
    EXPECT_EQ(LevelPuzzle()->level, 2);
}

TEST_F(Sync, ADamagedSaveIsSetAsideAndThePlayerComesBack) {
    SetSavedLevel(9);
    ASSERT_TRUE(SyncNow());
    Restart();
    const Files::Path save = Folder("first") / "appState3001.pb_v2";
    // Checking that the file exists first makes a wrong file name fail here, rather than create a
    // stray file that the game never reads.
    ASSERT_TRUE(Files::Exists(save) && Files::WriteText(save, "damaged"));
    Launch(Device("first"));

    EXPECT_EQ(PlayerLevel(), 9);
    EXPECT_EQ(Files::ReadText(save.string() + ".unreadable"), "damaged");
    // A message that opens a moment after the launch would have time to show.
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("MessageDialog"));
}

TEST_F(Sync, AnAccountMovesToAnotherDevice) {
    SetSavedLevel(9);
    ASSERT_TRUE(SyncNow());
    const auto code = Await<std::string>(
        [](auto done) { Tracker::Instance().GetTransferCode([done](std::string code, int) { done(code); }); });

    Launch(Device("second"));
    // Level 1 shows that the second device began with a player of its own, so the 9 below can only
    // come from the transfer.
    ASSERT_EQ(PlayerLevel(), 1);
    ASSERT_TRUE(Await<bool>([&](auto done) {
        Tracker::Instance().TransferAccount(code, true, [done](bool moved, std::string) { done(moved); });
    }));
    Launch(Device("second"));
    EXPECT_EQ(PlayerLevel(), 9);
}

TEST_F(Sync, APendingDeletionCanBeCancelled) {
    const int code =
        Await<int>([](auto done) { Tracker::Instance().GetDeletionCode([done](int code, int) { done(code); }); });
    Tracker::Instance().ConfirmDeletion(code, nullptr);
    driver.Tap("CancelDeletion");
    GoHome(driver);
    EXPECT_FALSE(GameState::IsPendingDeletion());
}

TEST_F(Sync, NewContentChangesATextAndDamagedContentChangesNothing) {
    Publish("r1", ContentSaying("Righto"));
    SyncNow();
    driver.Advance(1);
    EXPECT_EQ(Localize("GENERIC:OK"), "Righto");

    Bytes cut = ContentSaying("Broken");
    // One missing byte at the end is enough to make the file unusable, while its name and place
    // are still right.
    cut.pop_back();
    Publish("r2", cut);
    SyncNow();
    driver.Advance(1);
    EXPECT_EQ(Localize("GENERIC:OK"), "Righto");

    // The same data folder without a backend: the text can now come only from what the device
    // stored of the first content.
    LaunchOptions offline = Device("first");
    offline.backend = "off";
    Launch(offline);
    EXPECT_EQ(Localize("GENERIC:OK"), "Righto");
}

TEST_F(Sync, ARoomThatFailedToDownloadCanBeAskedForAgain) {
    constexpr int64_t kRemoteRoom = 1005;
    Publish("r1", ContentSaying("OK"));
    SyncNow();
    driver.Advance(1);
    // Nothing is published for this room yet, so the request fails. The second request below works
    // only if that failure does not leave the room marked as loaded or still on its way.
    App::Context()->DownloadRoomBytes(kRemoteRoom);
    driver.Advance(1);
    EXPECT_FALSE(App::Context()->GetRoom(kRemoteRoom));

    RemoteContextMessage part;
    part.roomBytes[kRemoteRoom] = App::Context()->roomBytes.at(462);
    Publish("r1_rb1005", ContentFile(part));
    App::Context()->DownloadRoomBytes(kRemoteRoom);
    driver.Advance(1);
    EXPECT_TRUE(App::Context()->GetRoom(kRemoteRoom));
}

TEST_F(Sync, TheStartUpChainTellsTheBackendOfTheDevice) {
    // The launch in SetUp is the only action here; the start-up itself must have filled these
    // fields.
    EXPECT_FALSE(App::State()->lastUploadedAttributionId.empty());
    EXPECT_EQ(App::State()->lastUploadedAttStatus, 3u);
    EXPECT_FALSE(Saved().messagingToken.empty());
}

} // namespace

} // namespace velmora::test
