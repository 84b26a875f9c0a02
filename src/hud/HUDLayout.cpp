#include "hud/HUDLayout.h"

#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/RectTransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/FlowColumnLayoutGroup.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/text/Text.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "services/device/DeviceUtils.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/behaviours/SpotlightShade.h"

// Where the HUD's buttons and rails stand on a screen of either shape.

namespace velmora {

namespace {

/// The first level's hint stands under the play button whenever the home shows, from the first finished cell on.
bool FirstLevelsHintBelongs() {
    return PlayerLevel() == 1 && UserRooms().CellCount() >= 1;
}

/// The row of room buttons along a landscape screen's foot: its height and the gap between its buttons.
constexpr float kFootRowY = 24;
constexpr float kFootRowGap = 16;
/// Between a rail's last icon and what stands under it.
constexpr float kRailClearance = 16;
/// Lets a column that is exactly as tall as its icons hold them all, whatever the order of the sums' rounding.
constexpr float kRoundingSlack = 0.5f;
/// Between the dock and the screen's edges upright.
constexpr float kDockMargin = 8;
/// A rail on a screen on its side shrinks its icons this far, and no further, to keep them in one column along the
/// edge: an icon is still as large as a finger, and the room between the rails and the foot that the dock needs stay
/// clear.
constexpr float kSmallestSideRailScale = 0.5f;
/// Upright, a rail that is too tall for one column shrinks this far before it wraps into a second one over the room,
/// which a player reads as a mistake: as beside a match's panel over the play button, or a veteran's five icons on the
/// left above the task list. An icon so shrunk is still as large as a finger on the narrowest phone: 128 of the 640
/// points across a screen 2.3 inches wide make 0.28 inches at this scale, and a finger wants 0.27.
constexpr float kSmallestUprightRailScale = 0.6f;
/// Between what two icons of a rail draw, their pills and badges too: a time pill that touches the icon under it or
/// beside it reads as that icon's.
constexpr float kDrawnIconsApart = 10;
/// The play button breathes to this size of its own, and nothing may stand where it reaches then.
constexpr float kPlayButtonPulse = 1.06f;
/// Between the dock and the buttons beside it in the foot row, which a dock of many tabs needs all of.
constexpr float kDockGap = 8;
/// The play button's height over the bottom of the screen, with and without the bottom menu under it. Without the menu
/// the first level's hint hangs under the button, so it stands a little lower only.
constexpr float kPlayAboveMenuY = 226;
constexpr float kPlayY = 206;

/// A rail icon takes a press this much further than a finger's size from its middle, as it breathes, and a press at
/// the edge of that still counts.
constexpr float kFingerRoom = 1.1f;

/// The rails are laid out at most this many times while their texts grow to be read, as each time a rail may shrink a
/// little further for what its pills then reach; the last pass finds nothing left to grow.
constexpr int kTextPasses = 4;
/// A timer's text fits itself to its pill again at each tick, a little smaller for wider digits, until the rails are
/// next laid out: its pill grows this much beyond the least, so that it stays readable meanwhile.
constexpr float kTickingRoom = 1.05f;
/// A pill's scale that moves by less stays as it is, so that the passes end.
constexpr float kScaleUnchanged = 0.005f;

/// What an icon names the part that holds its tutorial.
constexpr std::string_view kTutorialPartName = "FTUE";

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

/// A tutorial's spotlight, or the hand and the note that point at an icon from over the room.
bool InTutorial(const Transform& part, const Transform& icon) {
    for (const Transform* up = &part; up && up != &icon; up = up->Parent().Get()) {
        if (up->GetGameObject()->GetComponent<SpotlightShade>() || up->GetGameObject()->Name() == kTutorialPartName) {
            return true;
        }
    }
    return false;
}

/// What an icon or a button draws on itself, each part's rectangle as `boundsOf` gives it: its badges and pills too,
/// which sit on its shoulders and may reach past its own rectangle. A message that stands beside it over the room, a
/// see-through glow around it and a tutorial's shade over the screen are left out: they are no part of its place.
template <class BoundsOf>
Rect DrawnBounds(RectTransform* icon, BoundsOf boundsOf) {
    const Rect own = boundsOf(icon);
    Rect drawn = own;
    for (const Ref<Graphic>& graphic : icon->GetGameObject()->GetComponentsInChildren<Graphic>()) {
        auto* part = dynamic_cast<RectTransform*>(graphic->GetTransform());
        if (!part || graphic->GetColor().a < 1 || InTutorial(*part, *icon)) {
            continue;
        }
        if (const Rect bounds = boundsOf(part); bounds.width > 0 && bounds.height > 0 && own.Overlaps(bounds)) {
            drawn = Rect::FromMinMax(glm::min(drawn.Min(), bounds.Min()), glm::max(drawn.Max(), bounds.Max()));
        }
    }
    return drawn;
}

/// Where a part of an icon is laid out in `space`, grown by its own scale and that of what holds it inside the icon, as
/// a pill grown to be read reaches further than its rectangle; the icon's and its rail's are left out, as the layout
/// puts each icon at full size.
Rect LaidOutPartIn(RectTransform* part, RectTransform* icon, const Ref<Transform>& space) {
    Rect bounds = part->GetRect();
    Transform* node = part;
    for (; node && node != icon; node = node->Parent().Get()) {
        const Vec2 scale(node->LocalScale());
        const Vec2 position(node->LocalPosition());
        bounds = {bounds.x * scale.x + position.x, bounds.y * scale.y + position.y, bounds.width * scale.x,
                  bounds.height * scale.y};
    }
    if (!node) {
        return LaidOutBoundsIn(part, space);
    }
    const Vec2 offset = LaidOutBoundsIn(icon, space).Min() - icon->GetRect().Min();
    return {bounds.x + offset.x, bounds.y + offset.y, bounds.width, bounds.height};
}

/// The same, in the space of an ancestor, where the icon is laid out.
Rect DrawnBoundsIn(RectTransform* icon, const Ref<Transform>& space) {
    return DrawnBounds(icon, [&](RectTransform* part) { return LaidOutPartIn(part, icon, space); });
}

/// The icons that take a place on a rail, in their order.
std::vector<RectTransform*> RailIcons(const RectTransform& rail) {
    std::vector<RectTransform*> icons;
    for (const Ref<Transform>& child : rail.Children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child.Get());
            rect && rect->GetGameObject()->ActiveSelf() && !rect->IgnoresLayout()) {
            icons.push_back(rect);
        }
    }
    return icons;
}

