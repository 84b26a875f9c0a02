#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace velmora {

class Scene;

/// A named node of a scene that carries components. Its parent or its scene owns it; hold it by Ref.
class GameObject final : public Object, public ComponentSearch<GameObject> {
public:
    /// Makes an active, empty object under `parent`, or as a root of the active scene.
    template <std::derived_from<Transform> TransformType = Transform>
    static Ref<GameObject> Create(std::string name = "Object", const Ref<Transform>& parent = nullptr) {
        Ptr<GameObject> object = New<GameObject>(std::move(name), New<TransformType>());
        object->Attach(parent);
        return object;
    }

    /// The first active object of that name, or at the end of such a path ("Parent/Child").
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    /// How many objects are in scenes. For finding leaks.
    static int LiveCount();

    /// An object outside every scene, whose components stay asleep until Attach. For templates and clones.
    GameObject(std::string name, const Ptr<Transform>& transform);
    GameObject(const GameObject&) = delete;
    ~GameObject() override;
    /// Puts an object that is outside every scene under `parent`, or into `scene`, or into the active scene.
    void Attach(const Ref<Transform>& parent, Scene* scene = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Throws outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return _transform; }
    GameObject* GetGameObject() const { return const_cast<GameObject*>(this); }
    Ref<Scene> GetScene() const;

    /// On an active object the component awakens and is enabled inside the call.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ptr<T> component = New<T>(std::forward<Args>(args)...);
        AddComponent(component);
        return component;
    }
    void AddComponent(const Ptr<Component>& component);

    /// Calls the handler of that name on each component that describes one; answers whether any did.
    bool SendMessage(std::string_view handler, const Value& argument = {});

    // The live lists, for walks that change nothing. The transform is the first component.
    const std::vector<Ptr<Component>>& Components() const { return _components; }
    const std::vector<Ptr<GameObject>>& ChildObjects() const { return _children; }
    GameObject* ParentObject() const { return _parent; }
    /// Moves on whenever this object gains or loses a component, to a value that no object has had before, so that
    /// what a search of its components found can be kept until it does. Enabling or disabling one does not move it.
    uint64_t ComponentsRevision() const { return _componentsRevision; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;

    void SetParent(GameObject* parent, bool keepWorldPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    std::vector<Ptr<GameObject>>* Siblings() const;
    void Link(GameObject* parent, Scene* scene);
    void Unlink();
    void RefreshActivity();
    static void Synchronize(const std::vector<Ptr<Component>>& components);
    void UpdateActivityFlags(std::vector<Ptr<Component>>& affected);
    void CollectComponents(std::vector<Ptr<Component>>& into) const;
    void NotifyChildrenChanged();
    void ComponentsChanged();

    std::string _name;
    std::string _tag;
    std::vector<Ptr<Component>> _components;
    std::vector<Ptr<GameObject>> _children;
    Transform* _transform;
    uint64_t _componentsRevision = 0;
    GameObject* _parent = nullptr;
    /// Set on roots only.
    Scene* _scene = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

// All of these accept an absent handle. The deferred forms act before the frame is drawn, or at its very end when asked
// later than that; until then the object counts as present. Memory is freed only between frames.
void Destroy(const Ref<GameObject>& object, float afterSeconds = 0);
void Destroy(const Ref<Component>& component);
void DestroyImmediate(const Ref<GameObject>& object);
void DestroyImmediate(const Ref<Component>& component);

/// Lets the object's whole hierarchy outlive scene loads.
void KeepAcrossScenes(const Ref<GameObject>& object);

/// The 32 layers that cameras and ray casts choose from.
namespace Layers {

/// -1 when no layer has that name.
int FromName(std::string_view name);
std::string Name(int layer);
/// The bits of the named layers: "Default UI", "all" or "all -UI". Throws std::invalid_argument on an unknown name.
uint32_t Mask(std::string_view names);

} // namespace Layers

} // namespace velmora
