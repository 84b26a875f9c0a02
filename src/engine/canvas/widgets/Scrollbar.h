#pragma once

#include "engine/canvas/widgets/TrackControl.h"

namespace velmora {

/// A position from 0 to 1, shown by a handle as long as the visible part of what is scrolled.
class Scrollbar : public TrackControl {
    DESCRIBED(Scrollbar, TrackControl)

public:
    /// The handle's length as a fraction of the track.
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

protected:
    float Constrain(float value) const override;
    void ShowValue() override;
    void MoveHandleTo(float fraction) override;

private:
    float _handleSize = 0.2f;
};

} // namespace velmora
