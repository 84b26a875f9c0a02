#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class CellBehaviour;
class Material;
class Slider;
class Text;
class Toggle;

/// The sliders of the four shadow values of the materials of the option that a cell shows, one material at a time.
class CellOptionListDebugSettingsView : public Component {
    DESCRIBED(CellOptionListDebugSettingsView, Component)
public:
    static constexpr const char* kProperties[] = {"_ShadowOffset", "_ShadowGamma", "_ShadowMaxInput",
                                                  "_ShadowMaxOutput"};

    void Configure(const Ref<CellBehaviour>& cellBehaviour);
    void ConfigureShadowMaterials();
    void UpdateShadowMaterialSettings();
    void OnSliderValueChanged();
    void RightButtonPressed();
    void LeftButtonPressed();
    /// To three decimals, halves to the even neighbour.
    static float Rounded(float value);

    int CurrentMaterialIndex() const { return _currentShadowMaterialIndex; }
    bool IsUpdated() const { return updated; }
    void SetMaterials(std::vector<Ptr<Material>> materials) { _debugShadowMaterials = std::move(materials); }

private:
    Ptr<Material> CurrentMaterial() const;
    std::array<Ref<Slider>, 4> Sliders() const;
    std::array<Ref<Text>, 4> Labels() const;

    Ref<Text> _shadowMaterialName;
    Ref<Slider> _debugOffsetSlider;
    Ref<Slider> _debugGammaSlider;
    Ref<Slider> _debugInputSlider;
    Ref<Slider> _debugOutputSlider;
    Ref<Text> _debugOffsetValue;
    Ref<Text> _debugGammaValue;
    Ref<Text> _debugInputValue;
    Ref<Text> _debugOutputValue;
    Ref<Button> _debugLeftButton;
    Ref<Button> _debugRightButton;
    Ref<CellBehaviour> _cell;
    int _currentShadowMaterialIndex = 0;
    std::vector<Ptr<Material>> _debugShadowMaterials;
    bool updated = false;
};

/// A debug popup of the home for room artists: the shadow values of the cell's materials, live, and undoing the cell's
/// purchase or rebuilding the room so that the cell opens again.
class ShadowControlsDebug : public Component {
    DESCRIBED(ShadowControlsDebug, Component)
public:
    static constexpr char kTemplatePath[] = "app/Dialogs/ShadowControlsDebug";

    /// The open popup, or none.
    static Ref<ShadowControlsDebug> Instance();
    /// Over the home, for the cell or none, its sliders shown at once when asked.
    static void Present(const Ref<CellBehaviour>& cell, bool slidersShown = false);

    void Configure(const Ref<CellBehaviour>& cell);
    void Refresh();
    void OnViewDismiss();
    void SwitchCell(const Ref<CellBehaviour>& cell);
    void UpdateShadowMaterialSettings();
    void OnDebugShadowToggled();
    void ToggleOnDebugOption();
    void OnDebugUnpurchasePressed();
    void OnDebugResetRoomPressed();
    void Exit();

    /// The cell inspected, or none.
    const Ref<CellBehaviour>& Cell() const { return _cell; }

private:
    void Awake() override;

    Ref<CellOptionListDebugSettingsView> _debugView;
    Ref<GameObject> _debugMenu;
    Ref<Toggle> _shadowToggle;
    Ref<CellBehaviour> _cell;
};

} // namespace velmora
