#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Runs the steps of a level's tutorial.
// TODO(tutorial): all but the event that the board listens to.
class Tutorial : public Component {
public:
    static Signal<>& OnTutorialFinish() { return *_onTutorialFinish; }

private:
    static inline Global<Signal<>> _onTutorialFinish;
};

} // namespace velmora
