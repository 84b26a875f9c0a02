#pragma once

#include "pvp/match/views/MatchHUDPanel.h"

namespace velmora {

class FontController;
class ProfileAvatarView;

/// The match's panel on the home's HUD while the player is in its room: both players either side of the room's gauge
/// and bars, and the doors to the reward meter and the match's wishes.
class PVPHUDView : public MatchHUDPanel {
    DESCRIBED(PVPHUDView, MatchHUDPanel)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPHUDView";

    /// The panel on the HUD now; null outside a match room.
    static Ref<PVPHUDView> Current();

    /// The avatars again: the season pass may have changed their frames.
    void RefreshOnUpdate() override { ShowAvatars(); }

    void RewardMeterButtonPressed();
    void InfoButtonPressed();
    void OnOpponentAvatarPressed();

private:
    PVPScore PanelScore() const override;
    Signal<>& PanelDataUpdated() const override;
    bool HasMatch() const override;
    void RefreshHeader() override { ShowAvatars(); }
    void Awake() override;
    void OnDestroy() override;
    void ShowAvatars();

    Ref<ProfileAvatarView> _playerAvatarView;
    Ref<ProfileAvatarView> _opponentAvatarView;
    Ref<FontController> _opponentNameText;
};

} // namespace velmora
