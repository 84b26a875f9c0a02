#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;

using TimeFormatDelegate = Delegate<std::string(int)>;
using OnCountingDown = Action<int64_t>;
using OnCountdownComplete = Action<>;

/// Counts down to a point in time on its object's FontController, once a second.
class CountdownLabel : public Component {
    DESCRIBED(CountdownLabel, Component)
public:
    CountdownLabel();

    Ref<FontController> Label();

    /// A callback or formatter that is left empty keeps the one given before.
    void SetupCountdown(int64_t totalSeconds, OnCountingDown onCountingDown = nullptr,
                        OnCountdownComplete onComplete = nullptr);
    void SetupCountdown(int64_t totalSeconds, TimeFormatDelegate formatter, OnCountingDown onCountingDown,
                        OnCountdownComplete onComplete);
    void SetStaticText(std::string_view text);
    /// Forgets the callbacks too.
    void StopCountdown();
    void RestartCountdown();
    void DestroyIfNecessary();

    /// Destroys this component when the countdown ends or it is disabled.
    bool DestroyAfterUse = false;
    TimeFormatDelegate TimeFormatter;

protected:
    void OnEnable() override { RestartCountdown(); }
    void OnDisable() override;

private:
    Routine CountdownUpdate();

    Ref<FontController> _label;
    /// Unix seconds; 0 for no countdown.
    int64_t _targetTime = 0;
    OnCountdownComplete _onCountdownCompleteCallback;
    OnCountingDown _onCountingDownCallback;
};

} // namespace velmora
