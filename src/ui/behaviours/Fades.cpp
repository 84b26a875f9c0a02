/*
 * Moves a canvas group's opacity towards a target each frame and lets the subclass finish once it
 * arrives.
 */
#include "ui/behaviours/Fades.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"

namespace velmora {

void Fade::Update() {
    const Ref<CanvasGroup> group = GetOrAddComponent<CanvasGroup>(GetGameObject());
    group->SetAlpha(MoveTowards(group->Alpha(), _targetAlpha, fadeSpeed * Time::DeltaTime()));
    // Exact comparison works because MoveTowards lands on the target without overshooting. At
    // speed 4 a full fade takes a quarter of a second.
    if (group->Alpha() == _targetAlpha) {
        Finish();
    }
}

void FadeOutAndDeactivate::Finish() {
    SetObjectActive(false);
    // Removing the fade keeps it from running again when the object is reactivated.
    Destroy(Ref<Component>(this));
}

DESCRIBE(Fade) {
    FIELD(fadeSpeed);
}

DESCRIBE(FadeIn) {}

DESCRIBE(FadeOutAndDeactivate) {}

DESCRIBE(FadeOutAndSelfDestruct) {}

} // namespace velmora
