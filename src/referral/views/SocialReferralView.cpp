/*
 * Shows the referral dialog with its pooled rows, the code entry, the bonus gift, the information
 * dialog, and the settings button that opens it. SocialReferralManager holds the state, and its
 * Refreshed signal re-runs Configure, which splits the codes into new and old and refreshes the
 * list. A row index then resolves to the invite row, a code or a referred player, whose row
 * carries one tile per reward tier. Claiming opens a gift dialog first; its callback marks the
 * reward claimed, awards it and saves.
 */
#include "referral/views/SocialReferralView.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "messages/referral/ReferralMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "referral/ReferralGates.h"
#include "referral/ReferralRewards.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralDialogs.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

SocialReferralManager& Referral() {
    return SocialReferralManager::Instance();
}

// Compares pointers, so another message object with the same code text does not match.
bool IsIn(const std::vector<Ptr<ReferralCodeMessage>>& codes, const Ptr<ReferralCodeMessage>& code) {
    return std::ranges::find(codes, code) != codes.end();
}

// A position in this list is the reward index used throughout: for the tiles, the claimed flags,
// the gift box and the prize picture.
const std::vector<Ptr<SocialReferralRewardMessage>>& Tiers() {
    return ReferralRewards::ByFriendLevel();
}

} // namespace

void SocialReferralView::Present(bool checkForReferredByUpdate) {
    BasicDialogViewController<SocialReferralView>::Present(
        kDialogPath,
        [checkForReferredByUpdate](Ref<SocialReferralView> view) {
            SocialReferralManager::Refreshed() += Bind(view, &SocialReferralView::Configure);
            // Set before Configure, which reads it to decide whether the dialog should close at
            // once.
            view->_checkForReferredByUpdate = checkForReferredByUpdate;
            view->Configure();
        },
        BasicDialogViewController<SocialReferralView>::ViewDismissThen());
}

// Runs at opening and again at each Refreshed signal, so every step has to bear repeating: the
// collection and the snapshot are made once, the rest is computed anew.
void SocialReferralView::Configure() {
    // The subscription lasts until OnViewDismiss, so a signal may still arrive during the fade.
    if (_hiding) {
        return;
    }
    // A saved referrer id above zero means that a redemption went through. The dialog closes for
    // it only when a code was submitted; a player referred long ago can still open the dialog
    // normally.
    if (_checkForReferredByUpdate && App::User().Saved(kSavedReferredByUserId) > 0) {
        return HideWithUnderlay();
    }
    const bool entry = Referral().ShouldShowCodeRedemption();
    SetActiveIfNotNull(_codeEntryContainer, entry);
    if (entry && !Referral().CachedCode.empty() && _codeEntryField) {
        _codeEntryField->SetText(Referral().CachedCode);
    }
    // Called by hand to bring the paste and submit buttons in line with the field, even when no
    // text was set above.
    OnCodeValueChanged();
    const bool available = Referral().IsBonusReferralRewardAvailable();
    const bool claimed = Referral().IsBonusReferralRewardClaimed();
    // Three states come from two flags: claimable shows the claim container, not yet reached shows
    // the information, and claimed hides both.
    SetActiveIfNotNull(_bonusRewardClaimContainer, available && !claimed);
    SetActiveIfNotNull(_bonusRewardInfoContainer, !available && !claimed);
    SetActiveIfNotNull(_debugButtons, false);
    // Until a friend joins, the list holds only the invite and a code, and the hint says what the rest of the well is
    // for; more rows than those two would stand over it.
    SetActiveIfNotNull(_noFriendsYetContainer,
                       SocialReferralManager::Referrals().empty() && PoolCount() <= kRowsBesideNoFriendsHint);
    // Built at the first Configure that finds both containers and kept until dismissal; later
    // calls only refresh it.
    if (!_collection && _itemViewLayoutContainer && _itemViewBoundingContainer) {
        _collection = New<ScrollableViewControllerCollection<RowController>>(
            _itemViewLayoutContainer, _itemViewBoundingContainer, Ref<SocialReferralView>(this));
    }
    const std::vector<Ptr<ReferralCodeMessage>>& codes = SocialReferralManager::Codes();
    // The codes present at the first Configure are the old ones for as long as this view lives.
    // With A and B at opening and A, B, C, D in a later refresh, C and D are new and get reversed,
    // so the rows run: invite, D, C, the friends, A, B. A code just requested thus appears at the
    // top, next to the invite row.
    if (!std::exchange(_snapshotTaken, true)) {
        _cachedSocialCodes = codes;
    }
    _newSocialCodes.clear();
    _oldSocialCodes.clear();
    for (const Ptr<ReferralCodeMessage>& code : codes) {
        (IsIn(_cachedSocialCodes, code) ? _oldSocialCodes : _newSocialCodes).push_back(code);
    }
    std::ranges::reverse(_newSocialCodes);
    if (_collection) {
        _collection->Refresh();
    }
}

