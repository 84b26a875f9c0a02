#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/Component.h"
#include "home/cells/CellInfo.h"
#include "home/decurse/ICursedObject.h"
#include "render/techart/ParticleOverride.h"
#include "services/input/TapReceiver.h"

namespace velmora {

class CellCTABehaviour;
class DecurseViewController;
class AnimationOverride;
class CellMessage;
class HomeItemPlacedEffectController;
class IUndoable;
class Material;
class MeshRenderer;
class RedirectCellTapBehaviour;
class WipeTransitionManager;
class WindowLightOverride;
class Sprite;

/// One spot of the room that the player decorates. It keeps the old state, the "before" state and the options of the
/// spot, and shows the one that the player's progress calls for; it owns the spot's call-to-action icon.
class CellBehaviour : public Component, public ICursedObject, public ITapReceiver {
    DESCRIBED(CellBehaviour, Component)

public:
    /// How far in front of its spot the icon floats, towards the camera.
    static constexpr float kIconPlaneOffset = 0.07f;

    const Ptr<CellMessage>& Cell() const override { return _cell; }
    virtual int AvailableOptionsCount() const;
    virtual void Setup(const Ptr<CellMessage>& cell, const CellInfo& info, const Ptr<DIYItemMessage>& diyItem);
    /// A tap on the cell's objects or on its icon; `tapped` is absent for the icon and for taps passed on.
    virtual void OnTap(const Ref<GameObject>& tapped);
    /// Offers the open cell for purchase, in the dialog from which the player drags its icon onto it.
    void ShowDecurse();
    /// Opens the list of the finished cell's options, as a tap on it does, when it has options to choose from.
    void PresentOptionList();
    /// The materials with that property on the renderers of the option that the cell shows, or of the cell itself,
    /// inactive ones too, once per renderer.
    std::vector<Ptr<Material>> ShownMaterialsWith(const char* property) const;
    /// The drag dialog for the debug menu, through the presentation queue.
    Ptr<DecurseViewController> DebugShowDecurse();
    /// Pays for the cell, unless `ignoreCost`, and completes it or moves on to the choice of its option. A cell that
    /// the player cannot afford says what is missing, and nothing is paid.
    void Decurse(bool ignoreCost) override;
    int Cost() const override { return GetCellCost(); }
    Ref<Transform> CursedTransform() const override { return Ref<Transform>(GetTransform()); }
    bool IsPositionOverCollider(Vec2 screenPosition) const override;
    Vec3 TransformOffset() const override;
    /// The picture of the cell's icon: the one of its action, or the builder's when the content has none.
    static std::string GetCellCTAImage(const CellMessage& cell);
    virtual std::string GetCellCTAImage() const { return _cell ? GetCellCTAImage(*_cell) : std::string(); }
    /// Where the icon stands in the world.
    Vec3 GetCTAPosition() const;
    /// The picture of the icon that the player drags to buy the cell.
    std::string GetCursedDragImage() const;
    /// The cell's task, in the player's language.
    std::string GetCellCTAText() const;
    /// Where the icon is on the screen, for the side on which the drag dialog opens.
    bool IsLeftScreen() const;
    bool IsTopScreen() const;
    /// Pays for the cell with `option` chosen and saves both at once, then places it and refreshes the room.
    void CompleteCell(int option, bool ignoreCost);
    /// Changes the option of a completed cell.
    void UpdateCellOption(int option);
    int GetCellCost() const;
    virtual void Refresh();
    /// Previews an option while the player browses them.
    virtual void DisplayOption(int option);

