/*
 * Loads each scene that has a bakeable component, lets those components write their results into
 * the scene's element and the packages, and packs the changed scene again. It runs at kBakeOrder,
 * because loading needs the packages that the earlier steps produced and a running engine.
 * ElementOf leads from a live object back to its element, and SceneBakeOutput does the writing
 * there.
 */
#include "engine/app/Application.h"
#include "engine/assets/Package.h"
#include "engine/scene/Bakeable.h"
#include "engine/scene/Scene.h"
#include "tools/pack/ContentBuild.h"

namespace velmora {

namespace {

constexpr std::string_view kComponentPrefix = "c:";

// Only these elements make objects. Other children, such as components, must not count when
// siblings are numbered.
bool IsObjectElement(const Node& node) {
    return node.name == "Object" || node.name == "Rect" || node.name == "Instance";
}

/// Whether any component of the tree is of a kind that bakes.
bool NamesBakeable(const Node& node) {
    if (node.name.starts_with(kComponentPrefix)) {
        const TypeInfo* type = TypeInfo::Find(std::string_view(node.name).substr(kComponentPrefix.size()));
        // A type is asked through a sample instance whether it bakes; a name without a known type
        // counts as one that does not.
        if (const Ptr<Described> sample = type ? type->Create() : nullptr; sample && sample.As<Bakeable>()) {
            return true;
        }
    }
    return std::ranges::any_of(node.children, [](const Ptr<Node>& child) { return NamesBakeable(*child); });
}

// In document order, so that a position in the result can be compared with a sibling index.
std::vector<Node*> ObjectChildren(const Node& node) {
    std::vector<Node*> objects;
    for (const Ptr<Node>& child : node.children) {
        if (IsObjectElement(*child)) {
            objects.push_back(child.Get());
        }
    }
    return objects;
}

/// The element that made a live object: the same place among its siblings on every level, with the same name.
Node& ElementOf(Node& scene, const Transform& object) {
    // From the root down to the object, both included.
    std::vector<const Transform*> path;
    for (const Transform* at = &object; at; at = at->Parent().Get()) {
        path.insert(path.begin(), at);
    }
    Node* element = &scene;
    for (const Transform* step : path) {
        const std::vector<Node*> siblings = ObjectChildren(*element);
        const auto index = static_cast<size_t>(step->SiblingIndex());
        // A differing name means that the live tree no longer mirrors the elements, so the bake
        // fails instead of writing into the wrong object. An element without a name is accepted by
        // its position.
        if (index >= siblings.size() || siblings[index]->Text("name", step->ObjectName()) != step->ObjectName()) {
            scene.Fail(Concat("cannot find the element of \"", step->ObjectName(), "\" to bake into"));
        }
        element = siblings[index];
    }
    return *element;
}

/// Writes what one component baked into its object's element.
class SceneBakeOutput final : public BakeOutput {
public:
    // Finding the component's element may append a new one to the object.
    SceneBakeOutput(ContentBuild& build, const ContentEntry& entry, Node& object, const Component& component)
        : _build(build), _entry(entry), _object(object), _component(ElementFor(object, component.GetType().Name())) {}

    const Node& Element() const override { return _component; }

    // The asset lies below the scene's path and in the same bundle: "mesh" baked in "home/room"
    // becomes "home/room/mesh". The returned path can be stored in a field.
    std::string Pack(std::string_view kind, std::string_view name, Bytes bytes) override {
        std::string path = Concat(_entry.path, "/", name);
        _build.Add(kind, path, std::move(bytes), _entry.bundle);
        return path;
    }

    // Added at the end, so the positions that ElementOf uses for the components still to bake do
    // not shift. The object's file and line serve for faults in the new element.
    void AddChild(Ptr<Node> element) override {
        element->file = _object.file;
        element->line = _object.line;
        _object.children.push_back(std::move(element));
    }

    void SetField(std::string_view field, std::string value) override { _component.Set(field, std::move(value)); }

    void SetField(std::string_view type, std::string_view field, std::string value) override {
        ElementFor(_object, type).Set(field, std::move(value));
    }

private:
    /// The component's own element, also one that names it by a twin, or a new one that sets more of its fields.
    static Node& ElementFor(Node& object, std::string_view type) {
        const std::string name = Concat(kComponentPrefix, type);
        // Comparing types as well as names finds an element that uses another name of the same
        // type. If the type is unknown, only the exact name matches.
        const TypeInfo* wanted = TypeInfo::Find(type);
        for (const Ptr<Node>& child : object.children) {
            if (child->name == name ||
                (child->name.starts_with(kComponentPrefix) && wanted &&
                 TypeInfo::Find(std::string_view(child->name).substr(kComponentPrefix.size())) == wanted)) {
                return *child;
            }
        }
        Ptr<Node> added = New<Node>();
        added->name = name;
        added->file = object.file;
        added->line = object.line;
        object.children.push_back(added);
        return *added;
    }

    ContentBuild& _build;
    const ContentEntry& _entry;
    Node& _object;
    Node& _component;
};

void BakeScene(ContentBuild& build, const ContentEntry& entry) {
    const Ptr<Package> package = build.OpenPackage(entry.bundle);
    // Stays in force until the function ends, so it covers both loading and baking.
    const Assets::FallbackScope scope(package);
    Application::SetPlaying(false);
    const Ref<Scene> scene =
        Scenes::LoadNow(entry.path, LoadSceneMode::Single, entry.bundle.empty() ? nullptr : package);
    if (!scene) {
        entry.node->Fail("this scene could not be loaded to bake it");
    }
    // All bakers, inactive ones included, are collected before the first one runs, so the walk
    // over the tree is over when baking starts.
    std::vector<Ref<Component>> bakers;
    for (const Ref<GameObject>& root : scene->Roots()) {
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true)) {
            if (component.As<Bakeable>()) {
                bakers.push_back(component);
            }
        }
    }
    for (const Ref<Component>& component : bakers) {
        Node& object = ElementOf(*entry.node, *component->GetTransform());
        SceneBakeOutput output(build, entry, object, *component);
        component.As<Bakeable>()->Bake(output);
    }
    Scenes::DestroyEverything();
    Application::SetPlaying(true);
    // The scene is already packed under this path, so it is replaced, not added. The bakers have
    // edited the entry's node in place, and encoding it now takes in all their changes.
    build.Replace("scene", entry.path, entry.node->Encode(), entry.bundle);
}

/// Runs once the components of each scene that makes something, so that the game loads what they made.
void BakeScenes(ContentBuild& build) {
    BuildStateUtils::SetIsBuildingAssetBundle(true);
    for (const ContentEntry& entry : build.Entries("Scene")) {
        if (NamesBakeable(*entry.node)) {
            // A scene that fails becomes an error of the build, and the next ones are still baked.
            build.Attempt([&] { BakeScene(build, entry); });
        }
    }
    // Also needed after a scene that failed, as BakeScene then leaves before its own reset.
    Application::SetPlaying(true);
    BuildStateUtils::SetIsBuildingAssetBundle(false);
}

CONTENT_STEP(ContentBuild::kBakeOrder, BakeScenes);

} // namespace

} // namespace velmora
