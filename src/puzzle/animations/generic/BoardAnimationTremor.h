#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// Makes the main camera tremble. Tremors overlap on one shared object, and the last of them puts the camera back.
class BoardAnimationTremor : public BoardAnimationBasic {
public:
    static Ref<BoardAnimationTremor> Create(float duration, float magnitude, float delay);

    void Configure(float duration, float magnitude, float delay);
    bool ShouldDestroy() const override;
    void Destroy() override;

private:
    Routine Run() override;

    float _startTimestamp = 0;
    float _stopTimestamp = 0;
    float _magnitude = 0;
};

/// Lets a clip start any of three tremors.
class BoardAnimationTremorHelper : public Component {
    DESCRIBED(BoardAnimationTremorHelper, Component)

public:
    static constexpr float kDefaultDuration = 0.5f;
    static constexpr float kDefaultMagnitude = 0.2f;

    void StartTremor();
    void StartTremor2();
    void StartTremor3();

    float Duration = kDefaultDuration;
    float Magnitude = kDefaultMagnitude;
    float Duration2 = kDefaultDuration;
    float Magnitude2 = kDefaultMagnitude;
    float Duration3 = kDefaultDuration;
    float Magnitude3 = kDefaultMagnitude;
};

} // namespace velmora
