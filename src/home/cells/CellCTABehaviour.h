#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace velmora {

class CellBehaviour;
class CellMessage;
class DIYItemMessage;
class SpriteRenderer;

/// The icon that floats over a cell the player can decorate next. It turns to face the room camera and keeps its
/// size on screen; a tap on it reaches its cell.
class CellCTABehaviour : public Component {
    DESCRIBED(CellCTABehaviour, Component)

public:
    /// The icon's height on screen, as a share of the screen's height.
    static constexpr float kScreenShare = 0.075f;
    /// The bubbles that carry a piece of furniture's own picture on their face: the player's own pieces, and those
    /// given as rewards.
    static constexpr std::string_view kDIYBubble = "home/cta/UI_Icon_diy";
    static constexpr std::string_view kFurnitureBubble = "home/cta/UI_Icon_furniture";

    /// With a piece of furniture to place, the bubble shows the piece; else the picture of the cell's action.
    void Setup(const Ref<CellBehaviour>& cell, const Ptr<DIYItemMessage>& diyItem, const Ptr<CellMessage>& message);
    /// Shows that one of the bubble's faces and hides the others; none shows the action's own.
    void ActivateButton(const Ref<GameObject>& button);
    /// The piece of furniture that the bubble shows; none for the action's picture.
    const Ptr<DIYItemMessage>& ShowsFurniture() const { return _showsFurniture; }
    /// Faces the camera and scales to keep its size for a screen of that many pixels.
    void UpdateCTA(int width, int height);
    /// The sprite that the cell's action calls for, such as "home/cta/UI_Icon_clean".
    static std::string IconPath(std::string_view ctaAction);
    const Ref<CellBehaviour>& Cell() const { return _cell; }
    /// Where the icon stands in the room, wherever the screen holds it meanwhile.
    Vec3 Anchor() const { return _anchor.value_or(GetTransform()->Position()); }
    /// Where the icon lies on screen, in pixels from the bottom left; empty when it is hidden, has given way or is
    /// behind the camera.
    Rect ScreenRect() const;
    /// Whether the icon is left out for now, as one held at the screen's edge that finds no place there clear of the
    /// HUD and of the other icons; it comes back as soon as there is room.
    bool GivenWay() const { return _givenWay; }
    /// Flies the camera to the icon, hides the HUD and the icons, then runs `tapAction`. A tap while the rail camera
    /// still eases back from a focus waits for it to rest. A second tap during the flight is ignored.
    void OnTap(const Action<>& tapAction);
    /// An icon held at a screen edge points the way to its cell, and fades: -1 to the left, 1 to the right, 0 not.
    void SetPortraitArrowDirection(float direction);
    /// Shows or hides every picture of the icon, the hidden ones too.
    void SetImagesEnabled(bool enabled);
    /// Set from an accepted tap until its flight has ended.
    bool BeenTapped() const { return _beenTapped; }
    /// Set while the flight of an accepted tap lands and hands the tap on to its cell.
    bool Landing() const { return _landing; }
    /// Moves `rect`, an icon's place on screen this frame, up or down off the icons placed before it in the same
    /// frame, and remembers it; `y` is its centre's height in pixels. Where `fits` says that the icon is left where it
    /// cannot be pressed, it goes on, or the other way, to the nearest place that fits.
    static void RegisterRenderPosition(const Ref<CellCTABehaviour>& icon, Rect rect, float& y,
                                       const std::function<bool(float y)>& fits = {});
    /// The share of the screen's shorter side kept clear at each edge; an icon beyond it stays at the edge.
    static constexpr float kSafeMargin = 150.0f / 640.0f;

private:
    /// Places the icon where it is shown; once a frame, the first icon to be placed places every icon of the home.
    void LateUpdate() override;
    /// Places every icon of the home, first those that stand clear over their cells, then those held at the edges, so
    /// that where the edges are full an icon held there gives way, not one over a cell in view. Once a frame.
    static void PlaceEveryIconOfTheFrame(int width, int height);
    /// Whether the icon shows whole over its cell, clear of the HUD.
    bool StandsOverItsCell(int width, int height) const;
    void OnDisable() override;
    void OnDestroy() override;
    void OnObjectTapEnded(Ref<Object> tapped);
    Routine FlyOnceTheCameraRests();
    void Fly();
    void FocusEnded();
    /// Forgets an accepted tap that will not fly.
    void DropTap();
    /// Holds the presentation queue during the flight to the icon, so that no other view opens meanwhile.
    void HoldPresentation() {}
    void ReleasePresentation();
    void ShowFurnitureBubble(const Ptr<DIYItemMessage>& item);
    /// Hides the bubble, and so its touches, while the icon has no place to stand; shows it again after.
    void GiveWay(bool givesWay);
    /// Lights the icon while the first cell's hint tells a new player to tap the sparkling spot.
    void ShowTutorialSparkle();

    /// The width and height, in the room's units, that a piece's picture may take on the bubble's face.
    static constexpr float kThumbnailSide = 0.6f;

    Ref<CellBehaviour> _cell;
    Ref<SpriteRenderer> _icon;
    Ref<GameObject> _button;
    Ref<GameObject> _diyButton;
    Ref<SpriteRenderer> _diyImage;
    Ref<GameObject> _seasonPassButton;
    Ref<SpriteRenderer> _seasonPassImage;
    Ptr<DIYItemMessage> _showsFurniture;
    /// The part of the icon that pops up, bobs and scales.
    Ref<Transform> _bouncingContainerTransform;
    bool _holdsPresentation = false;
    std::string _ctaAction;
    Action<> _tapAction;
    bool _beenTapped = false;
    bool _landing = false;
    /// Set while an accepted tap waits for the camera to rest; the wait ends with the icon's object.
    bool _waitingForCamera = false;
    /// Where the icon stands in the room; it is drawn there, or as near as the screen's safe zone allows.
    std::optional<Vec3> _anchor;
    /// Over the VIP room's cell last bought, whose story a tap plays again.
    Ref<GameObject> _vipReplay;
    /// The glow and glitter round the first cell's icon while the home points a new player at it.
    Ref<GameObject> _tutorialSparkle;
    Ref<SpriteRenderer> _leftArrow;
    Ref<SpriteRenderer> _rightArrow;
    /// Said once, not every frame.
    bool _reportedMissingSpot = false;
    bool _givenWay = false;
    /// The frame in which the icon was last placed.
    int _placedFrame = -1;
};

} // namespace velmora
