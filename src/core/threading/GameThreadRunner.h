#pragma once

#include "core/events/Singleton.h"

namespace velmora {

/// The way back to the main thread, which alone may touch the scene. The app creates it before any worker starts; until
/// then every action waits.
class GameThreadRunner : public Singleton<GameThreadRunner> {
    DESCRIBED(GameThreadRunner, Component)

public:
    static bool IsMainThread();

    /// On the main thread the action runs at once; from any other it runs in the next update, in the order queued.
    /// Throws `std::invalid_argument` for an empty action.
    static void RunOnGameThread(Action<> action);

    /// Wraps a callback so that, whichever thread calls it, it runs on the main thread with copies of the arguments.
    /// Wrap on the main thread, naming the arguments: `Run<int>(Bind(this, &Ads::OnLoaded))`.
    template <class... Args>
    static Action<Args...> Run(std::type_identity_t<Action<Args...>> action) {
        CreateInstanceIfNeeded();
        return [action](Args... args) { RunOnGameThread([action, args...] { action(args...); }); };
    }

    /// Runs what is queued now. An action that throws is logged, and the rest still run.
    static void ExecutePendingActions();

private:
    void Awake() override;
    void Update() override;
};

} // namespace velmora
