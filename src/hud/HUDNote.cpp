#include "hud/HUDNote.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/text/Text.h"
#include "hud/HUDLayout.h"
#include "hud/HUDRails.h"
#include "hud/HUDRooms.h"
#include "hud/HUDWidgets.h"

#include <algorithm>
#include <optional>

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
/// Nearer its end than this, a tail half as wide as the kit's would stand on the bubble's rounded corner.
constexpr float kTailUnderLeastInset = kBubbleCorner + 20;
/// A tail under or over its target stands at least this far inside the target's sides, so that it points at nothing
/// else.
constexpr float kTailOverTarget = 10;

/// How far the bubble, where it stands level with its pointer, must rise to clear the button; 0 when it is clear.
float LiftOver(const Rect& bubble, const Rect& button) {
    const bool across = bubble.x < button.XMax() && button.x < bubble.XMax();
    const float clearLine = button.YMax() + kPlayButtonMargin;
    const bool covers = bubble.y < clearLine && button.y < bubble.YMax();
    return across && covers ? clearLine - bubble.y : 0;
}

/// How far the note's hand bobs up from where it rests, as the kit's bob takes it; and the least it keeps from an icon
/// beside its target.
constexpr float kHandBob = 14;
constexpr float kHandIconMargin = 6;

/// The vertical gap between a bubble set above or below its icon and the icon, beyond the tail that bridges it.
constexpr float kIconGap = 4;

/// Between a feature's panel over the play button and a bubble lifted over it.
constexpr float kPanelMargin = 12;

/// A bubble reaches away from its pointer along x: +1 to the right, -1 to the left.
float Reach(const RectTransform& note) {
    return note.Pivot().x > 0.5f ? -1 : 1;
}

/// The bubble's rectangle, `width` wide, with its end nearer the pointer at `near` and its middle at `middle`.
Rect BubbleAt(float near, float middle, float width, float height, float reach) {
    return {reach > 0 ? near : near - width, middle - height / 2, width, height};
}

/// How far `icon` reaches out of the pointer's way, along the bubble's reach; and in from it.
float FarEdge(const Rect& icon, float reach) {
    return reach > 0 ? icon.XMax() : icon.x;
}
float NearEdge(const Rect& icon, float reach) {
    return reach > 0 ? icon.x : icon.XMax();
}

bool Level(const Rect& a, const Rect& b) {
    return a.y < b.YMax() && b.y < a.YMax();
}

bool Across(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax();
}

/// The bubble's text, and the room that the bubble takes beside it.
struct NoteText {
    const Text* text = nullptr;
    Vec2 padding{0};
};

NoteText TextOf(const RectTransform& note) {
    RectTransform* label = RectTransform::FindIn(note, "Text");
    const Ref<Text> text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) {
        return {};
    }
    return {text.Get(), note.GetRect().Size() - label->GetRect().Size()};
}

/// The narrowest that the bubble may be: a few words across, and never so narrow that its text splits a word.
float NarrowestBubble(const NoteText& text, float fullWidth) {
    const float words = text.text ? std::ceil(text.text->NarrowestWidth() + text.padding.x) : 0;
    return std::min(std::max(kNarrowestBubble, words), fullWidth);
}

/// How tall the bubble is at `width`, its text wrapped to it.
float HeightAt(const RectTransform& note, const NoteText& text, float width) {
    return text.text ? text.text->PreferredHeightAt(width - text.padding.x) + text.padding.y : note.GetRect().height;
}

/// The tail stands on the bubble's edge at its end towards the target: at its upper edge pointing up for a bubble
/// below its icon, at its lower edge pointing down for one above.
void HangTail(RectTransform& note, bool below, float inset) {
    RectTransform* tail = RectTransform::FindIn(note, "Tail");
    if (!tail) {
        return;
    }
    const float reach = Reach(note);
    const float end = reach < 0 ? 1 : 0;
    const float edge = below ? 1 : 0;
    tail->SetAnchors({end, edge}, {end, edge});
    tail->SetAngle(below ? 180 : 0);
    tail->SetAnchoredPosition({reach * inset, (below ? 1 : -1) * kTailUnderDrop});
}

