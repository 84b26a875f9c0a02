#pragma once

#include "core/collections/HubPart.h"
#include "hud/RoomSets.h"

namespace velmora {

class FontController;
class HUDView;
class RoomCompleteView;
class RoomProgressView;
class RoomTaskListButton;

/// What the HUD shows of the room at home: its task list's button, the strip of a set of rooms with its arrows and the
/// pointer to the next one, and the dialog of a finished room with what follows it.
class HUDRooms : public HubPart<HUDView> {
public:
    explicit HUDRooms(HUDView& hud) : HubPart(hud) {}

    /// The room's strip and task list on the home's HUD, while the home shows one; null elsewhere.
    static HUDRooms* AtHome();

    void UpdateRoomTaskListButton();
    /// Makes the room-progress strip under the room, once.
    void ConfigureRoomProgression();
    /// After each room build: the room-set arrows, the task list and the rails.
    void RefreshOnExpansionBuild(bool resetDIYRotation, bool isDIYPlacement);
    /// The room-progress strip and its arrows for a room at that place of its set.
    void ShowRoomSetPlace(const RoomSets::Place& place);
    void ShowSecondaryExpansionButtonTooltip();
    void HideSecondaryExpansionTooltip();
    /// Whether the pointer to the next room of a set shows.
    bool SecondaryExpansionTutorialShown() const;
    /// The room-progress strip while it shows over the play button, and whether its arrow's tip stands open above it;
    /// null and false elsewhere.
    Ref<GameObject> ShownProgressStrip() const;
    bool ProgressStripTipShown() const;
    void HideSecondaryExpansionTutorial();
    void ResetHideSecondaryExpansionTutorial() { _hideSecondaryExpansionTutorial = false; }

    void ShowRoomCompleteDialog();
    /// A fresh dialog for each finished room.
    void ShowRoomCompleteView();
    /// Made on first use, and shown.
    Ref<RoomCompleteView> GetRoomCompleteView();
    bool IsRoomCompleteActive() const;
    /// Where a finished room leads: the list of rooms, or the room again.
    void ShowRoomSelection();

private:
    friend class HUDView;

    Ref<RoomTaskListButton> _roomTaskListButton;
    Ref<GameObject> _secondaryExpansionNextButtonTooltip;
    Ref<FontController> _secondaryExpansionNextButtonTooltipText;
    Ref<GameObject> _secondaryExpansionTutorialContainer;
    /// The room-set pointer beside the room-progress strip, which takes the place of the template's own once the strip
    /// has loaded.
    Ref<GameObject> _bottomSecondaryExpansionTutorialContainer;
    Ref<RoomProgressView> _roomProgressView;
    Ref<GameObject> _secondaryExpansionNextButtonOn;
    Ref<GameObject> _secondaryExpansionNextButtonOff;
    Ref<GameObject> _secondaryExpansionPrevButtonOn;
    Ref<GameObject> _secondaryExpansionPrevButtonOff;
    bool _hideSecondaryExpansionTutorial = false;
    Ref<RoomCompleteView> _roomComplete;
};

} // namespace velmora
