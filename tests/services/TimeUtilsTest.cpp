/*
 * Pins down the time helpers by exact examples: durations as text, dates and date-times as Unix
 * seconds, the start of a local day, the server's clock and periodic checkpoints. The text helpers
 * fetch their words through hooks, which the tests replace so that the chosen key can be read in
 * the result. The zone and the device clock are set explicitly, so the expected numbers don't
 * depend on the machine.
 */
#include "services/time/TimeUtils.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "messages/app/AppStateMessage.h"
#include "services/Hooks.h"

namespace velmora {
namespace {

using namespace TimeUtils;

TEST(TimeUtils, WritesDurations) {
    // Puts the count before the key's bare name, so the expected texts show what was asked for:
    // the key TIME:DAY with count 1 reads 1DAY.
    Hooks().stringForKey = [](std::string_view key, const std::string& count) {
        return count + ReplaceAll(key, "TIME:", "");
    };
    // The edges matter most here. Minutes or hours that lead a clock text may pass 59 or 99, as
    // 3725 seconds give 62:05. FormatTwoDigitDHMSString drops a zero hour after days but keeps a
    // zero minute after hours. The three-part countdown of a day and 65 seconds stops at 1M and
    // loses the 5 seconds. FormatMinimalTimeDelta is still empty at 60 and starts at 61.
    const std::pair<std::string, std::string> cases[] = {
        {TimerFromSeconds(599), "09:59"},
        {TimerFromSeconds(6000), "100:00"},
        {FormatInHMS(100 * Hour + 125), "100:02:05"},
        {FormatInHMS(-65), "00:-01:-05"},
        {FormatInMS(3725), "62:05"},
        {FormatDayOrHMSString(Day - 1), "23:59:59"},
        {FormatDayOrHMSString(Day), "1DAY"},
        {FormatInShortHours(2), "2HOURS_ABBREVIATED"},
        {FormatShortTimeString(3601), "1H1S"},
        {FormatShortTimeString(-3661), ""},
        {FormatInShortHMS(3601), "1H 0M "},
        {FormatInShortHMS(59), "59S "},
        {FormatTwoDigitDHMSString(2 * Day + Minute), "2DAYS"},
        {FormatTwoDigitDHMSString(Day + Hour), "1DAY 1H"},
        {FormatTwoDigitDHMSString(Hour), "1H 0M"},
        {FormatTwoDigitDHMSString(0), "0S"},
        {FormatTwoDigitDHMSFullCountdownString(Day + 5), "1D 0H 0M 5S"},
        {FormatTwoDigitDHMSFullCountdownString(0), ""},
        {FormatTwoDigitDHMSThreePartCountdownString(Day + 65), "1D 0H 1M"},
        {FormatTwoDigitDHMSThreePartCountdownString(Minute), "1M 0S"},
        {FormatTwoDigitDHMSTwoPartCountdownString(-65), "-5S"},
        {FormatMinimalTimeDelta(60), ""},
        {FormatMinimalTimeDelta(61), "1M"},
        {FormatMinimalTimeDelta(30 * Day - 1), "29D"},
        {FormatMinimalTimeDelta(30 * Day), "1MONTH_ABBREVIATED"},
        {FormatLongTimeString(26 * Hour + 1), "1DAY, 2HOURS, 1SECOND"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

// The unit words ask the player's language which form a count takes; one that has no singular, as Japanese, never
// gets the singular key.
TEST(TimeUtils, UnitWordsTakeTheFormThatTheLanguagesPluralRuleChooses) {
    Hooks().stringForKey = [](std::string_view key, const std::string& count) {
        return count + ReplaceAll(key, "TIME:", "");
    };
    Hooks().takesSingular = [](int64_t) { return false; };
    EXPECT_EQ(FormatLongTimeString(Day + Hour + Minute + 1), "1DAYS, 1HOURS, 1MINUTES, 1SECONDS");
    EXPECT_EQ(FormatDayOrHMSString(Day), "1DAYS");
    EXPECT_EQ(FormatTwoDigitDHMSString(Day + Hour), "1DAYS 1H");
    EXPECT_EQ(FormatInShortHours(1), "1HOURS_ABBREVIATED");

    // Under this rule zero takes the singular key too, so no hours read 0H, while 2 still takes
    // DAYS.
    Hooks().takesSingular = [](int64_t count) { return count == 0 || count == 1; };
    EXPECT_EQ(FormatInShortHours(0), "0H");
    EXPECT_EQ(FormatLongTimeString(2 * Day + Hour), "2DAYS, 1HOUR");
}

TEST(TimeUtils, ReadsLocalDatesAndRefusesMalformedOnes) {
    EXPECT_EQ(GetUnixTimeFromDate(ParseLDStringToUTC("LD:2024-03-09")), 1709942400);
    // Besides wrong separators and letters, these cover missing zero padding, 29 February in a
    // common year, month 13 and year 0.
    for (const char* text :
         {"", "LD:2024/03/09", "LD:2024-3-9", "LD:2023-02-29", "LD:2024-13-01", "LD:20x4-03-09", "LD:0000-01-01"}) {
        EXPECT_FALSE(IsValidLDString(text)) << text;
    }
}

TEST(TimeUtils, ReadsDateTimesInTheirOwnZoneOrTheLocalOne) {
    // Berlin is one hour ahead of UTC on this date, so the two texts without a zone, both 13:30,
    // mean 12:30 UTC like the others. The quarter second is dropped.
    Clock::SetTimeZone("Europe/Berlin");
    for (const char* text :
         {"2024-03-09T12:30:00.250Z", "2024-03-09 13:30", "2024-03-09T07:00:00-05:30", "3/9/2024 1:30:00 PM"}) {
        EXPECT_EQ(GetUnixTimeFromDateTimeString(text), 1709987400) << text;
    }
    EXPECT_THROW(GetUnixTimeFromDateTimeString("2024-03-09 25:00"), std::invalid_argument);
}

TEST(TimeUtils, FindsTheStartOfTheLocalDayAcrossClockChanges) {
    struct Case {
        const char* zone;
        const char* time;
        const char* midnight;
    };
    // At noon UTC Auckland is already in 2 January. On 10 March New York's day began before the
    // clock change and so at 05:00 UTC, the next one at 04:00. Havana skips midnight itself in
    // March, so the day starts at its first existing moment; in November midnight comes twice, and
    // the first one counts.
    for (const Case& c : {Case{"Pacific/Auckland", "2024-01-01T12:00Z", "2024-01-01T11:00Z"},
                          Case{"America/New_York", "2024-03-10T20:00Z", "2024-03-10T05:00Z"},
                          Case{"America/New_York", "2024-03-11T20:00Z", "2024-03-11T04:00Z"},
                          Case{"America/Havana", "2024-03-10T20:00Z", "2024-03-10T05:00Z"},
                          Case{"America/Havana", "2024-11-03T04:30Z", "2024-11-03T04:00Z"}}) {
        Clock::SetTimeZone(c.zone);
        EXPECT_EQ(LocalPreviousMidnightForTime(GetUnixTimeFromDateTimeString(c.time)),
                  GetUnixTimeFromDateTimeString(c.midnight))
            << c.zone << " " << c.time;
    }
}

TEST(TimeUtils, ServerTimeUsesTheSavedSkewUntilItLearnsAnother) {
    const auto state = New<AppStateMessage>();
    Hooks().state = [state] { return state.Get(); };
    Clock::Simulate(1000);
    state->timeSkew = 50;
    EXPECT_EQ(ServerTimeNow(), 1050);
    EXPECT_FALSE(SyncedWithServer());

    // The skew is the server's time less the device's time now, 900 - 1000 = -100; the two seconds
    // since the question at 998 are not taken off.
    UpdateTimeSkew(900, 998, 30);
    EXPECT_EQ(state->timeSkew, -100);
    // Once a skew has been learned, the saved one no longer decides: 1010 - 100 gives 910, not
    // 1060.
    state->timeSkew = 50;
    Clock::Simulate(1010);
    EXPECT_EQ(ServerTimeNow(), 910);
}

TEST(TimeUtils, AReplyWhoseRoundTripTheDeviceClockDidNotSeeWholeTeachesNoSkew) {
    const auto state = New<AppStateMessage>();
    Hooks().state = [state] { return state.Get(); };
    struct Case {
        const char* what;
        int64_t askedAt;
        int64_t skew;
    };
    // The server stamps its reply at 1,000,000; the device reads 1,000,005 when the reply is read.
    for (const Case& c : {Case{"answered in five seconds", 1'000'000, -5},
                          Case{"asked two days before, as the clock moved on meanwhile", 1'000'005 - 2 * Day, 15},
                          Case{"asked an hour after, as the clock went back meanwhile", 1'000'005 + Hour, 15}}) {
        Clock::Simulate(1'000'005);
        // Puts the skew back to 15 before each case with a round trip of zero, so a refused reply
        // shows as an unchanged 15. The trips that follow are 5 seconds, two days and minus one
        // hour, against the 30 passed as the last argument.
        UpdateTimeSkew(1'000'020, 1'000'005, 30);
        ASSERT_EQ(ServerTimeNow(), 1'000'020) << c.what;
        UpdateTimeSkew(1'000'000, c.askedAt, 30);
        EXPECT_EQ(ServerTimeNow() - Now(), c.skew) << c.what;
        EXPECT_EQ(state->timeSkew, c.skew) << c.what;
    }
}

TEST(TimeUtils, ACheckpointCarriesTheRunningPeriodUntilItIsFull) {
    // From 1000 to 1130 are two periods of 60 and 10 seconds over, so the count rises from 2 to 4
    // and the time moves only to 1120, keeping those 10. At the limit of 5 nothing is carried and
    // the time becomes now. A clock behind the checkpoint moves it back without a gain, and a
    // count already above the limit is not lowered.
    EXPECT_EQ(CalculateNewCheckpoint({1000, 2}, 60, 1, 5, 1130), (Checkpoint{1120, 4}));
    EXPECT_EQ(CalculateNewCheckpoint({1000, 2}, 60, 1, 5, 1310), (Checkpoint{1310, 5}));
    EXPECT_EQ(CalculateNewCheckpoint({1000, 2}, 60, 1, 5, 900), (Checkpoint{900, 2}));
    EXPECT_EQ(CalculateNewCheckpoint({0, 7}, 60, 1, 0, 1130), (Checkpoint{1130, 7}));
    // The later time comes first, so 0 - 130 is negative and is cut towards zero: -2 periods and
    // -10 left. A period of zero gives no periods and the whole difference as the remainder.
    EXPECT_EQ(TimePeriodsBetweenTimes(0, 130, 60), (DivisionResult{-2, -10}));
    EXPECT_EQ(TimePeriodsBetweenTimes(130, 0, 0), (DivisionResult{0, 130}));
}

} // namespace
} // namespace velmora
