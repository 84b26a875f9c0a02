#include "mastery/views/MasteryBadge.h"

#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/quests/QuestMessages.h"
#include "profile/ProfileParts.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace MasteryBadge {

Ref<GameObject> Present(const Ref<GameObject>& parent, const std::string& templatePath, bool locked) {
    if (!parent) {
        return nullptr;
    }
    DestroyAllChildren(parent, true);
    Ref<GameObject> badge = PrefabLoader::InstantiateOnObject(parent, templatePath);
    // A level without art of its own wears the plain badge.
    if (!badge) {
        badge = PrefabLoader::InstantiateOnObject(parent, MasteryManager::kDefaultBadge);
    }
    if (!badge) {
        return nullptr;
    }
    badge->SetActive(true);
    // The badge fills the place that it is given, whatever the size of its art.
    if (const Ref<RectTransform> rect = badge->GetComponent<RectTransform>()) {
        rect->Stretch();
    }
    for (const Ref<Image>& image : badge->GetComponentsInChildren<Image>()) {
        image->SetGrey(locked);
    }
    return badge;
}

Ref<GameObject> Present(const Ref<GameObject>& parent, const MasteryChain& chain) {
    return Present(parent, chain.GetTemplatePath(), chain.IsLocked());
}

Ref<GameObject> Present(const Ref<GameObject>& parent, const UserQuestProgressMessage& level) {
    return Present(parent, level.TemplatePath(), false);
}

} // namespace MasteryBadge

namespace {

// The masteries a player chose to wear, a badge to a place.
bool ShowChosenBadges(const std::vector<Ref<GameObject>>& containers, const std::vector<uint64_t>& chosen) {
    if (!MasteryManager::Instance().IsEnabled()) {
        return false;
    }
    const std::vector<MasteryIDValue> badges = MasteryManager::DecodeBadges(chosen);
    for (size_t place = 0; place < containers.size(); ++place) {
        const Ref<GameObject>& container = containers[place];
        if (!container) {
            continue;
        }
        const Ptr<UserQuestProgressMessage> level = place < badges.size() && badges[place].ID > 0
                                                        ? MasteryManager::GetNewMessageByIDValue(badges[place])
                                                        : nullptr;
        // A badge of a mastery that this game does not know has no picture to show.
        const bool shown = level && !level->Category.empty();
        container->SetActive(shown);
        if (shown) {
            MasteryBadge::Present(container, *level);
        }
    }
    return true;
}

std::vector<uint64_t> UnlockedBadges() {
    std::vector<uint64_t> badges;
    for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetUnlockedMasteries()) {
        badges.push_back(chain->Encode());
    }
    return badges;
}

} // namespace

CONTRIBUTE(AvatarBadges, 100, "mastery", {.show = &ShowChosenBadges, .unlocked = &UnlockedBadges});

} // namespace velmora
