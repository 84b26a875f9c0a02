#include "backend/features/SweepstakesSchedule.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Files.h"
#include "engine/text/Text.h"
#include "platform/PlatformLog.h"
#include "support/GameFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/SweepstakesAPI.h"
#include "sweepstakes/views/SweepstakesRulesView.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// A player at level 30 while a sweepstakes runs, with the built-in backend.
class SweepstakesRulesTest : public GameFixture {
protected:
    void SetUp() override {
        Launch(WithTheLocalBackend());
        RunSweepstakes();
    }

    /// Asks for the rules as the rules dialog does, and waits for the answer: the text, or nothing.
    std::optional<std::string> FetchRules() {
        auto answer = New<std::optional<std::optional<std::string>>>();
        CoroutineHelper::StartCoroutine(SweepstakesAPI::GetRules(
            [answer](const std::string* text) { *answer = text ? std::optional<std::string>(*text) : std::nullopt; }));
        driver.WaitUntil([answer] { return answer->has_value(); }, "the rules");
        return **answer;
    }

    static std::string LogText() {
        const std::optional<Bytes> log = Files::Read(PlatformLog::FilePath());
        return log ? std::string(AsText(*log)) : std::string();
    }
};

// The rules request goes out through the monitoring service's network capture, which records where it went and how it
// ended; a name the backend does not know gives no rules.
TEST_F(SweepstakesRulesTest, TheRulesRequestIsRecordedByTheNetworkCapture) {
    App::UserConfig()->sweepstakes->rulesUrl = "no-such-rules";
    EXPECT_EQ(FetchRules(), std::nullopt);
    EXPECT_THAT(LogText(), testing::ContainsRegex("network.*/api/3001/v1/sweepstakes/rules/no-such-rules.*HTTP 404"));
}

// The claim asks for the rules as it opens; when that finds none, its link to them asks again, and shows the backend's
// page once it comes.
TEST_F(SweepstakesRulesTest, TheClaimsLinkAsksForTheRulesAgainWhenTheFirstAskingFoundNone) {
    App::UserConfig()->sweepstakes->rulesUrl = "no-such-rules";
    SweepstakesRulesView::PresentClaim();
    driver.WaitFor("SweepstakesRulesDialog/Panel/Headers/Claim/ToRules");
    driver.Advance(2);
    ASSERT_THAT(LogText(), testing::HasSubstr("rules/no-such-rules")) << "the first asking, which found none";

    App::UserConfig()->sweepstakes->rulesUrl = backend::SweepstakesSchedule::EventAt(Clock::UnixSeconds()).RulesName();
    driver.Tap("SweepstakesRulesDialog/Panel/Headers/Claim/ToRules");
    const Ref<Text> rules =
        Driver::Find("SweepstakesRulesDialog/Panel/Text/Viewport/Content/Rules")->GetComponent<Text>();
    driver.WaitUntil([&rules] { return rules->GetText().find("OFFICIAL RULES") != std::string::npos; }, "the rules");
}

} // namespace
} // namespace velmora::test
