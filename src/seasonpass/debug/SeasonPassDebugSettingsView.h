/*
 * Declares the debug dialog whose handlers act on the player's active event or on the stored
 * overrides, sharing no state but the bound fields.
 */
#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class InputField;
class Text;

/// A debug dialog over the player's season pass: its points, rewards and furniture, and the overrides of its theme.
class SeasonPassDebugSettingsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SeasonPassDebugSettingsView, Component)
public:
    static constexpr char kTemplatePath[] = "events/seasonpass/SeasonPassDebugSettingsDialog";
    // Takes the place of the status text while the manager has no active event.
    static constexpr char kNoEvent[] = "No active user event";

    static void Present();

    void Refresh();
    void CompleteSeasonPass();
    void ClaimAllAvailableRewards();
    void ResetRewardsCollected();
    void ResetEvent();
    void SetPoints();
    void RewardFurniture();
    void OverrideThemeKey();
    void OverrideThemeAssetKey();
    void OverrideFurnitureId();
    void Invoke() override;

private:
    void Awake() override;
    void Start() override;

    Ref<Text> _statusText;
    // The input fields may be left unbound by the template, so they are tested for null before
    // use.
    Ref<InputField> _pointsField;
    Ref<InputField> _rewardedFurnitureIdField;
    Ref<InputField> _overrideThemeKeyField;
    Ref<InputField> _overrideThemeAssetKeyField;
    Ref<InputField> _overrideRewardedFurnitureIdField;
};

} // namespace velmora