/// How tall a column must be to hold any `rows` icons that follow each other, so that none holds fewer.
float ColumnHeight(const std::vector<float>& heights, int rows, float spacing) {
    float tallest = 0;
    const auto count = static_cast<size_t>(rows);
    for (size_t first = 0; first + count <= heights.size(); ++first) {
        float height = spacing * static_cast<float>(rows - 1);
        for (size_t icon = first; icon < first + count; ++icon) {
            height += heights[icon];
        }
        tallest = std::max(tallest, height);
    }
    return tallest;
}

bool OverlapsAcross(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax();
}

/// The top of the highest of `floors` that stands under `bounds`, else the screen's foot.
float FloorUnder(const Rect& bounds, const std::vector<Rect>& floors, float bottom) {
    float floor = bottom;
    for (const Rect& under : floors) {
        if (OverlapsAcross(bounds, under) && under.YMax() <= bounds.YMax()) {
            floor = std::max(floor, under.YMax());
        }
    }
    return floor;
}

/// How far a rail of one column, hung from its top, must shrink for each of its icons to clear what stands under it.
float ScaleToClear(const std::vector<Rect>& icons, float top, const std::vector<Rect>& floors, float bottom) {
    float scale = 1;
    for (const Rect& icon : icons) {
        // Shrinking draws the icon up towards the top: whatever stands under any of that way is in its way.
        const Rect way{icon.x, icon.y, icon.width, top - icon.y};
        const float room = top - FloorUnder(way, floors, bottom) - kRailClearance;
        scale = std::min(scale, room / std::max(top - icon.y, 1.0f));
    }
    return scale;
}

