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
/// Between a bubble and a rail icon that it would otherwise reach over.
constexpr float kRailIconMargin = 12;
/// Narrower than this, a bubble's text would wrap a word a line.
constexpr float kNarrowestBubble = 220;
/// The note's template stands its tail on the bubble's side, a unit out, turned a quarter towards the target.
constexpr float kTailOutOfSide = 1;
constexpr float kTailSideAngle = 90;
/// A tail under the bubble stands this far in from the bubble's end towards the target, past its rounded corner,
/// and reaches this far below its lower edge, as the kit's tooltips hang theirs.
constexpr float kTailUnderInset = 60;
constexpr float kTailUnderDrop = 15;

/// How far the bubble, where it stands level with its pointer, must rise to clear the button; 0 when it is clear.
float LiftOver(const Rect& bubble, const Rect& button) {
    const bool across = bubble.x < button.XMax() && button.x < bubble.XMax();
    const float clearLine = button.YMax() + kPlayButtonMargin;
    const bool covers = bubble.y < clearLine && button.y < bubble.YMax();
    return across && covers ? clearLine - bubble.y : 0;
}

/// The bubble's rectangle beside its pointer, at the full size that it pops in to and at its full width, reaching away
/// from the pointer as its pivot says.
Rect AtFullWidth(const RectTransform& note, float fullWidth) {
    Rect bounds = note.GetRect();
    bounds.x += note.LocalPosition().x;
    bounds.y += note.LocalPosition().y;
    const bool reachesLeft = note.Pivot().x > 0.5f;
    if (reachesLeft) {
        bounds.x = bounds.XMax() - fullWidth;
    }
    bounds.width = fullWidth;
    return bounds;
}

} // namespace

void KeepNoteClearOfRailIcons(const Ref<GameObject>& pointer, float fullWidth) {
    if (!pointer || !pointer->ActiveInHierarchy()) {
        return;
    }
    auto* space = dynamic_cast<RectTransform*>(pointer->GetTransform());
    RectTransform* note = space ? RectTransform::FindIn(*space, "Note") : nullptr;
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!note || !hud) {
        return;
    }
    const bool reachesLeft = note->Pivot().x > 0.5f;
    const Rect bubble = AtFullWidth(*note, fullWidth);
    float width = fullWidth;
    for (const bool right : {false, true}) {
        const Ref<GameObject> rail = hud->Rail(right);
        if (!rail || !rail->ActiveInHierarchy()) {
            continue;
        }
        for (const Ref<Transform>& child : rail->GetTransform()->Children()) {
            auto* icon = dynamic_cast<RectTransform*>(child.Get());
            if (!icon || !child->GetGameObject()->ActiveInHierarchy()) {
                continue;
            }
            const Rect bounds = RectUtility::BoundsIn(*icon, *space);
            const bool level = bounds.y < bubble.YMax() && bubble.y < bounds.YMax();
            // Only an icon ahead of the bubble's start, where it reaches to, not the one it points at behind it.
            const bool ahead = reachesLeft ? bounds.XMax() < bubble.XMax() && bounds.XMax() > bubble.x
                                           : bounds.x > bubble.x && bounds.x < bubble.XMax();
            if (level && ahead) {
                const float room = reachesLeft ? bubble.XMax() - bounds.XMax() : bounds.x - bubble.x;
                width = std::min(width, room - kRailIconMargin);
            }
        }
    }
    width = std::max(width, std::min(fullWidth, kNarrowestBubble));
    if (note->Width() != width) {
        note->SetWidth(width);
    }
}

void KeepNoteClearOfPlayButton(const Ref<GameObject>& pointer) {
    if (!pointer || !pointer->ActiveInHierarchy()) {
        return;
    }
    auto* space = dynamic_cast<RectTransform*>(pointer->GetTransform());
    RectTransform* note = space ? RectTransform::FindIn(*space, "Note") : nullptr;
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
    RectTransform* tail = RectTransform::FindIn(*note, "Tail");
    if (!tail) {
        return;
    }
    const bool reachesLeft = note->Pivot().x > 0.5f;
    const float side = reachesLeft ? -1 : 1;
    const float end = reachesLeft ? 1 : 0;
    // The tail is turned on its side along the bubble's edge, so its width runs up the bubble.
    const float reach = std::max(0.0f, note->GetRect().height / 2 - tail->GetRect().width / 2 - kBubbleCorner);
    if (lift <= reach) {
        tail->SetAnchors({end, 0.5f}, {end, 0.5f});
        tail->SetAngle(-side * kTailSideAngle);
        tail->SetAnchoredPosition({-side * kTailOutOfSide, -lift});
        return;
    }
    // Lifted higher than its side can point down, the bubble's tail on its side would point at the icon above its
    // target: it hangs from the lower edge instead, at the end towards the target, pointing down to it.
    tail->SetAnchors({end, 0}, {end, 0});
    tail->SetAngle(0);
    tail->SetAnchoredPosition({side * kTailUnderInset, -kTailUnderDrop});
}

} // namespace velmora