/// What a bubble must keep clear of, in its pointer's space: the icons that show on the rails but the one that the
/// pointer points at, which is the target, and the buttons at the foot of the left rail.
struct Surroundings {
    std::vector<Rect> icons;
    std::optional<Rect> target;
    /// Where the pointer stands.
    Vec2 at{0};
    /// How far the target's rail is shrunk, and half the target's own width at full size, which the note's template
    /// stands its hand and bubble by.
    float scale = 1;
    float halfWidth = 0;
};

Surroundings SurroundingsOf(const HUDView& hud, const RectTransform& space) {
    Surroundings around{.icons = hud.Layout().ShownIconBounds(space), .at = space.GetRect().Center()};
    const auto own = std::ranges::find_if(around.icons, [&](const Rect& icon) { return icon.Contains(around.at); });
    if (own != around.icons.end()) {
        around.target = *own;
        around.icons.erase(own);
    }
    for (const bool right : {false, true}) {
        for (const RectTransform* icon : hud.Rails().ShownIconRects(right)) {
            const Rect bounds = RectUtility::BoundsIn(*icon, space);
            if (bounds.Contains(around.at) && icon->GetRect().width > 0) {
                around.scale = std::min(1.0f, bounds.width / icon->GetRect().width);
                around.halfWidth = icon->GetRect().width / 2;
            }
        }
    }
    std::ranges::copy(hud.Layout().RoomButtonBounds(space), std::back_inserter(around.icons));
    return around;
}

/// Where something that the template stands `rest` from the pointer, beside a target at full size, stands beside the
/// target on a shrunk rail: as far out from the target's side.
float RestBesideShrunk(const Surroundings& around, float rest) {
    const float side = rest < 0 ? -1 : 1;
    return rest - side * around.halfWidth * (1 - around.scale);
}

/// A bubble level with its pointer: the end nearer the pointer, its width, whether at that width it covers no icon, and
/// whether it starts past an icon beside its target, across which its tail on its side would point.
struct Beside {
    float near = 0;
    float width = 0;
    bool clear = true;
    bool stepped = false;
};

/// The bubble starts at `near` unless it would begin over icons beside its target, those of a second column on the
/// target's own rail, which it starts past; and it narrows to stop short of the icons ahead of it, as far as its text
/// allows. Narrower, its text takes more lines, and the taller bubble may meet more icons.
Beside PlaceBeside(const Surroundings& around, const RectTransform& note, const NoteText& text, float near,
                   float middle, float fullWidth) {
    const float reach = Reach(note);
    const float fullHeight = HeightAt(note, text, fullWidth);
    bool stepped = false;
    for (bool again = true; again;) {
        again = false;
        const Rect bubble = BubbleAt(near, middle, fullWidth, fullHeight, reach);
        for (const Rect& icon : around.icons) {
            const bool behindItsStart = reach * (NearEdge(icon, reach) - near) <= 0;
            if (Level(icon, bubble) && Across(icon, bubble) && behindItsStart) {
                near = FarEdge(icon, reach) + reach * kRailIconMargin;
                stepped = again = true;
            }
        }
    }
    const float narrowest = NarrowestBubble(text, fullWidth);
    float width = fullWidth;
    float room = fullWidth + kRailIconMargin;
    for (bool narrowed = true; narrowed;) {
        const Rect reaching = BubbleAt(near, middle, fullWidth, HeightAt(note, text, width), reach);
        for (const Rect& icon : around.icons) {
            if (Level(icon, reaching) && Across(icon, reaching)) {
                room = std::min(room, reach * (NearEdge(icon, reach) - near));
            }
        }
        const float narrower = std::clamp(room - kRailIconMargin, narrowest, fullWidth);
        narrowed = narrower < width;
        width = narrower;
    }
    // Between an icon behind it and one ahead, a bubble that needs more than the room inside both margins leaves
    // equal gaps to the two.
    const float span = room + (stepped ? kRailIconMargin : 0);
    if (stepped && width > room - kRailIconMargin) {
        near -= reach * (kRailIconMargin - std::max(0.0f, (span - width) / 2));
    }
    return {near, width, span >= width, stepped};
}

