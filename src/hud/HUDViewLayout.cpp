#include "hud/HUDView.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/FlowColumnLayoutGroup.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Button.h"
#include "hud/menu/BottomMenuHudView.h"
#include "services/device/DeviceUtils.h"
#include "ui/orientation/DeviceOrientationEventManager.h"

// Where the HUD's buttons and rails stand on a screen of either shape.

namespace velmora {

namespace {

/// The row of room buttons along a landscape screen's foot: its height and the gap between its buttons.
constexpr float kFootRowY = 24;
constexpr float kFootRowGap = 16;
/// Between a rail's last icon and what stands under it.
constexpr float kRailClearance = 16;
/// A rail laid out again this many times at most, as its width and what stands under it settle each other.
constexpr int kRailPasses = 3;

RectTransform* RectOf(const Ref<GameObject>& object) {
    return object ? dynamic_cast<RectTransform*>(object->GetTransform()) : nullptr;
}

Ref<FlowColumnLayoutGroup> FlowOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<FlowColumnLayoutGroup>() : nullptr;
}

float TallestChild(const RectTransform& group) {
    float tallest = 0;
    for (const Ref<Transform>& child : group.Children()) {
        if (const auto* rect = dynamic_cast<const RectTransform*>(child.Get());
            rect && rect->GetGameObject()->ActiveSelf()) {
            tallest = std::max(tallest, rect->GetRect().height);
        }
    }
    return tallest;
}

bool OverlapsAcross(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax();
}

} // namespace

void HUDView::SubscribeToShape() {
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged += Bind(this, &HUDView::LayOutForShape);
}

void HUDView::UnsubscribeFromShape() {
    if (DeviceOrientationEventManager::IsInstantiated()) {
        DeviceOrientationEventManager::Instance().DeviceOrientationChanged -= Bind(this, &HUDView::LayOutForShape);
    }
}

void HUDView::LayOutForShape() {
    ArrangeRoomButtonsForShape();
    LayOutRails();
}

/// A screen on its side is short, and the dock at its foot narrow: the room list's and task list's buttons stand in a
/// row at the foot, left of the dock, with the room button beside them, so that the left rail keeps the screen's
/// height for its icons. Upright, they stand where the template puts them.
void HUDView::ArrangeRoomButtonsForShape() {
    RectTransform* column = RectOf(_roomButtonsColumn);
    RectTransform* button = RectOf(_roomButton);
    if (!column || !button) {
        return;
    }
    if (!_uprightRoomButtons) {
        _uprightRoomButtons = std::pair(column->AnchoredPosition(), button->AnchoredPosition());
    }
    const Ref<FlowColumnLayoutGroup> flow = FlowOf(_roomButtonsColumn);
    if (DeviceUtils::IsGamePortraitOrientation()) {
        column->SetAnchoredPosition(_uprightRoomButtons->first);
        button->SetAnchoredPosition(_uprightRoomButtons->second);
        if (flow) {
            flow->SetMaxHeight(0);
        }
        return;
    }
    column->SetY(kFootRowY);
    if (flow) {
        // No room for a second button above the first: each stands in a column of its own, side by side.
        flow->SetMaxHeight(TallestChild(*column));
    }
    Layout::ForceRebuild(*column);
    button->SetAnchoredPosition({column->AnchoredPosition().x + column->GetRect().width + kFootRowGap, kFootRowY});
}

/// The blueprint button stands under the right rail, which on a screen on its side is too short for both: there the
/// button goes down into the foot row, beside the dock, out from under the rail's icons.
void HUDView::ArrangeBluePrintButtonForShape() {
    RectTransform* button = RectOf(_bluePrintButton);
    const auto* screen = dynamic_cast<const RectTransform*>(GetTransform());
    if (!button || !screen) {
        return;
    }
    if (!_uprightBluePrintButton) {
        _uprightBluePrintButton = button->AnchoredPosition();
    }
    button->SetAnchoredPosition(*_uprightBluePrintButton);
    if (DeviceUtils::IsGamePortraitOrientation() || !_bottomMenuHUD) {
        return;
    }
    const float dockRight = screen->GetRect().Center().x + _bottomMenuHUD->DockWidth() / 2;
    const Rect bounds = LaidOutBoundsIn(button, GetTransform());
    button->SetAnchoredPosition({button->AnchoredPosition().x + dockRight + kFootRowGap - bounds.x, kFootRowY});
}

std::vector<Rect> HUDView::RailFloors() const {
    const Ref<Transform> space = GetTransform();
    std::vector<Rect> floors;
    const auto add = [&](const Ref<GameObject>& object) {
        if (object && object->ActiveInHierarchy()) {
            if (const Rect bounds = LaidOutBoundsIn(RectOf(object), space); bounds.width > 0) {
                floors.push_back(bounds);
            }
        }
    };
    add(_roomButtonsColumn);
    add(_roomButton);
    add(_bluePrintButton);
    add(_puzzleButton ? Ref<GameObject>(_puzzleButton->GetGameObject()) : nullptr);
    if (_bottomMenuHUD) {
        if (const Rect dock = _bottomMenuHUD->DockBoundsIn(space); dock.width > 0) {
            floors.push_back(dock);
        }
    }
    return floors;
}

/// Each rail runs down from where the template starts it to what stands under it, and goes on in another column
/// inwards when it has more icons than that height holds.
void HUDView::LayOutRails() {
    const Ref<Transform> space = GetTransform();
    const auto* screen = dynamic_cast<const RectTransform*>(space.Get());
    if (!screen) {
        return;
    }
    ArrangeBluePrintButtonForShape();
    const std::vector<Rect> floors = RailFloors();
    for (const auto& [rail, restX] : _railRestX) {
        RectTransform* rect = RectOf(rail);
        const Ref<FlowColumnLayoutGroup> flow = FlowOf(rail);
        if (!rect || !flow) {
            continue;
        }
        Layout::ForceRebuild(*rect);
        for (int pass = 0; pass < kRailPasses; ++pass) {
            // Where the rail stands once its show clip is over, which may still be sliding it in.
            Rect bounds = LaidOutBoundsIn(rect, space);
            bounds.x += restX - rect->AnchoredPosition().x;
            const float top = bounds.YMax();
            float floor = screen->GetRect().y;
            for (const Rect& under : floors) {
                if (OverlapsAcross(bounds, under) && under.YMax() <= top) {
                    floor = std::max(floor, under.YMax());
                }
            }
            const float height = std::max(top - floor - kRailClearance, 1.0f);
            if (flow->MaxHeight() == height) {
                break;
            }
            flow->SetMaxHeight(height);
            Layout::ForceRebuild(*rect);
        }
    }
}

} // namespace velmora
