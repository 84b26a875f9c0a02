#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace velmora {

/// Fades, locks or lets touches through everything at and under its object, nested canvases included.
class CanvasGroup : public CanvasComponent {
    DESCRIBED(CanvasGroup, CanvasComponent)

public:
    /// What the enabled groups at and above an object make of it.
    static bool AllowsInteraction(const Transform& transform);
    static bool AllowsRaycasts(const Transform& transform);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoresParentGroups(bool ignores) { _ignoreParentGroups = ignores; }

    void Restyle(PaintState& state) const override;

private:
    static bool AllAllow(const Transform& transform, bool CanvasGroup::* flag);

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace velmora
