/*
 * Lets a developer tune the shadow materials of a home cell with four sliders while the room is on
 * screen. Events from the cell option list reach the open controls, which pass the cell on to the
 * settings view. The view must be given its cell first, then collect the cell's materials, then
 * fill the sliders from the current one; only after that do slider changes reach the material. The
 * two classes share no cell pointer, so each change of cell has to go through Refresh.
 */
#include "tools/debug/ShadowControlsDebug.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/graphics/Material.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/cells/CellBehaviour.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/CellMessage.h"
#include "tools/debug/DebugTools.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

namespace {

// The controls on screen. Configure sets it and the dismissal clears it; while it is set, Present
// does nothing.
Global<Ref<ShadowControlsDebug>> open;

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->GetGameObject()->SetActive(shown);
    }
}

/// The open controls follow the cell whose options the player looks at.
void OptionsOpened(const CellOptionsOpened& opened) {
    if (const Ref<ShadowControlsDebug> shadows = ShadowControlsDebug::Instance()) {
        shadows->SwitchCell(&opened.cell);
    }
}

LISTEN(CellOptionsOpened, 100, "shadow controls", &OptionsOpened);

// Handled like opened options, so the controls also follow a list that is set up for another cell.
void OptionListConfigured(const CellOptionListConfigured& configured) {
    if (const Ref<ShadowControlsDebug> shadows = ShadowControlsDebug::Instance()) {
        shadows->SwitchCell(&configured.cell);
    }
}

LISTEN(CellOptionListConfigured, 100, "shadow controls", &OptionListConfigured);

void OptionListRefreshed(const CellOptionListRefreshed& /*refreshed*/) {
    if (const Ref<ShadowControlsDebug> shadows = ShadowControlsDebug::Instance()) {
        shadows->Refresh();
    }
}

LISTEN(CellOptionListRefreshed, 100, "shadow controls", &OptionListRefreshed);

/// The open controls show the cell's sliders. The list hides the HUD, and with it the debug tools' entry, so without
/// open controls the list's button opens them for its cell, sliders shown.
void OptionListDebugOption(const CellOptionListDebugOption& asked) {
    if (const Ref<ShadowControlsDebug> shadows = ShadowControlsDebug::Instance()) {
        shadows->ToggleOnDebugOption();
        return;
    }
    ShadowControlsDebug::Present(&asked.cell, true);
}

LISTEN(CellOptionListDebugOption, 100, "shadow controls", &OptionListDebugOption);

} // namespace

// Rounds to three decimals: 0.12345 becomes 123.45, then 123, then 0.123. The labels stay short,
// and tiny slider movements do not count as a change.
float CellOptionListDebugSettingsView::Rounded(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000) / 1000);
}

// The order matters: entry i here, entry i of Labels() and `kProperties[i]` belong to the same
// shader property. Reordering one means reordering all three.
std::array<Ref<Slider>, 4> CellOptionListDebugSettingsView::Sliders() const {
    return {_debugOffsetSlider, _debugGammaSlider, _debugInputSlider, _debugOutputSlider};
}

std::array<Ref<Text>, 4> CellOptionListDebugSettingsView::Labels() const {
    return {_debugOffsetValue, _debugGammaValue, _debugInputValue, _debugOutputValue};
}

void CellOptionListDebugSettingsView::Configure(const Ref<CellBehaviour>& cellBehaviour) {
    _cell = cellBehaviour;
    // Until the sliders have been filled from a material again, their events are ignored, so
    // values of the previous cell are not written into this one's.
    updated = false;
}

void CellOptionListDebugSettingsView::ConfigureShadowMaterials() {
    if (_cell) {
        // The first property serves as the test: only materials that have it enter the list.
        // Without a cell the earlier list stays.
        _debugShadowMaterials = _cell->ShownMaterialsWith(CellOptionListDebugSettingsView::kProperties[0]);
    }
}

Ptr<Material> CellOptionListDebugSettingsView::CurrentMaterial() const {
    // Covers an empty list as well as an index past the end. Callers take the empty result as
    // nothing to edit and return.
    const bool inList =
        _currentShadowMaterialIndex >= 0 && _currentShadowMaterialIndex < std::ssize(_debugShadowMaterials);
    return inList ? _debugShadowMaterials[_currentShadowMaterialIndex] : nullptr;
}

