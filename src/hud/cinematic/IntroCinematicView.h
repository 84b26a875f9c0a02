#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class AudioSource;
class Camera;
class RawImage;
class RenderTexture;
class VideoPlayer;

/// The intro film over the whole screen, for a story step that asks for it. The clip of the template plays into a
/// texture that the dialog's picture shows, with its sound while the player has music on; the close button comes once
/// the minimum watch time is over and the story allows skipping, and the end of the clip closes the dialog. A clip that
/// never becomes ready leaves the dialog up until the player closes it.
class IntroCinematicView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(IntroCinematicView, Component)
public:
    static constexpr float MinWatchTime = 3;
    static constexpr float kFilmMusicVolume = 0.75f;
    static constexpr char kPrefabName[] = "features/IntroCinematic/IntroCinematicDialog";
    static constexpr char kTextureName[] = "IntroCinematicTexture";

    /// Shown once even when asked for twice; `completionHandler` runs once when it finishes, `canSkip` is asked each
    /// frame after the minimum watch time whether the close button may show. Either may be empty.
    static void Present(Action<> completionHandler, Delegate<bool()> canSkip);

    void Configure();
    /// Finishes at once; with `noCallback`, the story is not told.
    void HideDialog(bool noCallback);
    void CloseButtonPressed() { HideDialog(false); }
    /// The back key closes the film as its close button does, once that shows.
    void Invoke() override;
    /// The end of the clip.
    void EndReached();
    /// The camera of the interface, found once by its tag.
    Ref<Camera> UICamera();
    bool Finished() const { return _cleaned; }
    const Ref<VideoPlayer>& Player() const { return _videoPlayer; }
    const Ptr<RenderTexture>& AllocatedTexture() const { return _allocatedTexture; }

    void OnApplicationPause(bool paused) override;

private:
    Routine Counter();
    Routine Film();
    void RouteSound(VideoPlayer& player, const Ref<AudioSource>& sound);
    void AllocateTexture(VideoPlayer& player);
    void ReleaseTexture();
    void Cleanup();

    Action<> _completionHandler;
    Delegate<bool()> _canSkip;
    float _musicVolume = 1;
    Ptr<RenderTexture> _allocatedTexture;
    Ref<VideoPlayer> _videoPlayer;
    Ref<RawImage> _rawImageHolder;
    Ref<GameObject> _closeButton;
    Ref<Camera> _UICamera;
    /// The film was playing when the app went to the background, so it plays again when the app comes back.
    bool _pausedByApp = false;
    /// Whether the film stopped the home's music, which it lets go on when it finishes.
    bool _holdsMusic = false;
    bool _cleaned = false;
};

} // namespace velmora
