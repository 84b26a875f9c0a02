#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class AnimatorStateMachineAdapter;
class FontController;
class Image;
class ProfileAvatarView;
class SweepstakesWinnerInfoMessage;

/// One of the three drawn winners: avatar (in gold for a premium player), name and winning ticket number.
class SweepstakesResultViewWinnerHelper : public Component {
    DESCRIBED(SweepstakesResultViewWinnerHelper, Component)
public:
    void Configure(const SweepstakesWinnerInfoMessage& winner);
    /// The name a winner's row shows: the player's own row carries their name of now, or "You" when they have none,
    /// since the backend knows only the name they had when it drew.
    static std::string ShownName(const SweepstakesWinnerInfoMessage& winner);

private:
    Ref<Image> _avatarImage;
    Ref<GameObject> _avatarGoldBorder;
    Ref<ProfileAvatarView> _avatarView;
    Ref<FontController> _regularNameText;
    Ref<GameObject> _regularNameContainer;
    Ref<FontController> _goldNameText;
    Ref<FontController> _goldShadowNameText;
    Ref<GameObject> _goldNameContainer;
    Ref<FontController> _ticketNumberText;
};

/// The draw's outcome: the three winners, and to a winner the prize won with the deadline to claim it.
class SweepstakesResultsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesResultsView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesResultsView";

    static void Present();

    void Configure();
    void OnButtonTapped();
    void OnHowToClaimTapped();
    void OnCloseTapped();
    void Invoke() override { OnCloseTapped(); }

private:
    std::vector<Ref<SweepstakesResultViewWinnerHelper>> _winners;
    std::vector<Ref<GameObject>> _wonPrize;
    Ref<FontController> _wonText;
    Ref<AnimatorStateMachineAdapter> _animator;
    bool _hiding = false;
};

/// A confirmed claim: the prize is the player's. Its button collects what the game pays (the gems of the second and
/// the third prize), once.
class SweepstakesPrizeClaimedView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SweepstakesPrizeClaimedView, Component)
public:
    static constexpr const char* kDialogPath = "events/sweepstakes/SweepstakesPrizeClaimedView";

    static void Present();

    void Configure();
    void OnClaimTapped();
    void Invoke() override { OnClaimTapped(); }

private:
    void OnEnable() override;

    Ref<FontController> _bodyText;
    std::vector<Ref<GameObject>> _prizeObjects;
    Ref<AnimatorStateMachineAdapter> _animator;
    bool _hiding = false;
};

} // namespace velmora