// The extra one is the invite row at index 0. Two codes and three friends give six rows.
int SocialReferralView::PoolCount() const {
    return static_cast<int>(SocialReferralManager::Codes().size() + SocialReferralManager::Referrals().size() + 1);
}

// Rows are laid out as invite, new codes, friends, old codes. With two new codes, three friends
// and one old code, indices 1 and 2 are new codes, and index 6 gives 6 - 1 - 2 - 3 = 0, the first
// old code. Index 4 gives -2 and so null, because a friend stands there. Index 0 is null too.
Ptr<ReferralCodeMessage> SocialReferralView::CodeAt(int index) const {
    const int fresh = static_cast<int>(_newSocialCodes.size());
    const int friends = static_cast<int>(SocialReferralManager::Referrals().size());
    if (index >= 1 && index <= fresh) {
        return _newSocialCodes[index - 1];
    }
    const int old = index - 1 - fresh - friends;
    return old >= 0 && old < std::ssize(_oldSocialCodes) ? _oldSocialCodes[old] : nullptr;
}

// Uses the same layout as CodeAt: with two new codes, index 3 gives 3 - 1 - 2 = 0, the first
// friend. Index 2 gives -1 and index 6, with three friends, gives 3, and both are null.
Ptr<ReferredUserMessage> SocialReferralView::ReferredUserAt(int index) const {
    const auto& friends = SocialReferralManager::Referrals();
    const int at = index - 1 - static_cast<int>(_newSocialCodes.size());
    return at >= 0 && at < std::ssize(friends) ? friends[at] : nullptr;
}

// A pooled row may last have shown something else, so the callback clears it before filling it.
// Code and player are both looked up by index, and the layout makes at most one of them non-null;
// with neither, the row becomes the invite.
Ptr<SocialReferralView::RowController> SocialReferralView::MakeViewController(int) {
    return New<RowController>(kRowPath, kRowPoolLimit, Bind(this, [this](Ref<SocialReferralItemView> row, int index) {
                                  if (!row) {
                                      return;
                                  }
                                  row->Clear();
                                  row->ReferralView = this;
                                  row->SetCode(CodeAt(index));
                                  row->SetReferredUser(ReferredUserAt(index));
                                  row->Refresh();
                              }));
}

LayoutElementConfig SocialReferralView::GetViewLayoutConfig(int) const {
    return {.preferredHeight = _itemViewPrefabRect ? _itemViewPrefabRect->Height() : 0, .flexibleWidth = 1};
}

void SocialReferralView::OnViewDismiss() {
    // The member is emptied before disposal, so a second call finds nothing to dispose.
    if (const auto collection = std::exchange(_collection, nullptr)) {
        collection->Dispose();
    }
    // Unsubscribed before the expired codes are cleared, so a refresh raised by that does not
    // rebuild a dialog that is closing. Clearing them only now also lets a code that ran out while
    // the dialog was open stay visible as expired.
    SocialReferralManager::Refreshed() -= Bind(Ref<SocialReferralView>(this), &SocialReferralView::Configure);
    Referral().ClearExpiredCodes();
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    pool->Trim(kRowPath, 0);
    pool->Trim(SocialReferralItemView::kTierPath, 0);
}

