#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// A ticket or a unit of an event's currency flying to its counter.
class BoardAnimationCurrencyCollect : public HudFlight {
public:
    /// The start action runs after the delay, and may bring the target into view.
    static Ref<BoardAnimationCurrencyCollect> Create(Vec3 startPosition, const Ref<RectTransform>& flyTarget,
                                                     float delay, const std::string& templatePath,
                                                     const std::string& imagePath, const Action<>& startAction,
                                                     const Action<>& completionAction, float duration = 1);

private:
    Routine Run() override;

    std::string _templatePath;
    Action<> _startAction;
    Action<> _completionAction;
    float _animationDuration = 0;
};

} // namespace velmora
