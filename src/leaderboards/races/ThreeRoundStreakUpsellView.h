#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Theme;
class ThemedObject;

/// The lose dialog's reminder of the round streak race score that a loss would give up: the streak that a win of this
/// level would reach, in the round's look.
class ThreeRoundStreakUpsellView : public Component {
    DESCRIBED(ThreeRoundStreakUpsellView, Component)
public:
    void Configure(int score, int roundIndex);

private:
    Ref<FontController> _text;
    Ref<FontController> dynamicScoreText;
    Ref<ThemedObject> themedObject;
    std::vector<Ptr<Theme>> rankThemes;
};

} // namespace velmora
