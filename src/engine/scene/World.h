#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// The engine's bookkeeping of running components and of what is to be destroyed. The game has no use for it.
class World {
public:
    static World& Instance();

    void AddRunning(Component& component);
    void RemoveRunning(Component& component);
    void RunStarts();
    /// Calls every running component that has started and overrides the callback, in the order in which they were
    /// enabled.
    void RunCallback(FrameCallback callback);

    void DestroyLater(const Ref<Object>& target, float afterSeconds);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RunDestroys();
    /// Frees what was destroyed. No callback may be on the stack.
    void EndFrame();

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    /// Stops each component and calls its OnDestroy. With a `root`, a component whose object an earlier callback has
    /// moved out from under the root is left whole: it was kept, as a list keeps its rows when its screen goes.
    static void Dismantle(const std::vector<Ptr<Component>>& components, const GameObject* root = nullptr);
    void Bury(GameObject& object);
    void CloseGaps(FrameCallback callback);

    /// For each frame callback, the running components that may override it: most override none, and calling every
    /// one of them three times a frame for nothing took a fifth of a busy frame. A component that stops, or turns out
    /// to keep the empty callback, leaves a null, until the end of the frame.
    std::array<std::vector<Component*>, kFrameCallbackCount> _called;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Doomed> _doomed;
    std::vector<Ptr<GameObject>> _deadObjects;
    std::vector<Ptr<Component>> _deadComponents;
};

} // namespace velmora
