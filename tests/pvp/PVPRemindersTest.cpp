/*
 * Checks when the reminders for a running match are due, as delays in seconds from the fixture's
 * clock. Each check configures a single kind of reminder, lets Notifier generate from the current
 * match and reads the delay of what comes out, so the match, the strings and the clock have to be
 * set first.
 */
#include "app/control/Notifier.h"
#include "config/game/AppConfig.h"
#include "messages/app/LocalNotificationMessage.h"
#include "pvp/MatchFixture.h"
#include "support/TestStrings.h"

namespace velmora::test {
namespace {

/// A day's match that began at midnight of 1 March, as the app goes to the background.
class PVPRemindersTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        AddMatchRoom(kRoom, {{.cost = 100}});
        AddSeason(1, 30, {kRoom}, {});
        ASSERT_TRUE(Manager().HandleMatchUpdated(MatchJson(7, 30, PVPMatchState::Active, 100, kMarch1, 3)));
        LocalizationManager::Instance().sources.strings = [this] { return &strings; };
    }

    /// The delay of the one reminder of that kind, if any.
    static std::optional<int> Delay(LocalNotificationType type) {
        auto& configured = App::Config().LocalNotifications;
        // The app's configuration is emptied first: with one message in it, the front notification
        // can only be of the kind asked for.
        configured.clear();
        auto& message = *configured.emplace_back(New<LocalNotificationMessage>());
        message.notificationId = 11;
        message.notificationType = type;
        const std::vector<Notification> notifications = Notifier::Instance().Generate(false);
        return notifications.empty() ? std::nullopt : std::optional(notifications.front().delay);
    }

    StringTable strings = ParseTestStrings("PN:PVP_ENDS_SOON = Ends soon\nPN:PVP_RESULTS_IN = Results\n");
    static constexpr int kHour = 3600;
    static constexpr int64_t kEnd = kMarch1 + PVPManager::kMatchLength;
};

TEST_F(PVPRemindersTest, AMatchIsToldOfFourHoursBeforeItsEndAndAgainOnceItsResultsCanCome) {
    // Ten hours before the end, the warning is 10 - 4 = 6 hours off. Three hours before, its
    // moment passed an hour ago and there is none, while the results still come 240 seconds after
    // the end.
    At(kEnd - 10 * kHour);
    EXPECT_EQ(Delay(LocalNotificationType::PVPMatchEndsSoon), 6 * kHour);
    EXPECT_EQ(Delay(LocalNotificationType::PVPMatchEnded), 10 * kHour + 240) << "the opponent's last changes";
    At(kEnd - 3 * kHour);
    EXPECT_FALSE(Delay(LocalNotificationType::PVPMatchEndsSoon)) << "too near its end";
    EXPECT_EQ(Delay(LocalNotificationType::PVPMatchEnded), 3 * kHour + 240);

    Manager().CurrentMatch()->state = PVPMatchState::Completed;
    EXPECT_FALSE(Delay(LocalNotificationType::PVPMatchEnded)) << "an ended match has nothing to tell";
}

} // namespace
} // namespace velmora::test
