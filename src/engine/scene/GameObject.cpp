/*
 * Keeps the tree of objects, the components on them and the activity that follows from both. A
 * move unlinks the object, links it to its new parent or scene, refreshes activity and only then
 * notifies components, so callbacks see a finished tree. Owning pointers run downwards, from scene
 * or parent to child and from object to component; the pointers back up are raw and are cleared by
 * the destructor. A shared revision moves when links or component lists change.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Strings.h"
#include "engine/scene/HierarchyRevision.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace velmora {

namespace {

constexpr int kLayerCount = 32;

uint64_t hierarchyRevision = 1;

constexpr std::pair<int, std::string_view> kLayerNames[] = {
    {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"},   {4, "Water"}, {5, "UI"}, {8, "Puzzle"},
    {9, "Home"},    {10, "WorldMap"},     {31, "ThumbnailWriter"},
};

/// Visits the active objects of every scene, depth first, until `visit` answers true.
template <class Visit>
void WalkActive(Visit visit) {
    // The lambda receives itself as an argument in order to recurse. An inactive object ends its
    // branch, since nothing below it can be active.
    auto walk = [&](auto& self, GameObject& object) -> bool {
        auto intoChild = [&](const Ptr<GameObject>& child) { return self(self, *child); };
        return object.ActiveInHierarchy() &&
               (visit(object) || std::any_of(object.ChildObjects().begin(), object.ChildObjects().end(), intoChild));
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        if (walk(walk, *root)) {
            return;
        }
    }
}

// Matches from the end of the path upwards. For "Parent/Child", the object Child takes off its
// name and the slash, and its parent must then match "Parent". A leading slash leaves an empty
// path to match, which succeeds only at a root: "/Child" finds a root named Child and no nested
// one.
bool EndsPath(const GameObject& object, std::string_view path) {
    if (!path.ends_with(object.Name())) {
        return false;
    }
    path.remove_suffix(object.Name().size());
    if (!path.ends_with('/')) {
        return path.empty();
    }
    path.remove_suffix(1);
    return object.ParentObject() ? !path.empty() && EndsPath(*object.ParentObject(), path) : path.empty();
}

} // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    // The assignment yields a non-null pointer, so it both records the object and ends the walk.
    WalkActive([&](GameObject& object) { return EndsPath(object, nameOrPath) && (found = &object); });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    WalkActive([&](GameObject& object) { return object._tag == tag && (found = &object); });
    return found;
}

int GameObject::LiveCount() {
    return static_cast<int>(FindObjectsOfType<Transform>(true).size());
}

uint64_t HierarchyRevision() {
    return hierarchyRevision;
}

void HierarchyChanged() {
    ++hierarchyRevision;
}

GameObject::GameObject(std::string name, const Ptr<Transform>& transform)
    : _name(std::move(name)), _transform(transform.Get()) {
    // The list holds the owning pointer behind the raw _transform. The object has no parent or
    // scene yet, so nothing awakens here.
    AddComponent(transform);
}

GameObject::~GameObject() {
    // Components and children may be held elsewhere and outlive this object, so their raw pointers
    // to it are cleared.
    for (const Ptr<Component>& component : _components) {
        component->_object = nullptr;
    }
    for (const Ptr<GameObject>& child : _children) {
        child->_parent = nullptr;
    }
    HierarchyChanged();
}

void GameObject::Attach(const Ref<Transform>& parent, Scene* scene) {
    // Holds the object to the end of the call, as the callbacks below may unlink it again.
    Ptr<GameObject> self = this;
    Unlink();
    if (parent) {
        Link(parent->GetGameObject(), nullptr);
    } else {
        Link(nullptr, scene ? scene : Scenes::Active().Get());
    }
    RefreshActivity();
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range(Concat("There is no layer ", layer));
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf != active) {
        _activeSelf = active;
        RefreshActivity();
    }
}

Ref<Scene> GameObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void GameObject::AddComponent(const Ptr<Component>& component) {
    // The back pointer and the list come before Synchronize, because Awake may run inside it and
    // look for the object or its other components.
    component->_object = this;
    _components.push_back(component);
    ComponentsChanged();
    component->Synchronize();
}

bool GameObject::SendMessage(std::string_view handler, const Value& argument) {
    bool received = false;
    // Walks a copy that also holds the components, since a handler may add or destroy some. Each
    // remaining one gets the message, even after another has received it.
    for (const Ptr<Component>& component : std::vector(_components)) {
        received |= !component->IsDestroyed() && component->CallHandler(handler, argument);
    }
    return received;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (parent == _parent || _dying) {
        return;
    }
    // A parent from the object's own subtree would close a loop that the recursive walks could not
    // leave.
    if (parent && parent->_transform->IsChildOf(_transform)) {
        throw std::invalid_argument(Concat("\"", _name, "\" cannot be put under itself"));
    }
    // World placement is read before the links change, since it depends on the old parent.
    Vec3 position = _transform->Position();
    Quat rotation = _transform->Rotation();
    Vec3 scale = _transform->LossyScale();

    // Unlink erases the owning pointer in the sibling list, which may be the last one.
    Ptr<GameObject> self = this;
    Ptr<GameObject> oldParent = _parent;
    // An object that loses its parent becomes a root of the scene it was in. This must be asked
    // before Unlink clears the way to it.
    Scene* scene = parent ? nullptr : GetScene().Get();
    Unlink();
    Link(parent, scene);
    if (keepWorldPlacement) {
        Vec3 parentScale = parent ? parent->_transform->LossyScale() : Vec3(1);
        auto isFlat = glm::equal(parentScale, Vec3(0));
        // Works on each axis alone. World scale 6 under a parent scale of 2 gives local scale 3.
        // Where the parent's scale is 0, the divisor becomes 1 to avoid dividing by zero, and the
        // local scale is the plain 6.
        _transform->SetLocalScale(glm::mix(scale / glm::mix(parentScale, Vec3(1), isFlat), scale, isFlat));
        _transform->SetRotation(rotation);
        _transform->SetPosition(position);
    }
    RefreshActivity();

    std::vector<Ptr<Component>> moved;
    // Gathered before any callback, because a callback may rearrange the tree. The flags are still
    // tested at each turn, since an earlier callback may have destroyed a later component.
    CollectComponents(moved);
    for (const Ptr<Component>& component : moved) {
        if (component->_awake && !component->_dying) {
            component->Call(&Component::OnTransformParentChanged);
        }
    }
    for (GameObject* changed : {oldParent.Get(), parent}) {
        if (changed) {
            changed->NotifyChildrenChanged();
        }
    }
}

int GameObject::SiblingIndex() const {
    const std::vector<Ptr<GameObject>>* siblings = Siblings();
    // An object outside every scene has no siblings and answers 0.
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<Ptr<GameObject>>* siblings = Siblings();
    if (!siblings) {
        return;
    }
    Ptr<GameObject> self = this;
    siblings->erase(siblings->begin() + SiblingIndex());
    // The index counts places after the removal. With A, B, C, moving A to 2 leaves B, C and
    // inserts at the end, giving B, C, A. A larger index also means last, and a negative one
    // first.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), self);
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

std::vector<Ptr<GameObject>>* GameObject::Siblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    return _scene ? &_scene->_roots : nullptr;
}

void GameObject::Link(GameObject* parent, Scene* scene) {
    // Parent and scene are set first, since Siblings chooses the list to join from them.
    _parent = parent;
    _scene = scene;
    HierarchyChanged();
    if (Siblings()) {
        Siblings()->emplace_back(this);
    }
    _transform->Invalidate();
    _transform->OnParentSet();
}

void GameObject::Unlink() {
    if (Siblings()) {
        // Must come before the pointers are cleared, while Siblings still leads to the old list.
        Siblings()->erase(Siblings()->begin() + SiblingIndex());
    }
    _parent = nullptr;
    _scene = nullptr;
    HierarchyChanged();
}

// Every flag is right before the first callback runs, since a callback may look anywhere or change activity again.
void GameObject::RefreshActivity() {
    std::vector<Ptr<Component>> affected;
    UpdateActivityFlags(affected);
    if (!_activeInHierarchy) {
        for (const Ptr<Component>& component : affected) {
            // Covers disabled components too: switching off a component alone leaves its routines
            // running, but deactivating its object stops them.
            component->StopAllCoroutines();
        }
    }
    Synchronize(affected);
}

void GameObject::Synchronize(const std::vector<Ptr<Component>>& components) {
    for (const Ptr<Component>& component : components) {
        component->Synchronize();
    }
}

void GameObject::UpdateActivityFlags(std::vector<Ptr<Component>>& affected) {
    // A root is active only inside a scene, which keeps templates and fresh clones asleep until
    // Attach.
    bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // Children depend on this flag and their own switches, so when it stays the same the subtree
    // is already right. Switching off a child of an inactive parent therefore affects no
    // component.
    if (active == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = active;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const Ptr<GameObject>& child : _children) {
        child->UpdateActivityFlags(affected);
    }
}

void GameObject::CollectComponents(std::vector<Ptr<Component>>& into) const {
    into.insert(into.end(), _components.begin(), _components.end());
    for (const Ptr<GameObject>& child : _children) {
        child->CollectComponents(into);
    }
}

void GameObject::ComponentsChanged() {
    HierarchyChanged();
    // The counter has just moved, so this value is new to every object and a kept search result
    // cannot match it by chance.
    _componentsRevision = HierarchyRevision();
}

void GameObject::NotifyChildrenChanged() {
    // Counts by index and reads the size again each time, because a callback may add or remove
    // components, or destroy the object.
    for (size_t i = 0; i < _components.size() && !_dying; ++i) {
        if (_components[i]->_awake) {
            _components[i]->Call(&Component::OnTransformChildrenChanged);
        }
    }
}

void Destroy(const Ref<GameObject>& object, float afterSeconds) {
    World::Instance().DestroyLater(object, afterSeconds);
}

void Destroy(const Ref<Component>& component) {
    World::Instance().DestroyLater(component, 0);
}

void DestroyImmediate(const Ref<GameObject>& object) {
    if (object) {
        World::Instance().DestroyNow(*object);
    }
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component) {
        World::Instance().DestroyNow(*component);
    }
}

void KeepAcrossScenes(const Ref<GameObject>& object) {
    // Moves the root, since a child belongs to whatever scene its topmost ancestor is in.
    Scenes::Persistent()->Adopt(object->GetTransform()->Root()->GetGameObject());
}

int Layers::FromName(std::string_view name) {
    auto found = std::ranges::find(kLayerNames, name, &std::pair<int, std::string_view>::second);
    return found == std::end(kLayerNames) ? -1 : found->first;
}

std::string Layers::Name(int layer) {
    auto found = std::ranges::find(kLayerNames, layer, &std::pair<int, std::string_view>::first);
    return found == std::end(kLayerNames) ? "" : std::string(found->second);
}

// Words apply from left to right, starting from no layers. "all -UI" sets all 32 bits and then
// clears bit 5, giving 0xFFFFFFDF, whereas "-UI all" gives every layer.
uint32_t Layers::Mask(std::string_view names) {
    uint32_t mask = 0;
    for (const std::string& word : SplitWords(names)) {
        bool excluded = word.starts_with('-');
        int layer = FromName(word.substr(excluded ? 1 : 0));
        // FromName answers -1 for "all" as well, so the word itself tells it from an unknown name.
        if (layer < 0 && word != "all") {
            throw std::invalid_argument(Concat("unknown layer \"", word, "\""));
        }
        uint32_t bits = layer < 0 ? ~0u : 1u << layer;
        mask = excluded ? mask & ~bits : mask | bits;
    }
    return mask;
}

} // namespace velmora
