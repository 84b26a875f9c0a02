#include "home/cells/CellCTABehaviour.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerRooms.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/RailCameraControllerSettings.h"
#include "home/cells/CellBehaviour.h"
#include "home/diy/RoomFurniture.h"
#include "hud/HUDView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/input/TappableObject.h"
#include "ui/tweens/TweenController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

constexpr std::string_view kIconFolder = "home/cta/UI_Icon_";
constexpr std::string_view kFallbackAction = "build";
constexpr float kHeldAtEdgeAlpha = 0.5f;
constexpr float kPVPRoomScale = 3.0f / 7.0f;
/// A kept tap waits at most this long for the camera to rest; the rail camera's moves take well under it.
constexpr float kLongestCameraWaitSeconds = 2.0f;
/// How far from its centre, in icon heights, the icon's arrow reaches.
constexpr float kArrowReach = 0.92f;
/// Whether the rect overlaps an icon other than this one placed before it in the same frame.
bool OverlapsPlacedIcon(const CellCTABehaviour* icon, const Rect& rect);
/// Takes the icon out of the places of this frame, so that the icons placed after it may stand there.
void ForgetPlacedIcon(const CellCTABehaviour* icon);

/// Set by the HUD over the part of the screen that its buttons leave free.
constexpr std::string_view kSafeZoneName = "CTA_DynamicSafeZone_KEEP ON AND INVISIBLE!";

struct FoundSafeZone {
    Ref<RectTransform> zone;
    int lookedFor = -1;
};

Global<FoundSafeZone> safeZone;

/// Where on the screen the icons may be held, as the HUD says; looked for at most once a frame while it is missing.
std::optional<Rect> SafeZoneOnScreen() {
    FoundSafeZone& found = *safeZone;
    if (!found.zone && found.lookedFor != Time::FrameCount()) {
        found.lookedFor = Time::FrameCount();
        const Ref<GameObject> object = GameObject::Find(kSafeZoneName);
        found.zone = object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
    }
    if (!found.zone || !found.zone->GetGameObject()->ActiveInHierarchy()) {
        return std::nullopt;
    }
    return RectUtility::ScreenBounds(*found.zone);
}

struct FoundButtons {
    std::vector<Rect> rects;
    int frame = -1;
};

Global<FoundButtons> hudButtons;

/// The frame in which the home's icons were last placed, each in its turn.
Global<int> _placedEveryIconFrame;

/// Where the HUD's buttons lie on screen while it shows, with whatever else of it takes the taps there, such as the
/// counters: an icon under them could not be pressed. Gathered once a frame.
const std::vector<Rect>& HUDButtonsOnScreen() {
    FoundButtons& found = *hudButtons;
    if (found.frame == Time::FrameCount()) {
        return found.rects;
    }
    found.frame = Time::FrameCount();
    found.rects.clear();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : Ref<HUDView>();
    if (!hud || !hud->GetGameObject()->ActiveInHierarchy() || !hud->IsShowingHUD()) {
        return found.rects;
    }
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    const auto add = [&](const Ref<GameObject>& object) {
        const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
        if (!rect) {
            return;
        }
        // A graphic takes touches a margin beyond what it draws. What catches touches over a large part of the
        // screen is no button that an icon could hide.
        const Ref<Graphic> graphic = object->GetComponent<Graphic>();
        const Rect local = graphic && graphic->RaycastTarget() ? graphic->TouchRect() : rect->GetRect();
        if (const Rect bounds = RectUtility::ScreenBounds(*rect, local); bounds.width * bounds.height < screen / 8) {
            found.rects.push_back(bounds);
        }
    };
    for (const Ref<Selectable>& button : hud->GetComponentsInChildren<Selectable>()) {
        add(button->GetGameObject());
    }
    // The counters take a touch too (they are no buttons), and would take the one meant for an icon beneath them.
    for (const Ref<Graphic>& graphic : hud->GetComponentsInChildren<Graphic>()) {
        if (graphic->RaycastTarget() && graphic->IsActiveAndEnabled() && !graphic->GetComponent<Selectable>()) {
            add(graphic->GetGameObject());
        }
    }
    return found.rects;
}

