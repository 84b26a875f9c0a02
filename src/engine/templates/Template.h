#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Blueprint;

/// An object with its components and descendants, written in content and made any number of times. docs/content.md has
/// the format.
class Template : public Object {
public:
    static constexpr std::string_view kKind = "template";
    static Ptr<Template> Load(const AssetSource& source);
    /// For tests. No macros are expanded.
    static Ptr<Template> FromXml(std::string_view xml, std::string name = "Test");

    Template(Ptr<Node> root, std::string name, Ptr<Package> package);
    ~Template() override;

    /// The root's name: the last part of the path, unless the template gives another.
    std::string Name() const;
    /// A copy outside every scene that never awakens, for reading sizes and fields. Do not change it.
    Ref<GameObject> Prototype();
    /// A copy that is not in a scene yet; see GameObject::Attach.
    Ptr<GameObject> CreateAsleep();
    /// Throws a ContentError on the first fault.
    void CheckContent();

private:
    Blueprint& Compiled();

    Ptr<Node> _root;
    std::string _name;
    Ptr<Package> _package;
    Ptr<Blueprint> _blueprint;
};

/// The root objects of a scene, written as the children of `<Scene>`.
class SceneTemplate : public Template {
public:
    static constexpr std::string_view kKind = "scene";
    static Ptr<SceneTemplate> Load(const AssetSource& source);

    using Template::Template;
};

/// Makes a copy named "<name>(Clone)" under `parent`, keeping its local placement; without a parent, in the active
/// scene. Under an active parent it awakens inside the call.
Ref<GameObject> Instantiate(const Ptr<Template>& source, const Ref<Transform>& parent = nullptr);

/// The same for a live object: described fields are copied, and references inside the original point into the copy.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = nullptr);

} // namespace velmora