void CellOptionListDebugSettingsView::UpdateShadowMaterialSettings() {
    const Ptr<Material> material = CurrentMaterial();
    if (!material) {
        return;
    }
    // With three materials, index 0 shows only the right button, index 1 both and index 2 only the
    // left one. A single material shows neither.
    SetShown(_debugLeftButton, _currentShadowMaterialIndex > 0);
    SetShown(_debugRightButton, _currentShadowMaterialIndex < std::ssize(_debugShadowMaterials) - 1);
    if (_shadowMaterialName) {
        _shadowMaterialName->SetText(material->Name());
    }
    for (size_t i = 0; i < std::size(kProperties); ++i) {
        const float value = material->GetFloat(kProperties[i]);
        if (Sliders()[i]) {
            Sliders()[i]->SetValue(value);
        }
        if (Labels()[i]) {
            Labels()[i]->SetText(Concat(value));
        }
    }
    // Set last, once each slider holds the material's own value. From here on OnSliderValueChanged
    // may write.
    updated = true;
}

void CellOptionListDebugSettingsView::OnSliderValueChanged() {
    const Ptr<Material> material = CurrentMaterial();
    // While the sliders are being filled for another material, some still hold the old one's
    // values, and writing those would spoil the new material.
    if (!material || !updated) {
        return;
    }
    std::array<float, 4> values{};
    bool changed = false;
    for (size_t i = 0; i < values.size(); ++i) {
        // A slider that the template lacks hands back the material's present value, so its
        // property is neither changed nor counted as a change.
        values[i] = Sliders()[i] ? Rounded(Sliders()[i]->GetValue()) : material->GetFloat(kProperties[i]);
        changed = changed || values[i] != material->GetFloat(kProperties[i]);
    }
    // All four values are read and compared before any is written, so an event that changes
    // nothing leaves the material alone and does not tell the room.
    if (!changed) {
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        material->SetFloat(kProperties[i], values[i]);
        if (Labels()[i]) {
            Labels()[i]->SetText(Concat(values[i]));
        }
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().CellChanged();
    }
}

void CellOptionListDebugSettingsView::RightButtonPressed() {
    // Must come before the sliders are refilled, so that events raised meanwhile are ignored.
    updated = false;
    // Not clamped, because the button is hidden at the last material.
    ++_currentShadowMaterialIndex;
    UpdateShadowMaterialSettings();
}

void CellOptionListDebugSettingsView::LeftButtonPressed() {
    updated = false;
    // The button shows only above the first material, so the index stays in the list.
    _currentShadowMaterialIndex = std::max(0, _currentShadowMaterialIndex - 1);
    UpdateShadowMaterialSettings();
}

Ref<ShadowControlsDebug> ShadowControlsDebug::Instance() {
    return *open;
}

void ShadowControlsDebug::Present(const Ref<CellBehaviour>& cell, bool slidersShown) {
    // Nothing opens with the debug tools off, and a second call leaves the open controls with the
    // cell they have.
    if (!DebugTools::Enabled() || *open) {
        return;
    }
    BasicPopupViewController<ShadowControlsDebug>::Present(
        kTemplatePath,
        [cell, slidersShown](Ref<ShadowControlsDebug> view) {
            // Configure has to come first: it stores the cell that the toggle needs and hides the
            // menu that the toggle then shows.
            view->Configure(cell);
            if (slidersShown) {
                view->ToggleOnDebugOption();
            }
        },
        [](Ref<ShadowControlsDebug> view) {
            // The view may be gone by the time of the dismissal. The pointer is cleared even then,
            // or Present would refuse to open the controls again.
            if (view) {
                view->OnViewDismiss();
            } else {
                *open = nullptr;
            }
        });
}

void ShadowControlsDebug::Awake() {
    // A view set by the template is kept; the search only fills in a missing one.
    if (DebugTools::KeepPanel(*this) && !_debugView) {
        _debugView = GetComponentInChildren<CellOptionListDebugSettingsView>(true);
    }
}

void ShadowControlsDebug::Configure(const Ref<CellBehaviour>& cell) {
    *open = this;
    _cell = cell;
    if (_debugMenu) {
        _debugMenu->SetActive(false);
    }
    Refresh();
}