/// The gap, in icon heights, between the tip of a held icon's arrow, or the icon itself where it shows none, and the
/// rail or the screen's edge beside it.
constexpr float kHeldEdgeGap = 0.125f;

/// Where the icons may be held across the screen at the heights from `low` to `high`: from the left edge to the right,
/// or from the HUD's buttons that stand along an edge there, such as a rail's. The zone keeps clear of whatever the HUD
/// may show at its sides, as the right rail's boards and races, and is far narrower than the screen on an upright
/// phone; where nothing of the HUD stands beside an edge now, an icon is held at that edge, never further in than the
/// zone.
std::pair<float, float> HeldAcross(const Rect& zone, float low, float high, int width) {
    float left = 0;
    float right = static_cast<float>(width);
    for (const Rect& button : HUDButtonsOnScreen()) {
        if (button.y >= high || button.YMax() <= low) {
            continue;
        }
        // Along an edge: nearer to it than to the zone, as a rail's buttons are and a panel's reaching past the zone
        // are not.
        if (button.x < zone.x / 2) {
            left = std::max(left, std::min(button.XMax(), zone.x));
        } else if (button.XMax() > (zone.XMax() + static_cast<float>(width)) / 2) {
            right = std::min(right, std::max(button.x, zone.XMax()));
        }
    }
    return {left, right};
}

/// Where an icon centred there is drawn and can be touched: its picture rides half its height above its spot, and
/// bobs there.
constexpr float kIconsApart = 1.08f;

Rect IconReach(float x, float y, float side) {
    return {x - side / 2, y - side / 2, side, side * 1.5f};
}

/// Moves an icon up or down off the HUD's buttons that it would lie under, so that a touch on it reaches it.
float ClearOfButtons(float x, float y, float side, int height) {
    for (int pass = 0; pass < 4; ++pass) {
        const Rect icon = IconReach(x, y, side);
        const auto under =
            std::ranges::find_if(HUDButtonsOnScreen(), [&](const Rect& button) { return button.Overlaps(icon); });
        if (under == HUDButtonsOnScreen().end()) {
            break;
        }
        const bool buttonAbove = under->y + under->height / 2 > y;
        const bool roomBelow = under->y - icon.height >= 0;
        const bool roomAbove = under->YMax() + icon.height <= static_cast<float>(height);
        if ((buttonAbove && roomBelow) || !roomAbove) {
            y = under->y - (icon.YMax() - y) - 1;
        } else {
            y = under->YMax() + (y - icon.y) + 1;
        }
    }
    return y;
}

/// Whether an icon drawn there would show whole, on the screen and clear of the HUD's buttons.
bool StandsClear(const Rect& icon, int width, int height) {
    if (icon.x < 0 || icon.y < 0 || icon.XMax() > static_cast<float>(width) ||
        icon.YMax() > static_cast<float>(height)) {
        return false;
    }
    return std::ranges::none_of(HUDButtonsOnScreen(), [&](const Rect& button) { return button.Overlaps(icon); });
}

/// The clear place nearest the given one for an icon that neither stands clear there nor moves clear up or down, as
/// between two of a rail's icons whose gap is narrower than itself: straight up or down, or sideways within `held`
/// (where the icons may be held), at a height of its own or beside a button. Absent where there is none.
std::optional<Vec2> NearestClearPlace(Vec2 wanted, float side, const Rect& held, int width, int height) {
    std::vector<float> xs{wanted.x};
    std::vector<float> ys{wanted.y};
    for (const Rect& button : HUDButtonsOnScreen()) {
        for (const float x : {button.x - side / 2 - 1, button.XMax() + side / 2 + 1}) {
            if (x >= held.x && x <= held.XMax()) {
                xs.push_back(x);
            }
        }
        ys.push_back(button.y - side - 1);
        ys.push_back(button.YMax() + side / 2 + 1);
    }
    std::optional<Vec2> nearest;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 place(x, y);
            if ((!nearest || glm::distance(place, wanted) < glm::distance(*nearest, wanted)) &&
                StandsClear(IconReach(x, y, side), width, height)) {
                nearest = place;
            }
        }
    }
    return nearest;
}

