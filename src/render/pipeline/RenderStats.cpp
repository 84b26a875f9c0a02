/*
 * Turns frame times into a frame rate and an analytics event. EndFrame closes the frame that
 * StartFrame opened, keeps it in a sliding window for FPS and AverageRenderTime, and passes the
 * same moment to the analytics. ProcessFrame adds the clamped gap between frames to paused or
 * unpaused totals, and Send packs those totals into numbered values and clears them.
 */
#include "render/pipeline/RenderStats.h"

#include "engine/core/Format.h"
#include "render/pipeline/RenderHooks.h"
#include "services/Hooks.h"
#include "services/device/DeviceUtils.h"

namespace velmora {
namespace {

constexpr int kReportedModes = 4;
constexpr int kReportedThermalStates = 4;
constexpr int kFirstModeKey = 14;
constexpr int kFirstThermalKey = 18;

float Lookup(const std::map<int, float>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

/// The values of an analytics event, d1 first; a value left out stays empty.
class EventValues {
public:
    // Numbers count from 1 and may come in any order: setting 30 after 5 grows the list to 30, and
    // the gaps can be filled later.
    EventValues& Set(int number, const FormatArg& value) {
        const auto index = static_cast<size_t>(number - 1);
        if (index >= _values.size()) {
            _values.resize(index + 1);
        }
        _values[index] = value.ToString();
        return *this;
    }
    const std::vector<std::string>& Values() const { return _values; }

private:
    std::vector<std::string> _values;
};

} // namespace

void RenderAnalytics::ProcessFrame(float time, bool paused, int thermalState, int performanceMode) {
    // Zero stands for no previous frame, so the first call after a reset only notes its time.
    if (_previousFrameTime > 0) {
        // With the limits RenderStats passes in, a stall of 4 seconds counts as 0.5, so one long
        // gap cannot swamp the averages.
        const float dt = std::clamp(time - _previousFrameTime, _minTimeSample, _maxTimeSample);
        _sumAnalyticsTimeElapsed += dt;
        if (paused) {
            ++_pausedFrames;
            _pausedTime += dt;
        } else {
            ++_unpausedFrames;
            _unpausedTime += dt;
            _unpausedThermalState[thermalState] += dt;
            _unpausedPerformanceMode[performanceMode] += dt;
        }
        if (_sumAnalyticsTimeElapsed >= _recordInterval) {
            Send();
        }
    }
    // Set after Send, whose reset zeroes it; the next frame is then measured from this one.
    _previousFrameTime = time;
}

void RenderAnalytics::Send() {
    if (_pausedFrames + _unpausedFrames == 0) {
        return;
    }
    const float pausedFps = _pausedTime > 0 ? static_cast<float>(_pausedFrames) / _pausedTime : 0;
    const float unpausedFps = _unpausedTime > 0 ? static_cast<float>(_unpausedFrames) / _unpausedTime : 0;
    const RenderHooks& game = InstalledRenderHooks();
    EventValues data;
    data.Set(1, Hooks().config().version)
        .Set(2, DeviceUtils::Instance().Model())
        .Set(3, EnumName(game.effectQuality()))
        .Set(4, game.fpsPerformanceModesVariant())
        .Set(5, game.sessionId())
        .Set(10, pausedFps)
        .Set(11, unpausedFps)
        .Set(12, _pausedTime)
        .Set(13, _unpausedTime)
        .Set(30, "v2");
    // Modes 0 to 3 go to values 14 to 17, and the thermal states below to 18 to 21. One that was
    // not seen reports 0.
    for (int mode = 0; mode < kReportedModes; ++mode) {
        data.Set(kFirstModeKey + mode, Lookup(_unpausedPerformanceMode, mode));
    }
    for (int state = 0; state < kReportedThermalStates; ++state) {
        data.Set(kFirstThermalKey + state, Lookup(_unpausedThermalState, state));
    }
    Hooks().addClientEvent("renderStats", data.Values());
    Reset();
}

void RenderAnalytics::Reset() {
    _previousFrameTime = 0;
    _pausedTime = _unpausedTime = 0;
    _pausedFrames = _unpausedFrames = 0;
    _unpausedThermalState.clear();
    _unpausedPerformanceMode.clear();
    _sumAnalyticsTimeElapsed = 0;
}

void RenderStats::EndFrame(float now, bool paused, int thermalState, int performanceMode) {
    _currentFrame.endTime = now;
    _fpsFrames.push_back(_currentFrame);
    if (static_cast<int>(_fpsFrames.size()) > kFPSSampleCount) {
        _fpsFrames.erase(_fpsFrames.begin());
    }
    _currentAnalytics.ProcessFrame(now, paused, thermalState, performanceMode);
}

float RenderStats::FPS() const {
    if (_fpsFrames.size() < 2) {
        return 0;
    }
    float sum = 0;
    for (size_t i = 1; i < _fpsFrames.size(); ++i) {
        // Frames ending at 1.00, 1.02 and 1.04 have two gaps that average 0.02, which gives 50.
        // The lower limit keeps the sum above zero, so the division below is defined.
        sum += std::clamp(_fpsFrames[i].endTime - _fpsFrames[i - 1].endTime, kFrameTimeMin, kFrameTimeMax);
    }
    return 1 / (sum / static_cast<float>(_fpsFrames.size() - 1));
}

float RenderStats::AverageRenderTime() const {
    // An empty window would divide by nothing.
    if (_fpsFrames.empty()) {
        return 0;
    }
    float sum = 0;
    for (const Frame& frame : _fpsFrames) {
        // Runs from a frame's own start to its end, while FPS also counts the wait between frames.
        sum += frame.DeltaTime();
    }
    return sum / static_cast<float>(_fpsFrames.size());
}

} // namespace velmora
