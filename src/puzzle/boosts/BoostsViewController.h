#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace velmora {

/// A bar of boost buttons, in a level or before it.
// TODO(boosts): the buttons; the bar is empty so far.
class BoostsViewController : public Object {
public:
    static Signal<bool>& OnBoostSelected() { return *_onBoostSelected; }

    void Present() {}
    void Dispose() {}
    void SetViewsEnabled(bool /*enabled*/, bool /*controlOverlay*/) {}
    bool NoSelectedBoosts() const { return true; }

    Ref<GameObject> BoostsHolder;
    Ref<GameObject> BoostInstructionHolder;
    std::vector<int> ItemIds;
    bool IsInGame = false;

private:
    static inline Global<Signal<bool>> _onBoostSelected;
};

} // namespace velmora
