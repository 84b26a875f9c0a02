#include "engine/templates/LinkPrefab.h"

#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"

namespace velmora {

void LinkPrefab::Start() {
    if (Application::IsPlaying()) {
        SetEnabled(false);
    }
}

// The copy is made again every frame, so that an edit of the template shows in the scene without a reload.
void LinkPrefab::Update() {
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        DestroyImmediate(child->GetGameObject());
    }
    if (!Prefab) {
        return;
    }
    Instantiate(Prefab, GetTransform());
}

DESCRIBE(LinkPrefab) {
    OPTIONAL_FIELD(Prefab);
}

} // namespace velmora
