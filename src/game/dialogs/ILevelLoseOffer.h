#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace velmora {

class LevelCompletionViewController;
class LevelLoseUpsellView;

/// A feature's own offer inside the lose dialog, placed in the dialog's template. The dialog configures it as it opens
/// and freezes it when the player gives up.
class ILevelLoseOffer : public Interface {
public:
    virtual void Configure(const Ptr<LevelCompletionViewController>& controller,
                           const Ref<LevelLoseUpsellView>& dialog) = 0;
    virtual void Freeze() = 0;
};

} // namespace velmora