// For closing when another dialog takes over or the work is done: unlike CloseButtonTapped it also
// drops the underlay at once. Both share _hiding, so whichever comes first wins.
void SocialReferralView::HideWithUnderlay() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    DialogUnderlay::HideImmediately();
}

void SocialReferralView::InviteButtonPressed() {
    if (Locate<ProfileManager>().IsNameSet()) {
        return Referral().RequestCode();
    }
    // A code goes out with the player's name, so a player without one chooses it first.
    HideWithUnderlay();
    // The callback captures nothing of this view, which is already closing. It opens a new dialog
    // whether or not a name was chosen, but requests a code only with a name.
    UpdateProfileView::Present([] {
        DialogUnderlay::HideImmediately();
        Present(false);
        if (Locate<ProfileManager>().IsNameSet()) {
            Referral().RequestCode();
        }
    });
}

void SocialReferralView::SubmitCodeButtonPressed() {
    // Copied out of the field, because the callback below runs after this view has been hidden.
    const std::string code = _codeEntryField ? _codeEntryField->GetText() : std::string();
    if (code.empty()) {
        return;
    }
    if (Locate<ProfileManager>().IsNameSet()) {
        // Set before the redemption starts, so the refresh that follows a success closes the
        // dialog in Configure. Present(true) below arranges the same for the reopened dialog.
        _checkForReferredByUpdate = true;
        return Referral().RedeemCode(code);
    }
    HideWithUnderlay();
    UpdateProfileView::Present([code] {
        DialogUnderlay::HideImmediately();
        Present(true);
        if (Locate<ProfileManager>().IsNameSet()) {
            Referral().RedeemCode(code);
        }
    });
}

// A missing field counts as empty. Paste and submit exclude each other: pasting is offered only
// while there is nothing to submit.
void SocialReferralView::OnCodeValueChanged() {
    const bool empty = !_codeEntryField || _codeEntryField->GetText().empty();
    SetActiveIfNotNull(_pasteCodeButton, empty);
    SetActiveIfNotNull(_codeEntryPlaceholderText, empty);
    SetActiveIfNotNull(_submitCodeButton, !empty);
}

void SocialReferralView::PasteCodeButtonPressed() {
    const std::string pasted = DeviceUtils::Instance().GetStringFromClipboard();
    // An empty clipboard leaves the text already typed untouched.
    if (!pasted.empty() && _codeEntryField) {
        _codeEntryField->SetText(pasted);
    }
}

void SocialReferralView::BonusRewardClaimPressed() {
    if (Referral().IsBonusReferralRewardClaimed()) {
        return;
    }
    const RewardList& items = ReferralRewards::BonusReward();
    EventRewardView::PresentGiftDialog(EventRewardBoxType::SocialReferral0, New<RewardList>(items), [] {
        // A second tap while the gift was up comes back here too; the bonus is paid once.
        if (Referral().IsBonusReferralRewardClaimed()) {
            return;
        }
        // The claimed flag is set before the award, and the save comes after both, so the flag and
        // the items are written together.
        Referral().SetBonusReferralRewardClaimed();
        AwardUser(ReferralRewards::BonusReward(), "SocialReferralBonus");
        AppController::SaveNowIfRunning();
    });
}

void SocialReferralView::InfoButtonPressed() {
    BasicDialogViewController<SocialReferralInfoView>::Present(
        kInfoDialogPath, [](Ref<SocialReferralInfoView> view) { view->Configure(); },
        [](Ref<SocialReferralInfoView>) {
            // Reopened with false, so a player who already has a referrer is not met by a dialog
            // that closes itself.
            Present(false);
            DialogUnderlay::HideImmediately();
        });
    HideWithUnderlay();
}

void SocialReferralView::CloseButtonTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

