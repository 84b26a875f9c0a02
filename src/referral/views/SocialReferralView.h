#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/collections/ScrollableViewControllerCollection.h"

namespace velmora {

class CountdownLabel;
class FontController;
class Image;
class InputField;
class ProfileAvatarView;
class ReferralCodeMessage;
class ReferredUserMessage;
class SocialReferralItemView;
class SocialReferralRewardItemView;

/// The referral dialog: the invite row, the player's codes with their countdowns, the friends who joined with their
/// reward tiers, the bonus for three friends at level 500 and, for a new player, the entry of a friend's code.
class SocialReferralView
    : public Component,
      public IAndroidBackButtonCallbackHandler,
      public IScrollableViewControllerCollectionDelegate<BasicScrollableItemViewController<SocialReferralItemView>> {
    DESCRIBED(SocialReferralView, Component)
public:
    using RowController = BasicScrollableItemViewController<SocialReferralItemView>;

    static constexpr const char* kDialogPath = "features/SocialReferral/SocialReferralDialog";
    static constexpr const char* kRowPath = "features/SocialReferral/SocialReferralItemView";
    static constexpr const char* kInfoDialogPath = "features/SocialReferral/SocialReferralInfoDialog";
    static constexpr int kRowPoolLimit = 10;
    /// The invite and one code leave the foot of the list free for the hint shown until a friend joins.
    static constexpr int kRowsBesideNoFriendsHint = 2;

    /// With the check, a code redeemed from the dialog closes it.
    static void Present(bool checkForReferredByUpdate);

    void Configure();
    void InviteButtonPressed();
    void SubmitCodeButtonPressed();
    void PasteCodeButtonPressed();
    void OnCodeValueChanged();
    void BonusRewardClaimPressed();
    void InfoButtonPressed();
    void CloseButtonTapped();
    void Invoke() override { CloseButtonTapped(); }
    void OnViewDismiss();

    /// What row `index` shows: the invite row, the new codes newest first, the friends, then the older codes.
    Ptr<ReferralCodeMessage> CodeAt(int index) const;
    Ptr<ReferredUserMessage> ReferredUserAt(int index) const;

    int PoolCount() const override;
    Ptr<RowController> MakeViewController(int index) override;
    std::string GetViewControllerPoolKey(int) const override { return kRowPath; }
    LayoutElementConfig GetViewLayoutConfig(int index) const override;

private:
    void HideWithUnderlay();

    Ref<GameObject> _bonusRewardClaimContainer;
    Ref<GameObject> _bonusRewardInfoContainer;
    Ref<GameObject> _codeEntryContainer;
    Ref<InputField> _codeEntryField;
    Ref<GameObject> _codeEntryPlaceholderText;
    Ref<GameObject> _pasteCodeButton;
    Ref<GameObject> _submitCodeButton;
    Ref<RectTransform> _itemViewBoundingContainer;
    Ref<RectTransform> _itemViewLayoutContainer;
    Ref<RectTransform> _itemViewPrefabRect;
    std::vector<Ref<GameObject>> _debugButtons;
    Ref<GameObject> _noFriendsYetContainer;
    Ptr<ScrollableViewControllerCollection<RowController>> _collection;
    std::vector<Ptr<ReferralCodeMessage>> _cachedSocialCodes;
    std::vector<Ptr<ReferralCodeMessage>> _newSocialCodes;
    std::vector<Ptr<ReferralCodeMessage>> _oldSocialCodes;
    bool _snapshotTaken = false;
    bool _checkForReferredByUpdate = false;
    bool _hiding = false;
};

/// One row of the referral dialog: the invite button, one of the player's codes, or a friend who joined, with that
/// friend's reward tiers or, turned over, their team and the button that removes them.
class SocialReferralItemView : public Component, public IDisposable {
    DESCRIBED(SocialReferralItemView, Component)
public:
    static constexpr const char* kTierPath = "features/SocialReferral/SocialReferralRewardItemView";

    void Clear();
    void SetCode(Ptr<ReferralCodeMessage> code) { _code = std::move(code); }
    void SetReferredUser(Ptr<ReferredUserMessage> user);
    Ref<SocialReferralView> ReferralView;
    void Refresh();
    void InviteButtonPressed();
    void ToggleAdditionalFunctionsPressed();
    void DeletePressed();
    void Dispose() override { Clear(); }

private:
    void OnDisable() override { Clear(); }
    void FillRewards();

    Ref<GameObject> _inviteButtonContainer;
    Ref<GameObject> _rewardsContainer;
    Ref<GameObject> _referralCodeContainer;
    Ref<FontController> _referralCodeLabel;
    Ref<GameObject> _referralCodeCountdownContainer;
    Ref<CountdownLabel> _referralCodeExpirationLabel;
    Ref<GameObject> _referralCodeExpiredContainer;
    Ref<GameObject> _profileContainer;
    Ref<Image> _referredUserProfileImage;
    Ref<ProfileAvatarView> _referredUserProfileAvatarView;
    Ref<FontController> _referredUserNameLabel;
    Ref<FontController> _referredUserLevelLabel;
    Ref<GameObject> _additionalFunctionsContainer;
    std::vector<Ref<GameObject>> _teamInfoContainers;
    Ref<FontController> _teamNameLabel;
    Ref<Image> _teamLogoImage;
    std::vector<Ref<GameObject>> _leagueInfoContainers;
    Ptr<ReferralCodeMessage> _code;
    Ptr<ReferredUserMessage> _referredUser;
    std::vector<Ref<SocialReferralRewardItemView>> _tiers;
    bool _showingAdditionalFunctions = false;
    int _teamRequest = 0;
};

/// One reward tier of a friend's row: the level it needs and its gift, to claim once the friend has got there.
class SocialReferralRewardItemView : public Component {
    DESCRIBED(SocialReferralRewardItemView, Component)
public:
    /// The gift's picture of a tier.
    static std::string PrizeImage(int index, bool newEconomy);

    bool IsClaimed() const;
    bool CanClaim() const;
    void Refresh();
    void OnClaimPressed();

    int Index = 0;
    Ptr<ReferredUserMessage> ReferredUserProfile;

private:
    Ref<GameObject> _regularContainer;
    Ref<GameObject> _claimContainer;
    Ref<GameObject> _completedContainer;
    std::vector<Ref<FontController>> _levelLabels;
    std::vector<Ref<Image>> _prizeImages;
};

/// The referral button on the settings screen, with the count of rewards to claim.
class SocialReferralSettingsButtonView : public Component {
    DESCRIBED(SocialReferralSettingsButtonView, Component)
public:
    void Refresh();
    void OnTapped();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> _buttonObject;
    Ref<GameObject> _badgeContainer;
    Ref<FontController> _badgeText;
};

/// How referring works, with the third step of the economy the player is in.
class SocialReferralInfoView : public Component {
    DESCRIBED(SocialReferralInfoView, Component)
public:
    void Configure();

private:
    void Start() override { Configure(); }

    Ref<GameObject> _step3Container;
    Ref<GameObject> _step3ContainerNewPuzzleEngine;
};

} // namespace velmora
