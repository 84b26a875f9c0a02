/*
 * Makes copies of objects written in content, or of live ones. A Template keeps its node tree and
 * compiles it into a blueprint when Prototype or CreateAsleep first asks; later copies replay the
 * same blueprint. For a live object, Instantiate makes a blueprint that lasts for that one call.
 */
#include "engine/templates/Template.h"

#include "engine/assets/Package.h"
#include "engine/assets/XmlAsset.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/TemplateCompiler.h"

namespace velmora {

namespace {

Ref<GameObject> Place(const Ptr<GameObject>& copy, const Ref<Transform>& parent) {
    // Named before it is attached, since Attach may awaken the copy, whose callbacks then see the
    // final name.
    copy->SetName(copy->Name() + "(Clone)");
    copy->Attach(parent);
    return copy;
}

} // namespace

Ptr<Template> Template::Load(const AssetSource& source) {
    return New<Template>(source.Tree(), source.Name(), source.package);
}

Ptr<Template> Template::FromXml(std::string_view xml, std::string name) {
    return New<Template>(Node::ParseXml(xml, name), name, nullptr);
}

Template::Template(Ptr<Node> root, std::string name, Ptr<Package> package)
    : _root(std::move(root)), _name(std::move(name)), _package(std::move(package)) {}

Template::~Template() = default;

std::string Template::Name() const {
    return _root->Text("name", _name);
}

Ref<GameObject> Template::Prototype() {
    return Compiled().Original();
}

Ptr<GameObject> Template::CreateAsleep() {
    return Compiled().Build();
}

void Template::CheckContent() {
    Assets::FallbackScope scope(_package);
    // Compiled afresh even when a blueprint exists, because the check needs the compiler's own
    // record of nodes and components.
    TemplateCompiler compiler(*_root, Name());
    compiler.Check();
}

// Not at load: templates may refer to each other in a circle.
Blueprint& Template::Compiled() {
    // If compiling throws, the pointer stays null and the next call tries again.
    if (!_blueprint) {
        Assets::FallbackScope scope(_package);
        _blueprint = TemplateCompiler(*_root, Name()).Result();
    }
    return *_blueprint;
}

Ptr<SceneTemplate> SceneTemplate::Load(const AssetSource& source) {
    return New<SceneTemplate>(source.Tree(), source.Name(), source.package);
}

Ref<GameObject> Instantiate(const Ptr<Template>& source, const Ref<Transform>& parent) {
    return Place(source->CreateAsleep(), parent);
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    return Place(Blueprint::OfLiveObject(original)->Build(), parent);
}

XML_ASSET(Template, "Object");
XML_ASSET(Template, "Rect");
XML_ASSET(SceneTemplate, "Scene");

} // namespace velmora
