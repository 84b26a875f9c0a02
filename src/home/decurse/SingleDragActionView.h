#pragma once

#include "engine/scene/Component.h"
#include "home/decurse/ICursedObject.h"

#include <optional>

namespace velmora {

class DecurseViewController;
class DragUIObject;
class Image;
class RectTransform;
class Text;

/// What the drag dialog shows: the task, its price, the icon to drag and the particles of the target.
struct SingleDragActionViewConfig {
    std::string headerText;
    std::string quantityImageName;
    std::string quantityText;
    std::string levelText;
    std::string imageName;
    std::string particlePrefabName;
    std::string tapDraggableSoundAction;
    std::string dragActionHandledSoundAction;
    Ptr<DecurseViewController> controller;
    std::string targetParticlePrefabName;
    std::string targetAcquiredParticlePrefabName;
    bool shouldShowDragIconGhost = false;
    bool showDIYColor = false;
    bool showSeasonPassColor = false;
    bool showPVPNotRequiredBackground = false;
};

/// The small dialog beside a cell that the player has not bought yet: the cell's task and price over an icon, which
/// the player drags onto the target beside it, or onto the cell itself, to buy the cell.
class SingleDragActionView : public Component, public IDragUIObjectListener {
    DESCRIBED(SingleDragActionView, Component)

public:
    static constexpr std::string_view kDragActionViewPrefabNameLeft = "app/Dialogs/SingleDragActionDialogLeft";
    static constexpr std::string_view kDragActionViewPrefabNameRight = "app/Dialogs/SingleDragActionDialogRight";
    static constexpr std::string_view kDragActionViewPrefabNameBottomLeft =
        "app/Dialogs/SingleDragActionDialogBottomLeft";
    static constexpr std::string_view kDragActionViewPrefabNameBottomRight =
        "app/Dialogs/SingleDragActionDialogBottomRight";
    // The match rooms' own four, which come with the match.
    static constexpr std::string_view kDragActionViewPrefabNamePVPLeft = "events/pvp/PVPSingleDragActionDialogLeft";
    static constexpr std::string_view kDragActionViewPrefabNamePVPRight = "events/pvp/PVPSingleDragActionDialogRight";
    static constexpr std::string_view kDragActionViewPrefabNamePVPBottomLeft =
        "events/pvp/PVPSingleDragActionDialogBottomLeft";
    static constexpr std::string_view kDragActionViewPrefabNamePVPBottomRight =
        "events/pvp/PVPSingleDragActionDialogBottomRight";

    virtual void Configure(const SingleDragActionViewConfig& config);
    void OnPointerDown(PointerEventData& event) override;
    void OnUIObjectBeginDrag(PointerEventData& event) override;
    void OnUIObjectDrag(PointerEventData& event) override;
    void OnUIObjectEndDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    bool IsPositionInTarget(Vec2 screenPosition, const Ref<Camera>& camera) const;
    void HandleTargetAcquired();
    void HandleTargetLost();
    void SetInteractable();
    void Cleanup();
    void HideDecurse();
    /// A tap beside the dialog puts it away, unless it is the one that the first cell must be bought from.
    void Exit();
    void EndDrag() { Cleanup(); }
    void DragActionHandled() {}
    static std::string GetRectRegistryKey() { return "SINGLE_DRAG_ACTION_VIEW_BOUNDING_RECT"; }
    Rect GetRectRegistryValue() const;

    Ref<DragUIObject> DragView() const { return _dragView; }
    Ref<RectTransform> DropTarget() const { return _dropTargetTransform; }
    const Ptr<DecurseViewController>& Controller() const { return _controller; }

private:
    void Awake() override;
    void Update() override;
    void ShowTargetParticle(const std::string& prefabName);
    void LateUpdate() override;
    /// Moves the card to where, wholly on the screen and clear of the ring, it hides the least of the room, the piece
    /// on offer most of all, without straying far from the ring. It glides there, and keeps its place until another
    /// is clearly better.
    void PlaceCard();
    void KeepRingOnScreen();
    /// The ring on the screen in pixels, and the pixels to a unit of the layout.
    struct RingOnScreen {
        Rect bounds;
        float pixelsPerUnit = 1;
    };
    /// None while the ring is absent or has no size yet.
    std::optional<RingOnScreen> MeasureRing() const;
    /// Moves the card towards `position`, kept wholly on the screen; `card` is where it is now, in pixels.
    void GlideCard(Vec2 position, const Rect& card, float pixelsPerUnit);
    /// Leads the ghost from the card's well into the ring, wherever the card stands.
    void MoveGhost() const;
    void SetActive(const Ref<GameObject>& object, bool active) const;

    Ref<Text> _headerLabel;
    Ref<Image> _quantityIcon;
    Ref<Text> _quantityLabel;
    Ref<Image> _dragImage;
    Ref<DragUIObject> _dragView;
    Ref<GameObject> _dragImageParticleParent;
    Ref<GameObject> _mainView;
    Ref<RectTransform> _dropTargetTransform;
    Ref<Image> _dragImageGhost;
    Ref<GameObject> _tutorialContainer;
    Ref<GameObject> _diyColor;
    Ref<GameObject> _seasonPassColor;
    Ref<GameObject> _pvpRequiredBackground;
    Ref<GameObject> _pvpNotRequiredBackground;
    Ref<GameObject> _trail;
    /// The card beside the ring, and where the template puts it.
    Ref<RectTransform> _card;
    Vec2 _cardRestingPosition{0};
    /// Where the template puts the ring, beside the cell's point; the ring leaves it only to stay on the screen.
    Vec2 _ringRestingPosition{0};
    /// Where the card is gliding to, beside the ring, and what that place costs; none until it is first placed.
    std::optional<Vec2> _cardTarget;
    /// Where the ring stood on screen when the card's place was last chosen, and how long ago that was.
    Vec2 _cardChosenForRing{0};
    float _cardChosenSeconds = 0;
    /// Animated from 0 to 1 as the ghost goes from the well into the ring.
    Ref<Transform> _ghostProgress;

    Ptr<DecurseViewController> _controller;
    Vec2 _startingLocalPosition{0};
    Vec2 _startingScale{1, 1};
    Vec3 _startingHeaderLablePosition{0};
    std::string _dragImageParticlePrefabName;
    Ref<GameObject> _dragImageParticle;
    std::string _targetParticlePrefabName;
    std::string _targetAcquiredParticlePrefabName;
    Ref<GameObject> _targetParticle;
    bool _shouldShowDragIconGhost = false;
    bool _setupUpOffset = false;
    Ref<Transform> _dragViewParent;
};

} // namespace velmora