/// The steps, in shares of an icon's side, of the places that an icon with no clear place beside a button tries.
constexpr float kOpenPlaceStep = 0.5f;

/// Whether a cell's spot at `spotX` lies beyond a side of the screen, where an icon held on the screen points at it.
bool LiesBeyondASide(float spotX, int width) {
    return spotX < 0 || spotX > static_cast<float>(width);
}

/// Whether a held icon drawn at `x` shows its arrow: pushed away from its cell's spot, which lies beyond a side. One
/// whose spot is on the screen, under a button of the HUD such as a rail's, stands beside it whole as an icon over its
/// cell does: an arrow from there would point at the button, which reads as the icon's goal.
bool ShowsArrow(float x, float spotX, int width) {
    return LiesBeyondASide(spotX, width) &&
           std::abs(x - spotX) > static_cast<float>(RailCameraControllerSettings::Instance().ctaFadeBuffer);
}

/// Whether the arrow that an icon drawn at `x` shows beside it, pointing back along the screen to its cell's spot at
/// `spotX`, lies whole on the screen: the right arrow, on the icon's left, for an icon pushed right, the left one on
/// its right the other way, and none for an icon that shows none.
bool ArrowFits(float x, float spotX, float side, int width) {
    const float pushed = x - spotX;
    if (!ShowsArrow(x, spotX, width)) {
        return true;
    }
    const float reach = kArrowReach * side;
    return pushed > 0 ? x - reach >= 0 : x + reach <= static_cast<float>(width);
}

/// The place nearest the given one, anywhere on the screen, where an icon stands clear with its arrow whole: for one
/// that the buttons hem in where it is held, as along a narrow screen's edge between a rail of icons and a panel of
/// the HUD. One whose cell lies beyond a side of the screen goes no further in from that side than where it is held,
/// since further in it would stand among the icons over their cells as one of theirs. Absent where there is none.
std::optional<Vec2> NearestOpenPlace(Vec2 wanted, float spotX, float side, float apart, int width, int height,
                                     const CellCTABehaviour* icon) {
    const float step = side * kOpenPlaceStep;
    const bool beyondASide = LiesBeyondASide(spotX, width);
    std::optional<Vec2> nearest;
    for (float x = side / 2; x <= static_cast<float>(width) - side / 2; x += step) {
        if (!ArrowFits(x, spotX, side, width) || (beyondASide && std::abs(x - spotX) > std::abs(wanted.x - spotX))) {
            continue;
        }
        for (float y = side / 2; y <= static_cast<float>(height) - side; y += step) {
            const Vec2 place(x, y);
            if ((!nearest || glm::distance(place, wanted) < glm::distance(*nearest, wanted)) &&
                StandsClear(IconReach(x, y, side), width, height) &&
                !OverlapsPlacedIcon(icon, {x - apart / 2, y - apart / 2, apart, apart})) {
                nearest = place;
            }
        }
    }
    return nearest;
}

} // namespace

std::string CellCTABehaviour::IconPath(std::string_view ctaAction) {
    std::string path = Concat(kIconFolder, ctaAction);
    if (ctaAction.empty() || !Assets::Exists<Sprite>(path)) {
        path = Concat(kIconFolder, kFallbackAction);
    }
    return path;
}

