#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

/// Eases the number on its object's FontController up to a score.
class ScoreEffect : public Component {
    DESCRIBED(ScoreEffect, Component)

public:
    /// The score that it is heading for.
    float Score() const { return _desiredScore; }
    void AddScore(float value) { _desiredScore += value; }
    /// Shows the score reached so far; the value has no effect.
    void SetScore(float value);
    void ForceSetScore(float value);

    /// With the developer setting DEBUG_KEYS, typing this adds a random score.
    std::string DebugAddScore = "a";
    float Speed = 1;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<FontController> _textCache;
    float _curScore = 0;
    float _desiredScore = 0;
};

} // namespace velmora
