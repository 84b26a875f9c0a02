#pragma once

#include "platform/PlatformScreen.h"

namespace velmora {

class Slider;
class Text;

/// What plays in place of a video ad. It runs on real time, since the game stands still behind it.
class PlaceholderAdScreen : public PlatformScreen {
    DESCRIBED(PlaceholderAdScreen, PlatformScreen)

public:
    static constexpr float kSeconds = 5;

    static void Show(bool isRewarded, Action<> onCompleted, Action<> onClosed);

    void Update() override;
    void ClosePressed() override;

private:
    void Refresh();

    Ref<Slider> _progress;
    Ref<Text> _secondsLeft;
    Ref<GameObject> _whilePlaying;
    Ref<GameObject> _whenCompleted;
    std::vector<Ref<GameObject>> _rewardNotes;
    float _elapsed = 0;
    Action<> _onCompleted;
    Action<> _onClosed;
};

} // namespace velmora