void CellCTABehaviour::Setup(const Ref<CellBehaviour>& cell, const Ptr<DIYItemMessage>& diyItem,
                             const Ptr<CellMessage>& message) {
    _cell = cell;
    if (_vipReplay) {
        _vipReplay->SetActive(cell && cell->ShouldShowReplay());
    }
    if (!_anchor) {
        _anchor = GetTransform()->Position();
    }
    if (!_icon) {
        _icon = GetComponentInChildren<SpriteRenderer>(true);
    }
    if (const Ref<TappableObject> tappable = GetComponentInChildren<TappableObject>(true)) {
        tappable->listener = Ref<GameObject>(GetGameObject());
        tappable->milisecondsBeforeHoldTriggers = 0;
    }
    // A head-to-head match's room is seen from further off on the tablet: its icons are drawn smaller there.
    if (message && _bouncingContainerTransform &&
        ExpansionMessage::IsPVPBaseId(CellMessage::GetExpansionId(message->id)) &&
        App::Config().GetPortraitMode() <= AppConfig::PortraitMode::V1) {
        _bouncingContainerTransform->SetLocalScale({kPVPRoomScale, kPVPRoomScale, 1});
    }
    const bool placedAndTapped = _beenTapped && cell && cell->Cell() && Completed(*cell->Cell());
    if (diyItem && !placedAndTapped) {
        ShowFurnitureBubble(diyItem);
        return;
    }
    ActivateButton(nullptr);
    const Ptr<CellMessage> shown = message ? message : (cell ? cell->Cell() : nullptr);
    if (!shown || !_icon || (_showsFurniture == nullptr && shown->ctaAction == _ctaAction)) {
        return;
    }
    _showsFurniture = nullptr;
    _ctaAction = shown->ctaAction;
    _icon->SetSprite(Assets::Load<Sprite>(CellBehaviour::GetCellCTAImage(*shown)));
}

void CellCTABehaviour::ShowFurnitureBubble(const Ptr<DIYItemMessage>& item) {
    const bool rewarded = item->IsRewardedFurniture();
    ActivateButton(rewarded ? _seasonPassButton : _diyButton);
    if (_icon && _showsFurniture != item) {
        _icon->SetSprite(Assets::Load<Sprite>(rewarded ? kFurnitureBubble : kDIYBubble));
    }
    _showsFurniture = item;
    _ctaAction.clear();
    const Ref<SpriteRenderer> image = rewarded ? _seasonPassImage : _diyImage;
    if (!image) {
        return;
    }
    // A piece with no picture yet keeps the bubble's face while it is drawn; where bundles are managed it is not drawn.
    const bool draw = !App::Config().UseBundleManagement();
    RoomFurniture::WithThumbnail(item, true, draw, [image](Ptr<Sprite> sprite) {
        if (!image || !sprite) {
            return;
        }
        const Vec2 size = sprite->WorldSize();
        const float fit = size.x > 0 && size.y > 0 ? std::min(kThumbnailSide / size.x, kThumbnailSide / size.y) : 1;
        image->SetSprite(sprite);
        image->SetSize(size * fit);
    });
}

void CellCTABehaviour::ActivateButton(const Ref<GameObject>& button) {
    for (const Ref<GameObject>& bubble : {_button, _diyButton, _seasonPassButton}) {
        if (bubble) {
            bubble->SetActive(bubble == button);
        }
    }
}

bool CellCTABehaviour::StandsOverItsCell(int width, int height) const {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home ? home->GetHomeCamera() : Ref<Camera>();
    if (!camera || height <= 0) {
        return false;
    }
    const Vec3 onScreen = camera->WorldToScreenPoint(Anchor());
    const float side = kScreenShare * static_cast<float>(height);
    return onScreen.z > 0 && StandsClear(IconReach(onScreen.x, onScreen.y, side), width, height);
}

void CellCTABehaviour::PlaceEveryIconOfTheFrame(int width, int height) {
    if (*_placedEveryIconFrame == Time::FrameCount()) {
        return;
    }
    *_placedEveryIconFrame = Time::FrameCount();
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return;
    }
    std::vector<Ref<CellCTABehaviour>> icons;
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        if (const Ref<CellCTABehaviour> icon = cell ? cell->CTA() : Ref<CellCTABehaviour>();
            icon && icon->GetGameObject()->ActiveInHierarchy()) {
            icons.push_back(icon);
        }
    }
    std::ranges::stable_partition(
        icons, [&](const Ref<CellCTABehaviour>& icon) { return icon->StandsOverItsCell(width, height); });
    for (const Ref<CellCTABehaviour>& icon : icons) {
        if (icon) {
            icon->UpdateCTA(width, height);
        }
    }
}

