/*
 * Fills the support panel and the splash screen's id line, and routes a tap on the contact button.
 * `Start` sets the labels, then either decides on e-mail at once or waits for the support desk's
 * loader to answer. That answer is kept in `_supportDeskStarted`, which `ContactUs` reads to
 * choose between the desk and a composed e-mail.
 */
#include "hud/support/ContactSupportView.h"

#include "app/App.h"
#include "app/bridges/SupportDeskFacts.h"
#include "app/bridges/SupportDeskLoader.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/widgets/Button.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kCachedSupportIdKey[] = "CachedSupportID";

std::string SupportId() {
    const Ptr<AppStateMessage> state = App::State();
    return state ? state->supportID : "";
}

} // namespace

std::string ContactSupportView::SupportEmail() {
    return Settings::Text(kSupportEmailSetting, kDefaultSupportEmail);
}

std::string ContactSupportView::GetVIPStatus() {
    const int revenue = UserPurchases().TotalRevenue();
    // Keeps zero out of the logarithm, which would be minus infinity and have no valid int value.
    if (revenue < 1) {
        return "G0";
    }
    // The band is the whole part of log10 of revenue times 100: a revenue of 25 gives log10(2500),
    // about 3.4, hence "G3". The smallest band above "G0" is "G2", from a revenue of 1. Converting
    // to double before multiplying keeps large revenues from overflowing int.
    return Format("G{0}", static_cast<int>(std::floor(std::log10(static_cast<double>(revenue) * 100))));
}

/// The support desk's "vip_status" is the player's spending band, whatever the VIP episodes.
CONTRIBUTE(SupportDeskFacts, 100, "vip_status", {.value = &ContactSupportView::GetVIPStatus});

int ContactSupportView::GetAttempts() {
    const std::vector<int>& attempts = App::State()->user->attempts;
    const int level = PlayerLevel();
    // Levels count from 1 and the vector from 0, so level 3 reads index 2. A level outside the
    // recorded range has 0 attempts.
    return level >= 1 && level <= std::ssize(attempts) ? attempts[level - 1] : 0;
}

std::string ContactSupportView::EmailBody() {
    const UserStateMessage& user = *App::State()->user;
    return Format("Ref: [{0},{1},{2},{3},{4}]\n\n", SupportId(), PlayerLevel(), user.lastPuzzleID,
                  user.lastPuzzleScheduleId, AppConfig::VERSION());
}

bool ContactSupportView::CanEmail() const {
    // The id is also empty while there is no app state, which `EmailBody` dereferences.
    return DeviceUtils::Instance().CanComposeEmail() && !SupportId().empty();
}

void ContactSupportView::Start() {
    const std::string supportId = SupportId();
    SetTextIfNotNull(_supportIdLabel, supportId.empty() ? "" : Localize("SETTINGS:SUPPORT_ID", supportId));
    SetTextIfNotNull(_versionLabel, Concat("v", AppConfig::VERSION()));
    SetTextIfNotNull(_supportEmailLabel, SupportEmail());
    SetObjectActiveIfNotNull(_supportEmailLabel, true);
    if (!App::Config().IsSupportDeskEnabled()) {
        SetObjectActiveIfNotNull(_contactUsButton, CanEmail());
        return;
    }
    // The button stays hidden until the loader answers. A started desk shows it and hides the
    // address; a failed start keeps the address and offers the button only if e-mail can be used.
    SetObjectActiveIfNotNull(_contactUsButton, false);
    SupportDeskLoader::Initialize(Bind(this, [this](bool started) {
        _supportDeskStarted = started;
        SetObjectActiveIfNotNull(_supportEmailLabel, !started);
        SetObjectActiveIfNotNull(_contactUsButton, started || CanEmail());
    }));
}

void ContactSupportView::ContactUs() {
    if (App::Config().IsSupportDeskEnabled() && _supportDeskStarted) {
        SupportDeskLoader::OpenSupportDesk();
    } else {
        OpenEmail();
    }
}

void ContactSupportView::OpenEmail() {
    DeviceUtils& device = DeviceUtils::Instance();
    // Asked again because this method is public and can be reached without `CanEmail`.
    if (device.CanComposeEmail()) {
        device.ComposeEmail(SupportEmail(), "", EmailBody());
    }
}

void SplashScreenSupportId::Start() {
    const std::string cached = Preferences::GetString(kCachedSupportIdKey);
    SetObjectActiveIfNotNull(_textField, true);
    // The id comes from the preferences, not the app state; with none cached, a dash stands before
    // the version.
    SetTextIfNotNull(_textField, Concat(cached.empty() ? "-" : cached, " ", AppConfig::VERSION()));
}

DESCRIBE(ContactSupportView) {
    FIELD(_supportIdLabel);
    FIELD(_versionLabel);
    FIELD(_supportEmailLabel);
    FIELD(_contactUsButton);
    HANDLER(ContactUs);
}

DESCRIBE(SplashScreenSupportId) {
    FIELD(_textField);
}

} // namespace velmora
