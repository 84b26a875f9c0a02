/*
 * Carries out the buttons of the debug panel by passing each press to the app's controllers and
 * services. Controls and the home scene may be absent, so handlers check for them and mostly do
 * nothing when one is missing. Refresh copies the current render settings into the controls, and
 * the log view is a coroutine that runs from ShowLogView until HideLogView stops it. The
 * description at the end registers the fields and handlers, including those with empty bodies.
 */
#include "tools/debug/AppDebugActions.h"

#include "app/App.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "app/control/DebugActions.h"
#include "app/control/ErrorController.h"
#include "app/dialogs/SettingsViewController.h"
#include "app/state/AppDevice.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDebugTools.h"
#include "home/RoomCompletionAnimation.h"
#include "home/rooms/IntroOutroController.h"
#include "hud/HUDView.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/RenderSystem.h"
#include "services/ads/AdMediationManager.h"
#include "services/device/DeviceUtils.h"
#include "tools/debug/DebugExpansionManager.h"
#include "tools/debug/DebugTools.h"
#include "tools/debug/EmojiTestView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// White while a switch is on, red while it is off.
void Tint(const Ref<Button>& button, bool on) {
    // The panel's buttons are optional fields, so a null one is passed over.
    if (!button) {
        return;
    }
    if (const Ref<Image> image = button->GetComponent<Image>()) {
        const float a = on ? 1.f : 0.f;
        image->SetColor({1, a, a, 1});
    }
}

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

// True only when the home scene exists and the player's record of the active room has all cells
// completed. Callers rely on this: after a true result they use HomeController::Instance() without
// a null check.
bool ActiveRoomIsComplete() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return false;
    }
    const Ptr<UserExpansionMessage> record =
        GetValueOrDefault(UserRooms().Expansions(), home->ActiveExpansionID(), nullptr);
    return record && record->completedAllCells;
}

} // namespace

void AppDebugActions::Present() {
    if (DebugTools::Enabled()) {
        BasicDialogViewController<AppDebugActions>::PresentUnique(kTemplatePath);
    }
}

void AppDebugActions::Awake() {
    DebugTools::KeepPanel(*this);
}

void AppDebugActions::Start() {
    Refresh();
}

// The position of a name is the dropdown value that Refresh selects: "Default" is 0, Low is 1 and
// Ultra is 4.
std::vector<std::string> AppDebugActions::EffectQualityOptions() {
    std::vector<std::string> options{"Default"};
    for (const EffectQuality quality :
         {EffectQuality::Low, EffectQuality::Medium, EffectQuality::High, EffectQuality::Ultra}) {
        options.push_back(std::string(EnumName(quality)));
    }
    return options;
}

void AppDebugActions::Refresh() {
    // The stored flag says that shadows are off, so it is negated to tint the button white while
    // they are on.
    Tint(_shadowButton, !App::User().debugTurnOffShadow);
    Tint(_lightButton, RenderSystem::Instance().IsPostEffectsEnabled);
    // Without this effect in the render system the button keeps the tint it had.
    if (const Ptr<AOPostEffect> ao = RenderSystem::Instance().GetPostEffect<AOPostEffect>()) {
        Tint(_AOButton, ao->IsEnabled());
    }
    if (_effectQualityDropdown) {
        _effectQualityDropdown->SetOptions(EffectQualityOptions());
        // The quality is cast straight to an index, so its enum values must follow the order of
        // EffectQualityOptions. The options are set first so that the index has an entry to
        // select.
        _effectQualityDropdown->SetValueWithoutNotify(static_cast<int>(App::Device().GetEffectQuality()));
    }
}

void AppDebugActions::MemoryHelperToConsole() {
    // The report goes in as an argument rather than as the format, so braces inside it are not
    // read as placeholders.
    Log::Info("{0}", ViewPresentationManager::Instance().ToString());
    ApplicationController::UnloadUnusedAssets();
}

// Names, versions, memory and quality are read at the time of the call. The GPU type, the shader
// level and the True or False lines are constants written here, so they say nothing about the
// device at hand.
std::string AppDebugActions::DeviceReport() {
    DeviceUtils& device = DeviceUtils::Instance();
    std::string report;
    const auto line = [&](std::string_view text) { report += Concat(text, "\n"); };
    line("Device:");
    line(Concat("\tName: ", device.UserFriendlyModel()));
    line(Concat("\tType: ", device.OSName()));
    line(Concat("\tModel: ", device.Model()));
    line("GPU:");
    line(Concat("\tName: ", Graphics::DeviceName()));
    line("\tType: OpenGLES3");
    line(Concat("\tVersion: ", Graphics::DeviceVersion()));
    line(Concat("\tVendor: ", Graphics::DeviceVendor()));
    line("\tShader Level: 35");
    line(Concat("\tMemory Size: ", device.TotalSystemMemory()));
    line(Concat("\tInverse Z: ", YesNo(false)));
    line(Concat("\tUV Starts At Top: ", YesNo(false)));
    line(Concat("\tNon Power of 2 Support: ", YesNo(true)));
    line(Concat("\tSupports Raw Shadow Depth Sampling: ", YesNo(true)));
    line(Concat("\tSupports Instancing: ", YesNo(true)));
    line("Settings:");
    line(Concat("\tDevice Quality: ", EnumName(App::Device().GetEffectQuality())));
    return report;
}

