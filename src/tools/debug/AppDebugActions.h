#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Dropdown;
class InputField;
class Text;

/// The developer panel of the app: render switches, device information, a live log, shortcuts into rooms, the intro
/// and outro, the VIP rooms, the ad-mediation debugger and the platform's game network. It removes itself as it wakes
/// unless the debug tools are on.
class AppDebugActions : public Component {
    DESCRIBED(AppDebugActions, Component)
public:
    static constexpr char kTemplatePath[] = "tools/AppDebugActionsDialog";

    static void Present();

    void Refresh();
    void MemoryHelperToConsole();
    void ShowDeviceInfoWindow();
    void HideDeviceInfoWindow();
    void VIPCompleteAllPressed();
    void VIPUnlockAllPressed();
    void IntroPressed();
    void OutroPressed();
    void FlythroughPressed();
    void ShowCTAsPressed();
    void EnterRoom();
    void ShowLogView();
    void HideLogView();
    void ShowMediationDebugger();
    void DismissSettingsDialog();
    void ShowEmojiTestDialog();
    void ShowSocialGameNetworkDebug();
    void ShowSocialGameNetworkDashboard();
    void ResetSocialGameNetworkAchievements();
    void AlmostCompleteSocialGameNetworkAchievements();
    void CompleteSocialGameNetworkAchievements();
    /// The device's report, a line each.
    static std::string DeviceReport();
    /// The names of the dropdown of effect qualities: "Default", then the qualities from Low.
    static std::vector<std::string> EffectQualityOptions();
    bool IsShowingLog() const { return static_cast<bool>(_logRoutine) && !_logRoutine.IsDone(); }

    // Bound to controls whose handlers do nothing.
    void ChooseOption(int /*option*/) {}
    void CompleteCurrentRoom() {}
    void ShowSeasonPassDebug() {}
    void UnlockAllRooms() {}
    void CompleteAllDIYs(bool /*currentRoomOnly*/) {}
    void ResetCurrentRoom() {}
    void RestartRoom() {}
    void LightButtonPressed() {}
    void PostEffectsButtonPressed() {}
    void AOButtonPressed() {}
    void FPSButtonPressed() {}
    void TakeScreenshotsPressed() {}
    void UnlockToLevel() {}
    void UnlockRoom() {}
    void AddGems() {}
    void ShowPlayerOptions() {}
    void LoadUserID() {}
    void AddOneStar() {}
    void WinButtonPressed() {}
    void LoseButtonPressed() {}
    void LowMovesButtonPressed() {}
    void ChageEnvironmentButtonPressed() {}
    void ResetUser() {}
    void SetEffectQuality(int /*value*/) {}
    void UndoLastCellPressed() {}

private:
    void Awake() override;
    void Start() override;
    Routine ShowLog();

    Ref<InputField> _unlockToLevelField;
    Ref<InputField> _unlockRoomField;
    Ref<InputField> _addGemsField;
    Ref<InputField> _userIDField;
    Ref<InputField> _enterRoomField;
    Ref<Button> _shadowButton;
    Ref<Button> _lightButton;
    Ref<Button> _AOButton;
    Ref<Dropdown> _effectQualityDropdown;
    Ref<Text> _deviceInfoText;
    Ref<GameObject> _debugLogContainer;
    Ref<Text> _debugTextField;
    Ref<GameObject> _socialGameNetworkDebug;
    std::vector<Ref<GameObject>> _disableInDemoBuild;
    std::vector<Ref<GameObject>> _enableInDemoBuildOnly;
    Routine _logRoutine;
};

} // namespace velmora
