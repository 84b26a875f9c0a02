#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace velmora {

/// Fades a dialog out, its title and close button with it, while another dialog of its view manager stands shown over
/// it, and back in as soon as that one begins to hide: a player sees one dialog's buttons at a time.
class CoveredDialogFade : public CanvasComponent {
    DESCRIBED(CoveredDialogFade, CanvasComponent)
public:
    /// Whether a later view of the same manager is a dialog that is shown or on its way in.
    bool IsCovered() const;
    void Restyle(PaintState& state) const override;

private:
    void OnEnable() override;
    void Update() override;

    float _alpha = 1;
};

} // namespace velmora
