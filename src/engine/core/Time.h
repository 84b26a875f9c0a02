#pragma once

#include <cstdint>
#include <string>

/// The frame's clocks, in seconds. Game time runs at the time scale; real time does not.
namespace velmora::Time {

float Now();
/// Game time since the last frame; the fixed step inside FixedUpdate.
float DeltaTime();
float RealTime();
float UnscaledDeltaTime();
/// The same two clocks without the rounding that a float suffers in a long run.
double PreciseNow();
double PreciseRealTime();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);
void SetFixedDeltaTime(float seconds);

/// For the frame loop: begins a frame that follows the last by so much real time.
void BeginFrame(double realSeconds);
/// For the frame loop: true while a fixed step is due, which it then takes.
bool TakeFixedStep();

} // namespace velmora::Time

/// The device's calendar clock. Any thread may read it.
namespace velmora::Clock {

int64_t UnixSeconds();
int64_t UnixMilliseconds();
/// An IANA name such as "Europe/Berlin".
std::string TimeZone();
/// The local zone's offset from UTC at a moment.
int UtcOffsetSeconds(int64_t unixSeconds);

/// Detaches the clock from the machine's: from now on it moves with the frames' real time. Call again to jump.
void Simulate(int64_t unixSeconds);
/// Sets the clock to the moment, from which it goes on at the machine's pace: for a program without frames, such as
/// the backend, that must keep another day than the machine's.
void SetFromMachine(int64_t unixSeconds);
bool IsSimulated();
void SetTimeZone(const std::string& name);

} // namespace velmora::Clock
