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
    /// Calls every running component that has started, in the order in which they were enabled.
    void RunCallback(void (Component::*callback)());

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

    static void Dismantle(const std::vector<Ptr<Component>>& components);
    void Bury(GameObject& object);

    /// A component that stops leaves a null, until the end of the frame.
    std::vector<Component*> _running;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Doomed> _doomed;
    std::vector<Ptr<GameObject>> _deadObjects;
    std::vector<Ptr<Component>> _deadComponents;
};

} // namespace velmora
