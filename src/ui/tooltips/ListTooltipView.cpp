/*
 * Opens and closes a text bubble under a parent object. Toggle creates it from a prefab, and
 * Configure fills it and starts Lifecycle, which listens for touches and then waits out the
 * display time. Touch and timer both end in Hide, which starts the fade.
 */
#include "ui/tooltips/ListTooltipView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "services/assets/PrefabLoader.h"
#include "services/input/TouchInput.h"
#include "ui/behaviours/Fades.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kSecondsShown = 4;

} // namespace

void ListTooltipView::Toggle(const Ref<GameObject>& parent, const std::string& textLocKey, Position position,
                             const std::string& prefabName) {
    // A bubble that is still fading out counts too, so a toggle during the fade does not open a
    // new one.
    const std::vector<Ref<ListTooltipView>> shown = parent->GetComponentsInChildren<ListTooltipView>();
    for (const Ref<ListTooltipView>& bubble : shown) {
        bubble->Hide();
    }
    if (const Ref<GameObject> made = shown.empty() ? PrefabLoader::InstantiateOnObject(parent, prefabName) : nullptr) {
        made->GetComponent<ListTooltipView>()->Configure(textLocKey, position);
    }
}

void ListTooltipView::Configure(const std::string& textLocKey, Position position) {
    for (size_t i = 0; i < _containers.size(); ++i) {
        const bool chosen = i == static_cast<size_t>(position);
        _containers[i]->SetActive(chosen);
        if (chosen) {
            _texts.at(i)->SetText(Localize(textLocKey));
        }
    }
    StartCoroutine(Lifecycle());
}

Routine ListTooltipView::Lifecycle() {
    // The touch that opened the bubble must not close it.
    co_yield WaitForEndOfFrame();
    TouchInput::CreateInstanceIfNeeded();
    TouchInput::TouchBegin() += Bind(this, &ListTooltipView::HideOnTouchAnywhere);
    co_yield WaitForSeconds(kSecondsShown);
    Hide();
}

void ListTooltipView::Hide() {
    // Touch and timer can both get here; the later call finds the fade already added.
    GetOrAddComponent<FadeOutAndSelfDestruct>(this);
}

void ListTooltipView::OnDisable() {
    TouchInput::TouchBegin() -= Bind(this, &ListTooltipView::HideOnTouchAnywhere);
    // Disabling ends the bubble for good, so it does not come back when its parent is enabled
    // again.
    Destroy(GetGameObject());
}

DESCRIBE(ListTooltipView) {
    FIELD(_containers);
    FIELD(_texts);
}

} // namespace velmora
