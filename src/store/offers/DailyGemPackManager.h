#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <vector>

namespace velmora {

class DailyGemPackMessage;
class EntryJson;
class UserDailyGemPackMessage;
class UserStateMessage;

/// The thirty days of gems bought once: makes the player's record of the offer, credits its purchase, pays one day at
/// a time and decides when its dialog opens by itself.
class DailyGemPackManager {
public:
    static constexpr int MinLevel = 29;
    static constexpr int SmallStandardDailyGemPackID = 2;
    static constexpr int64_t CollectionInterval = 86400;
    static constexpr int64_t CollectionNotificationInterval = 28800;

    static DailyGemPackManager& Instance();

    Ptr<UserStateMessage> User() const;
    /// The pack to offer next; null when the offer is off, purchases are or the player is below its level.
    Ptr<DailyGemPackMessage> NextDailyGemPack() const;
    /// The record in force, made (and stored) when a new offer is due; null when the offer is off. Not const: it
    /// writes the player's state.
    Ptr<UserDailyGemPackMessage> GetUserDailyGemPack();
    /// Pays the next day's gems.
    void Redeem(const Ptr<UserDailyGemPackMessage>& record);
    int CurrentRedeemableReward(const Ptr<UserDailyGemPackMessage>& record) const;
    /// Marks the record bought and writes the save.
    void Purchase(const Ptr<UserDailyGemPackMessage>& record);
    /// Opens the dialog when it is due; true when it did.
    bool ShowDailyGemPackDialogIfNeeded();
    /// The offer has just been put before the player other than by its dialog's own opening, such as by the pack's
    /// tutorial: the dialog waits as long before it opens by itself as if it had.
    void NoteOfferShown();
    std::vector<Ptr<EntryJson>> EncodeEntries();

    /// The record's configured pack, or null.
    static Ptr<DailyGemPackMessage> GDP(const UserDailyGemPackMessage& record);
    static bool CanBePurchased(const DailyGemPackMessage& pack);
    static bool IsCollectionActive(const UserDailyGemPackMessage& record);
    static bool ReadyToRedeem(const UserDailyGemPackMessage& record);
    static int64_t TimeToNextCollection(const UserDailyGemPackMessage& record);

    /// The records replaced during this run, still reported to the backend.
    const std::vector<Ptr<UserDailyGemPackMessage>>& CompletedDailyGemPacks() const { return _completed; }

private:
    std::vector<Ptr<UserDailyGemPackMessage>> _completed;
};

} // namespace velmora
