#pragma once

#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class CellMessage;
class Transform;

/// What the drag-to-complete dialog needs of the thing that it buys: a cell of the room.
class ICursedObject : public Interface {
public:
    virtual const Ptr<CellMessage>& Cell() const = 0;
    /// In the cell's own currency.
    virtual int Cost() const = 0;
    /// Whether a ray from the home camera through that point of the screen meets the thing within 1000 units.
    virtual bool IsPositionOverCollider(Vec2 screenPosition) const = 0;
    virtual Ref<Transform> CursedTransform() const = 0;
    /// Added to the target's position where the dialog follows it.
    virtual Vec3 TransformOffset() const = 0;
    /// Pays, unless `ignoreCost`, and completes the thing or opens the choice of its option; or says what is missing.
    virtual void Decurse(bool ignoreCost) = 0;
};

/// The pointer reports of a draggable icon, in the order in which they come.
class IDragUIObjectListener : public Interface {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;
    virtual void OnUIObjectBeginDrag(PointerEventData& event) = 0;
    virtual void OnUIObjectDrag(PointerEventData& event) = 0;
    virtual void OnUIObjectEndDrag(PointerEventData& event) = 0;
    /// Comes before the end of the drag.
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

} // namespace velmora
