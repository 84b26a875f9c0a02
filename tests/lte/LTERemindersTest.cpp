/*
 * Checks which local notification the notifier would hand the device for an event room or an
 * unlock weekend, and after what delay. Each test adds events or a weekend to the fixture, moves
 * the clock with At, then configures one reminder type at a time and compares delay and text.
 * Delays count from the simulated now, so every expected number is the moment of the reminder
 * minus the time last given to At. The weekend and the unlock manager live outside the fixture
 * object, so they are cleared between tests.
 */
#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "home/rooms/RoomQueries.h"
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEUnlockEvents.h"
#include "lte/LTEUnlockManager.h"
#include "messages/app/LocalNotificationMessage.h"
#include "messages/lte/LTEMessages.h"
#include "support/TestStrings.h"

namespace velmora::test {
namespace {

/// The reminders of the event rooms and their weekends, as the app schedules them on its way to the background.
class LTERemindersTest : public LTEFixture {
protected:
    void SetUp() override {
        LTEFixture::SetUp();
        // The source returns the address of the fixture's own table, so texts are read from
        // `strings` in place and the table has to live as long as lookups are made.
        LocalizationManager::Instance().sources.strings = [this] { return &strings; };
    }

    // The weekend list and the unlock manager are reached through static calls, so without this a
    // weekend added by one test would still be there for the next.
    void TearDown() override {
        LTEUnlockEvents().clear();
        LTEUnlockManager::Reset();
        LTEFixture::TearDown();
    }

    /// What the device is given when that is the one reminder configured: delay and text, if anything.
    static std::optional<std::pair<int, std::string>> Reminder(LocalNotificationType type, bool remote = false) {
        // The configured list is emptied on every call, so the front notification can only come
        // from the one type asked for. An empty result becomes nullopt, which compares unequal to
        // any expected pair and so fails an EXPECT_EQ without reading a missing entry.
        auto& configured = App::Config().LocalNotifications;
        configured.clear();
        auto& message = *configured.emplace_back(New<LocalNotificationMessage>());
        message.notificationId = 5;
        message.notificationType = type;
        const std::vector<Notification> notifications = Notifier::Instance().Generate(remote);
        if (notifications.empty()) {
            return std::nullopt;
        }
        return std::pair{notifications.front().delay, notifications.front().text};
    }

    /// A weekend of limited-time rooms from 6 to 8 March, open to a player who played an event last year.
    void AddWeekend(LTEUnlockEventType type) {
        auto weekend = New<LTEUnlockEventMessage>();
        weekend->id = 50;
        weekend->localStartDate = "LD:2027-03-06";
        weekend->localDays = 3;
        weekend->eventType = EnumName(type);
        LTEUnlockEvents() = {weekend};
        const int64_t room = type == LTEUnlockEventType::DIY ? 2005 : 1020;
        // The event gets no date and a length of 0 here because its start and end are written
        // straight after: a week that began 400 days before 1 March. The record and the held room
        // make the player one who took part.
        const Ptr<LTEMessage> past = AddEvent(3, room, "", 0);
        past->startTime = int(kMarch1 - 400 * kDay);
        past->endTime = int(past->startTime + 7 * kDay);
        AddRecord(3, {room}, past->startTime);
        Hold(room);
    }

    std::string NameOf(int64_t room) const { return NameLTE(*context->GetExpansion(room)); }

    StringTable strings =
        ParseTestStrings("ROOM:NAME:1001 = The Orangery\n"
                         "PN:LTE_STARTS_NOW = {0} opens\nPN:LTE_ENDS_SOON = {0} ends\n"
                         "PN:LTE_UNLOCK_STARTS_NOW = Rooms again\nPN:LTE_UNLOCK_ENDS_SOON = Rooms end\n"
                         "PN:DIY_UNLOCK_STARTS_NOW = Workshop again\nPN:DIY_UNLOCK_ENDS_SOON = Workshop ends\n");

    static constexpr int64_t kWeekendStart = kMarch1 + 5 * kDay;

