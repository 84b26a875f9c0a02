/*
 * Runs the test program and gives each test a freshly started engine. A GoogleTest listener starts
 * the engine before a test and shuts it down afterwards, while a log observer collects lines and
 * exceptions under one mutex. Exceptions that no test has taken by then fail it. The stepping
 * helpers drive the frame loop by hand.
 */
#include "support/TestEngine.h"

#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/scene/FrameLoop.h"

#include <unistd.h>

namespace velmora::test {

namespace {

constexpr int64_t kStartTime = 1790000000;
constexpr double kLongestPendingWork = 60;

std::mutex logMutex;
std::vector<std::string> lines;
std::vector<std::string> exceptions;

// An exception's text goes into both lists, so `Logged` still finds it after `TakeExceptions` has
// emptied the other.
void Record(LogLevel level, const std::string& text) {
    std::lock_guard lock(logMutex);
    lines.push_back(text);
    if (level == LogLevel::Exception) {
        exceptions.push_back(text);
    }
}

class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        lines.clear();
        Log::SetObserver(&Record);
        // A test process killed at its time limit or by a crash leaves its folder behind, and process ids come round
        // again on a busy machine: the test would start on the dead one's player, in whatever room it had reached.
        std::filesystem::remove_all(DefaultOptions().dataFolder);
        // GoogleTest calls this before it constructs the fixture, whose members can therefore
        // count on a started engine.
        Engine::Start(DefaultOptions());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The shutdown comes before the check, so that exceptions logged on the way out also fail
        // the test.
        Engine::Shutdown();
        for (const std::string& text : TakeExceptions()) {
            ADD_FAILURE() << "An exception was logged: " << text;
        }
        std::filesystem::remove_all(DefaultOptions().dataFolder);
    }
};

} // namespace

LaunchOptions DefaultOptions() {
    return {.dataFolder = std::filesystem::temp_directory_path() / Concat("velmora-test-", getpid()),
            .backend = "off",
            .seed = 1,
            .now = kStartTime,
            .locale = "en_US"};
}

void Restart(const LaunchOptions& options) {
    Engine::Shutdown();
    Engine::Start(options);
}

void StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A failed assertion leaves only this function: the remaining frames are skipped, but the
        // caller goes on.
        ASSERT_TRUE(PendingWork::WaitForAll(kLongestPendingWork));
        FrameLoop::Step(kFrame);
    }
}

void Advance(double seconds) {
    StepFrames(RoundToInt(seconds / kFrame));
}

bool StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step, so one that already holds costs no frame,
    // even with a limit of 0.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limitSeconds) {
            return false;
        }
        StepFrames();
    }
    return true;
}

bool Logged(std::string_view part) {
    std::lock_guard lock(logMutex);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return ContainsText(line, part); });
}

std::vector<std::string> TakeExceptions() {
    std::lock_guard lock(logMutex);
    return std::exchange(exceptions, {});
}

} // namespace velmora::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new velmora::test::FreshEngine);
    return RUN_ALL_TESTS();
}
