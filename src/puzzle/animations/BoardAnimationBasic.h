#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "puzzle/animations/IBoardAnimation.h"

namespace velmora {

/// A board animation that is one routine on an object of its own.
class BoardAnimationBasic : public Component, public IBoardAnimation {
    DESCRIBED(BoardAnimationBasic, Component)

public:
    /// Set by the routine when the board need not wait any longer.
    bool Done = false;
    /// The length that the creator expects, for those who hold refills meanwhile; else 0.
    float Duration = 0;

    bool ShouldDestroy() const override { return Done; }
    void StartAnimation() override;
    void Destroy() override;

protected:
    virtual Routine Run() = 0;
    /// An override must call this one.
    void OnDestroy() override;
};

} // namespace velmora
