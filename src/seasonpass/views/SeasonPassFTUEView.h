#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace velmora {

class FollowRectTransformUIObject;
class FollowTransformUIObject;
class FontController;
class HUDView;
class Transform;

/// The season pass's guide over the home, outside its own screen: the note at the pass's icon the first time a season
/// can start, which holds the rest of the home until the icon is pressed; the note after a piece of furniture is won,
/// which lights the menu's furniture button; and, in a room that takes the piece, the pointer at the spot, then at the
/// piece in the spot's list, and the word once it stands there. Each step shows once, saved as the player's tutorial.
class SeasonPassFTUEView : public Component {
    DESCRIBED(SeasonPassFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassFTUEView";

    /// The overlay of the home's HUD, made at its first need; null without the HUD, the pass or the template.
    static Ref<SeasonPassFTUEView> GetOrCreate();
    /// The overlay if it was made.
    static Ref<SeasonPassFTUEView> Current();

    void Config(const Ref<HUDView>& hud);

    bool IsFTUEActive() const;
    bool IsHUDIconTutorialActive() const;
    bool IsFurnitureCollectTutorialActive() const;
    bool IsRoomPlacementTutorialActive() const;
    bool IsRoomPlacementConfirmationTutorialActive() const;

    void ShowHUDIconTutorial();
    void FinishHUDIconTutorial();
    void HandleHUDIconTutorialTapped();

    void ShowFurnitureCollectTutorial(int64_t diyItemId, const std::string& furnitureName);
    void FinishFurnitureCollectTutorial();
    void HandleFurnitureCollectTutorialTapped();
    int64_t FurnitureCollectItem() const { return _diyItemId; }

    void ShowRoomPlacementTutorial();
    /// The spot's list shows the rewarded piece: the pointer leaves the spot for the piece.
    void HandleRoomPlacementTutorialSlotTapped(const Ref<Transform>& targetTransform);
    /// A piece was chosen, or the list closed: the placement step is done.
    void HandleRoomPlacementTutorialSelectionTapped();
    void ShowRoomPlacementConfirmationTutorial();
    void HandleRoomPlacementConfirmationTutorialTapped();
    /// Points the spot's pointer at a world place; the pointer keeps its place while there is none.
    void FollowRoomPlacementSlot(const Ref<Transform>& target, Vec3 offset);

private:
    static bool Shown(const Ref<GameObject>& container);
    void HideAll();
    void LateUpdate() override;
    void KeepIconNoteOnScreen();

    Ref<GameObject> _hudIconTutorialContainer;
    Ref<FollowRectTransformUIObject> _hudIconPointer;
    Ref<GameObject> _furnitureCollectTutorialContainer;
    Ref<FontController> _furnitureCollectTutorialLabel;
    Ref<GameObject> _roomPlacementTutorialSlotContainer;
    Ref<FollowTransformUIObject> _roomPlacementTutorialSlotFollowTransformUIObject;
    Ref<GameObject> _roomPlacementTutorialSelectionContainer;
    Ref<FollowRectTransformUIObject> _roomPlacementTutorialSelectionFollowRectTransformUIObject;
    Ref<GameObject> _roomPlacementConfirmationTutorialContainer;
    std::vector<Ref<GameObject>> _allTutorialContainers;
    Ref<HUDView> _hud;
    int64_t _diyItemId = 0;
};

// What the home asks of the pass's guide, forwarded to the overlay; each skips an overlay that is not there.

bool IsSeasonPassHUDIconTutorialActive();
/// The pass's icon was pressed the first time: its note goes and the home is the player's again.
void CompleteSeasonPassHUDIconTutorial();
void ShowSeasonPassFurnitureCollectTutorial(int64_t diyItemId, const std::string& furnitureName);
/// Aims the spot's pointer at the first cell of the room whose bubble offers a piece of rewarded furniture.
void UpdateSeasonPassRoomPlacementTutorialSlotPosition();

} // namespace velmora
