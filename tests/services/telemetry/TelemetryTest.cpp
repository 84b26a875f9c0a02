/*
 * Drives breadcrumbs, metadata, spans and view tracking, and reads most results back from the
 * platform log, where the order of lines shows the order of calls. Breadcrumbs and metadata are
 * also kept in memory, so the tests compare what is remembered with what was sent. Spans are found
 * by name and end their children before themselves. The last test turns to the log itself and its
 * size limit.
 */
#include "core/threading/GameThreadRunner.h"
#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "services/telemetry/BreadcrumbOnlyLogHandler.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetryMetadata.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Breadcrumbs, KeepsTheLastTenShortenedAndSendsThemWhole) {
    const std::string longest(64, 'a');
    // A kept message has at most 64 UTF-16 units. The emoji takes units 63 and 64 and 'c' is the
    // 65th, so a cut after 63 would halve the emoji; it is dropped whole, leaving 62 letters and
    // the ellipsis.
    const std::string pairAtTheCut = std::string(62, 'b') + "🏡c";
    // Eight numbers and the three long texts make eleven messages, one more than is kept, so "0"
    // drops out.
    for (int i = 0; i < 8; ++i) {
        Breadcrumbs::Add(Concat(i));
    }
    Breadcrumbs::Add(longest);
    Breadcrumbs::Add(longest + "a");
    Breadcrumbs::Add(pairAtTheCut);
    EXPECT_THAT(Breadcrumbs::BreadcrumbMessages(), ElementsAre("1", "2", "3", "4", "5", "6", "7", longest,
                                                               std::string(63, 'a') + "…", std::string(62, 'b') + "…"));
    EXPECT_THAT(test::PlatformLogText(), HasSubstr(pairAtTheCut));
}

TEST(Breadcrumbs, TheLogHandlerPassesOnlyExceptionsOn) {
    const auto passedOn = New<std::vector<std::string>>();
    Log::SetHandler([passedOn](LogLevel, const std::string& text) { passedOn->push_back(text); });
    BreadcrumbOnlyLogHandler::Install();
    // Installing twice must change nothing: the error still leaves one breadcrumb and the
    // exception is passed on once.
    BreadcrumbOnlyLogHandler::Install();
    Log::Error("line {0}", 1);
    Log::Exception(std::runtime_error("thrown"));
    EXPECT_THAT(Breadcrumbs::BreadcrumbMessages(), ElementsAre("line 1"));
    EXPECT_THAT(*passedOn, ElementsAre("thrown"));
    test::TakeExceptions();
}

TEST(Breadcrumbs, MetadataComesFromAnyThreadAndIsSentOnlyWhenItChanges) {
    GameThreadRunner::CreateInstanceIfNeeded();
    // Wait covers the worker's task alone; the frames stepped below let its value arrive through
    // the game thread. The section "User" becomes a prefix of the key, while "user" adds none.
    RunTask([] { Breadcrumbs::AddMetadata("User", "Quality", nullptr); })->Wait();
    Breadcrumbs::AddMetadata("user", "Current Room", 12);
    test::StepFrames();
    EXPECT_THAT(TelemetryMetadata::AllMetadata(),
                ElementsAre(testing::Pair("Current Room", "12"), testing::Pair("User.Quality", "null")));

    // An equal value, the removal of an unset key and a payer flag that is still false must add
    // nothing to this text.
    const std::string sent = test::PlatformLogText();
    Breadcrumbs::AddMetadata("user", "Current Room", 12);
    Breadcrumbs::RemoveMetadata("user", "never set");
    TelemetryMetadata::SetIsPayer(false);
    EXPECT_EQ(test::PlatformLogText(), sent);
}

TEST(TelemetrySpan, ChildrenEndFirstWithTheirParentsCodeAndTheMetadata) {
    // Spans are numbered as they start: Root 1, Early 2, Late 3, Orphan 4, Open 5. Starting Root
    // again returns the running span and uses up no number, and an unknown parent's name gives a
    // span without a parent.
    const Ptr<TelemetrySpan> root = TelemetrySpan::StartSpan("Root");
    EXPECT_EQ(TelemetrySpan::StartSpan("Early", "Root")->ParentSpan(), root);
    TelemetrySpan::StartSpan("Late", root);
    EXPECT_EQ(TelemetrySpan::StartSpan("Root"), root);
    EXPECT_FALSE(TelemetrySpan::StartSpan("Orphan", "Nobody")->ParentSpan());
    TelemetrySpan::StartSpan("Open", "Orphan");
    TelemetryMetadata::SetMetadata("room", "7");

    TelemetrySpan::EndSpanFailure("Root");
    EXPECT_FALSE(TelemetrySpan::GetSpan("Early"));
    EXPECT_THAT(
        test::PlatformLogText(),
        ContainsRegex("Late#3 ends .Failure.*Early#2 ends .Failure.*Root#1 has room = 7.*Root#1 ends .Failure"));

    // The restart ends the spans still open, with the code Unknown and again the child first.
    // Ending Orphan must not end Open a second time.
    test::Restart();
    EXPECT_THAT(test::PlatformLogText(), ContainsRegex("Open#5 ends .Unknown.*Orphan#4 ends .Unknown"));
    EXPECT_FALSE(test::Logged("Span already ended"));
}

TEST(TelemetrySpan, IsStillTrackedWhenTheServiceGivesNoId) {
    PlatformFaults::Set(PlatformFault::StartSpan);
    const Ptr<TelemetrySpan> span = TelemetrySpan::StartSpan("Load");
    // Ending by name logs the missing id but still marks the span as ended, so the second end,
    // through the pointer, is reported as a repeat.
    TelemetrySpan::EndSpanSuccess("Load");
    span->EndSpanSuccess();
    EXPECT_THAT(test::PlatformLogText(), ContainsRegex("Failed to start span: Load.*null SpanId: Load"));
    EXPECT_TRUE(test::Logged("Span already ended: Load"));
}

TEST(TelemetryView, KeepsItsNameWhileItRuns) {
    const auto view = GameObject::Create("Shop")->AddComponent<TelemetryViewLifecycleHelper>();
    // The view already runs under its object's name, so this name is refused. Disabling ends that
    // run, and a name set in between holds for the next.
    view->SetViewName("Refused");
    view->SetEnabled(false);
    view->SetViewName("Offer");
    view->SetEnabled(true);
    EXPECT_THAT(test::PlatformLogText(), ContainsRegex("Shop starts.*Shop ends.*Offer starts"));
}

TEST(PlatformLog, NeverOutgrowsItsLimit) {
    const std::string line(2000, 'x');
    // The lines alone come to three times the limit, so the log has to move to its ".old" file on
    // the way.
    for (size_t written = 0; written < 3 * PlatformLog::kSizeLimit; written += line.size()) {
        PlatformLog::Write("test", line);
    }
    PlatformLog::Write("test", "last\nline");
    EXPECT_THAT(test::PlatformLogText(), testing::EndsWith("[test] last\\nline\n"));
    // The unqualified call is found through its path argument; the next line passes a std::string
    // and so needs the full name.
    EXPECT_LE(file_size(PlatformLog::FilePath()), PlatformLog::kSizeLimit);
    EXPECT_LE(std::filesystem::file_size(PlatformLog::FilePath().string() + ".old"), PlatformLog::kSizeLimit);
}

} // namespace
} // namespace velmora
