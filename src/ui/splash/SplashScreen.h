#pragma once

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"

namespace velmora {

/// The first thing that the game shows: a spinner while the player loads and the screen turns, then the title art.
/// Start-up waits for it, so it always ends, whatever else fails.
class SplashScreen : public Component {
    DESCRIBED(SplashScreen, Component)
public:
    static bool SplashComplete();
    static void SetSplashComplete(bool complete);

private:
    void Start() override { StartCoroutine(Run()); }
    void Update() override;
    void OnDisable() override;

    Routine Run();
    Routine TurnScreen();
    Routine FailSafe();

    Ref<Transform> _spinner;
    /// Degrees a second.
    float _spinSpeed = 180;
    /// Plays once it is activated.
    Ref<GameObject> _titleArt;
};

} // namespace velmora
