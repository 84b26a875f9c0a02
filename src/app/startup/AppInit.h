#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Takes the game from launch to the game scene: starts the services, greets the backend, and waits for the saved
/// state, the base characters and the splash's film, behind which the game scene is built. An account that is deleted,
/// or about to be, gets no further.
class AppInit : public Component {
    DESCRIBED(AppInit, Component)

public:
    /// Runs again when a pending deletion has been cancelled.
    void Start() override;

private:
    void Awake() override;
    Routine WaitForGameState();
    void OnDeletedAccountLogin(bool success);

    /// Shown when the game's own files cannot be read.
    Ref<GameObject> _loadFailedNotice;
    Ref<GameObject> _deletedUserScreen;
};

} // namespace velmora
