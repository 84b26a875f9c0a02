/*
 * Keeps a list of the enabled shades, answers whether one shows, and lifts shades out of their
 * place in the hierarchy. Shades join the list in OnEnable and leave it in OnDisable. The queries
 * test each reference before using it.
 */
#include "ui/behaviours/SpotlightShade.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

Global<std::vector<Ref<SpotlightShade>>> showing;

} // namespace

bool SpotlightShade::AnyShows() {
    return std::ranges::any_of(*showing, [](const Ref<SpotlightShade>& shade) { return static_cast<bool>(shade); });
}

bool SpotlightShade::ShowsBeside(const Ref<Transform>& view, const Ref<Transform>& part) {
    if (!view) {
        return false;
    }
    return std::ranges::any_of(*showing, [&](const Ref<SpotlightShade>& shade) {
        const Ref<Transform> place = shade ? shade->GetTransform() : nullptr;
        // Without a `part`, no shade under the view is left out.
        return place && place->IsChildOf(view) && !(part && place->IsChildOf(part));
    });
}

void SpotlightShade::RaiseOver(const Ref<Transform>& within, GameObject& over) {
    if (!within) {
        return;
    }
    // Walks a copy, so that a shade joining or leaving the list during the lift cannot upset the
    // loop.
    for (const Ref<SpotlightShade>& shade : std::vector(*showing)) {
        if (!shade || !shade->GetTransform()->IsChildOf(within)) {
            continue;
        }
        // Its parent sized the shade; away from it, it keeps the size and place it had there.
        RectTransform& rect = RectTransform::Of(*shade);
        // The size, centre and scale must be read before the shade is raised, as they depend on
        // its old parent.
        const Rect local = rect.GetRect();
        const Vec3 centre = rect.TransformPoint(Vec3(local.Center(), 0));
        const Vec3 scale = rect.LossyScale();
        Canvas::Raise(*shade->GetGameObject(), over);
        const Vec3 raisedScale = rect.LossyScale();
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetPivot(Vec2(0.5f));
        // Dividing by the new scale keeps the size in the world: 200 wide at scale 1.5 becomes 400
        // at scale 0.75, and both span 300.
        rect.SetSize(Vec2(local.width * scale.x / raisedScale.x, local.height * scale.y / raisedScale.y));
        rect.SetPosition(centre);
        Canvas::Raise(*shade->GetGameObject(), over);
    }
}

void SpotlightShade::OnEnable() {
    showing->emplace_back(this);
}

void SpotlightShade::OnDisable() {
    std::erase(*showing, Ref<SpotlightShade>(this));
}

DESCRIBE(SpotlightShade) {}

} // namespace velmora
