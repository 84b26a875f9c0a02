/*
 * Checks when the reminders for a team chest fall due, and that a player in no team gets none. The
 * fixture puts a single chest into the manager's shared event list, with its start and end counted
 * from the same clock reading that becomes the last known server time. A query then configures one
 * kind of notification and lets the notifier turn it into a delay in seconds. Teardown empties the
 * event list again, since it does not belong to the fixture and would outlast the test.
 */
#include "app/control/Notifier.h"
#include "app/startup/AppHooks.h"
#include "config/game/AppConfig.h"
#include "messages/app/LocalNotificationMessage.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/PlayerFixture.h"
#include "support/TestStrings.h"
#include "teams/TeamListener.h"
#include "teams/teamchest/TeamChestManager.h"

namespace velmora::test {
namespace {

constexpr int kHour = 3600;

/// A player of level 200 as the app goes to the background, with a team chest that starts in 3 hours and runs a day.
class TeamChestRemindersTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        const int64_t now = Clock::UnixSeconds();
        state->lastKnownServerTime = now;
        SetSavedLevel(200);
        auto chest = New<TeamChestEventMessage>();
        chest->id = 5;
        chest->levels = TeamChestManager::TeamChestLevels();
        chest->_debug_startTime = int(now + 3 * kHour);
        chest->_debug_endTime = int(now + 27 * kHour);
        TeamChestManager::TeamChestEvents() = {chest};
        LocalizationManager::Instance().sources.strings = [this] { return &strings; };
    }

    void TearDown() override {
        TeamChestManager::TeamChestEvents().clear();
        PlayerFixture::TearDown();
    }

    /// The delay of the one reminder of that kind, if any.
    static std::optional<int> Delay(LocalNotificationType type) {
        // The configured list is emptied first, so that the kinds asked about earlier in a test
        // add no notifications of their own and the front one belongs to this kind.
        auto& configured = App::Config().LocalNotifications;
        configured.clear();
        auto& message = *configured.emplace_back(New<LocalNotificationMessage>());
        message.notificationId = 9;
        message.notificationType = type;
        const std::vector<Notification> notifications = Notifier::Instance().Generate(false);
        return notifications.empty() ? std::nullopt : std::optional(notifications.front().delay);
    }

    StringTable strings = ParseTestStrings("PN:TEAM_CHEST_START = Chest\nPN:TEAM_CHEST_ENDS_SOON = Chest ends\n"
                                           "PN:TEAM_RALLY_ENDS_SOON = Contest ends\n");
};

TEST_F(TeamChestRemindersTest, AChestToComeIsToldOfToATeamsMemberAsItStartsAndBeforeItEnds) {
    EXPECT_FALSE(Delay(LocalNotificationType::TeamChestStarted)) << "a player in no team";
    EXPECT_FALSE(Delay(LocalNotificationType::TeamChestEndsSoon));
    EXPECT_FALSE(Delay(LocalNotificationType::TeamContestEndsSoon));

    auto team = New<TeamProfileJson>();
    team->id = 12;
    TeamListener::Instance().OnTeamUpdated(team);
    // Delays count from now. The chest starts in 3 hours, so 3 + 8 = 11; it ends in 27 hours, so
    // 27 - 8 = 19. Nothing but the team has changed since the same queries gave no reminder.
    EXPECT_EQ(Delay(LocalNotificationType::TeamChestStarted), 11 * kHour) << "eight hours after it starts";
    EXPECT_EQ(Delay(LocalNotificationType::TeamChestEndsSoon), 19 * kHour) << "eight hours before it ends";
    EXPECT_FALSE(Delay(LocalNotificationType::TeamContestEndsSoon)) << "no contest runs";
}

} // namespace
} // namespace velmora::test
