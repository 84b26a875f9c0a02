/*
 * Asks for haptics by key, by raw pattern and from an empty event, and reads the platform's text
 * log to see what was played. The gates are hooks and an injected platform fault, set before
 * Initialize runs. A request that is unknown or malformed must leave a logged message and no
 * platform output.
 */
#include "services/haptics/HapticsManager.h"

#include "services/haptics/HapticEventMap.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

TEST(Haptics, PlayOnlyWhenDevicePlayerAndExperimentAgree) {
    struct Gates {
        bool device, player, experiment, rich;
        const char* played;
    };
    // The first three rows shut one gate apiece; the last two differ in the rich flag alone, which
    // turns the same key from one pulse into two.
    for (const Gates gates : {Gates{false, true, true, false, ""},
                              {true, false, true, false, ""},
                              {true, true, false, false, ""},
                              {true, true, true, false, "[haptics] 8 ms at 0.25\n"},
                              {true, true, true, true, "[haptics] 6 ms at 0.35, 6 ms at 0.1\n"}}) {
        test::Restart();
        Files::Remove(PlatformLog::FilePath());
        PlatformFaults::Set(PlatformFault::Haptics, !gates.device);
        Hooks().hapticsEnabled = [gates] { return gates.player; };
        Hooks().hapticsExperimentEnabled = [gates] { return gates.experiment; };
        Hooks().richHapticsExperimentEnabled = [gates] { return gates.rich; };
        HapticsManager::Initialize();
        HapticsManager::PlayHaptics("button_tap");
        const std::string log = test::PlatformLogText();
        // Without a '[' find gives npos, which min brings down to the log's size, so that substr
        // yields an empty text and does not throw.
        EXPECT_EQ(log.substr(std::min(log.find('['), log.size())), gates.played);
    }
}

TEST(Haptics, RefuseUnknownKeysAndMalformedPatterns) {
    Hooks().hapticsExperimentEnabled = [] { return true; };
    HapticsManager::Initialize();
    HapticsManager::PlayHaptics("no_such_key");
    HapticsManager::PlayHaptics({1, 2, 3}, {1, 1});
    HapticEvent().Play();
    EXPECT_TRUE(test::Logged("Could not find haptic event with key: no_such_key"));
    EXPECT_TRUE(test::Logged("differing lengths"));
    EXPECT_TRUE(test::Logged("no durations"));
    EXPECT_EQ(test::PlatformLogText(), "");
}

} // namespace
} // namespace velmora
