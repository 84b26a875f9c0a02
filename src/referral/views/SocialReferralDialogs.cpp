/*
 * Runs the two small dialogs around redeeming a friend's code. The entry dialog hands its field's
 * trimmed text to SocialReferralManager, after having a player without a name choose one, and
 * closes itself when the manager raises Refreshed. The welcome dialog shows both players and pays
 * the welcome reward from its dismissal callback, guarded by a claimed flag that the manager
 * keeps. In both, _hiding lets only the first close request start the fade.
 */
#include "referral/views/SocialReferralDialogs.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "messages/referral/ReferralReplies.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "referral/ReferralRewards.h"
#include "referral/SocialReferralManager.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/device/DeviceUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// The dismissal callback is the counterpart of Configure: it takes back the Refreshed subscription
// made there, so a later referral change does not call into a closed dialog.
void SocialReferralCodeEntryView::Present() {
    BasicDialogViewController<SocialReferralCodeEntryView>::Present(
        kDialogPath, [](Ref<SocialReferralCodeEntryView> view) { view->Configure(); },
        [](Ref<SocialReferralCodeEntryView> view) {
            if (view) {
                view->OnDismissed();
            }
        });
}

void SocialReferralCodeEntryView::Configure() {
    const std::string& cached = SocialReferralManager::Instance().CachedCode;
    if (!cached.empty() && _inputField) {
        _inputField->SetText(cached);
    }
    // Called by hand so that the placeholder agrees with the field at opening, with or without a
    // cached code put in.
    OnInputChanged();
    SocialReferralManager::Refreshed() += Bind(this, &SocialReferralCodeEntryView::OnSocialReferralManagerRefreshed);
}

void SocialReferralCodeEntryView::OnDismissed() {
    SocialReferralManager::Refreshed() -= Bind(this, &SocialReferralCodeEntryView::OnSocialReferralManagerRefreshed);
}

// A field holding only spaces yields an empty string, so EnterButtonPressed ignores it.
// OnInputChanged looks at the raw text instead, and a single space already hides the placeholder.
std::string SocialReferralCodeEntryView::Input() const {
    return _inputField ? Trim(_inputField->GetText()) : std::string();
}

void SocialReferralCodeEntryView::OnInputChanged() {
    SetActiveIfNotNull(_placeholderText, !_inputField || _inputField->GetText().empty());
}

void SocialReferralCodeEntryView::EnterButtonPressed() {
    if (Input().empty()) {
        return;
    }
    if (Locate<ProfileManager>().IsNameSet()) {
        return RedeemCode();
    }
    // The name comes first. RedeemCode reads the field again when the name view is done, and a
    // player who still has no name redeems nothing.
    UpdateProfileView::Present(Bind(this, [this] {
        DialogUnderlay::HideImmediately();
        if (Locate<ProfileManager>().IsNameSet()) {
            RedeemCode();
        }
    }));
}

void SocialReferralCodeEntryView::RedeemCode() {
    const std::string code = Input();
    if (!code.empty()) {
        SocialReferralManager::Instance().RedeemCode(code);
    }
}

void SocialReferralCodeEntryView::PasteButtonPressed() {
    const std::string pasted = DeviceUtils::Instance().GetStringFromClipboard();
    if (!pasted.empty() && _inputField) {
        _inputField->SetText(pasted);
    }
}

void SocialReferralCodeEntryView::OnSocialReferralManagerRefreshed() {
    OnCloseTapped();
}

void SocialReferralCodeEntryView::OnCloseTapped() {
    // std::exchange returns the old value, so the first call sees false and goes on, and later
    // ones see true and stop. Both a tap and a manager refresh can arrive while the dialog fades.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SocialReferralWelcomeView::Present(const Ptr<SocialReferralProfileJson>& profile) {
    // The setup callback holds its own copy of the pointer, so the profile lives until the view is
    // configured.
    BasicDialogViewController<SocialReferralWelcomeView>::Present(
        kDialogPath, [profile](Ref<SocialReferralWelcomeView> view) { view->Configure(profile); },
        [](Ref<SocialReferralWelcomeView>) { GrantWelcomeReward(); });
}

void SocialReferralWelcomeView::GrantWelcomeReward() {
    SocialReferralManager& referral = SocialReferralManager::Instance();
    if (referral.IsWelcomeRewardClaimed()) {
        return;
    }
    // The claim is recorded before anything is awarded, so a second dismissal stops at the check
    // above.
    referral.SetWelcomeRewardClaimed();
    const RewardList& items = ReferralRewards::WelcomeReward();
    AwardUser(items, "SocialReferralWelcome");
    // The reward is already paid here. The gift dialog only displays a copy of the list, and its
    // callback has nothing left to do but drop the underlay.
    EventRewardView::PresentGiftDialog(EventRewardBoxType::SocialReferral0, New<RewardList>(items),
                                       [] { DialogUnderlay::HideImmediately(); });
}

// A null profile is accepted: the text without a name is used, the player's own avatar is still
// drawn, and the referrer's side is left as the prefab has it.
void SocialReferralWelcomeView::Configure(const Ptr<SocialReferralProfileJson>& profile) {
    _profile = profile;
    const std::string name = profile ? profile->name : std::string();
    // The referrer's name is what they typed, so it goes into the text literally.
    SetTextIfNotNull(_welcomeText,
                     name.empty() ? Localize("SOCIAL_REFERRAL_RECIPIENT_WELCOME_DIALOG:TEXT_NO_NAME")
                                  : Localize("SOCIAL_REFERRAL_RECIPIENT_WELCOME_DIALOG:TEXT", RichText::Literal(name)));
    if (_refereeAvatarImage) {
        if (const Ptr<Avatar> own = Locate<ProfileManager>().GetAvatar()) {
            own->LoadAvatarIntoImage(_refereeAvatarImage);
        }
    }
    if (_refereeAvatarView) {
        _refereeAvatarView->Configure(ProfileFocus::General);
    }
    if (_referrerAvatarImage && profile) {
        if (const Ptr<Avatar> theirs = Locate<AvatarManager>().GetAvatar(profile->avatar, 0)) {
            theirs->LoadAvatarIntoImage(_referrerAvatarImage);
        }
    }
    if (_refererAvatarView && profile) {
        _refererAvatarView->Configure(*profile, ProfileFocus::General);
    }
}

void SocialReferralWelcomeView::OnCloseTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

DESCRIBE(SocialReferralCodeEntryView) {
    FIELD(_inputField);
    OPTIONAL_FIELD(_placeholderText);
    HANDLER(OnInputChanged);
    HANDLER(EnterButtonPressed);
    HANDLER(PasteButtonPressed);
    HANDLER(OnCloseTapped);
}

DESCRIBE(SocialReferralWelcomeView) {
    OPTIONAL_FIELD(_welcomeText);
    OPTIONAL_FIELD(_referrerAvatarImage);
    OPTIONAL_FIELD(_refererAvatarView);
    OPTIONAL_FIELD(_refereeAvatarImage);
    OPTIONAL_FIELD(_refereeAvatarView);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