    // Walks one weekend through two moments. Three hours before the start, 11 hours of delay put
    // the opening reminder 8 hours after it. One hour after the start, 3 days less 7 hours put the
    // closing reminder 6 hours before the weekend ends.
    void ExpectWeekendReminders(LTEUnlockEventType type, const std::string& starts, const std::string& ends) {
        AddWeekend(type);
        At(kWeekendStart - 3 * kHour);
        LTEUnlockManager::Reset();
        EXPECT_EQ(Reminder(LocalNotificationType::UnlockStarted), std::pair(int(11 * kHour), starts));
        EXPECT_FALSE(Reminder(LocalNotificationType::UnlockEndsSoon)) << "before it starts";

        At(kWeekendStart + kHour);
        // The manager is reset after each move of the clock so that nothing it held from the
        // earlier time bears on the next check. The weekend then has to be opened with
        // UnlockIfNeeded before its end can be told of.
        LTEUnlockManager::Reset();
        LTEUnlockManager::UnlockIfNeeded();
        ASSERT_TRUE(LTEUnlockManager::IsActive());
        EXPECT_EQ(Reminder(LocalNotificationType::UnlockEndsSoon), std::pair(int(3 * kDay - 7 * kHour), ends));
        EXPECT_FALSE(Reminder(LocalNotificationType::LTEEndsSoon)) << "the weekend's reminder stands for its rooms";
    }
};

TEST_F(LTERemindersTest, AnEventRoomToComeIsToldOfEightHoursAfterItStartsAndARunningOneSixHoursBeforeItsEnd) {
    AddEvent(7, 1001, "LD:2027-03-03", 7);
    At(kMarch1 + 2 * kDay - 3 * kHour);
    ASSERT_EQ(NameOf(1001), "The Orangery");
    const std::string starts = "The Orangery opens";
    EXPECT_EQ(Reminder(LocalNotificationType::LTEStarted), std::pair(int(11 * kHour), starts));
    // The remote variant comes two hours later than the local one: 13 hours from now is 10 hours
    // after the start, where 11 hours is 8 after it.
    EXPECT_EQ(Reminder(LocalNotificationType::LTEStarted, true), std::pair(int(13 * kHour), starts));
    EXPECT_FALSE(Reminder(LocalNotificationType::LTEEndsSoon)) << "nothing runs yet";

    At(kMarch1 + 2 * kDay);
    ASSERT_TRUE(Manager().StartNextLTERoom());
    const int64_t end = kMarch1 + 9 * kDay;
    const std::string ends = "The Orangery ends";
    At(end - 7 * kHour);
    // Seven hours before the end, a delay of 1 hour lands 6 hours before it, and the remote delay
    // of 3 hours lands 4 hours before it.
    EXPECT_EQ(Reminder(LocalNotificationType::LTEEndsSoon), std::pair(int(kHour), ends));
    EXPECT_EQ(Reminder(LocalNotificationType::LTEEndsSoon, true), std::pair(int(3 * kHour), ends));
    At(end - 5 * kHour);
    // The local reminder's moment, 6 hours before the end, passed an hour ago, so nothing is
    // scheduled.
    EXPECT_FALSE(Reminder(LocalNotificationType::LTEEndsSoon)) << "too close to its end to be told of";
}

TEST_F(LTERemindersTest, AnEventRoomAWeekOrMoreAwayIsNotToldOf) {
    AddEvent(7, 1001, "LD:2027-03-10", 7);
    // The clock stands at the start of 3 March, exactly seven days before the event, so this pins
    // the edge of the range: a full week is already too far.
    At(kMarch1 + 2 * kDay);
    EXPECT_FALSE(Reminder(LocalNotificationType::LTEStarted));
}

TEST_F(LTERemindersTest, AnUnlockWeekendIsToldOfAsItStartsAndBeforeItEndsAndSilencesItsRoomsEnd) {
    ExpectWeekendReminders(LTEUnlockEventType::LTE, "Rooms again", "Rooms end");
}

TEST_F(LTERemindersTest, AWorkshopWeekendIsToldOfInItsOwnWords) {
    ExpectWeekendReminders(LTEUnlockEventType::DIY, "Workshop again", "Workshop ends");
}

} // namespace
} // namespace velmora::test