    int IndexForOption(int optionId) const;
    int OptionIdForIndex(int index) const;
    bool HasDIYOptions() const { return _hasDiyOptions; }
    /// Sets a piece of the player's own furniture in among the cell's options, where the cell's first option stands,
    /// under the piece's id as its option.
    void AddFurnitureOption(const Ptr<DIYItemMessage>& item, const Ref<GameObject>& piece);
    /// The piece of furniture that an option above the stock ones is; none for the cell's own options.
    Ptr<DIYItemMessage> FurnitureOption(int optionId) const;
    /// How the cell stands pieces of the category; none when its scene says nothing of it.
    const DIYPlacement* DIYPlacementFor(int category) const;
    int ActiveOption() const { return _activeOption; }
    int SelectedOption() const { return _selectedOption; }
    bool Customizable() const { return _customizable; }
    const Ptr<DIYItemMessage>& DIYItem() const { return _diyItem; }
    Ptr<Sprite> GetThumbnailSprite(int id) const;

    void RefreshForContingentSelection(const Ptr<CellMessage>& contingentCell, int contingentOption);
    void RefreshForDIYOffset(int64_t otherCellId, int otherCellOption);
    void HideOptions();
    void HideCTA();
    void ShowOldStateForRoomCompletion();
    void ShowTapArea(bool highlight, int option);
    void HideTapArea();
    /// Places the icon for a screen of that size in pixels.
    void UpdateCTA(int width, int height);
    bool CTAShowing() const;
    /// Whether the cell counts a list of options as open over the home; its taps are ignored meanwhile.
    bool OptionListShowing() const { return _cellOptionListViewShowing; }
    /// The VIP room's cell last bought, whose icon plays its closing story again, until the room shows another story.
    bool ShouldShowReplay() const;
    Ref<Transform> CTATransform() const;
    Ref<CellCTABehaviour> CTA() const;
    /// The object that the player sees now: the chosen option, else the old state.
    Ref<GameObject> GetActiveObject() const;

    // The effects of placing, swapping and previewing an option.
    /// Springs the shown option through its animator state of that name, and the cells that spring with it once
    /// each; `triggeredCells` gathers them along a chain.
    virtual void PlayItemAnimation(const std::string& animationName, std::vector<Ref<GameObject>>* triggeredCells);
    void PlayDependentCellAnimation(const Ref<GameObject>& childCell, const std::string& animationName,
                                    std::vector<Ref<GameObject>>& triggeredCells);
    /// The particles of that moment ("placed", "option" and so on), on the cell or on each of its spots.
    virtual void PlayItemParticles(std::string particleName);
    void PlayPlacedAnimation();
    /// Measures the cell's meshes, inactive ones included; (1, 1, 1) without any.
    Vec3 GetObjectBoundsSize();
    Vec3 GetPositionForParticles() const;
    /// The name prefix of the cell's effect; `None` decides by the cell's name and size.
    std::string GetParticleType(PlacementParticles type) const;
    /// The same by the table of the garden's placements.
    std::string GetPlacementParticleType(PlacementParticles type) const;
    bool ShouldUseCalmAnimationSet() const;
    bool ShouldUseLargeAnimationSet();
    bool ShouldUseExtraLargeParticles() const;
    /// Wipes the finish of `activeOption` away to show the one now chosen, on a wall or floor with a wipe mesh.
    Routine WipeTransition(int activeOption);
    const std::vector<Ref<GameObject>>& CustomParticleSpots() const { return _customParticleSpots; }
    const Ref<GameObject>& CustomCTASpot() const { return _customCTASpot; }
    const Bounds& FurnitureBounds() const { return furnitureBounds; }

    // The edits of the blueprint and outro modes; none of them changes the scene, the caller applies them.
    /// The blueprint look, the old objects shown only with `showOld`, and the cell put back as its template placed it.
    std::vector<Ptr<IUndoable>> GetBlueprintModeModifications(bool showOld) const;
    std::vector<Ptr<IUndoable>> GetOutroModeModifications() const;
    /// Undoes what the set-up changed: the containers round animated options and the parents of placed furniture,
    /// each item staying where it is in the world.
    std::vector<Ptr<IUndoable>> GetRevertToTemplateModifications() const;

    const std::vector<Ref<GameObject>>& NewItems() const { return _newItems; }
    const std::vector<Ref<GameObject>>& OldItems() const { return _oldItems; }
    const std::vector<Ref<GameObject>>& BeforeItems() const { return _beforeItems; }

