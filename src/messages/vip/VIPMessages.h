#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/content/RoomContextAutoRegister.h"

namespace velmora {

/// One VIP episode.
class VIPEpisodeMessage : public RoomContextAutoRegisterMessage {
    RECORD(VIPEpisodeMessage);

    int chapterId = 0;
    int ticketCost = 0;
    int64_t expansionId = 0;
    int itemCostScheduleId = 0;
    std::string titleBundleName;
    std::string titlePrefab;
    /// RRGGBB or RRGGBBAA; blank for white.
    std::string backgroundColor;
    std::string titleBundleName63;

    /// Not saved: the position within its chapter, from 0.
    int episodeIndex = 0;
};

/// The release of one chapter of episodes.
class VIPChapterScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(VIPChapterScheduleMessage);

    int id = 0;
    bool readyToGo = false;
    std::string localStartDate;
    std::string minVersion;
    bool readyToGoPortrait = false;
};

/// One cell's cost in tickets. The rows that share an id price a room's cells, in order.
class VIPItemCostScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(VIPItemCostScheduleMessage);

    int id = 0;
    int cost = 0;
};

/// A chapter's release in the form that the oldest clients read.
class LegacyVIPChapterScheduleMessage : public RoomContextAutoRegisterMessage {
    RECORD(LegacyVIPChapterScheduleMessage);

    int id = 0;
};

/// A chapter's release in the form that older clients read.
class Legacy2VIPChapterScheduleMessage : public ExtensibleProtobufMessage {
    RECORD(Legacy2VIPChapterScheduleMessage);

    int id = 0;
    bool readyToGo = false;
};

/// The prices of one reward wheel, before the gem economy adjusts them.
class WheelInfoMessage : public RoomContextAutoRegisterMessage {
    RECORD(WheelInfoMessage);

    int id = 0;
    int spinCurrencyId = 0;
    int respinCost = 0;
    int extraSpinCost = 0;
    int extraSpinIncreaseRate = 0;
};

/// One wedge of the wheel with this id.
class WheelWedgeInfoMessage : public RoomContextAutoRegisterMessage {
    RECORD(WheelWedgeInfoMessage);

    int id = 0;
    int wedgeId = 0;
    int weight = 0;
    int itemId = 0;
    int amount = 0;
    /// Only 1 counts as true.
    int isBigWin = 0;
};

/// The player's VIP tickets and episodes.
class UserVIPMessage : public ExtensibleProtobufMessage {
    RECORD(UserVIPMessage);

    int tickets = 0;
    int lifetimeTickets = 0;
    int gameStartsSinceTicketDrop = 0;
    int gameWinsSinceTicketDrop = 0;
    int gameStartsSinceTicketCollect = 0;
    int gameWinsSinceTicketCollect = 0;
    /// The room of each unlocked episode, by chapter id, then by episode index.
    OrderedMap<int, OrderedMap<int, int64_t>> chapterExpansions;
    int wheelSeenCount = 0;
    bool wasFinished = false;
    bool pendingChapterReward = false;
};

/// The VIP room that the player last entered on this device, or 0.
class VIPStateMessage : public ExtensibleProtobufMessage {
    RECORD(VIPStateMessage);

    int64_t expansionId = 0;
};

/// The player's VIP tickets, wheel and chapters: absent until VIP first opens.
extern const ContributedField<Ptr<UserVIPMessage>> kSavedVIP;

} // namespace velmora