void AppDebugActions::ShowDeviceInfoWindow() {
    if (!_deviceInfoText) {
        return;
    }
    // The window is the parent of the text, so the parent is what gets switched on. The report is
    // built anew on each opening and shows the current quality.
    if (const Ref<Transform> window = _deviceInfoText->GetTransform()->Parent()) {
        window->GetGameObject()->SetActive(true);
    }
    _deviceInfoText->SetText(DeviceReport());
}

void AppDebugActions::HideDeviceInfoWindow() {
    if (_deviceInfoText) {
        if (const Ref<Transform> window = _deviceInfoText->GetTransform()->Parent()) {
            window->GetGameObject()->SetActive(false);
        }
    }
}

void AppDebugActions::VIPCompleteAllPressed() {
    // Each entry names a room and carries its own flag for completing it whole, which is passed on
    // as it stands.
    for (const DebugActions::Room& room : DebugActions::Rooms("VIPCompleteAll")) {
        DebugExpansionManager::Instance().DebugCompleteRoom(room.room, room.whole);
    }
}

void AppDebugActions::VIPUnlockAllPressed() {
    DebugActions::Run("VIPUnlockAll");
}

// Plays the intro again whatever the progress of the room. A non-null HUD also proves that home
// exists, which is why home is used below without a check of its own.
void AppDebugActions::IntroPressed() {
    const Ref<IntroOutroController> controller = IntroOutroController::Find();
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!controller || !hud) {
        return;
    }
    home->RoomCells().HideAllCTA();
    // The HUD is hidden before the animation starts, and ShowHUD is handed over as the callback to
    // bring it back. The routine is started on the HUD, not on this panel, and gets an empty
    // conversation.
    hud->HideHUD(false, false);
    hud->StartCoroutine(controller->PlayIntroAnimation(Bind(hud, &HUDView::ShowHUD), New<ConversationMessage>()));
}

// Unlike the intro, this needs the active room to be complete; that check also guarantees the home
// instance used below.
void AppDebugActions::OutroPressed() {
    if (!ActiveRoomIsComplete()) {
        return;
    }
    const Ref<IntroOutroController> controller = IntroOutroController::Find();
    const Ref<HUDView> hud = HomeController::Instance()->HUD();
    if (!controller || !hud) {
        return;
    }
    hud->HideHUD(false, false);
    hud->StartCoroutine(controller->PlayOutroAnimation(Bind(hud, &HUDView::ShowHUD), New<ConversationMessage>()));
}

void AppDebugActions::FlythroughPressed() {
    if (ActiveRoomIsComplete()) {
        HomeController::Instance()->CompletionAnimation().PlayCompletionAnimation();
    }
}

void AppDebugActions::ShowCTAsPressed() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Debug().DebugShowCTAsToggle();
    }
}

void AppDebugActions::EnterRoom() {
    // A missing field reads as empty text. Without a parsed number and a home scene the press has
    // no effect.
    const std::optional<int> room = ParseInt(_enterRoomField ? _enterRoomField->GetText() : "");
    const Ref<HomeController> home = HomeController::Instance();
    if (room && home) {
        StartCoroutine(home->Debug().DebugEnterExpansion(*room));
    }
}

void AppDebugActions::ShowLogView() {
    // Keeps a second press from starting another routine; the handle of the first would be
    // overwritten and HideLogView could no longer stop it.
    if (IsShowingLog()) {
        return;
    }
    if (_debugLogContainer) {
        _debugLogContainer->SetActive(true);
    }
    _logRoutine = StartCoroutine(ShowLog());
}

void AppDebugActions::HideLogView() {
    if (_debugLogContainer) {
        _debugLogContainer->SetActive(false);
    }
    // Stopping the routine is what ends its endless loop. The handle is then cleared, so
    // IsShowingLog turns false and the view can be opened again.
    if (_logRoutine) {
        _logRoutine.Stop();
        _logRoutine = {};
    }
}

// Rebuilds the whole history every frame, one "* " line per entry, so new entries appear while the
// view is open.
Routine AppDebugActions::ShowLog() {
    while (true) {
        std::string text;
        for (const std::string& entry : ErrorController::Instance().LogHistory) {
            text += Concat("* ", entry, "\n");
        }
        // The text is replaced only when it differs. Otherwise the scrollbar would be put back to
        // 0 each frame and nobody could scroll through the log.
        if (_debugTextField && _debugTextField->GetText() != text) {
            _debugTextField->SetText(text);
            if (const Ref<Scrollbar> scrollbar =
                    _debugLogContainer ? _debugLogContainer->GetComponentInChildren<Scrollbar>() : nullptr) {
                scrollbar->SetValue(0);
            }
        }
        // Gives control back until the next frame; without it the loop would never let the frame
        // finish.
        co_yield NextFrame();
    }
}