void ShadowControlsDebug::Refresh() {
    // Hidden on each refresh, not just on opening; OnViewDismiss brings the menu back.
    BottomMenuHudView::HideIfPresented();
    if (_cell && _debugView) {
        _debugView->Configure(_cell);
    }
}

void ShadowControlsDebug::OnViewDismiss() {
    *open = nullptr;
    BottomMenuHudView::ShowIfPresented();
}

void ShadowControlsDebug::SwitchCell(const Ref<CellBehaviour>& cell) {
    _cell = cell;
    // The view reads materials from its own cell pointer, which Refresh updates. Collecting them
    // before this call would list the previous cell's materials.
    Refresh();
    UpdateShadowMaterialSettings();
}

void ShadowControlsDebug::UpdateShadowMaterialSettings() {
    if (!_debugView) {
        return;
    }
    _debugView->ConfigureShadowMaterials();
    _debugView->UpdateShadowMaterialSettings();
}

void ShadowControlsDebug::OnDebugShadowToggled() {
    // The menu needs the toggle on and a cell to edit. If either is missing, or there is no toggle
    // at all, the menu is hidden.
    if (!_shadowToggle || !_shadowToggle->IsOn() || !_cell) {
        if (_debugMenu) {
            _debugMenu->SetActive(false);
        }
        return;
    }
    BottomMenuHudView::HideIfPresented();
    if (_debugMenu) {
        _debugMenu->SetActive(true);
    }
    // Materials are collected anew each time the menu is shown, so the list matches what the cell
    // shows at that moment.
    UpdateShadowMaterialSettings();
}

void ShadowControlsDebug::ToggleOnDebugOption() {
    if (_shadowToggle) {
        // Set without notifying because the handler is called directly below. This way it runs
        // once, also when the toggle was already on.
        _shadowToggle->SetIsOnWithoutNotify(true);
    }
    OnDebugShadowToggled();
}

void ShadowControlsDebug::OnDebugUnpurchasePressed() {
    if (!_cell) {
        return;
    }
    // Only a cell with a stored option above 0 is removed, but the refresh below runs in either
    // case.
    if (const Ptr<CellMessage> cell = _cell->Cell(); cell && UserCells().GetCellOption(cell->id) > 0) {
        UserCells().RemoveCell(cell->id);
    }
    _cell->Refresh();
}

void ShadowControlsDebug::OnDebugResetRoomPressed() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!_cell || !_cell->Cell() || !home) {
        return;
    }
    // Stored before the switch, so the id is already in place while the active expansion is
    // entered again.
    App::User().debugCellId = _cell->Cell()->id;
    home->SwitchToExpansion(home->ActiveExpansionID(), false, nullptr, false, {}, true);
}

void ShadowControlsDebug::Exit() {
    DialogUtil::FadeOutAndHide(this);
}

// All fields are optional, so a template may leave out any slider, label or button. The code above
// therefore tests each one before using it.
DESCRIBE(CellOptionListDebugSettingsView) {
    OPTIONAL_FIELD(_shadowMaterialName);
    OPTIONAL_FIELD(_debugOffsetSlider);
    OPTIONAL_FIELD(_debugGammaSlider);
    OPTIONAL_FIELD(_debugInputSlider);
    OPTIONAL_FIELD(_debugOutputSlider);
    OPTIONAL_FIELD(_debugOffsetValue);
    OPTIONAL_FIELD(_debugGammaValue);
    OPTIONAL_FIELD(_debugInputValue);
    OPTIONAL_FIELD(_debugOutputValue);
    OPTIONAL_FIELD(_debugLeftButton);
    OPTIONAL_FIELD(_debugRightButton);
    HANDLER(OnSliderValueChanged);
    HANDLER(RightButtonPressed);
    HANDLER(LeftButtonPressed);
}

DESCRIBE(ShadowControlsDebug) {
    OPTIONAL_FIELD(_debugView);
    OPTIONAL_FIELD(_debugMenu);
    OPTIONAL_FIELD(_shadowToggle);
    HANDLER(OnDebugShadowToggled);
    HANDLER(OnDebugUnpurchasePressed);
    HANDLER(OnDebugResetRoomPressed);
    HANDLER(Exit);
}

} // namespace velmora
