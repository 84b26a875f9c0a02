/*
 * Turns durations in seconds, and counts of hours, into text for the player. Some formatters build
 * plain digits with colons, while the others split the duration into units and write each through
 * a localised key. Countdown does that splitting for the texts that keep zero units in the middle;
 * the formatters that drop zero units walk the units themselves. Counts are cut down to whole
 * units and not rounded. Nothing here keeps state, so calls can come in any order.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "services/Hooks.h"
#include "services/time/TimeUtils.h"

#include <algorithm>
#include <array>

namespace velmora::TimeUtils {
namespace {

// A month is taken as a flat 30 days, so 59 days still count as one month.
constexpr int Month = 30 * Day;

struct Unit {
    int seconds;
    std::string_view shortKey;
};

constexpr Unit Days{Day, "TIME:D"};
constexpr Unit Hours{Hour, "TIME:H"};
constexpr Unit Minutes{Minute, "TIME:M"};
constexpr Unit Seconds{1, "TIME:S"};
// The order must run from the largest unit to the smallest, because Countdown hands each unit only
// what the larger ones left over.
constexpr std::array CountdownUnits{Days, Hours, Minutes, Seconds};

// The count goes in as bare decimal digits without group separators; FormatAbbreviatedHour goes
// through stringForNumber instead.
std::string Localised(std::string_view key, int64_t count) {
    return Hooks().stringForKey(key, std::to_string(count));
}

std::string TwoDigits(int number) {
    return Format("{0:00}", number);
}

/// The singular or the plural key, by the player's language.
std::string_view CountKey(std::string_view singularKey, std::string_view pluralKey, int64_t count) {
    return Hooks().takesSingular(count) ? singularKey : pluralKey;
}

std::string DayCount(int days) {
    return Localised(CountKey("TIME:DAY", "TIME:DAYS", days), days);
}

/// Up to `maxParts` units, from the largest that the duration reaches. The seconds are always reached.
std::string Countdown(int seconds, size_t maxParts) {
    std::vector<std::string> parts;
    // A negative duration reaches no unit but the seconds, so -75 is written as -15 seconds.
    int rest = seconds < 0 ? seconds % Minute : seconds;
    for (const Unit& unit : CountdownUnits) {
        // The test looks at the whole duration and not at the rest, which keeps zero units after
        // the first one: 86405 in four parts gives 1d 0h 0m 5s, and in two parts 1d 0h.
        if (parts.size() < maxParts && (seconds >= unit.seconds || unit.seconds == 1)) {
            parts.push_back(Localised(unit.shortKey, rest / unit.seconds));
        }
        rest %= unit.seconds;
    }
    return Join(parts, " ");
}

} // namespace

// Minutes do not roll over into hours, so 3725 gives 62:05.
std::string TimerFromSeconds(int seconds) {
    const int minutes = seconds / Minute;
    const int rest = seconds % Minute;
    return Format("{0}{1}:{2}{3}", minutes < 10 ? "0" : "", minutes, rest < 10 ? "0" : "", rest);
}

// Hours do not roll over into days: 90000 gives 25:00:00.
std::string FormatInHMS(int remainingSeconds) {
    return FormatInHM(remainingSeconds) + ":" + TwoDigits(remainingSeconds % Minute);
}

std::string FormatInHM(int remainingSeconds) {
    return TwoDigits(remainingSeconds / Hour) + ":" + TwoDigits(remainingSeconds % Hour / Minute);
}

std::string FormatInMS(int remainingSeconds) {
    return TwoDigits(remainingSeconds / Minute) + ":" + TwoDigits(remainingSeconds % Minute);
}

// From one day up the text shows whole days alone, so 172799, a second short of two days, still
// counts as 1.
std::string FormatDayOrHMSString(int remainingSeconds) {
    return remainingSeconds >= Day ? DayCount(remainingSeconds / Day) : FormatInHMS(remainingSeconds % Day);
}

std::string FormatInShortHours(int hours) {
    return Localised(CountKey(Hours.shortKey, "TIME:HOURS_ABBREVIATED", hours), hours);
}

std::string FormatAbbreviatedHour(int hours) {
    return Hooks().stringForKey("TIME:HOUR_ABBREVIATED", Hooks().stringForNumber(hours));
}

std::string FormatShortTimeString(int remainingSeconds) {
    std::vector<std::string> parts;
    for (const Unit& unit : {Hours, Minutes, Seconds}) {
        // Here the test looks at what is left, unlike in Countdown, so zero units drop out: 3605
        // gives 1h5s. There is no day unit, so 90000 gives 25h, and a duration of zero gives an
        // empty text.
        if (remainingSeconds >= unit.seconds) {
            parts.push_back(Localised(unit.shortKey, remainingSeconds / unit.seconds));
        }
        remainingSeconds %= unit.seconds;
    }
    // "1h30m" runs its parts together; a language that sets its unit apart from the number, as in "1 h", would
    // run one part's unit into the next one's number, so there the parts keep a space between them.
    const bool spaced =
        std::ranges::any_of(parts, [](const std::string& part) { return part.find(' ') != std::string::npos; });
    return Join(parts, spaced ? " " : "");
}

std::string FormatInShortHMS(int remainingSeconds) {
    const int hours = remainingSeconds / Hour;
    const int minutes = remainingSeconds % Hour / Minute;
    const int seconds = remainingSeconds % Minute;
    std::string text;
    if (hours != 0) {
        text += Localised(Hours.shortKey, hours) + " ";
    }
    if (hours != 0 || minutes != 0) {
        text += Localised(Minutes.shortKey, minutes) + " ";
    }
    // Seconds appear only under an hour: 3725 gives hours and minutes, 125 gives minutes and
    // seconds. Minutes stay after an hour even at zero, but zero seconds are left out, so 0 gives
    // an empty text.
    if (hours == 0 && seconds != 0) {
        text += Localised(Seconds.shortKey, seconds) + " ";
    }
    return text;
}

std::string FormatTwoDigitDHMSString(int64_t remainingSeconds) {
    const auto seconds = static_cast<int>(remainingSeconds);
    if (seconds < Day) {
        return FormatTwoDigitDHMSTwoPartCountdownString(seconds);
    }
    const std::string days = DayCount(seconds / Day);
    const int hours = seconds % Day / Hour;
    // A zero hour count is dropped after the days: 183600 gives 2 days and 3h, while 172800 gives
    // the days alone.
    return hours >= 1 ? days + " " + Localised(Hours.shortKey, hours) : days;
}

std::string FormatTwoDigitDHMSFullCountdownString(int remainingSeconds) {
    // Countdown would still write the seconds unit for zero, so a finished countdown is caught
    // here and left empty.
    return remainingSeconds >= 1 ? Countdown(remainingSeconds, CountdownUnits.size()) : "";
}

std::string FormatTwoDigitDHMSThreePartCountdownString(int remainingSeconds) {
    return Countdown(remainingSeconds, 3);
}

std::string FormatTwoDigitDHMSTwoPartCountdownString(int remainingSeconds) {
    return Countdown(remainingSeconds, 2);
}

std::string FormatMinimalTimeDelta(int64_t delta) {
    if (delta <= Minute) {
        return "";
    }
    // Months are split off while the value is still 64 bits wide. What passes this test is below
    // 2592000, so the cast to int further down cannot overflow.
    if (delta >= Month) {
        return Localised("TIME:MONTH_ABBREVIATED", delta / Month);
    }
    return Countdown(static_cast<int>(delta), 1);
}

std::string FormatLongTimeString(int remainingSeconds, std::string_view dayKey, std::string_view daysKey,
                                 std::string_view hourKey, std::string_view hoursKey, std::string_view minuteKey,
                                 std::string_view minutesKey, std::string_view secondKey, std::string_view secondsKey) {
    std::vector<std::string> parts;
    // Each call shrinks the function's own copy of remainingSeconds, so the calls must go from the
    // day down to the second. With 93600 the day call takes 1 and leaves 7200, the hour call takes
    // 2, and the last two add nothing.
    const auto take = [&](int unit, std::string_view singularKey, std::string_view pluralKey) {
        if (const int count = remainingSeconds / unit; count >= 1) {
            parts.push_back(Localised(CountKey(singularKey, pluralKey, count), count));
        }
        remainingSeconds %= unit;
    };
    take(Day, dayKey, daysKey);
    take(Hour, hourKey, hoursKey);
    take(Minute, minuteKey, minutesKey);
    take(1, secondKey, secondsKey);
    return Join(parts, ", ");
}

} // namespace velmora::TimeUtils