void CellCTABehaviour::UpdateCTA(int width, int height) {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home ? home->GetHomeCamera() : Ref<Camera>();
    if (!camera || height <= 0) {
        return;
    }
    _placedFrame = Time::FrameCount();
    const Ref<Transform> view = camera->GetTransform();
    const Ref<Transform> transform = GetTransform();
    const Vec3 anchor = _anchor.value_or(transform->Position());
    const float depth = glm::dot(anchor - view->Position(), view->Forward());
    if (depth <= 0) {
        return;
    }
    // Kept inside the safe zone and off the icons drawn before it, at the depth of its spot in the room.
    const Vec3 onScreen = camera->WorldToScreenPoint(anchor);
    const float margin = kSafeMargin * static_cast<float>(std::min(width, height));
    const Rect zone = SafeZoneOnScreen().value_or(
        Rect{margin, margin, static_cast<float>(width) - 2 * margin, static_cast<float>(height) - 2 * margin});
    const float side = kScreenShare * static_cast<float>(height);
    // An icon stands over its cell wherever it shows whole there. Only one that would be off the screen or under one
    // of the HUD's buttons is held, whole, within the safe zone's height and beside the edge that its cell lies beyond,
    // with the arrow that it shows beside it at that side, or beside the rail there; one whose cell lies under the rail
    // stands just beside it, with no arrow.
    float x = onScreen.x;
    float y = onScreen.y;
    if (!StandsClear(IconReach(x, y, side), width, height)) {
        const float low = zone.y + side / 2;
        y = std::clamp(onScreen.y, low, std::max(low, zone.YMax() - side / 2));
        const Rect reach = IconReach(x, y, side);
        const auto [left, right] = HeldAcross(zone, reach.y, reach.YMax(), width);
        // From its middle, the arrow reaches past the icon's side; with no arrow, the icon's half is what reaches.
        const float beside = (LiesBeyondASide(onScreen.x, width) ? kArrowReach : 0.5f) * side + kHeldEdgeGap * side;
        const Rect inside = Rect::FromMinMax(Vec2(left + beside, low), Vec2(right - beside, zone.YMax() - side / 2));
        x = std::clamp(onScreen.x, inside.x, std::max(inside.x, inside.XMax()));
        const Vec2 held(x, y);
        y = ClearOfButtons(x, y, side, height);
        if (!StandsClear(IconReach(x, y, side), width, height)) {
            const Vec2 clear = NearestClearPlace(held, side, inside, width, height).value_or(Vec2(x, y));
            x = clear.x;
            y = clear.y;
        }
    }
    // Icons keep apart by a little more than their side, which their pop and their depth in the room can outgrow.
    const float apart = side * kIconsApart;
    RegisterRenderPosition(this, {x - apart / 2, y - apart / 2, apart, apart}, y,
                           [&](float centre) { return StandsClear(IconReach(x, centre, side), width, height); });
    // Hemmed in where it is held, as along a narrow screen's edge between a rail of icons and a panel of the HUD, it
    // stands at the nearest open place instead, away from its edge.
    if (!StandsClear(IconReach(x, y, side), width, height)) {
        if (const std::optional<Vec2> open =
                NearestOpenPlace(Vec2(x, y), onScreen.x, side, apart, width, height, this)) {
            x = open->x;
            y = open->y;
            RegisterRenderPosition(this, {x - apart / 2, y - apart / 2, apart, apart}, y);
        }
    }
    // With no open place left, as on an upright phone when a room of many cells is dragged so far that the icons of
    // those out of sight fill the edges, it gives way until there is room: under a button it could not be pressed, and
    // it would hide the button. Its cell's own icon shows again once the room is dragged back towards it.
    const bool givesWay = !StandsClear(IconReach(x, y, side), width, height);
    GiveWay(givesWay);
    if (givesWay) {
        ForgetPlacedIcon(this);
    }
    SetPortraitArrowDirection(!givesWay && ShowsArrow(x, onScreen.x, width) ? std::copysign(1.0f, x - onScreen.x)
                                                                            : 0.0f);
    transform->SetPosition(camera->ScreenToWorldPoint({x, y, onScreen.z}));
    // The drag dialog follows the cell's spot, so it opens where the icon is drawn.
    if (const Ref<GameObject> spot = _cell ? _cell->CustomCTASpot() : Ref<GameObject>()) {
        spot->GetTransform()->SetPosition(transform->Position());
    } else if (_cell && !std::exchange(_reportedMissingSpot, true)) {
        Log::Exception(
            std::runtime_error(Concat("UpdateCTA: customCTASpot is null for ", _cell->GetGameObject()->Name(), " in ",
                                      _cell->GetTransform()->Root()->GetGameObject()->Name())));
    }
    transform->SetRotation(view->Rotation());
    const float seen = camera->ViewSizeAt(depth).y;
    const float size = seen * kScreenShare;
    const Vec3 scale = transform->LocalScale();
    transform->SetLocalScale({std::copysign(size, scale.x), size, size});
}

