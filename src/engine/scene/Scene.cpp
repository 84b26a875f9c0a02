/*
 * Keeps the open scenes, the active one and a persistent one in a single Stage, with the queue of
 * loads and unloads. Load and Unload only queue work, which RunOperations carries out. A load
 * builds its content asleep, closes the old scenes if it is Single, then moves the roots into the
 * new scene, where they awaken.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Package.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"

namespace velmora {

namespace {

// Destroy callbacks may make new objects; those get this many chances to go quietly.
constexpr int kClearingPasses = 8;

struct Pending {
    Ptr<SceneOperation> operation;
    Action<> work;
};

struct Stage {
    Ptr<Scene> persistent = New<Scene>("Persistent");
    std::vector<Ptr<Scene>> open = {New<Scene>("")};
    Ref<Scene> active;
    std::vector<Pending> pending;
    Signal<Ref<Scene>, LoadSceneMode> loaded;
    Signal<std::string> unloaded;
    Signal<Ref<Scene>, Ref<Scene>> activeChanged;
};

Global<Stage> stage;

void DestroyRoots(const Delegate<std::vector<Ref<GameObject>>()>& roots) {
    for (int pass = 0; pass < kClearingPasses; ++pass) {
        for (const Ref<GameObject>& root : roots()) {
            DestroyImmediate(root);
        }
    }
}

// The caller must hold its own Ptr: a reference to an element of the open list would not survive
// the erase, and the name is read after it.
void Close(const Ptr<Scene>& scene) {
    DestroyRoots(Bind(scene, &Scene::Roots));
    std::erase(stage->open, scene);
    stage->unloaded.Invoke(scene->Name());
}

void MakeActive(const Ref<Scene>& scene) {
    const Ref<Scene> previous = stage->active;
    stage->active = scene;
    if (previous.Get() != scene.Get()) {
        stage->activeChanged.Invoke(previous, scene);
    }
}

Ptr<SceneOperation> Enqueue(Action<> work) {
    stage->pending.push_back({New<SceneOperation>(), std::move(work)});
    return stage->pending.back().operation;
}

} // namespace

std::vector<Ref<GameObject>> Scene::Roots() const {
    return {_roots.begin(), _roots.end()};
}

void Scene::Adopt(const Ref<GameObject>& root) {
    if (root->_scene != this) {
        root->Attach(nullptr, this);
    }
}

void Scene::AdoptChildren(GameObject& holder) {
    std::vector<Ptr<Component>> waking;
    for (const Ptr<GameObject>& root : std::vector(holder.ChildObjects())) {
        root->Unlink();
        root->Link(nullptr, this);
        // Components to wake are only collected here; Synchronize gets them once each root is
        // linked.
        root->UpdateActivityFlags(waking);
    }
    GameObject::Synchronize(waking);
}

Ptr<SceneOperation> Scenes::Load(std::string_view name, LoadSceneMode mode, const Ptr<Package>& from) {
    // The name is copied, since the caller's text may be gone when the work runs.
    return Enqueue([name = std::string(name), mode, from] { LoadNow(name, mode, from); });
}

Ref<Scene> Scenes::LoadNow(std::string_view name, LoadSceneMode mode, const Ptr<Package>& from) {
    Ptr<SceneTemplate> content = Assets::Load<SceneTemplate>(name, from);
    if (!content) {
        Log::Error("There is no scene \"{0}\"", name);
        return nullptr;
    }
    Ptr<GameObject> holder = content->CreateAsleep();
    if (mode == LoadSceneMode::Single) {
        // Walks a copy, as Close erases from the open list.
        for (const Ptr<Scene>& old : std::vector(stage->open)) {
            Close(old);
        }
    }
    // "levels/Harbor" gives "Harbor". Without a slash rfind returns npos, which plus 1 is 0, so
    // the whole name is kept.
    Ptr<Scene> scene = New<Scene>(std::string(name.substr(name.rfind('/') + 1)));
    scene->SetPath(std::string(name));
    stage->open.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        // Comes before AdoptChildren, so that new roots made by awakening objects go to this
        // scene.
        MakeActive(scene);
    }
    scene->AdoptChildren(*holder);
    stage->loaded.Invoke(scene, mode);
    return scene;
}

Ptr<SceneOperation> Scenes::Unload(const Ref<Scene>& scene) {
    return Enqueue([scene] {
        if (scene) {
            Close(scene);
        }
    });
}

Ref<Scene> Scenes::Active() {
    // Unloading the last scene leaves the list empty, and front below needs an element.
    if (stage->open.empty()) {
        stage->open.push_back(New<Scene>(""));
    }
    return stage->active ? stage->active : Ref(stage->open.front());
}

void Scenes::SetActive(const Ref<Scene>& scene) {
    MakeActive(scene);
}

std::vector<Ref<Scene>> Scenes::Open() {
    return {stage->open.begin(), stage->open.end()};
}

Ref<Scene> Scenes::Find(std::string_view name) {
    for (const Ptr<Scene>& scene : stage->open) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return nullptr;
}

Ref<Scene> Scenes::Persistent() {
    return stage->persistent;
}

std::vector<Ref<GameObject>> Scenes::AllRoots() {
    std::vector<Ref<GameObject>> roots;
    std::vector<Ref<Scene>> scenes = Open();
    // Last in the list, so DestroyEverything takes the persistent roots after the others in each
    // pass.
    scenes.push_back(Persistent());
    for (const Ref<Scene>& scene : scenes) {
        for (Ref<GameObject>& root : scene->Roots()) {
            roots.push_back(std::move(root));
        }
    }
    return roots;
}

Signal<Ref<Scene>, LoadSceneMode>& Scenes::OnLoaded() {
    return stage->loaded;
}

Signal<std::string>& Scenes::OnUnloaded() {
    return stage->unloaded;
}

Signal<Ref<Scene>, Ref<Scene>>& Scenes::OnActiveChanged() {
    return stage->activeChanged;
}

void Scenes::RunOperations() {
    // Taking the queue out first means that work queued by a running operation waits for the next
    // call, as does a held one that is put back.
    for (Pending& pending : std::exchange(stage->pending, {})) {
        if (pending.operation->Cancelled()) {
            // The completed signal is not raised for a cancelled operation, but a routine waiting
            // for it goes on.
            pending.operation->isDone = true;
            continue;
        }
        if (!pending.operation->allowActivation) {
            stage->pending.push_back(std::move(pending));
            continue;
        }
        Guarded(pending.work, "a scene load");
        // Set even when the work threw, so that a waiting routine is not stuck, and before the
        // completed signal, so that listeners see it done.
        pending.operation->isDone = true;
        Guarded([&] { pending.operation->completed.Invoke(); }, "a scene load");
    }
}

void Scenes::DestroyEverything() {
    DestroyRoots(&AllRoots);
}

} // namespace velmora
