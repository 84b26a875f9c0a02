/*
 * Fills the pictures of an animated story background, either from a list of picture paths or from
 * room snapshots read from disk. The first way is done within the call, while the second runs as a
 * coroutine that may also switch the home scene to another room and wait for it. Both lower Loaded
 * at the start and raise it at the end, so a caller can poll that flag before it uncovers the
 * background.
 */
#include "decor/stories/QuestConversationBackgroundAnimation.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/UIUtils.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

namespace {

// Width and height for each screen class. ConfigureAspectRatio leaves the sizes alone for a name
// that is not a key here.
const std::map<std::string, Vec2, std::less<>> kScreenSizes = {
    {"iPad", {980, 720}}, {"iPhone", {1150, 680}}, {"iPhoneX", {1280, 610}}};

// Returns null when the snapshot is absent, unreadable or cannot be decoded, so the caller simply
// leaves that room out.
Ptr<Texture> LoadSnapshot(int64_t expansionId) {
    const Files::Path path = RoomSnapshotter::PathForExpansionSnapshot(expansionId);
    if (!Files::Exists(path)) {
        Log::Info("ConfigureFinal - Unable to load snapshot {0}", path.string());
        return nullptr;
    }
    // The file can still fail to open after the check above, so the read has its own test.
    const std::optional<Bytes> bytes = Files::Read(path);
    if (!bytes) {
        Log::Info("ConfigureFinal - IOException when loading snapshot {0}: {1}", path.string(), "unreadable");
        Log::Info("ConfigureFinal - Unable to load snapshot {0}", path.string());
        return nullptr;
    }
    Ptr<Texture> texture = Texture::Decode(*bytes);
    if (!texture) {
        Log::Info("ConfigureFinal - Unable to load corrupted snapshot {0}", path.string());
        Log::Info("ConfigureFinal - Unable to load snapshot {0}", path.string());
        return nullptr;
    }
    Log::Info("ConfigureFinal - Loaded snapshot {0}", path.string());
    return texture;
}

} // namespace

// Images and paths are paired by index. With three images and two paths the third image is hidden,
// and paths beyond the last image are ignored.
void QuestConversationBackgroundAnimation::Configure(const std::vector<std::string>& imagePaths) {
    Loaded = false;
    for (size_t i = 0; i < _backgroundImages.size(); ++i) {
        const Ref<Image>& image = _backgroundImages[i];
        if (!image) {
            continue;
        }
        if (i < imagePaths.size()) {
            UIUtils::LoadNarrativeImage(image, imagePaths[i]);
        } else {
            image->GetGameObject()->SetActive(false);
        }
    }
    Loaded = true;
}

void QuestConversationBackgroundAnimation::ConfigureAspectRatio(const std::string& screenAspect) {
    const auto found = kScreenSizes.find(screenAspect);
    if (found == kScreenSizes.end()) {
        return;
    }
    for (const Ref<RectTransform>& rect : GetComponentsInChildren<RectTransform>(true)) {
        rect->SetSizeOnAxis(0, found->second.x);
        rect->SetSizeOnAxis(1, found->second.y);
    }
}

void QuestConversationBackgroundAnimation::ConfigureFinal(const Ptr<ExpansionMessage>& expansion) {
    // Lowered before the coroutine starts, so code that polls the flag does not see an old true.
    Loaded = false;
    StartCoroutine(ConfigureFinalRoutine(expansion));
}

// The message is taken by value because the coroutine outlives the call and reads it again after
// its waits.
Routine QuestConversationBackgroundAnimation::ConfigureFinalRoutine(Ptr<ExpansionMessage> expansion) {
    std::vector<Ptr<ExpansionMessage>> rooms;
    // A room that names a primary room brings the whole group, primary first, then its second and
    // third rooms as far as they are found. A room without one stands alone.
    if (expansion && expansion->primaryExpansionId > 0) {
        if (const Ptr<ExpansionMessage> primary = App::Context()->GetExpansion(expansion->primaryExpansionId)) {
            rooms.push_back(primary);
            for (const int64_t id : {primary->secondaryExpansionId, primary->thirdExpansionId}) {
                if (const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(id)) {
                    rooms.push_back(room);
                }
            }
        }
    } else if (expansion) {
        rooms.push_back(expansion);
    }
    std::vector<Ptr<Texture>> textures;
    for (const Ptr<ExpansionMessage>& room : rooms) {
        if (Ptr<Texture> texture = LoadSnapshot(room->id)) {
            textures.push_back(std::move(texture));
        }
    }
    for (size_t i = 0; i < _backgroundImages.size(); ++i) {
        const Ref<Image>& image = _backgroundImages[i];
        if (!image) {
            continue;
        }
        if (textures.empty()) {
            image->GetGameObject()->SetActive(false);
            continue;
        }
        // Fewer snapshots than images are repeated in turn: two snapshots over five images give 0,
        // 1, 0, 1, 0.
        const Ptr<Texture>& texture = textures[i % textures.size()];
        const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        image->SetSprite(New<Sprite>(texture, whole, Vec2(0, 0)));
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (home && expansion && home->ActiveExpansionID() != expansion->id) {
        home->SwitchToExpansion(expansion->id, false, nullptr, false, {}, true);
        home->HUDControl().HideHUD();
        home->RoomCells().HideAllCTA();
        // The reference is tested again after each frame, so the wait also ends if the home scene
        // goes away.
        while (home && !home->Loaded()) {
            co_yield NextFrame();
        }
    }
    Loaded = true;
}

DESCRIBE(QuestConversationBackgroundAnimation) {
    FIELD(_backgroundImages);
}

DESCRIBE(QuestConversationDebugger) {}

} // namespace velmora