    Ref<Transform> CustomCameraSpot;
    bool CustomCameraSpotSnap = false;
    float CustomCameraSpotSpeed = 0;
    float CustomCameraSpotReturnSpeed = 0;

private:
    static Ref<RedirectCellTapBehaviour> RedirectedBy(const Ref<GameObject>& tapped);
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectTapEnded(Ref<Object> tapped);
    void OnCellOptionListViewShow();
    void OnCellOptionListViewHide();
    bool TapIgnored(const Ref<GameObject>& tapped) const;
    /// Before the first cell is done, only its taps count, and its neighbour's are handed on to it.
    bool HandedOnByFirstCellTutorial();
    Ref<Transform> DecurseTarget() const;
    std::optional<Vec2> IconOnScreen() const;
    void PlayCompletionEffects();
    void PlayDisplayEffect(int previous, int option);
    bool InDIYRoom() const;
    /// The option itself, or the container that carries its animator.
    Ref<GameObject> AnimatedObjectOf(const Ref<GameObject>& option) const;
    std::string PlacedAnimatorController();
    void FormatParticles(const Ref<GameObject>& effect);
    void FormatParticlesSpots(const Ref<GameObject>& effect, const Ref<GameObject>& spot);

    void CheckIfCustomizable();
    void MakeTappable(const Ref<GameObject>& root, bool includeInactive);
    /// The cell's tap zones, each named after the child of the cell that it lies under.
    std::vector<Ref<GameObject>> GetTapAreas();
    void BuildTapArea();
    void HighlightTapArea(const Ref<GameObject>& zone, bool highlight);
    void WrapAnimatedOption(const Ref<GameObject>& option);
    void ShowContingentChild(const Ref<GameObject>& item) const;
    bool IsObsolete() const;
    int64_t AbsoluteOffsetCellId() const;
    bool CTAWanted();
    void ReplayPostConversation();
    Routine RefreshWhenCameraRests();

    std::vector<Ref<GameObject>> _newItems;
    std::vector<Ref<GameObject>> _oldItems;
    std::vector<Ref<GameObject>> _beforeItems;
    Ptr<CellMessage> _cell;
    Ref<GameObject> _cta;
    Ref<GameObject> _customCTASpot;
    std::vector<Ref<GameObject>> _customParticleSpots;
    bool _customizable = false;
    int _options = 0;
    Ref<GameObject> _tapArea;
    int _activeOption = 0;
    int _selectedOption = 0;
    int _optionCount = 0;
    bool _hasDiyOptions = false;
    OrderedMap<int64_t, Ptr<DIYItemMessage>> _customOptionDiyItems;
    Ref<GameObject> _blueprintItem;
    Vec3 _originalLocation;
    Vec3 _originalRotation;
    Vec3 _originalScale{1};
    int _diyOffsetCellId = 0;
    Vec3 _originalLocalPosition;
    Ptr<DIYItemMessage> _diyItem;
    bool _fromRoomSelector = false;
    bool _cellOptionListViewShowing = false;
    std::vector<Ref<MeshRenderer>> furnitureMeshs;
    Vec3 furnitureSize{0};
    Bounds furnitureBounds{};
    Ref<GameObject> activeOptionObject;
    Ref<HomeItemPlacedEffectController> placedFXController;
    Ref<WipeTransitionManager> _wipeManager;
    Routine _wipeRoutine;
    Ref<AnimationOverride> animationOverride;
    Routine _refreshWhenCameraRests;
    OrderedMap<int, Vec3> _diyOffsetsForCategories;
    OrderedMap<int, Vec3> _diyOffsetsForExpansions;
    std::vector<DIYPlacement> _diyPlacements;
    Ref<WindowLightOverride> _lightOverride;
    /// An option of the cell carries the spot that the scene's impact waves spread from.
    bool _hasImpactGizmo = false;
    Action<int, int> _screenSizeChanged;
};

} // namespace velmora
