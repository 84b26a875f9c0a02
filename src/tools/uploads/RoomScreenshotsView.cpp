/*
 * Runs the dialog that controls a batch of room screenshots. Starting turns the chosen toggles
 * into a configuration and hands it to the shared RoomScreenshotsManager with three callbacks: one
 * hides the dialog before a picture, one brings it back afterwards and one shows progress. The
 * state of the run lives in the manager, and RefreshButtons reads it afresh after a start, pause,
 * resume, stop or picture, so the view keeps no copy that could go stale. Configure prepares the
 * dialog for use by clearing the toggles and undoing a hidden state.
 */
#include "tools/uploads/RoomScreenshotsView.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/Format.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "home/HomeDebugTools.h"
#include "tools/debug/DebugTools.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

/// The value that the first toggle switched on in the group names; None when none is, or its name is no value.
template <class E>
E ChosenIn(const Ref<GameObject>& group) {
    if (!group) {
        return E::None;
    }
    for (const Ref<Toggle>& toggle : group->GetComponentsInChildren<Toggle>(true)) {
        // A toggle that is on but hidden, by itself or through a parent, does not count as a
        // choice.
        if (toggle->IsOn() && toggle->GetGameObject()->ActiveInHierarchy()) {
            // The object's name is the value: a toggle named LTE gives E::LTE. An unknown name
            // gives None at once, without trying the toggles after it, so renaming an object
            // changes what it selects.
            return ParseEnum<E>(toggle->GetGameObject()->Name()).value_or(E::None);
        }
    }
    return E::None;
}

// A missing group gives an empty list, so callers can loop without a check of their own.
std::vector<Ref<Toggle>> TogglesOf(const Ref<GameObject>& group) {
    return group ? group->GetComponentsInChildren<Toggle>(true) : std::vector<Ref<Toggle>>();
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->GetGameObject()->SetActive(shown);
    }
}

} // namespace

void RoomScreenshotsView::Present() {
    if (DebugTools::Enabled()) {
        BasicDialogViewController<RoomScreenshotsView>::PresentUnique(
            kPrefabName, [](Ref<RoomScreenshotsView> view) { view->Configure(); });
    }
}

void RoomScreenshotsView::Awake() {
    if (DebugTools::KeepPanel(*this) && !_canvasGroup) {
        // The whole dialog's opacity, so that none of it shows in a picture.
        _canvasGroup = GetComponent<CanvasGroup>();
    }
}

// Inside the class the plain name FilterMode means this method, so the enumeration has to be
// written with its namespace; the same goes for the two methods below.
velmora::FilterMode RoomScreenshotsView::FilterMode() const {
    return ChosenIn<velmora::FilterMode>(_filterToggleGroup);
}

velmora::SourceMode RoomScreenshotsView::SourceMode() const {
    return ChosenIn<velmora::SourceMode>(_sourceToggleGroup);
}

velmora::SaveMode RoomScreenshotsView::SaveMode() const {
    return ChosenIn<velmora::SaveMode>(_saveToggleGroup);
}

// Brings the opacity back first, since a dialog hidden for a picture would otherwise stay
// invisible. With the toggles cleared, all three modes read as None and StartButtonPressed does
// nothing until one of each is chosen.
void RoomScreenshotsView::Configure() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    RefreshButtons();
    for (const Ref<GameObject>& group : {_sourceToggleGroup, _filterToggleGroup, _saveToggleGroup}) {
        for (const Ref<Toggle>& toggle : TogglesOf(group)) {
            toggle->SetIsOn(false);
        }
    }
    ResetProgress();
    // This has to come after RefreshButtons, which would make the start button usable again when
    // nothing is running.
    if (App::Config().IsArtTestingBuild()) {
        for (const Ref<Toggle>& toggle : GetGameObject()->GetComponentsInChildren<Toggle>(true)) {
            toggle->SetInteractable(false);
        }
        for (const Ref<Button>& button : {_startButton, _pauseButton, _stopButton}) {
            SetInteractable(button, false);
        }
    }
}

// Pause and Resume are shown in turn, never together. For a paused run, running and paused are
// both true: Start is disabled, Pause hidden, Resume shown and usable, and Stop usable. With
// neither true, only Start can be pressed.
void RoomScreenshotsView::RefreshButtons() {
    const RoomScreenshotsManager& manager = RoomScreenshotsManager::Instance();
    const bool running = manager.IsRunning();
    const bool paused = manager.IsPaused();
    SetInteractable(_startButton, !running);
    SetShown(_pauseButton, !paused);
    SetInteractable(_pauseButton, running && !paused);
    SetShown(_resumeButton, paused);
    SetInteractable(_resumeButton, running && paused);
    SetInteractable(_stopButton, running);
}