// The player is removed through SetReferredUser so that the additional page closes and pending
// team replies become outdated. The tiles themselves stay with the row for its next use and only
// forget their player.
void SocialReferralItemView::Clear() {
    _code = nullptr;
    SetReferredUser(nullptr);
    for (const Ref<SocialReferralRewardItemView>& tier : _tiers) {
        if (tier) {
            tier->ReferredUserProfile = nullptr;
        }
    }
}

void SocialReferralItemView::SetReferredUser(Ptr<ReferredUserMessage> user) {
    const int before = _referredUser ? _referredUser->id : 0;
    const int after = user ? user->id : 0;
    // The second comparison catches what the ids miss: a missing player counts as id 0, so going
    // from none to a player whose id is 0 leaves the ids equal, while one pointer is null and the
    // other is not.
    if (before != after || !_referredUser != !user) {
        _showingAdditionalFunctions = false;
    }
    _referredUser = std::move(user);
    // Raised even for the same player, so every refill outdates the team requests under way. A
    // request that noted 4 finds 6 after a refill, since Clear adds one and the new player
    // another.
    ++_teamRequest;
}

// Picks one of four appearances: the invite with neither code nor player, a code, a player with
// reward tiles, or a player with the additional functions. A player takes precedence over a code.
void SocialReferralItemView::Refresh() {
    const bool extra = _showingAdditionalFunctions && _referredUser;
    SetActiveIfNotNull(_rewardsContainer, !extra && _referredUser);
    SetActiveIfNotNull(_inviteButtonContainer, !_code && !_referredUser);
    SetActiveIfNotNull(_referralCodeContainer, _code && !_referredUser);
    SetActiveIfNotNull(_profileContainer, _referredUser != nullptr);
    SetActiveIfNotNull(_additionalFunctionsContainer, extra);
    SetActiveIfNotNull(_leagueInfoContainers, false);
    if (_referredUser) {
        const ReferredUserMessage& user = *_referredUser;
        if (_referredUserProfileImage) {
            if (const Ptr<Avatar> avatar = Locate<AvatarManager>().GetAvatar(user.avatar, 0)) {
                avatar->LoadAvatarIntoImage(_referredUserProfileImage);
            }
        }
        if (_referredUserProfileAvatarView) {
            _referredUserProfileAvatarView->Configure(user, ProfileFocus::General);
        }
        if (_referredUserNameLabel) {
            // The name is typed by another player, so it is set as literal text and any markup in
            // it stays plain characters.
            _referredUserNameLabel->SetLiteralText(user.name);
        }
        SetTextIfNotNull(_referredUserLevelLabel, Localize("SOCIAL_REFERRAL_DIALOG:ITEM_VIEW:LABEL_LEVEL", user.level));
    } else if (_code) {
        SetTextIfNotNull(_referralCodeLabel, _code->code);
        // A code with exactly 0 left already counts as expired: an expiration of 1000 at time 940
        // leaves 60 and shows the countdown, at 1000 it shows the expired container.
        const int64_t left = _code->expiration - TimeUtils::Now();
        SetActiveIfNotNull(_referralCodeCountdownContainer, left > 0);
        SetActiveIfNotNull(_referralCodeExpiredContainer, left <= 0);
        if (left > 0 && _referralCodeExpirationLabel) {
            _referralCodeExpirationLabel->TimeFormatter = [](int seconds) {
                return TimeUtils::FormatTwoDigitDHMSThreePartCountdownString(seconds);
            };
            // Refresh is handed to the countdown as its callback, so the row can work out the time
            // left again and switch to the expired container by itself.
            _referralCodeExpirationLabel->SetupCountdown(left, nullptr, Bind(this, &SocialReferralItemView::Refresh));
        }
    }
    if (!extra) {
        if (_referredUser) {
            FillRewards();
        }
        return;
    }
    // Without a team there is nothing to fetch, and the team block is hidden since the pooled row
    // may still show one from before.
    if (_referredUser->teamToken.empty()) {
        SetActiveIfNotNull(_teamInfoContainers, false);
        return;
    }
    // Blanked until the answer arrives, so the name of a previous player's team does not stand
    // here meanwhile.
    SetTextIfNotNull(_teamNameLabel, "");
    const int request = _teamRequest;
    const int userId = _referredUser->id;
    TeamsService::FetchTeam(_referredUser->teamToken,
                            Bind(this, [this, request, userId](bool success, Ptr<TeamProfileJson> team) {
                                // A reply for a player whom this pooled row no longer shows is dropped.
                                if (request != _teamRequest || !_referredUser || _referredUser->id != userId) {
                                    return;
                                }
                                // A reported success without a team is treated like a failure, and
                                // the team block is hidden.
                                const bool shown = success && team;
                                SetActiveIfNotNull(_teamInfoContainers, shown);
                                if (shown) {
                                    if (_teamNameLabel) {
                                        _teamNameLabel->SetLiteralText(team->name);
                                    }
                                    LoadSprite(_teamLogoImage, AvatarPath(*team));
                                }
                            }));
}