namespace {

struct RenderedIcon {
    Ref<CellCTABehaviour> icon;
    Rect rect;
};

Global<std::vector<RenderedIcon>> _renderedCTAs;
Global<int> _lastRenderedFrame;

void ForgetPlacedIcon(const CellCTABehaviour* icon) {
    if (*_lastRenderedFrame == Time::FrameCount()) {
        std::erase_if(*_renderedCTAs, [icon](const RenderedIcon& placed) { return placed.icon.Get() == icon; });
    }
}

bool OverlapsPlacedIcon(const CellCTABehaviour* icon, const Rect& rect) {
    if (*_lastRenderedFrame < Time::FrameCount()) {
        return false;
    }
    return std::ranges::any_of(*_renderedCTAs, [&](const RenderedIcon& placed) {
        return placed.icon.Get() != icon && placed.rect.Overlaps(rect);
    });
}

/// Moves the rect up or down off the icons placed before it, the given way or else the way off the first icon that it
/// meets. A move off one icon can land it on another, one that the scan had passed, so the scan starts again after each
/// move; as every move goes the same way, each icon moves it once at most.
Rect OffPlacedIcons(const std::vector<RenderedIcon>& rendered, const Ref<CellCTABehaviour>& icon, Rect rect,
                    std::optional<bool> upwards) {
    std::vector<size_t> pushedBy;
    for (size_t index = 0; index < rendered.size();) {
        const RenderedIcon& entry = rendered[index];
        if (entry.icon == icon || std::ranges::find(pushedBy, index) != pushedBy.end() || !rect.Overlaps(entry.rect)) {
            ++index;
            continue;
        }
        if (!upwards) {
            upwards = rect.YMax() > entry.rect.YMax();
        }
        const float centre = entry.rect.Center().y + (*upwards ? 1 : -1) * (entry.rect.height + rect.height) / 2;
        rect.y = centre - rect.height / 2;
        pushedBy.push_back(index);
        index = 0;
    }
    return rect;
}

/// How far apart, in shares of an icon's height, the places are that a crowded icon tries, and how many each way.
constexpr float kFreePlaceStep = 0.25f;
constexpr int kFreePlaceSteps = 64;

/// The place nearest the rect, straight up or down, that is off the icons placed before it and that `fits`: past the
/// icons and whatever else is in the way, such as a panel of the HUD between two stacks of icons. Absent where there is
/// none on the screen.
std::optional<Rect> NearestFreePlace(const std::vector<RenderedIcon>& rendered, const Ref<CellCTABehaviour>& icon,
                                     const Rect& rect, const std::function<bool(float)>& fits) {
    const float step = rect.height * kFreePlaceStep;
    std::optional<Rect> nearest;
    for (int steps = 0; steps <= kFreePlaceSteps && !nearest; ++steps) {
        for (const bool upwards : {true, false}) {
            Rect tried = rect;
            tried.y += (upwards ? 1.0f : -1.0f) * step * static_cast<float>(steps);
            const Rect placed = OffPlacedIcons(rendered, icon, tried, upwards);
            if (fits(placed.Center().y) && (!nearest || std::abs(placed.y - rect.y) < std::abs(nearest->y - rect.y))) {
                nearest = placed;
            }
        }
    }
    return nearest;
}

} // namespace

