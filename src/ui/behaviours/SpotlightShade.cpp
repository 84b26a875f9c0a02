#include "ui/behaviours/SpotlightShade.h"

#include "engine/core/Global.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

Global<std::vector<Ref<SpotlightShade>>> showing;

} // namespace

bool SpotlightShade::ShowsBeside(const Ref<Transform>& view, const Ref<Transform>& part) {
    if (!view) {
        return false;
    }
    return std::ranges::any_of(*showing, [&](const Ref<SpotlightShade>& shade) {
        const Ref<Transform> place = shade ? shade->GetTransform() : nullptr;
        return place && place->IsChildOf(view) && !(part && place->IsChildOf(part));
    });
}

void SpotlightShade::OnEnable() {
    showing->emplace_back(this);
}

void SpotlightShade::OnDisable() {
    std::erase(*showing, Ref<SpotlightShade>(this));
}

DESCRIBE(SpotlightShade) {}

} // namespace velmora
