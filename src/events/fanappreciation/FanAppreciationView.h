#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FanAppreciationMessage;
class VideoPlayer;

/// Plays a milestone's thank-you video, the music silenced meanwhile. It can be closed once the video has ended or
/// the minimum time has been watched, and closes itself a second after the end.
class FanAppreciationView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(FanAppreciationView, Component)
public:
    static constexpr const char* kTemplate = "features/fanappreciation/FanAppreciationDialog";

    /// Shows nothing, and answers false, unless the milestone's video is ready.
    static void Present(const FanAppreciationMessage& promotion, int minWatchTime, const Action<bool>& completion);

    void HideDialog() { Cleanup(); }
    void EnterPressed() { Cleanup(); }
    void Invoke() override;
    bool WaitCompleted() const { return _waitCompleted; }

private:
    void Configure();
    Routine CountWatchTime();
    void OnVideoEnded();
    Routine CloseAfterEnd();
    void CompleteWait();
    void Cleanup();

    Ref<VideoPlayer> _videoPlayer;
    Ref<GameObject> _closeButton;

    Action<bool> _completionHandler;
    std::string _videoPath;
    int _minWatchTime = 0;
    float _musicVolume = 0;
    bool _waitCompleted = false;
    bool _cleaned = false;
};

} // namespace velmora
