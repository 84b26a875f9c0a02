#pragma once

#include "messages/content/ContextMessages.h"
#include "tools/context/PreTransformRoomJsonMessage.h"

namespace velmora {

/// What the game's configuration says about the kind of build.
struct ContentBuildSettings {
    /// Writes every room, ready or not.
    bool IsRoomsBuild = false;
    bool IsArtTestingBuild = false;
    bool IsVIPEnabled = true;
    /// The rooms of the developer settings that create a limited-time event or a season-pass reward.
    std::set<int64_t> debugRooms;
};

/// Turns the authoring document into the packaged and the remote context. It touches no file. A fault that would make
/// the content wrong is thrown; lesser ones are logged as errors.
class RoomContextWriter {
public:
    enum ProcessOptions { None = 0, BundleContext = 1, RemoteContext = 2, All = 3 };

    struct Contexts {
        Ptr<RemoteContextMessage> bundled;
        Ptr<RemoteContextMessage> remote;
    };

    static Contexts Process(const PreTransformRoomJsonMessage& document, ProcessOptions options,
                            const ContentBuildSettings& settings = {});

private:
    using RoomIds = std::set<int64_t>;

    /// `tables` holds only what goes into this context, and always the tables of rooms. Avatars are chosen by the
    /// room orders of `bundled`.
    RoomContextWriter(const PreTransformRoomJsonMessage& tables, const ContentBuildSettings& settings,
                      const Ptr<RemoteContextMessage>& bundled);
    Ptr<RemoteContextMessage> Process(const std::function<bool(int64_t)>& acceptedRooms);

    void ProcessExpansionSchedules();
    void ProcessStrings();
    void ProcessSeasonPassThemeInfo();
    void ProcessSeasonPassThemedAssetBundles();
    void ProcessQuests();
    void ProcessSocialAvatars();
    void ProcessTeamLocations();
    void ProcessDIYItems();
    void ProcessDIYWorkshops();
    void ProcessDIYInactiveCellRules();

    // Each answers the rooms that its events need, and prunes its tables to what is ready.
    RoomIds ProcessRewardedFurniture() const;
    RoomIds ProcessPVP();
    RoomIds ProcessGDT();
    RoomIds ProcessVIP();
    RoomIds ScheduledRooms() const;
    bool HasReadyEvent(int id, std::string_view typePrefix) const;

    void ProcessRooms(const std::function<bool(int64_t)>& acceptedRooms);
    void LinkBranchRooms();

    const PreTransformRoomJsonMessage& _tables;
    const ContentBuildSettings& _settings;
    Ptr<RemoteContextMessage> _bundled;
    Ptr<RemoteContextMessage> _context = New<RemoteContextMessage>();
};

} // namespace velmora
