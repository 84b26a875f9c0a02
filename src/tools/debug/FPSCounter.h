#pragma once

#include "core/collections/CircularBuffer.h"
#include "engine/scene/Component.h"

namespace velmora {

class Text;

/// The frame rate in a label over the game, green, yellow below `mediumFPS` and red below `lowFPS`.
class FPSCounter : public Component {
    DESCRIBED(FPSCounter, Component)
public:
    static constexpr int kSampleCount = 90;
    static constexpr float kFrameTimeMin = 0.001f;
    static constexpr float kFrameTimeMax = 0.5f;
    static constexpr float kUpdateInterval = 0.5f;
    static constexpr char kTemplatePath[] = "tools/FPSCounterOverlay";

    /// Opens the counter, or closes the one on screen.
    static void Toggle();
    /// The one on screen, if any.
    static Ref<FPSCounter> Instance();

    /// The rate that the stamps of the last frames give; 0 with fewer than two.
    float FPS() const;
    void UpdateText();
    /// What the label shows for a rate, and in which colour.
    static std::string TextFor(float fps, int targetFrameRate);
    Color ColorFor(float fps) const;
    /// For tests: a stamp in seconds of real time.
    void AddSample(float realTime) { _fpsSamples.Add(realTime); }

    int mediumFPS = 25;
    int lowFPS = 18;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    Routine UpdateFPS();

    Ref<Text> _guiText;
    CircularBuffer<float> _fpsSamples{kSampleCount};
};

} // namespace velmora
