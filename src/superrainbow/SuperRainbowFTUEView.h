#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FollowRectTransformUIObject;
class HUDView;

/// The first look at the super rainbow at home: a note that points at the icon, which shows its spotlight meanwhile.
/// Tapping the icon opens the rainbow's dialogs and puts the note away.
class SuperRainbowFTUEView : public Component {
    DESCRIBED(SuperRainbowFTUEView, Component)

public:
    void Config(const Ref<HUDView>& hud);

private:
    Ref<HUDView> _hud;
    Ref<FollowRectTransformUIObject> _pointer;
};

} // namespace velmora