void CellCTABehaviour::RegisterRenderPosition(const Ref<CellCTABehaviour>& icon, Rect rect, float& y,
                                              const std::function<bool(float)>& fits) {
    std::vector<RenderedIcon>& rendered = *_renderedCTAs;
    if (*_lastRenderedFrame < Time::FrameCount()) {
        rendered.clear();
        *_lastRenderedFrame = Time::FrameCount();
    }
    Rect placed = OffPlacedIcons(rendered, icon, rect, std::nullopt);
    // An icon pushed off the screen or under the HUD, or left under it with no clear place beside, goes on, or the
    // other way, to the nearest place where it can be pressed.
    if (fits && !fits(placed.Center().y)) {
        if (const std::optional<Rect> clear = NearestFreePlace(rendered, icon, rect, fits)) {
            placed = *clear;
        }
    }
    if (placed.y != rect.y) {
        y = placed.Center().y;
    }
    // Placed again in the same frame, as after a flight of the camera, it is where it was placed last.
    if (const auto own = std::ranges::find(rendered, icon, &RenderedIcon::icon); own != rendered.end()) {
        own->rect = placed;
    } else {
        rendered.push_back({icon, placed});
    }
}

Rect CellCTABehaviour::ScreenRect() const {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home ? home->GetHomeCamera() : Ref<Camera>();
    if (!camera || !_icon || !GetGameObject()->ActiveInHierarchy() || _givenWay) {
        return {};
    }
    return camera->ScreenRectOf(_icon->WorldBounds()).value_or(Rect{});
}

void CellCTABehaviour::SetPortraitArrowDirection(float direction) {
    for (const Ref<SpriteRenderer>& arrow : {_leftArrow, _rightArrow}) {
        if (arrow) {
            arrow->GetGameObject()->SetActive(false);
        }
    }
    if (App::Config().GetPortraitMode() <= AppConfig::PortraitMode::V1) {
        return;
    }
    if (_icon) {
        _icon->SetAlpha(direction == 0 ? 1 : kHeldAtEdgeAlpha);
    }
    if (const Ref<SpriteRenderer> arrow = direction > 0 ? _rightArrow : direction < 0 ? _leftArrow : nullptr) {
        arrow->GetGameObject()->SetActive(true);
    }
}

void CellCTABehaviour::GiveWay(bool givesWay) {
    if (_givenWay == givesWay) {
        return;
    }
    _givenWay = givesWay;
    if (_bouncingContainerTransform) {
        _bouncingContainerTransform->GetGameObject()->SetActive(!givesWay);
    }
}

void CellCTABehaviour::SetImagesEnabled(bool enabled) {
    for (const Ref<SpriteRenderer>& image : GetComponentsInChildren<SpriteRenderer>(true)) {
        image->SetEnabled(enabled);
    }
}

void CellCTABehaviour::OnDisable() {
    // A tap still waiting for the camera goes with the icon, as the room has put it away meanwhile.
    if (std::exchange(_waitingForCamera, false)) {
        DropTap();
    }
    SetImagesEnabled(false);
    if (const Ref<TweenController> tween = GetComponentInChildren<TweenController>(true)) {
        tween->Stop();
        tween->ResetController();
    }
}

void CellCTABehaviour::LateUpdate() {
    ShowTutorialSparkle();
    PlaceEveryIconOfTheFrame(Screen::Width(), Screen::Height());
    if (_placedFrame != Time::FrameCount()) {
        UpdateCTA(Screen::Width(), Screen::Height());
    }
}

