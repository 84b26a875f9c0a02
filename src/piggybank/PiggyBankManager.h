#pragma once

#include "messages/piggybank/PiggyBankMessages.h"

#include <optional>
#include <vector>

namespace velmora {

class EntryJson;

/// How the last win moved a bank, for the win view's animation.
enum class PiggyBankTransitionState { None, FirstAdd, UnderMin, ReachMin, AboveMin, ReachMax, AtMax };

/// Runs the piggy banks, which fill with gems as levels are won: finds the running bank, starts the next one after a
/// purchase, fills it on each win up to its capacity, reminds the player of a full one and writes its tracking rows.
class PiggyBankManager {
public:
    static PiggyBankManager& Instance();
    /// The banks that come with every schedule, as the scheduler last read it.
    static std::vector<Ptr<PiggyBankEventMessage>>& PiggyBankEvents();

    static constexpr int kMinLevel = 26;
    /// How long a big spender waits after a purchase, and a large bank lives after filling up.
    static constexpr int kHoldBackSeconds = 604800;

    /// The running bank of the type; starts the next one when none runs and the player may have one.
    Ptr<PiggyBankEventMessage> GetActivePiggyBankEvent(PiggyBankType type);
    /// The bank to start next, or nothing while the player may not have one.
    Ptr<PiggyBankEventMessage> NextPiggyBank() const;
    static Ptr<PiggyBankEventMessage> GetPiggyBankEvent(int eventId);
    static Ptr<PiggyBankEventMessage> GetPiggyBankByProductID(const std::string& productId);
    /// The bank's running record; nothing when it was bought or never started.
    static Ptr<UserPiggyBankMessage> UserPiggyBank(const PiggyBankEventMessage& bank);
    /// Starts a new, empty record for the bank; the one it replaces is kept for this run's tracking rows.
    void Reset(const PiggyBankEventMessage& bank);
    static bool IsActive(const PiggyBankEventMessage& bank);
    static bool IsActive(const UserPiggyBankMessage& userBank);
    static bool IsFull(const UserPiggyBankMessage& userBank);
    static int MinGems(const PiggyBankEventMessage& bank);
    static int MaxGems(const PiggyBankEventMessage& bank);
    static float RewardsMultiplier(const PiggyBankEventMessage& bank);
    /// The product the bank is bought as: the discounted variant while a gem sale offers one.
    static std::string ProductId(const PiggyBankEventMessage& bank);
    static void AddGems(const PiggyBankEventMessage& bank, int gems);
    /// What a win adds to a bank: the moves left and a win's worth, times the bank's multiplier, rounded.
    static int GemsForWin(float rewardsMultiplier, int movesRemaining);
    static void Redeem(const PiggyBankEventMessage& bank);
    /// The running bank's record of the type, without starting one; nothing when bought or absent.
    Ptr<UserPiggyBankMessage> GetUserPiggyBank(PiggyBankType type) const;

    /// The home's reminder of a full bank: daily in the week after it filled up, weekly after that.
    bool ShowPiggyBankDialogIfNeeded();
    static constexpr int kReminderFirstWeekSeconds = 86400;

    /// The running bank's row and those of the banks replaced during this run.
    std::vector<Ptr<EntryJson>> EncodeEntries();

    /// Breaks the running bank open: pays its gems as paid gems and redeems it. False when there is none.
    bool CreditPurchase(const std::string& productId, const std::string& orderId, bool realPurchase);
    /// The gems of the last bank broken open that nobody has thanked the player for yet; taken once.
    std::optional<int> TakeUnthankedGems() { return std::exchange(_unthankedGems, std::nullopt); }
    static PiggyBankTransitionState TransitionState(const PiggyBankEventMessage& bank,
                                                    const UserPiggyBankMessage& userBank);

    /// The records that a restart replaced during this run; not saved.
    std::vector<Ptr<UserPiggyBankMessage>> CompletedPiggyBanks;

private:
    std::optional<int> _unthankedGems;
};

} // namespace velmora
