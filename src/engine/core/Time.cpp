/*
 * Keeps one shared set of clocks that the frame loop moves forward and the rest of the program
 * reads. BeginFrame adds a frame to real time and, capped and scaled, to game time; TakeFixedStep
 * then lets fixed time catch up with game time one step at a time. The calendar clock adds an
 * origin to real time while simulated, and otherwise an offset to the machine's time.
 */
#include "engine/core/Time.h"

#include "engine/core/Global.h"

#include <atomic>
#include <chrono>
#include <unicode/timezone.h>

namespace velmora {

namespace {

// A longer frame, such as the first after a pause, counts as this much game time.
constexpr double kLongestFrame = 1.0 / 3;
// With a step of zero, TakeFixedStep would stay true forever and the frame would never end.
constexpr float kShortestFixedStep = 0.001f;

struct Clocks {
    double game = 0;
    std::atomic<double> real = 0;
    double fixed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    bool inFixedStep = false;
    int frame = 0;
    std::atomic<bool> simulated = false;
    std::atomic<int64_t> simulatedOriginMs = 0;
    /// Added to the machine's clock while it is not simulated.
    std::atomic<int64_t> machineOffsetMs = 0;
    std::unique_ptr<icu::TimeZone> zone{icu::TimeZone::createDefault()};
};

Global<Clocks> clocks;

int64_t RealMilliseconds() {
    return static_cast<int64_t>(clocks->real * 1000);
}

} // namespace

float Time::Now() {
    return static_cast<float>(clocks->game);
}

float Time::DeltaTime() {
    return clocks->inFixedStep ? clocks->fixedStep : clocks->delta;
}

float Time::RealTime() {
    return static_cast<float>(clocks->real);
}

float Time::UnscaledDeltaTime() {
    return clocks->unscaledDelta;
}

double Time::PreciseNow() {
    return clocks->game;
}

double Time::PreciseRealTime() {
    return clocks->real;
}

int Time::FrameCount() {
    return clocks->frame;
}

float Time::TimeScale() {
    return clocks->scale;
}

void Time::SetTimeScale(float scale) {
    clocks->scale = std::max(0.f, scale);
}

void Time::SetFixedDeltaTime(float seconds) {
    clocks->fixedStep = std::max(kShortestFixedStep, seconds);
}

void Time::BeginFrame(double realSeconds) {
    Clocks& c = *clocks;
    double step = std::min(realSeconds, kLongestFrame);
    // Real time takes the whole frame, the others the capped step: 2 s at scale 0.5 adds 2 to real
    // time, but 1/6 to game time.
    c.real = c.real + realSeconds;
    c.unscaledDelta = static_cast<float>(step);
    c.delta = static_cast<float>(step * c.scale);
    c.game += step * c.scale;
    ++c.frame;
}

// Call it until it gives false, which also turns DeltaTime back to the frame's own delta. With
// game time at 0.05 and a step of 0.02 it is true twice, and the remaining 0.01 waits for later
// frames.
bool Time::TakeFixedStep() {
    Clocks& c = *clocks;
    c.inFixedStep = c.fixed + c.fixedStep <= c.game;
    if (c.inFixedStep) {
        c.fixed += c.fixedStep;
    }
    return c.inFixedStep;
}

int64_t Clock::UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

namespace {

int64_t MachineMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::UnixMilliseconds() {
    if (clocks->simulated) {
        return clocks->simulatedOriginMs + RealMilliseconds();
    }
    return MachineMilliseconds() + clocks->machineOffsetMs;
}

std::string Clock::TimeZone() {
    icu::UnicodeString id;
    std::string name;
    return clocks->zone->getID(id).toUTF8String(name);
}

int Clock::UtcOffsetSeconds(int64_t unixSeconds) {
    int32_t standardMs = 0;
    int32_t daylightMs = 0;
    UErrorCode status = U_ZERO_ERROR;
    clocks->zone->getOffset(static_cast<UDate>(unixSeconds) * 1000, false, standardMs, daylightMs, status);
    return (standardMs + daylightMs) / 1000;
}

void Clock::Simulate(int64_t unixSeconds) {
    // The origin is the moment less the real time already run, so that their sum starts at the
    // moment. It is stored before the flag, so a thread that sees the flag finds it in place.
    clocks->simulatedOriginMs = unixSeconds * 1000 - RealMilliseconds();
    clocks->simulated = true;
}

void Clock::SetFromMachine(int64_t unixSeconds) {
    clocks->machineOffsetMs = unixSeconds * 1000 - MachineMilliseconds();
}

bool Clock::IsSimulated() {
    return clocks->simulated;
}

void Clock::SetTimeZone(const std::string& name) {
    clocks->zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
}

} // namespace velmora