void SocialReferralItemView::FillRewards() {
    // The tiles are made once per row and reused for each player it later shows. A tile that could
    // not be made is still entered as null, which keeps position and reward index equal.
    if (_tiers.empty() && _rewardsContainer) {
        for (int index = 0; index < std::ssize(Tiers()); ++index) {
            const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_rewardsContainer, kTierPath);
            _tiers.push_back(made ? made->GetComponent<SocialReferralRewardItemView>() : nullptr);
        }
    }
    // Goes by the tiles made, not by the current tier list. Should the two differ in length, each
    // tile checks its own index against the list.
    for (int index = 0; index < std::ssize(_tiers); ++index) {
        if (const Ref<SocialReferralRewardItemView>& tier = _tiers[index]) {
            tier->Index = index;
            tier->ReferredUserProfile = _referredUser;
            tier->Refresh();
        }
    }
}

void SocialReferralItemView::InviteButtonPressed() {
    if (ReferralView) {
        ReferralView->InviteButtonPressed();
    }
}

void SocialReferralItemView::ToggleAdditionalFunctionsPressed() {
    _showingAdditionalFunctions = !_showingAdditionalFunctions;
    Refresh();
}

void SocialReferralItemView::DeletePressed() {
    if (!_referredUser) {
        return;
    }
    // Only the id is kept for the confirmation, because the row may show a different player by the
    // time the question is answered. Nothing is removed before that.
    const int id = _referredUser->id;
    MessageViewController::Present(
        {.header = Localize("SOCIAL_REFERRAL_REMOVAL_DIALOG:HEADER"),
         .message = Localize("SOCIAL_REFERRAL_REMOVAL_DIALOG:TEXT", RichText::Literal(_referredUser->name)),
         .prefabName = "features/SocialReferral/SocialReferralConfirmationDialog",
         .positiveButtonText = Localize("SOCIAL_REFERRAL_REMOVE_DIALOG:BUTTON_ACCEPT"),
         .negativeButtonText = Localize("SOCIAL_REFERRAL_REMOVE_DIALOG:BUTTON_CANCEL"),
         .confirmPositive = [id] { Referral().RemoveReferral(id); }});
}

// The number in the name starts at one: index 0 gives "SocialReferral_Gift_01", and index 2 in the
// new economy gives "SocialReferral_Gift_03_arctic". The zero before it is fixed text, so two
// digits result for indices 0 to 8.
std::string SocialReferralRewardItemView::PrizeImage(int index, bool newEconomy) {
    return Format("featureArt/SocialReferral/SocialReferral_Gift_0{0}{1}", index + 1, newEconomy ? "_arctic" : "");
}

bool SocialReferralRewardItemView::IsClaimed() const {
    return ReferredUserProfile && Referral().IsReferralRewardClaimed(ReferredUserProfile->id, Index);
}

