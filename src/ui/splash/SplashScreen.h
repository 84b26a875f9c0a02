#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class RawImage;
class Sprite;
class VideoPlayer;

/// The first thing that the game shows: a spinner while the player loads and the screen turns, then the title film.
/// Start-up builds the game's scene behind the film and the title waits for its end, so it always ends, whatever else
/// fails: at the film's end, after a fail-safe time, or when it is switched off or destroyed.
class SplashScreen : public Component {
    DESCRIBED(SplashScreen, Component)
public:
    /// Seconds of game time after the film starts preparing, however long the film.
    static constexpr float kSplashDuration = 2;

    static bool SplashComplete();
    static void SetSplashComplete(bool complete);
    /// The film has started, or the splash has ended without it: the screen has turned to the player's layout, and the
    /// game's scene may be built behind the film from now on.
    static bool FilmStarted();
    /// Keeps the splash over the game's scene, which replaces the start-up scene while the film plays, and lets it go
    /// as it ends. A splash that has ended already stays with the start-up scene.
    static void KeepOverTheGame();
    const std::vector<Ptr<Sprite>>& PicturesAhead() const { return _picturesAhead; }

private:
    void Awake() override;
    void Start() override { StartCoroutine(Run()); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine Run();
    Routine TurnScreen();
    Routine PlayVideo();
    Routine FailSafe();
    void EndReached();
    /// Ends the splash, if it has not ended yet; one kept over the game goes with its whole canvas.
    void Complete(std::string_view failSafeLog = {});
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
    /// Set once it stands over the game's scene, which it hides until it ends.
    bool _overTheGame = false;
};

} // namespace velmora
