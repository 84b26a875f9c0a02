#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class VideoPlayer;

/// A dialog that plays one video over the game, its music silenced meanwhile: a downloaded file for an address, else
/// one packaged with the game. It closes at the video's end or at a tap, and says which.
class PromoVideoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PromoVideoView, Component)
public:
    static constexpr const char* kTemplate = "features/PromoVideo/PromoVideoDialog";

    static void Present(const std::string& videoPath, const Action<bool>& completionHandler);
    /// Where the player reads a path from: the download of an address, or the packaged file.
    static std::string SourceOf(const std::string& videoPath);
    /// Prepares and plays a video on a player, telling `ended` at the end of the clip.
    static Routine PlayOn(Ref<VideoPlayer> player, std::string videoPath, Action<> ended);

    void Play(std::string videoPath, Action<bool> completionHandler);
    void EnterPressed() { Cleanup(true); }
    void HideDialog() { Cleanup(false); }
    void Invoke() override { HideDialog(); }

private:
    Routine EnterAfterDelay();
    void OnVideoEnded();
    void Cleanup(bool success);

    Ref<VideoPlayer> _videoPlayer;
    Ref<GameObject> _closeButton;

    Action<bool> _completionHandler;
    std::string _videoPath;
    float _savedMusicVolume = 0;
    bool _cleaned = false;
};

} // namespace velmora
