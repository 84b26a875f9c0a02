/*
 * Answers whether a room's content is on the device, starts fetching it and measures how far that
 * has got. A room's content is two things here, the room data that the app's context holds and the
 * bundles that the asset bundle manager holds, and the check, the fetch and the meter each cover
 * both. Apart from them, a list remembers the rooms whose bundles were refused, filled from bundle
 * names and read back by room id.
 */
#include "home/RoomDownloads.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Strings.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"

namespace velmora {

namespace {

/// The share of the download meter that the room's bundles fill; the room data fills the rest.
constexpr float kBundleShare = 95;
constexpr float kRoomDataShare = 5;

} // namespace

bool RoomDownloads::ExpansionAssetsLoaded(int64_t expansionId) const {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return false;
    }
    const Ptr<ExpansionMessage> room = context->GetExpansion(expansionId);
    if (!room || !context->GetRoom(expansionId)) {
        return false;
    }
    return AssetBundleManager::Instance().AreDownloaded(BundleNamesWithDIY(*room));
}

void RoomDownloads::DownloadExpansionAssets(int64_t expansionId) const {
    const Ptr<AppContext> context = App::Context();
    const Ptr<ExpansionMessage> room = context ? context->GetExpansion(expansionId) : nullptr;
    if (!room) {
        return;
    }
    context->DownloadRoomBytes(expansionId);
    AssetBundleManager::Instance().DownloadAll(BundleNamesWithDIY(*room), false);
}

float RoomDownloads::ExpansionDownloadPercent(const Ptr<ExpansionMessage>& expansion) const {
    if (!expansion) {
        return 0;
    }
    const float bundles = AssetBundleManager::Instance().ExpansionDownloadProgress(BundleNamesWithDIY(*expansion));
    const bool roomData = App::Context() && App::Context()->GetRoom(expansion->id);
    // Half the bundles with the room data present give 0.5 * 95 + 5 = 52.5, while all the bundles
    // without it stop at 95.
    return bundles * kBundleShare + (roomData ? kRoomDataShare : 0);
}

int64_t RoomDownloads::PreviousExpansionToTry(int64_t expansionId) const {
    int64_t result = 0;
    // The result trails the walk until it meets the room asked about: with ordinary rooms 3, 5 and
    // 7 in that order and 7 asked, it goes 3, then 5, and the walk stops there.
    for (const auto& [id, room] : UserRooms().Expansions()) {
        if (id == expansionId && result != 0) {
            break;
        }
        if (!ExpansionMessage::IsLTE(id)) {
            result = id;
        }
    }
    return result;
}

void RoomDownloads::AddExpansion404(const std::string& assetBundleName) {
    if (!App::Config().IsArtTestingBuild()) {
        return;
    }
    constexpr size_t kNumberStart = 4;
    // The number runs from index 4 to the last underscore: "abcd12_x" has it at 6, which leaves
    // "12", while "abcd_x" has it at 4 and so no digits to read.
    const size_t end = assetBundleName.rfind('_');
    if (end == std::string::npos || end <= kNumberStart) {
        return;
    }
    const std::optional<int32_t> id =
        ParseInt(std::string_view(assetBundleName).substr(kNumberStart, end - kNumberStart));
    if (id && std::ranges::find(_expansion404s, *id) == _expansion404s.end()) {
        _expansion404s.push_back(*id);
    }
}

// The list grows only in an art-testing build, so elsewhere this is false.
bool RoomDownloads::Refused(int64_t expansionId) const {
    return std::ranges::find(_expansion404s, expansionId) != _expansion404s.end();
}

} // namespace velmora
