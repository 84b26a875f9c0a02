#pragma once

#include "engine/core/Ptr.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class InputField;
class ProfileAvatarView;
class SocialReferralProfileJson;

/// The small dialog in which a new player enters a friend's code, typed, pasted or from an invite link. Any change of
/// the referral state, such as the code redeemed, closes it.
class SocialReferralCodeEntryView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SocialReferralCodeEntryView, Component)
public:
    static constexpr const char* kDialogPath = "features/SocialReferral/SocialReferralCodeEnterDialog";

    static void Present();

    void Configure();
    /// The field's text, without the white space around it.
    std::string Input() const;
    void OnInputChanged();
    void EnterButtonPressed();
    void PasteButtonPressed();
    void OnSocialReferralManagerRefreshed();
    void OnCloseTapped();
    void OnDismissed();
    void Invoke() override { OnCloseTapped(); }

private:
    void RedeemCode();

    Ref<InputField> _inputField;
    Ref<GameObject> _placeholderText;
    bool _hiding = false;
};

/// Shown to a player who has just redeemed a friend's code: the two avatars side by side. Closing it pays the welcome
/// reward, once.
class SocialReferralWelcomeView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SocialReferralWelcomeView, Component)
public:
    static constexpr const char* kDialogPath = "features/SocialReferral/SocialReferralWelcomeView";

    static void Present(const Ptr<SocialReferralProfileJson>& profile);
    /// Pays the welcome reward unless it was paid, and shows it.
    static void GrantWelcomeReward();

    void Configure(const Ptr<SocialReferralProfileJson>& profile);
    void OnCloseTapped();
    void Invoke() override { OnCloseTapped(); }

private:
    Ref<FontController> _welcomeText;
    Ref<Image> _referrerAvatarImage;
    Ref<ProfileAvatarView> _refererAvatarView;
    Ref<Image> _refereeAvatarImage;
    Ref<ProfileAvatarView> _refereeAvatarView;
    Ptr<SocialReferralProfileJson> _profile;
    bool _hiding = false;
};

} // namespace velmora