/// A bubble under or over its target: whether under, the middle of its height, the end nearer the pointer, and how far
/// in from that end its tail stands.
struct UnderOrOver {
    bool under = true;
    float middle = 0;
    float near = 0;
    float inset = kTailUnderInset;
};

/// At its full width, under its target or else over it, its tail under or over the pointer, wherever it leaves every
/// icon and the play button uncovered and stays on the screen; none where neither does. Where the bubble would cover
/// an icon behind its end, it slides away from it, as far as its tail stays clear of its rounded corner; and on past
/// it, as beside a small icon in a rail's second column, whose first column stands under the bubble's end, as long as
/// its tail still stands under or over the target, if no longer under the pointer.
std::optional<UnderOrOver> PlaceUnderOrOver(const Surroundings& around, const HUDView& hud, const RectTransform& space,
                                            float fullWidth, float fullHeight, float reach) {
    std::vector<Rect> inTheWay = around.icons;
    if (const Ref<Button> play = hud.PuzzleButton(); play && play->GetGameObject()->ActiveInHierarchy()) {
        inTheWay.push_back(RectUtility::BoundsIn(RectTransform::Of(*play), space));
    }
    const Rect screen = RectUtility::BoundsIn(RectTransform::Of(hud), space);
    const float gap = kTailUnderDrop + kIconGap + fullHeight / 2;
    std::vector<float> nears{around.at.x - reach * kTailUnderInset, around.at.x - reach * kTailUnderLeastInset};
    for (const Rect& icon : inTheWay) {
        nears.push_back(FarEdge(icon, reach) + reach * kRailIconMargin);
    }
    // The nearest to the pointer first, after the two that put the tail under it.
    std::stable_sort(nears.begin() + 2, nears.end(),
                     [&](float a, float b) { return std::abs(a - around.at.x) < std::abs(b - around.at.x); });
    const Rect& target = *around.target;
    for (const bool under : {true, false}) {
        const float middle = under ? target.y - gap : target.YMax() + gap;
        for (const float wanted : nears) {
            const float near = std::clamp(wanted, reach > 0 ? screen.x : screen.x + fullWidth,
                                          reach > 0 ? screen.XMax() - fullWidth : screen.XMax());
            const float inset = std::max(kTailUnderLeastInset, reach * (around.at.x - near));
            const float tailAt = near + reach * inset;
            if (tailAt < target.x + kTailOverTarget || tailAt > target.XMax() - kTailOverTarget) {
                continue;
            }
            const Rect placed = BubbleAt(near, middle, fullWidth, fullHeight, reach);
            const bool onScreen = placed.Intersection(screen) == placed;
            if (onScreen && std::ranges::none_of(inTheWay, [&](const Rect& icon) { return icon.Overlaps(placed); })) {
                return UnderOrOver{under, middle, near, inset};
            }
        }
    }
    return std::nullopt;
}

/// A bubble that stands `lowest` or higher, its middle as near `middle` as the room allows: the lowest place at which
/// it leaves every rectangle in the way uncovered and keeps on the screen, at full width where the room between them
/// allows and else narrower, down to `narrowest`; none where even that reaches past the top of the screen. Narrower,
/// its text takes more lines, and the taller bubble may meet more of what is in the way.
template <class HeightAt>
std::optional<Rect> PlaceBetweenIcons(const std::vector<Rect>& inTheWay, const Rect& screen, float middle, float lowest,
                                      float fullWidth, float narrowest, HeightAt heightAt) {
    constexpr int kNarrowings = 4;
    for (float y = lowest; y + heightAt(fullWidth) <= screen.YMax();) {
        float width = fullWidth;
        for (int narrowing = 0; narrowing < kNarrowings; ++narrowing) {
            const float height = heightAt(width);
            float left = screen.x;
            float right = screen.XMax();
            for (const Rect& icon : inTheWay) {
                if (icon.y >= y + height || icon.YMax() <= y) {
                    continue;
                }
                if (icon.Center().x < middle) {
                    left = std::max(left, icon.XMax() + kRailIconMargin);
                } else {
                    right = std::min(right, icon.x - kRailIconMargin);
                }
            }
            const float room = std::min(fullWidth, right - left);
            if (room < narrowest) {
                break;
            }
            if (room < width) {
                width = room;
                continue;
            }
            const Rect placed{std::clamp(middle - width / 2, left, right - width), y, width, height};
            if (placed.YMax() <= screen.YMax() &&
                std::ranges::none_of(inTheWay, [&](const Rect& icon) { return icon.Overlaps(placed); })) {
                return placed;
            }
            break;
        }
        // On over the lowest of what stands in its way.
        float next = screen.YMax();
        for (const Rect& icon : inTheWay) {
            if (icon.YMax() > y && icon.y < y + heightAt(narrowest)) {
                next = std::min(next, icon.YMax() + kRailIconMargin);
            }
        }
        y = next;
    }
    return std::nullopt;
}

