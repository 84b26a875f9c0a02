#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class RawImage;
class Sprite;
class VideoPlayer;

/// The first thing that the game shows: a spinner while the player loads and the screen turns, then the title film.
/// Start-up waits for it, so it always ends, whatever else fails: at the film's end, after a fail-safe time, or when it
/// is switched off or destroyed.
class SplashScreen : public Component {
    DESCRIBED(SplashScreen, Component)
public:
    /// Seconds of game time after the film starts preparing, however long the film.
    static constexpr float kSplashDuration = 2;

    static bool SplashComplete();
    static void SetSplashComplete(bool complete);
    const std::vector<Ptr<Sprite>>& PicturesAhead() const { return _picturesAhead; }

private:
    void Start() override { StartCoroutine(Run()); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine Run();
    Routine TurnScreen();
    Routine PlayVideo();
    Routine FailSafe();
    void EndReached();
    /// Lets go of the film's texture, and the image of it.
    void FreeTexture();
    void UnpackPicturesAhead();

    Ref<VideoPlayer> _videoPlayer;
    Ref<RawImage> _rawImage;
    Ref<Transform> _spinner;
    /// The pictures that the screen after the splash opens with, unpacked while the film plays, so that its first
    /// frame only uploads them.
    std::vector<Ptr<Sprite>> _picturesAhead;
    /// Degrees a second.
    float _spinSpeed = 180;
    /// The spinner turns while it is set.
    bool _waitingForRotation = true;
};

} // namespace velmora
