#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class ExpansionMessage;
class HomeController;

/// Whether a room's content is on the device, and fetching what is not: its room data and its bundles.
class RoomDownloads : public HubPart<HomeController> {
public:
    explicit RoomDownloads(HomeController& home) : HubPart(home) {}

    /// The home's rooms' downloads, while the game scene has a home; null elsewhere.
    static RoomDownloads* AtHome();

    /// Whether the content knows the room, has its room data and all its bundles.
    bool ExpansionAssetsLoaded(int64_t expansionId) const;
    void DownloadExpansionAssets(int64_t expansionId) const;
    /// From 0 to 100, and 100 only once the room data is there too.
    float ExpansionDownloadPercent(const Ptr<ExpansionMessage>& expansion) const;
    /// The last room of the player's before this one that is no limited-time room; 0 when there is none.
    int64_t PreviousExpansionToTry(int64_t expansionId) const;
    void AddExpansion404(const std::string& assetBundleName);
    /// The art-testing server answered that it has no bundle of the room.
    bool Refused(int64_t expansionId) const;

private:
    std::vector<int64_t> _expansion404s;
};

} // namespace velmora
