/*
 * Keeps views for later use in one queue per mapped name. Storing tells a view's recyclable parts
 * and moves it under an inactive container; asking takes the oldest from its queue and tells the
 * parts again. The caller must give the returned view a new parent, since it still sits under the
 * container.
 */
#include "ui/views/ElementRecycler.h"

#include "core/interfaces/IRecyclable.h"
#include "engine/canvas/RectTransform.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

void ElementRecycler::Awake() {
    _reusableElementsContainer = GameObject::Create<RectTransform>("ReusableElements", GetTransform());
    // An inactive parent hides the stored views whatever their own active flag says.
    _reusableElementsContainer->SetActive(false);
}

Ref<GameObject> ElementRecycler::GetReusableElement(const std::string& reuseIdentifier) {
    std::deque<Ref<GameObject>>& waiting = _reusableElements[PrefabLoader::PortraitMapping(reuseIdentifier)];
    // A view destroyed while it waited leaves a null entry, which must not be handed out.
    std::erase(waiting, nullptr);
    if (waiting.empty()) {
        return nullptr;
    }
    const Ref<GameObject> element = waiting.front();
    waiting.pop_front();
    for (const Ref<IRecyclable>& part : element->GetComponentsInChildren<IRecyclable>(true)) {
        part->OnReuse();
    }
    return element;
}

void ElementRecycler::StoreElementForReuse(const Ref<GameObject>& element, const std::string& reuseIdentifier) {
    // Runs before the identifier is looked at, so parts of a view about to be destroyed hear of it
    // too.
    for (const Ref<IRecyclable>& part : element->GetComponentsInChildren<IRecyclable>(true)) {
        part->OnStore();
    }
    if (reuseIdentifier.empty()) {
        Destroy(element);
        return;
    }
    _reusableElements[PrefabLoader::PortraitMapping(reuseIdentifier)].push_back(element);
    element->GetTransform()->SetParent(_reusableElementsContainer->GetTransform(), false);
}

void ElementRecycler::ClearReusableElements(const std::string& reuseIdentifier) {
    // The queue is emptied before the views are destroyed, so none of them can be handed out
    // meanwhile.
    for (const Ref<GameObject>& element :
         std::exchange(_reusableElements[PrefabLoader::PortraitMapping(reuseIdentifier)], {})) {
        Destroy(element);
    }
}

void ElementRecycler::ClearAllReusableElements() {
    for (const auto& [identifier, elements] : std::exchange(_reusableElements, {})) {
        for (const Ref<GameObject>& element : elements) {
            Destroy(element);
        }
    }
}

DESCRIBE(ElementRecycler) {}

} // namespace velmora
