/*
 * Grows an object's own screen rectangle to enclose the graphics found on it and below it.
 */
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"

namespace velmora::test {

/// What an object draws, its active parts too, on the screen.
inline Rect DrawnOnScreen(const GameObject& object) {
    Rect bounds = RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        const Rect part = RectUtility::ScreenBounds(*graphic->GetGameObject()->GetComponent<RectTransform>());
        // An empty part still has a position and would stretch the bounds towards it. A part from
        // 5 to 20 turns bounds of 0 to 10 into 0 to 20.
        if (graphic->GetGameObject()->ActiveInHierarchy() && part.width > 0 && part.height > 0) {
            bounds = Rect::FromMinMax(glm::min(bounds.Min(), part.Min()), glm::max(bounds.Max(), part.Max()));
        }
    }
    return bounds;
}

} // namespace velmora::test
