#include "app/control/Notifier.h"
#include "app/state/SaveFile.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "engine/app/Preferences.h"
#include "messages/app/LocalNotificationMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"

namespace velmora::test {

namespace {

using SavedGame = GameFixture;

TEST_F(SavedGame, ASlowWriteDoesNotReplaceALaterOne) {
    const auto file = New<SaveFile>();
    SetSavedLevel(2);
    const SaveFile::Snapshot older = file->Stamp(App::State()->Serialize());
    SetSavedLevel(3);
    file->Write(file->Stamp(App::State()->Serialize()));
    file->Write(older);
    EXPECT_EQ(file->Read()->user->level, 3);
}

TEST_F(SavedGame, TheResetPreferenceMakesANewPlayerOnce) {
    SetSavedLevel(8);
    Preferences::SetInt("Debug.ResetUser", 4);
    Launch();
    EXPECT_EQ(PlayerLevel(), 1);
    EXPECT_EQ(Saved().customerSupportVersion, 5);
    EXPECT_FALSE(Preferences::HasKey("Debug.ResetUser"));
}

TEST_F(SavedGame, RemindersStayWithinAWeekAndTheLowerIdWinsAMoment) {
    auto& configured = App::Config().LocalNotifications;
    configured.clear();
    auto add = [&](int id, LocalNotificationType type, int interval) {
        LocalNotificationMessage& message = *configured.emplace_back(New<LocalNotificationMessage>());
        message.notificationId = id;
        message.notificationType = type;
        message.interval = interval;
    };
    add(5, LocalNotificationType::Lapsed, 9000);
    add(2, LocalNotificationType::EnergyRefilled, 0);
    add(3, LocalNotificationType::Lapsed, 9000);
    add(6, LocalNotificationType::Lapsed, TimeUtils::Week);
    add(7, LocalNotificationType::Lapsed, TimeUtils::Week - 1);
    // The events' own reminders say nothing while no event runs, rather than pass for a lapsed player's.
    add(8, LocalNotificationType::LTEStarted, 100);
    add(9, LocalNotificationType::TeamChestEndsSoon, 200);
    add(10, LocalNotificationType::PVPMatchEnded, 300);

    using testing::Field;
    EXPECT_THAT(Notifier::Instance().Generate(false),
                testing::ElementsAre(Field(&Notification::id, 2), Field(&Notification::id, 7)));
}

} // namespace

} // namespace velmora::test
