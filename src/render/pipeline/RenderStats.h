#pragma once

#include <map>
#include <vector>

namespace velmora {

/// How long frames took while the rooms showed their pause image and while they did not, by performance mode and by
/// the device's heat, sent to the backend as "renderStats" once enough frame time has gathered.
class RenderAnalytics {
public:
    RenderAnalytics(float recordInterval, float minTimeSample, float maxTimeSample)
        : _recordInterval(recordInterval), _minTimeSample(minTimeSample), _maxTimeSample(maxTimeSample) {}

    void ProcessFrame(float time, bool paused, int thermalState, int performanceMode);
    /// Queues the event and starts a new record; nothing when no frame was recorded since the last.
    void Send();
    void Reset();

    int PausedFrames() const { return _pausedFrames; }
    int UnpausedFrames() const { return _unpausedFrames; }
    float PausedTime() const { return _pausedTime; }
    float UnpausedTime() const { return _unpausedTime; }

private:
    float _previousFrameTime = 0;
    float _pausedTime = 0;
    float _unpausedTime = 0;
    int _pausedFrames = 0;
    int _unpausedFrames = 0;
    std::map<int, float> _unpausedThermalState;
    std::map<int, float> _unpausedPerformanceMode;
    float _sumAnalyticsTimeElapsed = 0;
    float _recordInterval;
    float _minTimeSample;
    float _maxTimeSample;
};

/// The frame rate of the room renderer over its last 90 frames, on which the performance modes decide.
class RenderStats {
public:
    static constexpr float kRenderAnalyticsTimeSample = 300;
    static constexpr float kFrameTimeMin = 0.001f;
    static constexpr float kFrameTimeMax = 0.5f;
    static constexpr int kFPSSampleCount = 90;

    struct Frame {
        float startTime = 0;
        float endTime = 0;
        float DeltaTime() const { return endTime - startTime; }
    };

    /// Closes the frame being measured at `now` (real time) and hands it to the analytics.
    void EndFrame(float now, bool paused, int thermalState, int performanceMode);
    void StartFrame(float now) { _currentFrame = {now, now}; }
    float FPS() const;
    bool FPSAvailable() const { return static_cast<int>(_fpsFrames.size()) >= kFPSSampleCount; }
    float AverageRenderTime() const;
    void ResetFps() { _fpsFrames.clear(); }
    void SendAnalytics() { _currentAnalytics.Send(); }
    RenderAnalytics& Analytics() { return _currentAnalytics; }

    int LastRecordedFrame = -1;

private:
    RenderAnalytics _currentAnalytics{kRenderAnalyticsTimeSample, kFrameTimeMin, kFrameTimeMax};
    std::vector<Frame> _fpsFrames;
    Frame _currentFrame;
};

} // namespace velmora
