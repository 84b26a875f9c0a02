#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// The header of one tab, whose screen says which is current.
class TabHeaderView : public Component {
    DESCRIBED(TabHeaderView, Component)
public:
    /// Also brings back a header that was inactive.
    void SetCurrent(bool current);
    void SetInactive() { SetObjectActive(false); }

    Ref<GameObject> OnView;
    Ref<GameObject> OffView;
    Ref<GameObject> Spotlight;
};

} // namespace velmora
