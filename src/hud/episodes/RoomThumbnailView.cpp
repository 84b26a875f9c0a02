/*
 * Finds a picture for a room and puts it on a set of images, trying the player's snapshot before
 * anything packaged or bundled. Load can finish inside the call or later, when the asset bundle
 * arrives, and tells its caller through the callback. The thumbnail component feeds its single
 * image through that same path, while the progress strip just writes its count to a label.
 */
#include "hud/episodes/RoomThumbnailView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "home/rooms/RoomSnapshotter.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

void LoadPackaged(const std::vector<Ref<Image>>& images, std::string_view path) {
    for (const Ref<Image>& image : images) {
        LoadSprite(image, path);
    }
}

} // namespace

// The sprite is fetched once, before any image is touched, so on false the images keep what they
// showed and the caller can try another source.
bool RoomPicture::LoadSnapshot(const std::vector<Ref<Image>>& images, const ExpansionMessage& room) {
    const Ptr<Sprite> snapshot = RoomSnapshotter::LoadSnapshotSprite(room.id);
    if (!snapshot) {
        return false;
    }
    for (const Ref<Image>& image : images) {
        if (image) {
            image->SetSprite(snapshot);
        }
    }
    return true;
}

// Never starts a bundle load and has no default picture: when neither source exists the images
// stay as they are.
void RoomPicture::LoadWithoutBundle(const std::vector<Ref<Image>>& images, const ExpansionMessage& room) {
    if (LoadSnapshot(images, room)) {
        return;
    }
    if (const std::string picture = room.RoomImage(); !picture.empty() && Assets::Exists<Sprite>(picture)) {
        LoadPackaged(images, picture);
    }
}

void RoomPicture::Load(const std::vector<Ref<Image>>& images, const Ptr<ExpansionMessage>& room, Action<> loaded) {
    if (LoadSnapshot(images, *room)) {
        return loaded.InvokeIfSet();
    }
    const std::string picture = room->RoomImage();
    if (!room->IsBundled()) {
        LoadPackaged(images, picture);
        return loaded.InvokeIfSet();
    }
    const std::string bundleName = room->UiBundleName();
    if (bundleName.empty()) {
        // The rooms that come with the game carry their pictures in the game's own package.
        const bool packaged = !picture.empty() && Assets::Exists<Sprite>(picture);
        LoadPackaged(images, packaged ? picture : kDefaultRoomImage);
        return loaded.InvokeIfSet();
    }
    // The callback may run after this call has returned, so it holds its own copies of the image
    // list, the path and the action.
    AssetBundleManager::Instance().Load(bundleName, [images, picture, loaded](Ptr<AssetBundle> bundle) {
        // A null bundle is treated like one that lacks the picture: the images get the default and
        // the callback still runs.
        const bool inBundle = bundle && !picture.empty() && Assets::Exists<Sprite>(picture, bundle);
        for (const Ref<Image>& image : images) {
            if (!image) {
                continue;
            }
            if (inBundle) {
                LoadSprite(image, bundle, picture);
            } else {
                LoadSprite(image, kDefaultRoomImage);
            }
        }
        loaded.InvokeIfSet();
    });
}

void RoomThumbnailView::Awake() {
    if (!_image) {
        _image = GetComponent<Image>();
    }
    // Comes after the image lookup because SetExpansionId does nothing without an image. An id of
    // 0, the field's initial value, leaves the image alone.
    SetExpansionId(_expansionId);
}

void RoomThumbnailView::SetExpansionId(int64_t expansionId) {
    if (expansionId == 0 || !_image) {
        return;
    }
    // An id that the context has no room for also leaves the current picture in place.
    if (const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId)) {
        RoomPicture::Load({_image}, room);
    }
}

void RoomProgressView::SetRoomProgressCount(const std::string& text) {
    if (_roomProgressCount) {
        _roomProgressCount->SetText(text);
    }
}

DESCRIBE(RoomThumbnailView) {
    OPTIONAL_FIELD(_image);
    OPTIONAL_FIELD(_expansionId);
}

// The two tooltip fields are optional, so their getters can return null; callers must check before
// use.
DESCRIBE(RoomProgressView) {
    FIELD(_secondaryExpansionNextButtonOn);
    FIELD(_secondaryExpansionNextButtonOff);
    FIELD(_secondaryExpansionPrevButtonOn);
    FIELD(_secondaryExpansionPrevButtonOff);
    OPTIONAL_FIELD(_secondaryExpansionNextButtonTooltip);
    OPTIONAL_FIELD(_secondaryExpansionNextButtonTooltipText);
    FIELD(_roomProgressCount);
}

} // namespace velmora
