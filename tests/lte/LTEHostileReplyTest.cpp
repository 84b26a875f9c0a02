/*
 * Feeds limited-time room events from JSON bodies with odd dates, lengths and ticket prices to
 * StartNextLTERoom, and checks which of them start. Each case pairs a body with the expected
 * outcome, and a started event must also leave a saved record with a plausible start time.
 */
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEManager.h"
#include "messages/base/Json.h"
#include "messages/lte/LTEMessages.h"
#include "support/BackendReplies.h"

namespace velmora::test {
namespace {

/// The limited-time rooms of the served content, one event a case, read from JSON.
class LTEHostileReplyTest : public LTEFixture {};

TEST_F(LTEHostileReplyTest, AnEventThatTheContentGarblesStartsOnlyWithTimesAndPricesThatTheSaveCanHold) {
    // An odd ticket price does not stop an event, but an unusable time does. For example,
    // 2147483647 days come to about 1.9e14 seconds, far beyond a 32-bit time.
    const BodyCase<bool> kCases[] = {
        {"a week from yesterday", R"({"localStartDate":"LD:2027-03-01","localDays":7})", true},
        {"tickets below nothing", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":-1000})", true},
        {"tickets of the largest integer", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":2147483647})",
         true},
        {"days beyond a saved time", R"({"localStartDate":"LD:2027-03-01","localDays":2147483647})", false},
        {"no days", R"({"localStartDate":"LD:2027-03-01"})", false},
        {"days below nothing", R"({"localStartDate":"LD:2027-03-01","localDays":-7})", false},
        {"a day that no month has", R"({"localStartDate":"LD:2027-02-31","localDays":7})", false},
        {"a date that is no date", R"({"localStartDate":"yesterday","localDays":7})", false},
        {"a start at the end of time", R"({"localStartDate":"LD:9999-12-31","localDays":7})", false},
        {"a start at the beginning of time", R"({"localStartDate":"LD:0001-01-01","localDays":7})", false},
    };
    // The last callback puts a null event into the content list, which the search has to get past.
    ExpectServedEventsStart(
        kCases, 100, 1001, [] { return Manager().StartNextLTERoom(); },
        [this](const LTE&, const char* what) {
            EXPECT_LE(kSavedLTEs.Of(saved).begin()->second->startTime, Clock::UnixSeconds()) << what;
        },
        [this] { context->limitedTimeEpisodes.push_back(nullptr); });
}

} // namespace
} // namespace velmora::test
