/*
 * Checks which workshop events start when the served content holds odd values. Each case pairs a
 * JSON body with whether StartNextDIY should start it, and an event that did start then has its
 * price checked.
 */
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEManager.h"
#include "messages/base/Json.h"
#include "support/BackendReplies.h"

namespace velmora::test {
namespace {

/// The workshop's events of the served content, one a case, read from JSON.
class DIYHostileReplyTest : public LTEFixture {};

TEST_F(DIYHostileReplyTest, AWorkshopEventThatTheContentGarblesStartsOnlyWithTimesAndPricesThatTheSaveCanHold) {
    // The same 2147483647 is accepted as tickets but refused as days: multiplied by 86'400 seconds
    // it gives an end time far beyond a 32-bit integer.
    const BodyCase<bool> kCases[] = {
        {"a week from yesterday", R"({"localStartDate":"LD:2027-03-01","localDays":7})", true},
        {"tickets of the largest integer", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":2147483647})",
         true},
        {"tickets below nothing", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":-5})", true},
        {"days beyond a saved time", R"({"localStartDate":"LD:2027-03-01","localDays":2147483647})", false},
        {"days as words", R"({"localStartDate":"LD:2027-03-01","localDays":"week"})", false},
        {"another game mode", R"({"localStartDate":"LD:2027-03-01","localDays":7,"gameMode":99})", false},
    };
    // Minus 5 tickets do not keep an event from starting, but the cost of a cell must still come
    // out as 0 or more, so the served sign must not reach the price.
    ExpectServedEventsStart(
        kCases, 200, 2001, [] { return Manager().StartNextDIY(); },
        [](const LTE& started, const char* what) { EXPECT_GE(started.GetCost(1), 0) << what; });
}

} // namespace
} // namespace velmora::test
