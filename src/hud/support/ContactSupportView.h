#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class FontController;

/// The support panel: the player's support id, the game's version and the address to write to, with a button that
/// opens the support service or, failing it, an e-mail to support.
class ContactSupportView : public Component {
    DESCRIBED(ContactSupportView, Component)
public:
    /// The deployment setting of the address, and the one used without it.
    static constexpr char kSupportEmailSetting[] = "SUPPORT_EMAIL";
    static constexpr char kDefaultSupportEmail[] = "support@velmora.example";

    static std::string SupportEmail();
    /// The player's spending in bands of ten, for the support service: "G0" for none.
    static std::string GetVIPStatus();
    /// The attempts at the player's current level.
    static int GetAttempts();
    /// The reference line of an e-mail to support.
    static std::string EmailBody();

    void ContactUs();
    void OpenEmail();

private:
    void Start() override;
    bool CanEmail() const;

    Ref<FontController> _supportIdLabel;
    Ref<FontController> _versionLabel;
    Ref<FontController> _supportEmailLabel;
    Ref<Button> _contactUsButton;
    bool _supportDeskStarted = false;
};

/// The splash screen's line with the support id the game last had and its version, shown before any login.
class SplashScreenSupportId : public Component {
    DESCRIBED(SplashScreenSupportId, Component)

private:
    void Start() override;

    Ref<FontController> _textField;
};

} // namespace velmora