// The index is checked against the list before the tier is read, so an unset or outdated index
// simply cannot be claimed. Reaching the level is enough: for a tier at level 100, a friend at 100
// qualifies and one at 99 does not.
bool SocialReferralRewardItemView::CanClaim() const {
    const auto& tiers = Tiers();
    return !IsClaimed() && ReferredUserProfile && Index >= 0 && Index < std::ssize(tiers) && tiers[Index] &&
           ReferredUserProfile->level >= tiers[Index]->level;
}

void SocialReferralRewardItemView::Refresh() {
    const auto& tiers = Tiers();
    const bool claimed = IsClaimed();
    const bool claimable = !claimed && CanClaim();
    // Exactly one of the three containers is shown, as claimable already excludes claimed and the
    // regular one takes whatever remains.
    SetActiveIfNotNull(_completedContainer, claimed);
    SetActiveIfNotNull(_claimContainer, claimable);
    SetActiveIfNotNull(_regularContainer, !claimed && !claimable);
    if (Index >= 0 && Index < std::ssize(tiers) && tiers[Index]) {
        SetTextIfNotNull(_levelLabels, Concat(tiers[Index]->level));
    }
    const std::string picture = PrizeImage(Index, UserAccount().IsNewPuzzleEngineAndEconomy());
    for (const Ref<Image>& image : _prizeImages) {
        LoadSprite(image, picture);
    }
}

void SocialReferralRewardItemView::OnClaimPressed() {
    if (!CanClaim()) {
        return;
    }
    const auto& tiers = Tiers();
    // Player and index are copied, because this tile belongs to a pooled row that may be refilled
    // for someone else while the gift dialog is up.
    const Ptr<ReferredUserMessage> user = ReferredUserProfile;
    const int index = Index;
    // SocialReferral0 is the box of the bonus and the welcome gift, so the tiers start one after
    // it: index 0 takes the next value, index 2 the third after it. The enum has to keep its tier
    // boxes consecutive and in tier order.
    const auto box = static_cast<EventRewardBoxType>(int(EventRewardBoxType::SocialReferral0) + index + 1);
    EventRewardView::PresentGiftDialog(box, New<RewardList>(tiers[index]->rewards), [user, index] {
        // Claimed meanwhile, or no longer reached: nothing is paid twice.
        const auto& current = ReferralRewards::ByFriendLevel();
        // The tier list is read anew in this callback, so the index is checked against its present
        // length before the level is compared.
        if (!user || index >= std::ssize(current) || Referral().IsReferralRewardClaimed(user->id, index) ||
            user->level < current[index]->level) {
            return;
        }
        Referral().SetReferralRewardClaimed(user->id, index);
        // The label counts from zero, so the first tier is "SocialReferral0", although its picture
        // is number 01.
        AwardUser(current[index]->rewards, Concat("SocialReferral", index));
        AppController::SaveNowIfRunning();
    });
}

// Refreshed by hand as well, since changes raised while the button was disabled did not reach it.
void SocialReferralSettingsButtonView::OnEnable() {
    SocialReferralManager::Refreshed() += Bind(this, &SocialReferralSettingsButtonView::Refresh);
    Refresh();
}

void SocialReferralSettingsButtonView::OnDisable() {
    SocialReferralManager::Refreshed() -= Bind(this, &SocialReferralSettingsButtonView::Refresh);
}

void SocialReferralSettingsButtonView::Refresh() {
    const bool shown = App::User().User() && Referral().ShouldShowSettingsButton();
    SetActiveIfNotNull(_buttonObject, shown);
    if (!shown) {
        return;
    }
    // Asked only once the button is known to be shown, as this call also starts a fetch. A count
    // of zero hides the badge.
    const int badge = Referral().BadgeCount();
    SetActiveIfNotNull(_badgeContainer, badge > 0);
    SetTextIfNotNull(_badgeText, Concat(badge));
}

