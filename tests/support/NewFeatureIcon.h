#pragma once

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <tuple>

namespace velmora::test {

/// A feature's icon as the rails lay it out at full size.
inline constexpr Vec2 kNewFeatureIconSize{128, 140};

/// An icon of a feature that comes later, put on `rail` after the others: as the real icons do, it takes a press, and
/// it wears a timer's pill at its foot, wider than itself, and a badge on its shoulder.
inline Ref<GameObject> AddNewFeatureIcon(const Ref<GameObject>& rail, const std::string& name) {
    const Ref<GameObject> made = GameObject::Create<RectTransform>(name, rail->GetTransform());
    made->GetComponent<RectTransform>()->SetSize(kNewFeatureIconSize);
    made->AddComponent<Image>();
    made->AddComponent<Button>();
    for (const auto& [part, place, size] :
         {std::tuple("Pill", Vec2(0, -kNewFeatureIconSize.y / 2), Vec2(kNewFeatureIconSize.x + 40, 36)),
          std::tuple("Badge", Vec2(kNewFeatureIconSize.x / 2 - 10, kNewFeatureIconSize.y / 2), Vec2(40))}) {
        const Ref<GameObject> drawn = GameObject::Create<RectTransform>(part, made->GetTransform());
        drawn->GetComponent<RectTransform>()->SetSize(size);
        drawn->GetComponent<RectTransform>()->SetAnchoredPosition(place);
        drawn->AddComponent<Image>();
    }
    return made;
}

} // namespace velmora::test
