#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class FontController;
class HUDView;
class RewardListView;

/// The small dialog after a finished room: its bonus, and the way on to the next room.
class RoomCompleteView : public Component {
    DESCRIBED(RoomCompleteView, Component)

public:
    static constexpr char kPrefabName[] = "home/ui/RoomCompleteView";
    /// The puzzle item whose bonus is the unlimited energy that the room's bonus grants.
    static constexpr int kInfiniteEnergyItem = 1210;

    void Config(const Ref<HUDView>& hud);
    void ShowRoomCompleteDialog();
    void HideRoomCompleteDialog();
    void PressedRoomCompleteDialogOKButton();
    /// Seconds.
    static int InfiniteEnergyAmount();

private:
    Ref<Animator> _roomCompleteAc;
    Ref<GameObject> _roomCompletionContainer;
    Ref<FontController> _infiniteEnergyText;
    /// "Next room" while the story has rooms left; after the last, the list it leads to has none to offer.
    Ref<FontController> _nextButtonText;
    Ref<RewardListView> _rewardList;
    Ref<HUDView> _hud;
};

} // namespace velmora