void CellCTABehaviour::ShowTutorialSparkle() {
    if (!_tutorialSparkle) {
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    const bool pointedAt = home && home->HUDControl().IsShowingTutorialFTUE() && !_beenTapped;
    if (_tutorialSparkle->ActiveSelf() != pointedAt) {
        _tutorialSparkle->SetActive(pointedAt);
    }
}

void CellCTABehaviour::OnTap(const Action<>& tapAction) {
    const Ref<HomeController> home = HomeController::Instance();
    // An icon shows as soon as the room's own camera move has ended, while the rail camera may still be easing back
    // from a focus: a tap then is kept, and its flight starts once the camera rests.
    if (!home || !_cell || _beenTapped || home->GetHomeCameraRig().IsAnimating() ||
        ViewPresentationManager::Instance().IsPresenting()) {
        return;
    }
    _beenTapped = true;
    _tapAction = tapAction;
    _holdsPresentation = true;
    ViewPresentationManager::Instance().Push(Bind(this, &CellCTABehaviour::HoldPresentation));
    if (home->GetHomeCameraRig().IsBusy()) {
        _waitingForCamera = true;
        StartCoroutine(FlyOnceTheCameraRests());
        return;
    }
    Fly();
}

Routine CellCTABehaviour::FlyOnceTheCameraRests() {
    float waited = 0;
    const auto busy = [] {
        const Ref<HomeController> home = HomeController::Instance();
        return home && home->GetHomeCameraRig().IsBusy();
    };
    while (busy() && waited < kLongestCameraWaitSeconds) {
        waited += Time::DeltaTime();
        co_yield NextFrame();
    }
    _waitingForCamera = false;
    if (busy()) {
        DropTap();
        co_return;
    }
    Fly();
}

void CellCTABehaviour::Fly() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        DropTap();
        return;
    }
    home->GetHomeCameraRig().SmartFocusCTA(_cell, Bind(this, &CellCTABehaviour::FocusEnded));
    if (!home->GetHomeCameraRig().IsBusy()) {
        FocusEnded();
    }
}

void CellCTABehaviour::DropTap() {
    ReleasePresentation();
    _tapAction = {};
    _beenTapped = false;
}

void CellCTABehaviour::FocusEnded() {
    if (!_beenTapped) {
        return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HUDControl().HideHUD();
        home->RoomCells().HideAllCTA();
    }
    ReleasePresentation();
    if (const Action<> action = std::exchange(_tapAction, {})) {
        const bool wasLanding = std::exchange(_landing, true);
        action();
        _landing = wasLanding;
    }
    _beenTapped = false;
}

void CellCTABehaviour::ReleasePresentation() {
    if (std::exchange(_holdsPresentation, false)) {
        ViewPresentationManager::Instance().Remove(Bind(this, &CellCTABehaviour::HoldPresentation));
    }
}

void CellCTABehaviour::OnDestroy() {
    // An icon that goes with its room during the flight must not hold every later dialog back.
    ReleasePresentation();
}

void CellCTABehaviour::OnObjectTapEnded(Ref<Object>) {
    if (_cell) {
        OnTap(Bind(_cell, [cell = _cell] { cell->OnTap({}); }));
    }
}

DESCRIBE(CellCTABehaviour) {
    OPTIONAL_FIELD(_icon);
    OPTIONAL_FIELD(_button);
    OPTIONAL_FIELD(_diyButton);
    OPTIONAL_FIELD(_diyImage);
    OPTIONAL_FIELD(_seasonPassButton);
    OPTIONAL_FIELD(_seasonPassImage);
    OPTIONAL_FIELD(_bouncingContainerTransform);
    OPTIONAL_FIELD(_vipReplay);
    OPTIONAL_FIELD(_tutorialSparkle);
    OPTIONAL_FIELD(_leftArrow);
    OPTIONAL_FIELD(_rightArrow);
    HANDLER(OnObjectTapEnded);
}

} // namespace velmora
