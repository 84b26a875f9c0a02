#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/localization/LocalizationManager.h"
#include "backend/Backend.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/scene/ComponentSearch.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "profile/ProfileManager.h"
#include "pvp/tournament/GDTAPI.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/views/GDTDialogView.h"
#include "support/GameFixture.h"
#include "ui/dialogs/MessageViewController.h"

#include <filesystem>

namespace velmora::test {
namespace {

/// A level-50 player an hour into the first day of a tournament of the content's schedule, who met the tournament
/// with the local backend and kept its login.
class GDTOfflineTest : public GameFixture {
protected:
    static constexpr int64_t kFirstDay = 1797469200;

    void LaunchWith(const std::string& backend) {
        LaunchOptions options = DefaultOptions();
        options.now = kFirstDay;
        options.backend = backend;
        Launch(options);
        SetSavedLevel(50);
        UserTutorials().Complete(Tutorials::GDTIntro);
        ProfileManager::Instance().Profile()->isNameSet = true;
    }
};

/// A saved login and a device that reports a network say nothing of a backend that is down: without one the way in
/// says the network is down, sends nothing and keeps the player's tournament as it was.
TEST_F(GDTOfflineTest, WithoutABackendTheWayInSaysTheNetworkIsDownAndKeepsTheRecord) {
    LaunchWith("local");
    ASSERT_TRUE(GDTManager::Instance().UserEvent()) << "a tournament runs";
    EXPECT_TRUE(IGDTAPI::Instance().IsEnabled()) << "the backend answers";
    const std::string token = Tracker::SessionToken();
    ASSERT_FALSE(token.empty());

    // Nothing listens at the discard port.
    for (const char* backend : {"off", "http://127.0.0.1:9"}) {
        SCOPED_TRACE(backend);
        LaunchWith(backend);
        Tracker::SetSessionToken(token);
        driver.Advance(2);
        const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
        ASSERT_TRUE(record) << "the tournament is known from the last launch";
        const size_t rounds = record->rounds.size();
        EXPECT_FALSE(IGDTAPI::Instance().IsEnabled());

        GDTDialogView::Present(false);
        driver.WaitFor("GDTDialogItemView");
        driver.Advance(1);
        FindObjectsOfType<GDTDialogItemView>().front()->OnEnterButtonPressed();
        driver.WaitUntil([] { return !FindObjectsOfType<MessageView>().empty(); }, "the network's error");
        EXPECT_THAT(Driver::Texts(*FindObjectsOfType<MessageView>().front()->GetGameObject()),
                    testing::HasSubstr(Localize("NETWORK_ERROR:HEADER")));
        EXPECT_EQ(GDTManager::Instance().UserEvent()->rounds.size(), rounds);
        driver.Back();
        driver.Advance(1);
    }
}

/// The backend stops under a running game, its login still held: the first request that finds it gone makes it no
/// connection, long before the tournament's own next fetch would try.
TEST_F(GDTOfflineTest, ABackendThatStopsMidSessionIsNoConnectionOnceARequestFindsItGone) {
    const Files::Path folder = DefaultOptions().dataFolder / "stopping";
    std::filesystem::create_directories(folder / "remote");
    auto backend = std::make_unique<backend::Backend>(
        backend::Backend::Options{.databaseFile = folder / "backend.sqlite", .contentFolder = folder / "remote"});
    LaunchWith(Concat("http://127.0.0.1:", backend->Port()));
    driver.WaitUntil([] { return IGDTAPI::Instance().IsEnabled() && WebSocketManager::Instance().IsConnected(); },
                     "the login and the socket");
    backend.reset();
    driver.WaitUntil([] { return !IGDTAPI::Instance().IsEnabled(); }, "a request to find the backend gone", 300);
}

} // namespace
} // namespace velmora::test