/// Spaces a rail's icons, in their order, so that what each draws stands `kDrawnIconsApart` from what the next draws,
/// below it or in the next column, and never closer than the template spaces them: a pill under an icon reaches below
/// it, a badge on its shoulder above it, and a pill wider than its icon past its sides. The rail's padding starts as
/// the template has it.
void KeepDrawnIconsApart(FlowColumnLayoutGroup& flow, const std::vector<RectTransform*>& icons,
                         const Ref<Transform>& space, float spacing, float columnSpacing, Edges padding) {
    float reachLeft = 0;
    float reachRight = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        const Rect own = LaidOutBoundsIn(icons[i], space);
        const Rect drawn = DrawnBoundsIn(icons[i], space);
        reachLeft = std::max(reachLeft, own.x - drawn.x);
        reachRight = std::max(reachRight, drawn.XMax() - own.XMax());
        if (i + 1 < icons.size()) {
            const float below = own.y - drawn.y;
            const float above = DrawnBoundsIn(icons[i + 1], space).YMax() - LaidOutBoundsIn(icons[i + 1], space).YMax();
            spacing = std::max(spacing, below + above + kDrawnIconsApart);
        }
    }
    flow.SetSpacing(spacing);
    flow.SetColumnSpacing(std::max(columnSpacing, reachLeft + reachRight + kDrawnIconsApart));
    flow.SetPadding(padding);
}

/// What takes the press of an icon's button: the button's own picture, else the largest under it that takes the
/// pointer.
Ref<Graphic> PressedGraphic(const Button& button) {
    if (const Ref<Graphic> own = button.GetComponent<Graphic>(); own && own->RaycastTarget()) {
        return own;
    }
    Ref<Graphic> largest;
    float largestArea = 0;
    for (const Ref<Graphic>& graphic : button.GetGameObject()->GetComponentsInChildren<Graphic>()) {
        const Rect rect = graphic->GetRectTransform().GetRect();
        if (graphic->RaycastTarget() && rect.width * rect.height > largestArea) {
            largest = graphic;
            largestArea = rect.width * rect.height;
        }
    }
    return largest;
}