/// A note's pointer at the home, with the bubble it carries and where that bubble's middle stands at rest in the
/// pointer's space.
struct NoteAtHome {
    RectTransform* space;
    RectTransform* note;
    Ref<HUDView> hud;
    NoteText text;
    Vec2 base;
};

std::optional<NoteAtHome> FindNoteAtHome(const Ref<GameObject>& pointer) {
    auto* space = pointer ? dynamic_cast<RectTransform*>(pointer->GetTransform()) : nullptr;
    RectTransform* note = space ? RectTransform::FindIn(*space, "Note") : nullptr;
    Ref<HUDView> hud = HUDView::AtHome();
    if (!note || !hud) {
        return std::nullopt;
    }
    return NoteAtHome{space, note, std::move(hud), TextOf(*note),
                      Vec2(note->LocalPosition()) - note->AnchoredPosition()};
}

} // namespace

bool KeepNoteClearOfRailIcons(const Ref<GameObject>& pointer, float fullWidth, float restX) {
    if (!pointer || !pointer->ActiveInHierarchy()) {
        return true;
    }
    std::optional<NoteAtHome> found = FindNoteAtHome(pointer);
    if (!found) {
        return true;
    }
    const auto& [space, note, hud, text, base] = *found;
    const float reach = Reach(*note);
    const Surroundings around = SurroundingsOf(*hud, *space);
    const Beside beside = PlaceBeside(around, *note, text, base.x + RestBesideShrunk(around, restX), base.y, fullWidth);
    std::optional<UnderOrOver> elsewhere;
    if (!beside.clear && around.target) {
        elsewhere = PlaceUnderOrOver(around, *hud, *space, fullWidth, HeightAt(*note, text, fullWidth), reach);
    }
    const float width = elsewhere ? fullWidth : beside.width;
    if (note->Width() != width) {
        note->SetWidth(width);
    }
    // Past an icon beside its target, the bubble's tail on its side would point at that icon rather than the target:
    // it has none, and the hand alone points at the target.
    if (RectTransform* tail = RectTransform::FindIn(*note, "Tail")) {
        tail->GetGameObject()->SetActive(elsewhere || !beside.stepped);
    }
    if (!elsewhere) {
        note->SetAnchoredPosition({beside.near - base.x, note->AnchoredPosition().y});
        return true;
    }
    note->SetAnchoredPosition({elsewhere->near - base.x, elsewhere->middle - base.y});
    HangTail(*note, elsewhere->under, elsewhere->inset);
    return false;
}

