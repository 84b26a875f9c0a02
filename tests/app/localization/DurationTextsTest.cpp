/*
 * Formats durations through TimeUtils with the game's own localized words and compares the results
 * across languages. The fixture joins the two sides: Hooks passes requests for texts, numbers and
 * the singular rule to LocalizationManager, which asks the fixture for the current language. One
 * test compares against written-out texts, the other holds the short hour formats to a single
 * packaged text.
 */
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "services/Hooks.h"
#include "services/time/TimeUtils.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using namespace TimeUtils;

// The packaged time words, in the language that the test chooses, as the game reads them.
class DurationTexts : public testing::Test {
protected:
    void SetUp() override {
        // The language is read anew at each call, so a test switches it just by assigning the
        // member. The lambda holds the current fixture, which is why SetUp installs it for each
        // test.
        LocalizationManager::Instance().sources.chosenLanguageCode = [this] { return language; };
        Hooks().stringForKey = [](std::string_view key, const std::string& count) { return Localize(key, count); };
        Hooks().stringForNumber = [](int number) { return LocalizationManager::Instance().GetStringForNumber(number); };
        Hooks().takesSingular = [](int64_t count) { return LocalizationManager::Instance().TakesSingular(count); };
    }

    std::string language = "en";
};

TEST_F(DurationTexts, ReadTheSameShortWayOnEveryTileAndTheLongWayInSentences) {
    // The texts are functions and not strings because they must be formatted after the loop has
    // set the language. Durations are in seconds, as 5 * Minute + 9 giving "5 min 9 s" shows. The
    // short format drops an empty part, so an hour is "1h", while the two-part countdown keeps it,
    // so two hours are "2h 0m".
    const std::tuple<const char*, std::function<std::string()>, const char*> table[] = {
        {"en", [] { return FormatInShortHours(1); }, "1h"},
        {"en", [] { return FormatInShortHours(2); }, "2h"},
        {"en", [] { return FormatAbbreviatedHour(1); }, "1h"},
        {"en", [] { return FormatAbbreviatedHour(1000); }, "1,000h"},
        {"en", [] { return FormatShortTimeString(Hour); }, "1h"},
        {"en", [] { return FormatShortTimeString(Hour + 30 * Minute); }, "1h30m"},
        {"en", [] { return FormatTwoDigitDHMSTwoPartCountdownString(2 * Hour); }, "2h 0m"},
        {"en", [] { return FormatLongTimeString(Hour); }, "1 hour"},
        {"en", [] { return FormatLongTimeString(Day + 2 * Hour); }, "1 day, 2 hours"},
        {"de", [] { return FormatInShortHours(2); }, "2 h"},
        {"de", [] { return FormatAbbreviatedHour(1); }, "1 h"},
        {"de", [] { return FormatShortTimeString(Hour + 30 * Minute); }, "1 h 30 min"},
        {"de", [] { return FormatTwoDigitDHMSTwoPartCountdownString(2 * Hour); }, "2 h 0 min"},
        {"de", [] { return FormatTwoDigitDHMSThreePartCountdownString(2 * Day + 23 * Hour + 59 * Minute); },
         "2 T 23 h 59 min"},
        {"de", [] { return FormatTwoDigitDHMSString(2 * Day + 7 * Hour); }, "2 Tage 7 h"},
        {"de", [] { return FormatTwoDigitDHMSTwoPartCountdownString(5 * Minute + 9); }, "5 min 9 s"},
        {"de", [] { return FormatLongTimeString(2 * Hour); }, "2 Stunden"},
        {"ja", [] { return FormatInShortHours(2); }, "2時間"},
        {"ja", [] { return FormatAbbreviatedHour(1); }, "1時間"},
        {"ja", [] { return FormatShortTimeString(Hour + 30 * Minute); }, "1時間30分"},
        {"ja", [] { return FormatLongTimeString(Hour); }, "1時間"},
    };
    for (const auto& [code, text, expected] : table) {
        language = code;
        EXPECT_EQ(text(), expected) << code;
    }
}

TEST_F(DurationTexts, EveryLanguageWritesACountOfHoursOneShortWay) {
    // Looping over kLanguages brings a newly added language under this check without a change
    // here.
    for (const Language& each : kLanguages) {
        language = std::string(each.code);
        for (const int hours : {1, 2, 5}) {
            // The expected text comes from the packaged TIME:H entry, so no wording is fixed here;
            // what counts is that the three formatters agree with it.
            const std::string shortForm = Localize("TIME:H", hours);
            EXPECT_EQ(FormatInShortHours(hours), shortForm) << each.code;
            EXPECT_EQ(FormatAbbreviatedHour(hours), shortForm) << each.code;
            // This one takes a duration and not a count of hours, hence the multiplication.
            EXPECT_EQ(FormatShortTimeString(hours * Hour), shortForm) << each.code;
        }
    }
}

} // namespace
} // namespace velmora
