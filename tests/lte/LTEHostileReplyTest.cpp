#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEManager.h"
#include "messages/base/Json.h"
#include "support/BackendReplies.h"

namespace velmora::test {
namespace {

/// The limited-time rooms of the served content, one event a case, read from JSON.
class LTEHostileReplyTest : public LTEFixture {};

TEST_F(LTEHostileReplyTest, AnEventThatTheContentGarblesStartsOnlyWithTimesAndPricesThatTheSaveCanHold) {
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
    int64_t id = 100;
    for (const auto& c : kCases) {
        context->limitedTimeEpisodes.clear();
        saved->ltes.clear();
        context->limitedTimeEpisodes.push_back(nullptr);
        const Ptr<LTEMessage> event = AddEvent(++id, 1001, "", 0);
        Json::Parse(c.body).ReadInto(*event);
        event->id = id;
        const Ptr<LTE> started = Manager().StartNextLTERoom();
        EXPECT_EQ(started != nullptr, c.expected) << c.what;
        if (!started) {
            EXPECT_TRUE(saved->ltes.empty()) << c.what;
            continue;
        }
        const Ptr<UserLTEMessage> record = saved->ltes.at(id);
        EXPECT_GT(int64_t{record->endTime}, Clock::UnixSeconds()) << c.what;
        EXPECT_LE(record->startTime, Clock::UnixSeconds()) << c.what;
        for (const int cost : record->ticketCost) {
            EXPECT_GE(cost, 0) << c.what;
        }
    }
}

} // namespace
} // namespace velmora::test
