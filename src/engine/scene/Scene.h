#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace velmora {

class Package;

/// A set of root objects that are loaded and unloaded together.
class Scene : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// The asset path that the scene was loaded from; empty for one made in code.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    std::vector<Ref<GameObject>> Roots() const;
    /// Moves a root object into this scene.
    void Adopt(const Ref<GameObject>& root);
    /// Makes roots of the children of an object that is outside every scene. All can be found before the first awakens.
    void AdoptChildren(GameObject& holder);

private:
    friend class GameObject;

    std::string _name;
    std::string _path;
    std::vector<Ptr<GameObject>> _roots;
};

NAMED_ENUM(LoadSceneMode, Single, Additive);

/// A load or unload that takes place at the start of a later frame. A routine can wait for it.
class SceneOperation : public WaitCondition {
public:
    bool KeepWaiting() override { return !isDone; }
    /// Stays at 0.9 while activation is held back.
    float Progress() const { return isDone ? 1 : 0.9f; }

    /// A held operation that is no longer wanted: it is dropped without running.
    void Cancel() { _cancelled = true; }
    bool Cancelled() const { return _cancelled; }

    bool allowActivation = true;
    bool isDone = false;
    Signal<> completed;

private:
    bool _cancelled = false;
};

namespace Scenes {

/// Loads a scene of content/scenes, or of a bundle, at the start of the next frame. Single replaces every open scene.
/// An unknown name logs an error and changes nothing.
Ptr<SceneOperation> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                         const Ptr<Package>& from = nullptr);
/// As Load, at once. Only for code that no scene object is running.
Ref<Scene> LoadNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                   const Ptr<Package>& from = nullptr);
Ptr<SceneOperation> Unload(const Ref<Scene>& scene);

/// Where new root objects go. There always is one.
Ref<Scene> Active();
void SetActive(const Ref<Scene>& scene);
/// In the order of their loading, without the persistent one.
std::vector<Ref<Scene>> Open();
Ref<Scene> Find(std::string_view name);
/// Holds the objects that outlive scene loads.
Ref<Scene> Persistent();
std::vector<Ref<GameObject>> AllRoots();

/// Raised after the scene's objects have awoken and before they start.
Signal<Ref<Scene>, LoadSceneMode>& OnLoaded();
/// Raised with the name of a scene whose objects are gone.
Signal<std::string>& OnUnloaded();
/// Raised with the scene that was active, which may be absent, and the one that is now.
Signal<Ref<Scene>, Ref<Scene>>& OnActiveChanged();

/// For the frame loop.
void RunOperations();
/// For shutdown: destroys every object.
void DestroyEverything();

} // namespace Scenes

} // namespace velmora
