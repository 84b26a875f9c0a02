#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class SocialMediaLinkMessage;
class Theme;
class ThemedObject;

/// A button that opens a social media link, and shows the gems that the first visit brings.
class SocialMediaButtonView : public Component {
    DESCRIBED(SocialMediaButtonView, Component)

public:
    /// Hides the button for a link that has been visited.
    void Configure(const Ptr<SocialMediaLinkMessage>& link, Action<> onPressed = {});

private:
    void OnButtonPressed();

    Ref<GameObject> _container;
    Ref<FontController> _rewardText;
    Ptr<SocialMediaLinkMessage> _link;
    Action<> _onPressed;
};

/// The dialog that invites the player to one of the game's pages.
class SocialMediaView : public Component {
    DESCRIBED(SocialMediaView, Component)

public:
    static void Present(const Ptr<SocialMediaLinkMessage>& link);

private:
    void Configure(const Ptr<SocialMediaLinkMessage>& link);
    void OnCloseButtonPressed();

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _facebookTheme;
    Ptr<Theme> _instagramTheme;
    Ref<SocialMediaButtonView> _button;
    Ref<FontController> _bodyText;
};

} // namespace velmora
