#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class ExpansionMessage;
class ExpansionRoomMessage;
class HUDView;

/// Runs the home side of the game scene.
// TODO(home): the rooms; so far there is only a backdrop, which is ready at once.
class HomeController : public Component {
    DESCRIBED(HomeController, Component)

public:
    /// Absent when there is no game scene.
    static Ref<HomeController> Instance();

    void SetActive(bool active);
    bool Loaded() const { return _loaded; }
    /// Ends when the room can be shown.
    Routine LoadingCompleted();
    void Setup(bool /*animate*/, bool /*force*/) { _loaded = true; }
    void ClearLoadedExpansion() { _loaded = false; }
    /// After a dialog closes or the player changes: the HUD and the room as they now should be.
    void Refresh(bool showHUD, bool refreshCells);
    /// What the rewards of the last level do at home.
    void PresentRewardsQueueIfNeeded();

    int64_t ActiveExpansionID() const { return 0; }
    Ptr<ExpansionMessage> ActiveExpansion() const { return nullptr; }
    Ptr<ExpansionRoomMessage> ActiveExpansionRoom() const { return nullptr; }

    /// Absent while the home shows none.
    Ref<HUDView> HUD() const;
    void ShowHUD();
    void HideHUD();
    /// Unless a HUD tutorial holds the buttons.
    void EnableHUD();
    void HideAllCTA() {}
    /// As if the HUD's play button were pressed; for the dialogs that lead into a level.
    void PlayButtonPressed();
    void QueueCellPreConversation(int64_t /*expansionId*/) {}
    Ref<Camera> GetHomeCamera() const { return nullptr; }
    /// Whether the room is seen through its tablet camera.
    bool IsIPad() const { return false; }

    /// The quest toaster is shown when the player is next at home.
    bool QueuedQuestToaster = false;

private:
    void Awake() override;
    /// Plays the last level's result on the super rainbow's icon once the HUD is there.
    Routine AnimateSuperRainbowIcon();

    /// What is shown only at home.
    Ref<GameObject> _root;
    bool _loaded = false;
};

} // namespace velmora