void KeepHandClearOfRailIcons(const Ref<GameObject>& pointer, Vec2 rest) {
    if (!pointer || !pointer->ActiveInHierarchy()) {
        return;
    }
    auto* space = dynamic_cast<RectTransform*>(pointer->GetTransform());
    RectTransform* hand = space ? RectTransform::FindIn(*space, "Hand") : nullptr;
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hand || !hud || rest.x == 0) {
        return;
    }
    // Beside an icon of a shrunk rail the hand shrinks with it, and rests as far out from its side: at full size it
    // reached past a small icon over the next column's.
    const Surroundings around = SurroundingsOf(*hud, *space);
    if (hand->LocalScale().x != around.scale) {
        hand->SetLocalScale(Vec3(around.scale, around.scale, 1));
    }
    rest.x *= around.scale;
    // Where the hand stands at rest, as high as it bobs.
    Rect reach = RectUtility::BoundsIn(*hand, *space);
    reach.x += rest.x - hand->AnchoredPosition().x;
    reach.height += kHandBob;
    const float side = rest.x > 0 ? 1 : -1;
    float pull = 0;
    for (const Rect& icon : around.icons) {
        const bool ahead = side * (icon.Center().x - around.at.x) > 0;
        if (ahead && Level(icon, reach) && Across(icon, reach)) {
            pull = std::max(pull, side * (FarEdge(reach, side) - NearEdge(icon, side)) + kHandIconMargin);
        }
    }
    // Drawn in towards its target, at most as far as over the target's middle.
    const float x = side * std::max(0.0f, side * rest.x - pull);
    if (hand->AnchoredPosition().x != x) {
        hand->SetAnchoredPosition({x, hand->AnchoredPosition().y});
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

bool KeepNoteOverPlayButtonClear(const Ref<GameObject>& pointer, float fullWidth, float restY) {
    std::optional<NoteAtHome> found = FindNoteAtHome(pointer);
    if (!found) {
        return true;
    }
    const auto& [space, note, hud, text, base] = *found;
    // Where the bubble's foot stands at rest, in its pointer's space.
    const float foot = base.y + note->GetRect().y + restY;
    const Rect atRest{base.x - fullWidth / 2, foot, fullWidth, HeightAt(*note, text, fullWidth)};
    std::vector<Rect> inTheWay = hud->Layout().ShownIconBounds(*space);
    std::ranges::copy(hud->Layout().RoomButtonBounds(*space), std::back_inserter(inTheWay));
    // The features' panels and the strip of a set of rooms, such as an event's parts, stand over the button alike.
    std::vector<Ref<GameObject>> panels = hud->Rails().FeatureWidgets();
    panels.push_back(hud->Rooms().ShownProgressStrip());
    float lowest = foot;
    bool tipShown = hud->Rooms().ProgressStripTipShown();
    for (const Ref<GameObject>& widget : panels) {
        const auto* rect = widget ? dynamic_cast<const RectTransform*>(widget->GetTransform()) : nullptr;
        if (!rect || !widget->ActiveInHierarchy()) {
            continue;
        }
        const Rect panel = RectUtility::BoundsIn(*rect, *space);
        if (Across(panel, atRest) && panel.YMax() > foot) {
            lowest = std::max(lowest, panel.YMax() + kPanelMargin);
        }
        for (const Ptr<Component>& component : widget->Components()) {
            const Ref<IHUDWidgetView> view = Ref<Component>(component).As<IHUDWidgetView>();
            tipShown = tipShown || (view && view->TipShown());
        }
    }
    // Under the counters, where the rails begin.
    Rect screen = RectUtility::BoundsIn(RectTransform::Of(*hud), *space);
    for (const bool right : {false, true}) {
        if (const Ref<GameObject> rail = hud->Rail(right)) {
            if (const auto* rect = dynamic_cast<const RectTransform*>(rail->GetTransform())) {
                screen.height = std::min(screen.height, RectUtility::BoundsIn(*rect, *space).YMax() - screen.y);
            }
        }
    }
    const std::optional<Rect> placed =
        PlaceBetweenIcons(inTheWay, screen, base.x, lowest, fullWidth, NarrowestBubble(text, fullWidth),
                          [&](float width) { return HeightAt(*note, text, width); });
    if (!placed) {
        return false;
    }
    if (note->Width() != placed->width) {
        note->SetWidth(placed->width);
    }
    const Vec2 at(placed->Center().x - base.x, placed->y - foot + restY);
    if (note->AnchoredPosition() != at) {
        note->SetAnchoredPosition(at);
    }
    // Away from its place over the button its tail would point at something else: the hand alone points at the button.
    const bool atItsPlace = placed->y == foot && std::abs(at.x) <= kTailOverTarget;
    if (RectTransform* tail = RectTransform::FindIn(*note, "Tail");
        tail && tail->GetGameObject()->ActiveSelf() != atItsPlace) {
        tail->GetGameObject()->SetActive(atItsPlace);
    }
    return !tipShown || atItsPlace;
}

} // namespace velmora
