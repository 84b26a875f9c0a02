#include "decor/stories/MustHaveConversationView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/templates/Template.h"
#include "home/rooms/UIUtils.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "services/assets/PrefabLoader.h"
#include "services/audio/AudioController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kOpenSound[] = "sound/sfx/sfx_wishlist_open/sfx_wishlist_open.wav";
constexpr float kVolume = 0.75f;
const AnimatorId kShow("Show");

std::string LocalizedText(const MustHaveMessage& entry) {
    const Ptr<ExpansionRoomMessage> room = App::Context()->GetRoom(entry.roomId);
    return room ? GetStringForKey(*room, entry.localizationKey, entry.text) : entry.text;
}

void ShowText(const Ref<GameObject>& row, const MustHaveMessage& entry) {
    if (const Ref<FontController> label = row->GetComponentInChildren<FontController>(true)) {
        label->SetText(entry.Prefix + LocalizedText(entry));
    }
}

void LoadOrHide(const Ref<Image>& image, const std::string& path) {
    if (!image) {
        return;
    }
    image->GetGameObject()->SetActive(!path.empty());
    UIUtils::LoadNarrativeImage(image, path);
}

} // namespace

void MustHaveView::Configure(const std::vector<Ptr<MustHaveMessage>>& entries) {
    struct Section {
        const char* type;
        Ref<GameObject> header, item;
    };
    const Section sections[] = {{"style", _styleHeaderObject, _styleItemObject},
                                {"must", _mustHeaderObject, _mustItemObject},
                                {"nice", _niceHeaderObject, _niceItemObject}};
    for (const Section& section : sections) {
        std::vector<Ptr<MustHaveMessage>> group;
        std::ranges::copy_if(entries, std::back_inserter(group),
                             [&](const Ptr<MustHaveMessage>& entry) { return entry && entry->type == section.type; });
        if (group.empty()) {
            for (const Ref<GameObject>& object : {section.header, section.item}) {
                if (object) {
                    Destroy(object);
                }
            }
            continue;
        }
        if (!section.item) {
            continue;
        }
        const int first = section.item->GetTransform()->SiblingIndex();
        ShowText(section.item, *group[0]);
        for (int i = 1; i < std::ssize(group); ++i) {
            const Ref<GameObject> row =
                Instantiate(section.item, _listContainer ? _listContainer->GetTransform() : nullptr);
            row->GetTransform()->SetSiblingIndex(first + i);
            ShowText(row, *group[i]);
        }
    }
}

void MustHaveConversationView::Create(const Ref<GameObject>& container, const Ptr<ConversationMessage>& config) {
    const Ref<GameObject> view = PrefabLoader::InstantiateOnObject(container, kPrefabName);
    if (!view) {
        return;
    }
    if (const Ref<MustHaveConversationView> list = view->GetComponent<MustHaveConversationView>()) {
        list->Configure(config);
    }
}

void MustHaveConversationView::Configure(const Ptr<ConversationMessage>& config) {
    LoadOrHide(_leftCharacterImage, config->leftCharacterImagePath);
    LoadOrHide(_leftCharacter2Image, config->leftCharacter2ImagePath);
    if (_mustHaveView) {
        _mustHaveView->Configure(config->mustHaves);
    }
    AudioController::Instance().PlaySFX(kOpenSound, kVolume);
    if (_animator) {
        _animator->SetBool(kShow, true);
    }
}

void MustHaveConversationView::Dismiss() {
    if (_animator) {
        _animator->SetBool(kShow, false);
    }
}

DESCRIBE(MustHaveView) {
    FIELD(_listContainer);
    FIELD(_styleHeaderObject);
    FIELD(_styleItemObject);
    FIELD(_mustHeaderObject);
    FIELD(_mustItemObject);
    FIELD(_niceHeaderObject);
    FIELD(_niceItemObject);
}

DESCRIBE(MustHaveConversationView) {
    FIELD(_animator);
    FIELD(_leftCharacterImage);
    FIELD(_leftCharacter2Image);
    FIELD(_mustHaveView);
}

} // namespace velmora