/// Grows the pill or badge that holds each text of a rail's icons, about its middle, so that the text is drawn no
/// smaller than the game draws any text, the least that a text which fits itself to its box shrinks to, at the size
/// its rail is shrunk to; at full size they keep their own. Whether any changed.
bool KeepRailTextsReadable(const std::vector<RectTransform*>& icons, float scale) {
    const float smallest = TextStyle{}.minFontSize;
    bool changed = false;
    for (RectTransform* icon : icons) {
        for (const Ref<Text>& text : icon->GetGameObject()->GetComponentsInChildren<Text>()) {
            auto* holder = dynamic_cast<RectTransform*>(text->GetTransform()->Parent().Get());
            // A holder that a clip sizes, as a note that pops up beside the icon, keeps the clip's size.
            if (!holder || holder == icon || text->GetText().empty() || InTutorial(*holder, *icon) ||
                holder->GetGameObject()->GetComponent<Animator>()) {
                continue;
            }
            const float size = text->GetLayout().FontSize();
            const float grown = size > 0 ? std::max(1.0f, smallest * kTickingRoom / (size * scale)) : 1.0f;
            if (std::abs(holder->LocalScale().x - grown) > kScaleUnchanged) {
                holder->SetLocalScale(Vec3(grown, grown, 1));
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace

void HUDLayout::KeepTouchTargetsFingerSized(const std::vector<RectTransform*>& icons, float scale) {
    const auto* screen = dynamic_cast<const RectTransform*>(Owner().GetTransform());
    if (!screen || screen->GetRect().width <= 0 || scale <= 0) {
        return;
    }
    // Pixels to a unit of an icon's own, shrunk with its rail.
    const float pixels = RectUtility::ScreenBounds(*screen).width / screen->GetRect().width * scale;
    const float finger = Screen::FingerSize() * kFingerRoom / pixels;
    for (RectTransform* icon : icons) {
        const Ref<Button> button = icon->GetGameObject()->GetComponentInChildren<Button>();
        const Ref<Graphic> pressed = button ? PressedGraphic(*button) : nullptr;
        if (!pressed) {
            continue;
        }
        auto noted = std::ranges::find(_templateTouchMargins, pressed, &std::pair<Ref<Graphic>, Edges>::first);
        if (noted == _templateTouchMargins.end()) {
            noted = _templateTouchMargins.insert(noted, {pressed, pressed->TouchMargin()});
        }
        const Edges& margin = noted->second;
        const Rect own = pressed->GetRectTransform().GetRect();
        // The finger aims at the button's middle, which a button that holds its picture lower down does not share.
        const Vec2 middle = own.Center() + (RectUtility::ScreenBounds(RectTransform::Of(*button)).Center() -
                                            RectUtility::ScreenBounds(pressed->GetRectTransform()).Center()) /
                                               pixels;
        const Rect wanted{middle.x - finger / 2, middle.y - finger / 2, finger, finger};
        pressed->SetTouchMargin({.left = std::max(margin.left, own.x - wanted.x),
                                 .top = std::max(margin.top, wanted.YMax() - own.YMax()),
                                 .right = std::max(margin.right, wanted.XMax() - own.XMax()),
                                 .bottom = std::max(margin.bottom, own.y - wanted.y)});
    }
}

void HUDLayout::KeepIconsUsable(const std::vector<RectTransform*>& icons, float scale) {
    KeepTouchTargetsFingerSized(icons, scale);
    _textsGrew |= KeepRailTextsReadable(icons, scale);
}

void HUDLayout::NoteRailsAtRest() {
    for (const bool right : {false, true}) {
        const Ref<GameObject> rail = Owner().Rail(right);
        const auto* rect = RectOf(rail);
        const Ref<FlowColumnLayoutGroup> flow = FlowOf(rail);
        if (rect && flow) {
            _railsAtRest.push_back(
                {rail, rect->AnchoredPosition().x, flow->Spacing(), flow->ColumnSpacing(), flow->Padding()});
        }
    }
}

void HUDLayout::LayOutForShape() {
    ArrangeRoomButtonsForShape();
    LayOutRails();
}

/// A screen on its side is short, and the dock at its foot narrow: the room list's and task list's buttons stand in a
/// row at the foot, left of the dock, with the room button beside them, so that the left rail keeps the screen's
/// height for its icons. Upright, they stand where the template puts them.
void HUDLayout::ArrangeRoomButtonsForShape() {
    RectTransform* column = RectOf(Owner()._roomButtonsColumn);
    RectTransform* button = RectOf(Owner()._roomButton);
    if (!column || !button) {
        return;
    }
    if (!_uprightRoomButtons) {
        _uprightRoomButtons = std::pair(column->AnchoredPosition(), button->AnchoredPosition());
    }
    const Ref<FlowColumnLayoutGroup> flow = FlowOf(Owner()._roomButtonsColumn);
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
/// button goes down into the foot row, at the dock's right, out from under the rail's icons.
void HUDLayout::ArrangeBluePrintButtonForShape() {
    RectTransform* button = RectOf(Owner()._bluePrintButton);
    if (!button || !Owner()._bottomMenuHUD) {
        return;
    }
    if (!_uprightBluePrintButton) {
        _uprightBluePrintButton = button->AnchoredPosition();
    }
    button->SetAnchoredPosition(*_uprightBluePrintButton);
    if (DeviceUtils::IsGamePortraitOrientation()) {
        return;
    }
    const Ref<Transform> space = Owner().GetTransform();
    const Rect dock = Owner()._bottomMenuHUD->DockBoundsIn(space);
    // While the menu is away, as at the first level, the button keeps its place beside where the dock stands.
    float clearOf = dock.width > 0 ? dock.XMax()
                                   : LaidOutBoundsIn(&RectTransform::Of(*Owner()._bottomMenuHUD), space).Center().x +
                                         Owner()._bottomMenuHUD->DockWidth() / 2;
    // The first level's hint hangs under the play button down into the foot row, and must not hide the button. The
    // level's dialog puts the hint away while it is up: the button keeps clear of its place all the same, rather than
    // slide across under the dialog and back after it.
    if (Owner().Guide()._playTutorialContainer &&
        (Owner().Guide()._playTutorialContainer->ActiveInHierarchy() || FirstLevelsHintBelongs())) {
        for (const Ref<Transform>& part : Owner().Guide()._playTutorialContainer->GetTransform()->Children()) {
            clearOf = std::max(clearOf, LaidOutBoundsIn(dynamic_cast<RectTransform*>(part.Get()), space).XMax());
        }
    }
    const Rect bounds = LaidOutBoundsIn(button, space);
    button->SetAnchoredPosition({button->AnchoredPosition().x + clearOf + kDockGap - bounds.x, kFootRowY});
}

/// Upright, the dock may take the screen's width. On a screen on its side it shares the foot with the room buttons at
/// the left, the blueprint button at its right and the right rail, which runs down to the foot there: it stands
/// between them, under the play button where it can. The menu fits however many tabs the features show into that
/// space.
void HUDLayout::ArrangeBottomMenuForShape() {
    if (!Owner()._bottomMenuHUD) {
        return;
    }
    const Ref<Transform> space = Owner().GetTransform();
    const Rect screen = LaidOutBoundsIn(&RectTransform::Of(*Owner()._bottomMenuHUD), space);
    float left = screen.x + kDockMargin;
    float right = screen.XMax() - kDockMargin;
    if (!DeviceUtils::IsGamePortraitOrientation()) {
        for (const Ref<GameObject>& object : {Owner()._roomButtonsColumn, Owner()._roomButton}) {
            if (object && object->ActiveInHierarchy()) {
                left = std::max(left, LaidOutBoundsIn(RectOf(object), space).XMax() + kDockGap);
            }
        }
        for (const RailAtRest& atRest : _railsAtRest) {
            const RectTransform* rect = RectOf(atRest.rail);
            if (atRest.rail != Owner()._rightRail || !rect) {
                continue;
            }
            const float restX = atRest.x;
            // The rail's column along the edge, as wide as its widest icon, once its show clip has slid it in.
            for (const RectTransform* icon : RailIcons(*rect)) {
                right = std::min(right, screen.XMax() + restX - icon->GetRect().width - kDockGap);
            }
        }
        // Its place is kept in the rooms that hide it too, so that the dock stands at one size in every room.
        if (Owner()._bluePrintButton) {
            right -= LaidOutBoundsIn(RectOf(Owner()._bluePrintButton), space).width + kDockGap;
        }
    }
    const float middle = screen.Center().x;
    Owner()._bottomMenuHUD->FitDock(left - middle, right - middle);
    // A play button put away leaves its place to the arrows.
    const bool playShows = Owner()._puzzleButton && Owner()._puzzleButton->GetGameObject()->ActiveInHierarchy();
    Owner()._bottomMenuHUD->KeepArrowsClearOf(
        playShows ? RectUtility::ScreenBounds(RectTransform::Of(*Owner()._puzzleButton)) : Rect{});
}

std::vector<Rect> HUDLayout::ShownIconBounds(const RectTransform& space) const {
    std::vector<Rect> bounds;
    for (const bool right : {false, true}) {
        // Every icon that the rail lays out, whichever feature put it there.
        const Ref<GameObject> rail = Owner().Rail(right);
        const auto* rect = rail && rail->ActiveInHierarchy() ? RectOf(rail) : nullptr;
        for (RectTransform* icon : rect ? RailIcons(*rect) : std::vector<RectTransform*>()) {
            bounds.push_back(
                DrawnBounds(icon, [&](RectTransform* part) { return RectUtility::BoundsIn(*part, space); }));
        }
    }
    return bounds;
}

std::vector<Rect> HUDLayout::RoomButtonBounds(const RectTransform& space) const {
    std::vector<Rect> bounds;
    const auto add = [&](const Ref<GameObject>& button) {
        if (RectTransform* rect = RectOf(button); rect && button->ActiveInHierarchy()) {
            bounds.push_back(
                DrawnBounds(rect, [&](RectTransform* part) { return RectUtility::BoundsIn(*part, space); }));
        }
    };
    if (Owner()._roomButtonsColumn) {
        for (const Ptr<GameObject>& button : Owner()._roomButtonsColumn->ChildObjects()) {
            add(button);
        }
    }
    add(Owner()._roomButton);
    return bounds;
}

std::vector<Rect> HUDLayout::RailFloors() const {
    const Ref<Transform> space = Owner().GetTransform();
    std::vector<Rect> floors;
    const auto add = [&](const Ref<GameObject>& object) {
        if (object && object->ActiveInHierarchy()) {
            // The task list's count stands on its shoulder, above the button: an icon above may not cover it.
            if (const Rect bounds = DrawnBoundsIn(RectOf(object), space); bounds.width > 0) {
                floors.push_back(bounds);
            }
        }
    };
    add(Owner()._roomButtonsColumn);
    add(Owner()._roomButton);
    add(Owner()._bluePrintButton);
    if (Owner()._puzzleButton && Owner()._puzzleButton->GetGameObject()->ActiveInHierarchy()) {
        const Rect button = LaidOutBoundsIn(RectOf(Owner()._puzzleButton->GetGameObject()), space);
        const Vec2 reach = button.Size() * (kPlayButtonPulse - 1) / 2.0f;
        floors.push_back(Rect::FromMinMax(button.Min() - reach, button.Max() + reach));
    }
    for (const Ref<GameObject>& widget : Owner().Rails().FeatureWidgets()) {
        add(widget);
    }
    if (Owner()._bottomMenuHUD) {
        if (const Rect dock = Owner()._bottomMenuHUD->DockBoundsIn(space); dock.width > 0) {
            floors.push_back(dock);
        }
    }
    return floors;
}

/// Each rail runs down from where the template starts it, in as few columns as the height above what stands under it
/// allows, and goes on in further columns inwards when one cannot hold all its icons. Which columns fit depends on how
/// far in they reach, as a column further in may stand over a button that the outer one does not: each number of rows
/// is tried, the most first, and the first whose every icon clears what stands under it wins. When none does, the
/// icons stand in a single row along the top. A second column stands over the room: a rail that is a little too tall
/// for one shrinks it instead, within a limit, to clear what stands under it, and one that wraps all the same does so
/// at that limit's size. A screen on its side is short and wide, and its rails shrink much further before they wrap.
/// An icon counts by what it draws, as its pill may be wider than itself, at the size its rail is shrunk to; a rail's
/// texts grown to be read make its pills reach further, and the rails are laid out again for what their icons draw.
void HUDLayout::LayOutRails() {
    for (int pass = 0; pass < kTextPasses; ++pass) {
        _textsGrew = false;
        LayOutRailsOnce();
        if (!_textsGrew) {
            return;
        }
    }
}

void HUDLayout::LayOutRailsOnce() {
    const Ref<Transform> space = Owner().GetTransform();
    const auto* screen = dynamic_cast<const RectTransform*>(space.Get());
    if (!screen) {
        return;
    }
    ArrangeBottomMenuForShape();
    ArrangeBluePrintButtonForShape();
    const std::vector<Rect> floors = RailFloors();
    const float bottom = screen->GetRect().y;
    for (const RailAtRest& atRest : _railsAtRest) {
        RectTransform* rect = RectOf(atRest.rail);
        const Ref<FlowColumnLayoutGroup> flow = FlowOf(atRest.rail);
        if (!rect || !flow) {
            continue;
        }
        const float restX = atRest.x;
        rect->SetLocalScale(Vec3(1));
        flow->SetMaxHeight(0);
        Layout::ForceRebuild(*rect);
        const std::vector<RectTransform*> icons = RailIcons(*rect);
        KeepDrawnIconsApart(*flow, icons, space, atRest.spacing, atRest.columnSpacing, atRest.padding);
        Layout::ForceRebuild(*rect);
        // Where the rail stands once its show clip is over, which may still be sliding it in, at the size it is
        // shrunk to about its pivot: what the layout puts where is full size.
        const float slide = restX - rect->AnchoredPosition().x;
        const Vec2 pivot = LaidOutBoundsIn(rect, space).Min() - rect->GetRect().Min();
        const auto restingBounds = [&](RectTransform* icon) {
            const Rect laidOut = DrawnBoundsIn(icon, space);
            const float scale = rect->LocalScale().x;
            Rect bounds =
                Rect::FromMinMax(pivot + (laidOut.Min() - pivot) * scale, pivot + (laidOut.Max() - pivot) * scale);
            bounds.x += slide;
            return bounds;
        };
        if (!icons.empty()) {
            std::vector<Rect> column;
            std::ranges::transform(icons, std::back_inserter(column), restingBounds);
            const float top = LaidOutBoundsIn(rect, space).YMax();
            const float scale = ScaleToClear(column, top, floors, bottom);
            const bool upright = DeviceUtils::IsGamePortraitOrientation();
            if (scale >= (upright ? kSmallestUprightRailScale : kSmallestSideRailScale)) {
                rect->SetLocalScale(Vec3(scale, scale, 1));
                KeepIconsUsable(icons, scale);
                continue;
            }
            // A rail that must wrap keeps its icons as small as one column would have had them, so that its further
            // columns reach no further over the room than they must: at full size, on its side its second row lay
            // over a room's panel under the counters, and upright in the tournament's room three columns hid the
            // room's cells and drove their markers off them.
            const float smallest = upright ? kSmallestUprightRailScale : kSmallestSideRailScale;
            rect->SetLocalScale(Vec3(smallest, smallest, 1));
            KeepIconsUsable(icons, smallest);
        }
        std::vector<float> heights;
        for (const RectTransform* icon : icons) {
            heights.push_back(icon->GetRect().height);
        }
        for (int rows = static_cast<int>(icons.size()); rows >= 1; --rows) {
            flow->SetMaxHeight(ColumnHeight(heights, rows, flow->Spacing()) + flow->Padding().Total(kVertical) +
                               kRoundingSlack);
            Layout::ForceRebuild(*rect);
            const auto clear = [&](RectTransform* icon) {
                const Rect bounds = restingBounds(icon);
                return bounds.y >= FloorUnder(bounds, floors, bottom) + kRailClearance;
            };
            if (std::ranges::all_of(icons, clear)) {
                break;
            }
        }
        // A pill grown to be read may reach past the screen's edge beside its rail: the rail stands in by as much.
        const bool right = atRest.rail == Owner().Rail(true);
        float past = 0;
        for (RectTransform* icon : icons) {
            const Rect bounds = restingBounds(icon);
            past = std::max(past, right ? bounds.XMax() - screen->GetRect().XMax() : screen->GetRect().x - bounds.x);
        }
        if (past > 0) {
            Edges padding = flow->Padding();
            (right ? padding.right : padding.left) += past / rect->LocalScale().x;
            flow->SetPadding(padding);
            Layout::ForceRebuild(*rect);
        }
    }
}

void HUDLayout::UpdateBottomMenuHUD() {
    if (Owner()._bottomMenuHUD) {
        Owner()._bottomMenuHUD->Refresh();
        // The dock follows the tabs that show, whether or not the rails are laid out on this pass.
        ArrangeBottomMenuForShape();
        ArrangeBluePrintButtonForShape();
    }
    // The play button stands on the bottom menu, and lower where there is none, clear of the room's icons.
    const bool menuShows = Owner()._bottomMenuHUD && Owner()._bottomMenuHUD->GetGameObject()->ActiveSelf();
    if (auto* play = Owner()._puzzleButtonHUDContainer
                         ? dynamic_cast<RectTransform*>(Owner()._puzzleButtonHUDContainer->GetTransform())
                         : nullptr) {
        play->SetY(menuShows ? kPlayAboveMenuY : kPlayY);
        // The buttons' look of a running event glows behind the play button, wherever it stands.
        if (auto* look = Owner()._hudButtonAnimatorAdapter
                             ? dynamic_cast<RectTransform*>(Owner()._hudButtonAnimatorAdapter->GetTransform())
                             : nullptr) {
            look->SetY(play->Y());
        }
    }
}

} // namespace velmora