void SocialReferralSettingsButtonView::OnTapped() {
    // With the referral feature switched off, the button still serves to redeem a friend's code,
    // through the small entry dialog alone.
    if (!ReferralGates::IsSocialReferral()) {
        return SocialReferralCodeEntryView::Present();
    }
    DialogUnderlay::HideImmediately();
    // The dialog opens with the stored referrals without waiting for this fetch; a change it
    // brings arrives through Refreshed and runs Configure again.
    Referral().RefreshReferrals(false, false);
    SocialReferralView::Present(false);
}

// The third step exists in two variants, and exactly one is shown, chosen by the same account flag
// that selects the prize pictures.
void SocialReferralInfoView::Configure() {
    const bool newEngine = UserAccount().IsNewPuzzleEngineAndEconomy();
    SetActiveIfNotNull(_step3ContainerNewPuzzleEngine, newEngine);
    SetActiveIfNotNull(_step3Container, !newEngine);
}

DESCRIBE(SocialReferralView) {
    OPTIONAL_FIELD(_bonusRewardClaimContainer);
    OPTIONAL_FIELD(_bonusRewardInfoContainer);
    OPTIONAL_FIELD(_codeEntryContainer);
    OPTIONAL_FIELD(_codeEntryField);
    OPTIONAL_FIELD(_codeEntryPlaceholderText);
    OPTIONAL_FIELD(_pasteCodeButton);
    OPTIONAL_FIELD(_submitCodeButton);
    FIELD(_itemViewBoundingContainer);
    FIELD(_itemViewLayoutContainer);
    FIELD(_itemViewPrefabRect);
    OPTIONAL_FIELD(_debugButtons);
    OPTIONAL_FIELD(_noFriendsYetContainer);
    HANDLER(InviteButtonPressed);
    HANDLER(SubmitCodeButtonPressed);
    HANDLER(PasteCodeButtonPressed);
    HANDLER(OnCodeValueChanged);
    HANDLER(BonusRewardClaimPressed);
    HANDLER(InfoButtonPressed);
    HANDLER(CloseButtonTapped);
}

DESCRIBE(SocialReferralItemView) {
    OPTIONAL_FIELD(_inviteButtonContainer);
    OPTIONAL_FIELD(_rewardsContainer);
    OPTIONAL_FIELD(_referralCodeContainer);
    OPTIONAL_FIELD(_referralCodeLabel);
    OPTIONAL_FIELD(_referralCodeCountdownContainer);
    OPTIONAL_FIELD(_referralCodeExpirationLabel);
    OPTIONAL_FIELD(_referralCodeExpiredContainer);
    OPTIONAL_FIELD(_profileContainer);
    OPTIONAL_FIELD(_referredUserProfileImage);
    OPTIONAL_FIELD(_referredUserProfileAvatarView);
    OPTIONAL_FIELD(_referredUserNameLabel);
    OPTIONAL_FIELD(_referredUserLevelLabel);
    OPTIONAL_FIELD(_additionalFunctionsContainer);
    OPTIONAL_FIELD(_teamInfoContainers);
    OPTIONAL_FIELD(_teamNameLabel);
    OPTIONAL_FIELD(_teamLogoImage);
    OPTIONAL_FIELD(_leagueInfoContainers);
    HANDLER(InviteButtonPressed);
    HANDLER(ToggleAdditionalFunctionsPressed);
    HANDLER(DeletePressed);
}

DESCRIBE(SocialReferralRewardItemView) {
    FIELD(_regularContainer);
    FIELD(_claimContainer);
    FIELD(_completedContainer);
    OPTIONAL_FIELD(_levelLabels);
    OPTIONAL_FIELD(_prizeImages);
    HANDLER(OnClaimPressed);
}

DESCRIBE(SocialReferralSettingsButtonView) {
    FIELD(_buttonObject);
    OPTIONAL_FIELD(_badgeContainer);
    OPTIONAL_FIELD(_badgeText);
    HANDLER(OnTapped);
}

DESCRIBE(SocialReferralInfoView) {
    OPTIONAL_FIELD(_step3Container);
    OPTIONAL_FIELD(_step3ContainerNewPuzzleEngine);
}

} // namespace velmora