void RoomScreenshotsView::ResetProgress() {
    if (_progressSlider) {
        _progressSlider->SetValueWithoutNotify(0);
    }
    if (_progressText) {
        _progressText->SetText("-/-");
    }
    if (_statusText) {
        _statusText->SetText("Not Running");
    }
}

void RoomScreenshotsView::StartButtonPressed() {
    const velmora::FilterMode filter = FilterMode();
    const velmora::SourceMode source = SourceMode();
    const velmora::SaveMode save = SaveMode();
    // An incomplete choice is ignored silently; the manager is not called.
    if (filter == velmora::FilterMode::None || source == velmora::SourceMode::None || save == velmora::SaveMode::None) {
        return;
    }
    RoomScreenshotsManager::Instance().TakeScreenshots(
        {.filterMode = filter, .sourceMode = source, .saveMode = save, .showHUD = false, .showCTA = false},
        Bind(this, &RoomScreenshotsView::WillTakeScreenshot), Bind(this, &RoomScreenshotsView::DidTakeScreenshot),
        Bind(this, &RoomScreenshotsView::OnProgress));
    RefreshButtons();
}

void RoomScreenshotsView::OnProgress(int done, int total, std::string status) {
    if (_progressSlider) {
        // The maximum is set before the value, so that the value is placed in the range of this
        // run and not of the one before.
        _progressSlider->SetMaxValue(static_cast<float>(total));
        _progressSlider->SetValueWithoutNotify(static_cast<float>(done));
    }
    if (_progressText) {
        _progressText->SetText(Format("{0}/{1}", done, total));
    }
    if (_statusText) {
        _statusText->SetText(status);
    }
    // Equal counts mark the end of a run, and 0 of 0 counts as an end too. The last count and
    // status are replaced in this same call, while the buttons wait, because the manager may still
    // report itself as running during its own callback.
    if (done == total) {
        ResetProgress();
        RefreshButtonsAfterDelay();
    }
}

void RoomScreenshotsView::WillTakeScreenshot() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    // The dimming under the dialog would darken the picture.
    DialogUnderlay::HideImmediately();
    RefreshButtons();
}

// Undoes WillTakeScreenshot; without this call after it, the dialog stays transparent until
// Configure runs again.
void RoomScreenshotsView::DidTakeScreenshot() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    DialogUnderlay::UpdateUnderlay(ViewManager::Main());
    RefreshButtons();
}

void RoomScreenshotsView::RefreshButtonsAfterDelay() {
    StartCoroutine(RefreshLater());
}

// The state is read after the wait, not before it, so a run started in those two seconds is shown
// as running.
Routine RoomScreenshotsView::RefreshLater() {
    co_yield WaitForSeconds(kRefreshDelay);
    RefreshButtons();
}

void RoomScreenshotsView::PauseButtonPressed() {
    RoomScreenshotsManager::Instance().Pause();
    RefreshButtons();
}

void RoomScreenshotsView::ResumeButtonPressed() {
    RoomScreenshotsManager::Instance().Resume();
    RefreshButtons();
}

void RoomScreenshotsView::StopButtonPressed() {
    RoomScreenshotsManager::Instance().Stop();
    RefreshButtons();
}

// Only the dialog goes away; the manager is not told to stop, pause or resume.
void RoomScreenshotsView::CloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void RoomScreenshotsView::RunOldTool() {
    DialogUtil::FadeOutAndHide(this);
    // AtHome can give null, and then the press only closes the dialog.
    if (HomeDebugTools* debugTools = HomeDebugTools::AtHome()) {
        debugTools->DebugTakeScreenshot();
    }
}

DESCRIBE(RoomScreenshotsView) {
    // Optional because Awake looks the group up on its own object when the field is empty.
    OPTIONAL_FIELD(_canvasGroup);
    FIELD(_sourceToggleGroup);
    FIELD(_filterToggleGroup);
    FIELD(_saveToggleGroup);
    OPTIONAL_FIELD(_roomInputField);
    FIELD(_progressSlider);
    FIELD(_progressText);
    FIELD(_statusText);
    FIELD(_startButton);
    FIELD(_pauseButton);
    FIELD(_resumeButton);
    FIELD(_stopButton);
    HANDLER(CloseButtonPressed);
    HANDLER(RunOldTool);
    HANDLER(StartButtonPressed);
    HANDLER(PauseButtonPressed);
    HANDLER(ResumeButtonPressed);
    HANDLER(StopButtonPressed);
}

} // namespace velmora
