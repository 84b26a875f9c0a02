#include "hud/HUDNote.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"

namespace velmora {

namespace {

/// Between the play button, at the largest that it breathes to, and a bubble above it.
constexpr float kPlayButtonMargin = 20;
/// The bubble's rounded corner, which its tail stays inside of.
constexpr float kBubbleCorner = 24;

RectTransform* RectChild(Transform& parent, std::string_view name) {
    const Ref<Transform> child = parent.Find(name);
    return child ? dynamic_cast<RectTransform*>(child.Get()) : nullptr;
}

/// How far the bubble, where it stands level with its pointer, must rise to clear the button; 0 when it is clear.
float LiftOver(const Rect& bubble, const Rect& button) {
    const bool across = bubble.x < button.XMax() && button.x < bubble.XMax();
    const float clearLine = button.YMax() + kPlayButtonMargin;
    const bool covers = bubble.y < clearLine && button.y < bubble.YMax();
    return across && covers ? clearLine - bubble.y : 0;
}

} // namespace

void KeepNoteClearOfPlayButton(const Ref<GameObject>& pointer) {
    if (!pointer || !pointer->ActiveInHierarchy()) {
        return;
    }
    auto* space = dynamic_cast<RectTransform*>(pointer->GetTransform());
    RectTransform* note = space ? RectChild(*space, "Note") : nullptr;
    if (!note) {
        return;
    }
    float lift = 0;
    const Ref<HUDView> hud = HUDView::AtHome();
    if (const Ref<Button> play = hud ? hud->PuzzleButton() : nullptr;
        play && play->GetGameObject()->ActiveInHierarchy()) {
        // At its full size, which it pops in to, and level with its pointer.
        Rect level = note->GetRect();
        level.x += note->LocalPosition().x;
        level.y += note->LocalPosition().y - note->AnchoredPosition().y;
        lift = LiftOver(level, RectUtility::BoundsIn(RectTransform::Of(*play), *space));
    }
    if (note->AnchoredPosition().y != lift) {
        note->SetAnchoredPosition({note->AnchoredPosition().x, lift});
    }
    if (RectTransform* tail = RectChild(*note, "Tail")) {
        // The tail is turned on its side along the bubble's edge, so its width runs up the bubble.
        const float reach = std::max(0.0f, note->GetRect().height / 2 - tail->GetRect().width / 2 - kBubbleCorner);
        tail->SetAnchoredPosition({tail->AnchoredPosition().x, -std::min(lift, reach)});
    }
}

} // namespace velmora
