#pragma once

#include "engine/app/Engine.h"

// Every test runs in a fresh engine: seed 1, a simulated clock, the locale en_US, an empty data folder, the packed
// content and no scene. It fails when an exception is logged that it did not expect.

namespace velmora::test {

inline constexpr double kFrame = 1.0 / 60;

/// The options of this test's run.
LaunchOptions DefaultOptions();
/// The same options with the built-in backend, which answers the game as the real one does.
inline LaunchOptions WithTheLocalBackend(LaunchOptions options = DefaultOptions()) {
    options.backend = "local";
    return options;
}
/// Shuts the engine down and starts it again. The data folder stays, unless the options name another.
void Restart(const LaunchOptions& options = DefaultOptions());

/// Each frame first waits for outstanding tasks and requests.
void StepFrames(int count = 1);
void Advance(double seconds);
/// Steps until the condition holds; false when it still does not after that much time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

/// Whether a line with this in it has been logged.
bool Logged(std::string_view part);
/// The exceptions logged so far, which no longer fail the test.
std::vector<std::string> TakeExceptions();

} // namespace velmora::test
