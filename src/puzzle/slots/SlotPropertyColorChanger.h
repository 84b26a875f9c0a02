#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

class MeshRenderer;

/// A painted pinwheel under the cell. After each settled move it turns one slice on and gives its tile the colour
/// that the slice shows. It never takes hits and hinders nothing.
class SlotPropertyColorChanger : public SlotProperty {
    DESCRIBED(SlotPropertyColorChanger, SlotProperty)

public:
    static constexpr float kFollowTime = 0.2f;
    static constexpr float kTurnTime = 1.0f;
    /// When the tile takes its new colour, well into the turn.
    static constexpr float kFlipTime = 0.6f;

    SlotPropertyType PropertyType() const override { return SlotPropertyType::ColorChanger; }

    void Initialize(const Ref<Slot>& slot);
    /// Turns the wheel to the colour of the tile on it, at once or with a short glide.
    void UpdateActiveColor(const Ref<Slot>& slot, bool immediate);
    static bool IsBlocked(const Ref<Slot>& slot);
    void StartAnimation(const Ptr<Tile>& tile);
    bool IsWaitingForFlip() const { return waitingForFlip; }

    bool waitingForFlip = false;

private:
    void ConfigureColors(const Ref<GameObject>& activeWheel, const std::vector<Ref<MeshRenderer>>& slices);
    float SliceAngle() const;
    int FirstIndexOf(TileColor color) const;
    void SetWheelRotation(float degrees);
    void TriggerFlip();
    void CompleteAnimation();
    Routine DoAnimation();
    Routine DoUpdateActiveColor(float targetRotation);

    Ref<GameObject> _fourSliceWheel;
    Ref<GameObject> _fiveSliceWheel;
    Ref<GameObject> _sixSliceWheel;
    std::vector<Ref<MeshRenderer>> _fourSliceRenderers;
    std::vector<Ref<MeshRenderer>> _fiveSliceRenderers;
    std::vector<Ref<MeshRenderer>> _sixSliceRenderers;
    Ref<GameObject> _disabledOverlay;

    Ref<GameObject> _activeWheel;
    std::vector<TileColor> _colors;
    Ptr<Tile> _tile;
    TileColor _endColor = TileColor::None;
    /// The wheel's turn in degrees, kept here so that it can run past a full circle.
    float _rotation = 0;
    Routine _turning;
};

} // namespace velmora
