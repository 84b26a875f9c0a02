#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

class Popup;

/// Covers the screen with a blocker while one room's scenes give way to another's. Each load makes its own; the
/// blocker goes when the load says it is done, or ten seconds after it came up, whatever happens to the load.
class SceneTransitionFader : public Object {
public:
    static constexpr char kBlockerPrefab[] = "app/SceneTransition/SceneBlocker";
    static constexpr float kTimeOutDuration = 10;

    /// Ends once the screen is covered. With a view given, the cover stands just beneath it rather than over all, so
    /// that the view stays in reach while the room changes behind it.
    Routine StartFadeTransition(int64_t expansionId, Ref<GameObject> beneath = nullptr);
    /// Lets the screen go again; the load calls it once, however it ends.
    void FinishedLoading() { _loadingEnded = true; }
    bool Finished() const { return _loadingEnded; }
    /// From the start of a transition until its blocker has gone from the screen.
    bool Blocking() const;
    bool IsReadyToUnload() const { return _isReadyToUnload; }
    /// Run by the blocker itself: holds it up until the load is done or has taken too long.
    static Routine FadeRoutine(Ptr<SceneTransitionFader> fader, Ref<Popup> popup);

private:
    static void PlaceBeneath(const Ref<GameObject>& blocker, const Ref<GameObject>& view);

    bool _isReadyToUnload = false;
    bool _loadingEnded = false;
    bool _started = false;
    Ref<Popup> _blocker;
};

/// Visits another room for a moment and comes back, under a blocker: the match and tournament dialogs show the room
/// that they judge.
class RoomTransitionFader : public Object {
public:
    /// Bounds the wait for a room to become active: a load that falls back to another room must not hold its caller.
    static constexpr float kSwitchTimeOut = 20;

    /// With a view given, the cover stands beneath it (see `SceneTransitionFader::StartFadeTransition`).
    Routine SwitchExpansionIfNecessary(int64_t expansionId, Ref<GameObject> beneath = nullptr);
    Routine ReturnToExpansionIfNecessary();
    /// Ends when the room is active, or when the wait is given up; `arrived` then tells which.
    static Routine SwitchToExpansionAndWaitForLoad(int64_t expansionId, bool revisit, Ptr<bool> arrived = nullptr);

private:
    Ptr<SceneTransitionFader> _sceneTransitionFader = New<SceneTransitionFader>();
    int64_t _previousExpansionId = 0;
};

} // namespace velmora
