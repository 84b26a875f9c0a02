/*
 * Adds a list of must-haves, with up to two character images, to a conversation. Create
 * instantiates the prefab in the container, and Configure fills it, plays the opening sound and
 * sets the animator's Show flag. Dismiss clears that flag and does not destroy the object.
 */
#include "decor/stories/MustHaveConversationView.h"

#include "app/App.h"
#include "core/collections/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/templates/Template.h"
#include "home/rooms/MustHaveView.h"
#include "home/rooms/UIUtils.h"
#include "messages/content/ConversationMessage.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr char kOpenSound[] = "sound/sfx/sfx_wishlist_open/sfx_wishlist_open.wav";
constexpr float kVolume = 0.75f;
const AnimatorId kShow("Show");

void LoadOrHide(const Ref<Image>& image, const std::string& path) {
    if (!image) {
        return;
    }
    // An empty path hides the image, so the template's own picture doesn't stand in for a
    // character that the config lacks.
    image->GetGameObject()->SetActive(!path.empty());
    UIUtils::LoadNarrativeImage(image, path);
}

} // namespace

void MustHaveConversationView::Create(const Ref<GameObject>& container, const Ptr<ConversationMessage>& config) {
    const Ref<GameObject> view = PrefabLoader::InstantiateOnObject(container, kPrefabName);
    if (!view) {
        return;
    }
    if (const Ref<MustHaveConversationView> list = view->GetComponent<MustHaveConversationView>()) {
        list->Configure(config);
    }
}

// The config must not be null, as it is read unchecked. The images, the list and the animator may
// be missing; each is tested before use.
void MustHaveConversationView::Configure(const Ptr<ConversationMessage>& config) {
    LoadOrHide(_leftCharacterImage, config->leftCharacterImagePath);
    LoadOrHide(_leftCharacter2Image, config->leftCharacter2ImagePath);
    if (_mustHaveView) {
        _mustHaveView->Configure(config->mustHaves);
    }
    Locate<AudioController>().PlaySFX(kOpenSound, kVolume);
    // The flag stays set until Dismiss, unlike a trigger, which is used up by one transition.
    if (_animator) {
        _animator->SetBool(kShow, true);
    }
}

void MustHaveConversationView::Dismiss() {
    if (_animator) {
        _animator->SetBool(kShow, false);
    }
}

DESCRIBE(MustHaveConversationView) {
    FIELD(_animator);
    FIELD(_leftCharacterImage);
    FIELD(_leftCharacter2Image);
    FIELD(_mustHaveView);
}

} // namespace velmora
