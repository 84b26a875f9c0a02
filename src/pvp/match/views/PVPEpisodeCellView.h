#pragma once

#include "hud/episodes/EpisodeCellView.h"

namespace velmora {

class Button;
class CountdownLabel;
class EpisodeView;
class Image;
class PVPLeagueBadgeView;
class ProfileAvatarView;
class Slider;

/// The match's card in the list of rooms: whether the player may play, the time a match has left or lasts, the
/// player's league and progress to the next reward, the opponent once paired, and the way into the match room.
class PVPEpisodeCellView : public EpisodeCellView {
    DESCRIBED(PVPEpisodeCellView, EpisodeCellView)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPEpisodeCellView";
    /// Where the progress bar heads when no reward lies above the points.
    static constexpr int kNoNextReward = 999;

    /// How far the points have come from the last reached reward towards the next, from 0 to 1.
    static float RewardProgress(int points);

    /// The matches' tab of the list of rooms: this one card, selected.
    static Ref<EpisodeCellView> Fill(EpisodeView& list);
    /// The first way into a match waits to be pointed out: the matches' intro is over and no match was entered yet.
    static bool EnterHintDue();

    void Setup(const Ref<EpisodeView>& view);
    void ConfigureItem();

    Ptr<ExpansionMessage> Expansion() const override;
    /// The card always shows the match's room.
    void SetExpansion(const Ptr<ExpansionMessage>& expansion) override;
    void RefreshSize() override {}
    void TweenToSize(Vec2, float) override {}
    void LoadAssetBundle() override {}
    void RefreshItemOnScroll() override {}
    Ref<FontController> EnterButtonTextObject() const override { return _enterButtonText; }
    void SetEnterButtonText(const std::string& text) override;
    void SetEnterButtonEnabled(bool enabled) override;
    void RefreshVisibleText(bool) override {}

    void OnEnterButtonPressed();
    void OnInfoButtonPressed();
    void OnLeaderboardButtonPressed();
    void OnOpponentAvatarPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LeaveList();

    Ref<EpisodeView> _view;
    Ref<Button> _enterButton;
    Ref<Button> _rewardsButton;
    Ref<Button> _leaderboardButton;
    Ref<FontController> _enterButtonText;
    Ref<CountdownLabel> _timeRemainingText;
    Ref<GameObject> _leaderboardContainer;
    /// Points at the way into the first match, until the player has taken it.
    Ref<GameObject> _enterHint;
    Ref<Image> _currencyImage;
    Ref<GameObject> _inactiveIneligibleContainer;
    Ref<GameObject> _inactiveComingSoonContainer;
    Ref<GameObject> _activeContainer;
    Ref<GameObject> _activeInProgressContainer;
    /// What the running match's words say: that the opponent decorates too, that the player has yet to make a start,
    /// or, before one is paired, how to find one.
    Ref<GameObject> _inProgressPairedText;
    Ref<GameObject> _inProgressFirstText;
    Ref<GameObject> _inProgressUnpairedText;
    Ref<GameObject> _activeAllCellsCompleteContainer;
    Ref<FontController> _inactiveIneligibleText;
    /// The two players and the match's clock, or the player alone while matches are not open to them yet.
    Ref<GameObject> _avatarEligibleContainer;
    Ref<GameObject> _avatarIneligibleContainer;
    Ref<ProfileAvatarView> _playerIneligibleAvatarView;
    Ref<ProfileAvatarView> _playerAvatarView;
    Ref<PVPLeagueBadgeView> _playerLeagueBadge;
    Ref<Slider> _playerProgressSlider;
    Ref<GameObject> _playerRewardBadgeContainer;
    Ref<FontController> _playerRewardBadgeText;
    Ref<ProfileAvatarView> _opponentAvatarView;
    Ref<PVPLeagueBadgeView> _opponentLeagueBadge;
    Ref<GameObject> _opponentUnknown;
};

/// The matches' rules in a plain dialog.
class PVPInfoDialog : public Component {
    DESCRIBED(PVPInfoDialog, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPInfoDialog";

    /// A missing callback does nothing.
    static void Present(Action<> onViewDismiss = {});
    void OnOKButtonPressed();
};

} // namespace velmora