void AppDebugActions::ShowMediationDebugger() {
    AdMediationManager::Instance().ShowMediationDebugger();
}

void AppDebugActions::DismissSettingsDialog() {
    if (const Ref<SettingsView> settings = FindObjectOfType<SettingsView>()) {
        DialogUtil::FadeOutAndHide(settings);
    }
}

void AppDebugActions::ShowEmojiTestDialog() {
    EmojiTestView::Present();
}

// The message covers both failures, no support and no sign-in, without telling them apart. When
// both checks pass but the debug object is missing, nothing is shown.
void AppDebugActions::ShowSocialGameNetworkDebug() {
    if (SocialGameNetworkManager::IsSupported() && SocialGameNetworkManager::IsAuthenticated()) {
        if (_socialGameNetworkDebug) {
            _socialGameNetworkDebug->SetActive(true);
        }
        return;
    }
    MessageViewController::Present(
        {.header = "Nope", .message = "Social game network not supported or not authenticated"});
}

void AppDebugActions::ShowSocialGameNetworkDashboard() {
    if (SocialGameNetworkManager::IsAuthenticated()) {
        SocialGameNetworkManager::ShowDashboard();
    }
}

// The game network's debug operations do nothing on this platform.
void AppDebugActions::ResetSocialGameNetworkAchievements() {}
void AppDebugActions::AlmostCompleteSocialGameNetworkAchievements() {}
void AppDebugActions::CompleteSocialGameNetworkAchievements() {}

// The fields are registered as optional, which is why the methods above test them before use. A
// new handler has to be added here as well as declared in the class.
DESCRIBE(AppDebugActions) {
    OPTIONAL_FIELD(_unlockToLevelField);
    OPTIONAL_FIELD(_unlockRoomField);
    OPTIONAL_FIELD(_addGemsField);
    OPTIONAL_FIELD(_userIDField);
    OPTIONAL_FIELD(_enterRoomField);
    OPTIONAL_FIELD(_shadowButton);
    OPTIONAL_FIELD(_lightButton);
    OPTIONAL_FIELD(_AOButton);
    OPTIONAL_FIELD(_effectQualityDropdown);
    OPTIONAL_FIELD(_deviceInfoText);
    OPTIONAL_FIELD(_debugLogContainer);
    OPTIONAL_FIELD(_debugTextField);
    OPTIONAL_FIELD(_socialGameNetworkDebug);
    OPTIONAL_FIELD(_disableInDemoBuild);
    OPTIONAL_FIELD(_enableInDemoBuildOnly);
    HANDLER(Refresh);
    HANDLER(MemoryHelperToConsole);
    HANDLER(ShowDeviceInfoWindow);
    HANDLER(HideDeviceInfoWindow);
    HANDLER(VIPCompleteAllPressed);
    HANDLER(VIPUnlockAllPressed);
    HANDLER(IntroPressed);
    HANDLER(OutroPressed);
    HANDLER(FlythroughPressed);
    HANDLER(ShowCTAsPressed);
    HANDLER(EnterRoom);
    HANDLER(ShowLogView);
    HANDLER(HideLogView);
    HANDLER(ShowMediationDebugger);
    HANDLER(DismissSettingsDialog);
    HANDLER(ShowEmojiTestDialog);
    HANDLER(ShowSocialGameNetworkDebug);
    HANDLER(ShowSocialGameNetworkDashboard);
    HANDLER(ResetSocialGameNetworkAchievements);
    HANDLER(AlmostCompleteSocialGameNetworkAchievements);
    HANDLER(CompleteSocialGameNetworkAchievements);
    HANDLER(ChooseOption);
    HANDLER(CompleteCurrentRoom);
    HANDLER(ShowSeasonPassDebug);
    HANDLER(UnlockAllRooms);
    HANDLER(CompleteAllDIYs);
    HANDLER(ResetCurrentRoom);
    HANDLER(RestartRoom);
    HANDLER(LightButtonPressed);
    HANDLER(PostEffectsButtonPressed);
    HANDLER(AOButtonPressed);
    HANDLER(FPSButtonPressed);
    HANDLER(TakeScreenshotsPressed);
    HANDLER(UnlockToLevel);
    HANDLER(UnlockRoom);
    HANDLER(AddGems);
    HANDLER(ShowPlayerOptions);
    HANDLER(LoadUserID);
    HANDLER(AddOneStar);
    HANDLER(WinButtonPressed);
    HANDLER(LoseButtonPressed);
    HANDLER(LowMovesButtonPressed);
    HANDLER(ChageEnvironmentButtonPressed);
    HANDLER(ResetUser);
    HANDLER(SetEffectQuality);
    HANDLER(UndoLastCellPressed);
}

} // namespace velmora
