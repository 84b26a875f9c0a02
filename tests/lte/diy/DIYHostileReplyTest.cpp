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
    const BodyCase<bool> kCases[] = {
        {"a week from yesterday", R"({"localStartDate":"LD:2027-03-01","localDays":7})", true},
        {"tickets of the largest integer", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":2147483647})",
         true},
        {"tickets below nothing", R"({"localStartDate":"LD:2027-03-01","localDays":7,"tickets":-5})", true},
        {"days beyond a saved time", R"({"localStartDate":"LD:2027-03-01","localDays":2147483647})", false},
        {"days as words", R"({"localStartDate":"LD:2027-03-01","localDays":"week"})", false},
        {"another game mode", R"({"localStartDate":"LD:2027-03-01","localDays":7,"gameMode":99})", false},
    };
    int64_t id = 200;
    for (const auto& c : kCases) {
        context->limitedTimeEpisodes.clear();
        saved->ltes.clear();
        const Ptr<LTEMessage> event = AddEvent(++id, 2001, "", 0);
        Json::Parse(c.body).ReadInto(*event);
        event->id = id;
        const Ptr<LTE> started = Manager().StartNextDIY();
        EXPECT_EQ(started != nullptr, c.expected) << c.what;
        if (!started) {
            EXPECT_TRUE(saved->ltes.empty()) << c.what;
            continue;
        }
        const Ptr<UserLTEMessage> record = saved->ltes.at(id);
        EXPECT_GT(int64_t{record->endTime}, Clock::UnixSeconds()) << c.what;
        for (const int cost : record->ticketCost) {
            EXPECT_GE(cost, 0) << c.what;
        }
        EXPECT_GE(started->GetCost(1), 0) << c.what;
    }
}

} // namespace
} // namespace velmora::test
