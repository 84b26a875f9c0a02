/*
 * Shows a social link as a themed dialog whose button opens the page and claims the reward.
 * SocialMediaView hands the link to its button together with a callback, and the button invokes
 * that callback last, which hides the dialog. Whether a reward is still due is left to
 * SocialMediaManager.
 */
#include "app/social/SocialMediaView.h"

#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "app/social/SocialMediaManager.h"
#include "config/game/AppConfig.h"
#include "core/themes/Theme.h"
#include "core/themes/ThemedObject.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SocialMediaButtonView::Configure(const Ptr<SocialMediaLinkMessage>& link, Action<> onPressed) {
    _link = link;
    _onPressed = std::move(onPressed);
    // True for invalid links too, so the button disappears for them as well as for rewards already
    // claimed.
    if (IsClicked(link)) {
        _container->SetActive(false);
    } else {
        _rewardText->SetText(Format("+{0}", Gems(*link)));
    }
}

void SocialMediaButtonView::OnButtonPressed() {
    // The page opens on every press with a valid link, but the reward is granted once: the event
    // carries "1" for that press and "0" for later ones. Configure must have run, as _link is read
    // here.
    OpenURL(_link);
    const bool granted = SocialMediaManager::Instance().GrantRewardsIfNecessary(_link);
    Tracker::Instance().AddClientEvent("socialMediaLink", AppConfig::VERSION(), _link->id, _link->type,
                                       granted ? "1" : "0");
    _onPressed.InvokeIfSet();
}

DESCRIBE(SocialMediaButtonView) {
    FIELD(_container);
    FIELD(_rewardText);
    HANDLER(OnButtonPressed);
}

void SocialMediaView::Present(const Ptr<SocialMediaLinkMessage>& link) {
    BasicDialogViewController<SocialMediaView>::Present("features/SocialMedia/SocialMediaJoinUsDialog",
                                                        [link](Ref<SocialMediaView> view) { view->Configure(link); });
}

void SocialMediaView::Configure(const Ptr<SocialMediaLinkMessage>& link) {
    const bool isFacebook = link->type == static_cast<int>(SocialMediaManager::SocialMediaType::Facebook);
    // Any type but Facebook gets the Instagram theme; IsValid admits just these two.
    _themedObject->ApplyTheme(isFacebook ? _facebookTheme : _instagramTheme);
    _button->Configure(link, Bind(this, &SocialMediaView::OnCloseButtonPressed));
    _bodyText->SetText(LocalizeCount("SOCIAL_MEDIA:BODY", Gems(*link), Gems(*link)));
}

void SocialMediaView::OnCloseButtonPressed() {
    GetComponent<Dialog>()->Hide();
}

DESCRIBE(SocialMediaView) {
    FIELD(_themedObject);
    FIELD(_facebookTheme);
    FIELD(_instagramTheme);
    FIELD(_button);
    FIELD(_bodyText);
}

} // namespace velmora
