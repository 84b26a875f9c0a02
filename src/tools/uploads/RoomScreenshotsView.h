#pragma once

#include "engine/scene/Component.h"
#include "tools/uploads/RoomScreenshotsManager.h"

namespace velmora {

class Button;
class CanvasGroup;
class InputField;
class Slider;
class Text;

/// The dialog that sets up, starts, pauses, resumes and stops a run of the room screenshots tool and shows its
/// progress. Each toggle of its three groups is named after a value of its group's enumeration.
class RoomScreenshotsView : public Component {
    DESCRIBED(RoomScreenshotsView, Component)
public:
    static constexpr char kPrefabName[] = "app/Dialogs/RoomScreenshotsDialog";
    static constexpr float kRefreshDelay = 2;

    static void Present();

    void Configure();
    void RefreshButtons();
    void ResetProgress();
    void CloseButtonPressed();
    void RunOldTool();
    void StartButtonPressed();
    void PauseButtonPressed();
    void ResumeButtonPressed();
    void StopButtonPressed();
    void WillTakeScreenshot();
    void DidTakeScreenshot();
    void RefreshButtonsAfterDelay();

    velmora::FilterMode FilterMode() const;
    velmora::SourceMode SourceMode() const;
    velmora::SaveMode SaveMode() const;

private:
    void Awake() override;
    void OnProgress(int done, int total, std::string status);
    Routine RefreshLater();

    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _sourceToggleGroup;
    Ref<GameObject> _filterToggleGroup;
    Ref<GameObject> _saveToggleGroup;
    Ref<InputField> _roomInputField;
    Ref<Slider> _progressSlider;
    Ref<Text> _progressText;
    Ref<Text> _statusText;
    Ref<Button> _startButton;
    Ref<Button> _pauseButton;
    Ref<Button> _resumeButton;
    Ref<Button> _stopButton;
};

} // namespace velmora
