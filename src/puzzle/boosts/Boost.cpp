/*
 * Looks up a boost's texts under keys made from its item's id, with the item's own text as the
 * backup, and offers boosts a sprite loader and a conversion of UI positions to screen points.
 */
#include "puzzle/boosts/Boost.h"

#include "app/localization/LocalizationManager.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"

namespace velmora {

std::string Boost::GetName() const {
    // An item with id 12 asks for the key BOOST:12:NAME.
    return LocalizationManager::Instance().GetStringWithBackup(Concat("BOOST:", Item->id, ":NAME"), Item->name, false);
}

std::string Boost::GetDescription() const {
    return LocalizationManager::Instance().GetStringWithBackup(Concat("BOOST:", Item->id, ":DESC"), Item->description,
                                                               false);
}

Ptr<Sprite> BoostSteps::LoadImage(const std::string& path) {
    return Assets::Load<Sprite>(path);
}

Vec3 BoostSteps::UIScreenPoint(Vec3 worldPosition) {
    for (const Ref<Camera>& camera : Camera::AllCameras()) {
        if (camera->GetGameObject()->Tag() == "UICamera") {
            return camera->WorldToScreenPoint(worldPosition);
        }
    }
    return Vec3(0);
}

} // namespace velmora
