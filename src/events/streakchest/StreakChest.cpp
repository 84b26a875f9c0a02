/*
 * Keeps the player's streak record for a streak chest event and sells the chest that the streak
 * has filled. A level is charged as a loss when it starts, and LevelWon or LevelEarlyExit takes
 * that loss back, so a level that ends in neither way stays counted. Enough wins, too many losses
 * or the end of the event make the chest ready to redeem, and Redeem pays the rewards of the
 * levels reached for gems. The checks share the saved record, and IsActive may shorten its
 * purchase time while answering.
 */
#include "events/streakchest/StreakChest.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/ServiceLocator.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"

namespace velmora::StreakChest {

namespace {

// One day, in seconds.
constexpr int64_t kTimeToBuyChest = 86'400;

int64_t Now() {
    return TimeUtils::ServerTimeNow();
}

// With a limit of 10, the tenth loss already ends the streak here, while Counts and InProgress
// still accept 10.
bool IsOver(const UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    return record.streakLosses >= event.maxLosses || record.streakWins >= MaxRewardLevel(event);
}

/// The three conditions under which a level changes the streak.
bool Counts(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    return InProgress(record, event) && record.streakLosses <= event.maxLosses &&
           record.streakWins < MaxRewardLevel(event);
}

} // namespace

// A saved record of another event is treated as none, so an old streak never counts for a new
// chest.
Ptr<UserStreakChestMessage> UserStreakChest(const StreakChestEventMessage& event) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && kSavedStreakChest.Of(user) && kSavedStreakChest.Of(user)->streakChestEventId == event.id
               ? kSavedStreakChest.Of(user)
               : nullptr;
}

int GemCost(const StreakChestEventMessage& event) {
    return Experiment809_NewGemEconomy::GetModifiedGems(event.gemCost);
}

// Without rewards this is 0, which makes IsOver true from the start and stops levels from
// counting.
int MaxRewardLevel(const StreakChestEventMessage& event) {
    int highest = 0;
    for (const Ptr<LevelRewardMessage>& reward : event.rewards) {
        highest = std::max(highest, reward->level);
    }
    return highest;
}

bool IsActive(const StreakChestEventMessage& event) {
    const Ptr<UserStreakChestMessage> record = UserStreakChest(event);
    return record && IsActive(*record, event);
}

bool IsActive(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    // Once the streak is over, the time to buy is cut to a day from now or the event's end,
    // whichever is later. At 500,000 with an event end of 520,000, a purchase end of 700,000
    // becomes 586,400. Later calls work out a later cap and so leave it alone; the time is never
    // extended. The change is made on the record without asking for a save.
    const int64_t cap = std::max<int64_t>(Now() + kTimeToBuyChest, event.globalEndTime);
    if (IsOver(record, event) && cap < record.purchaseEndTime) {
        record.purchaseEndTime = static_cast<int>(cap);
    }
    return Now() >= record.startTime && Now() <= record.purchaseEndTime && !record.purchased;
}

bool ReadyToRedeem(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    return IsActive(record, event) && (IsOver(record, event) || Now() > record.endTime);
}

bool InProgress(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    return IsActive(record, event) && record.streakLosses <= event.maxLosses &&
           record.streakWins < MaxRewardLevel(event) && Now() < record.endTime;
}

// Differs from InProgress only in still being true at the very second of the end time.
bool CanUpsell(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    return IsActive(record, event) && record.streakLosses <= event.maxLosses &&
           record.streakWins < MaxRewardLevel(event) && Now() <= record.endTime;
}

bool ShowOnLevelWin(UserStreakChestMessage& record, const StreakChestEventMessage& event, int level) {
    // With a start level of 100 and a highest reward level of 5, wins up to level 104 are shown.
    return IsActive(record, event) && level < record.startLevel + MaxRewardLevel(event) &&
           record.streakLosses < event.maxLosses && Now() <= record.endTime;
}

StreakChestTransitionState TransitionState(UserStreakChestMessage& record, const StreakChestEventMessage& event) {
    using State = StreakChestTransitionState;
    // Tested first because at exactly the loss limit the record is both ready to redeem and in
    // progress, and the purchase must win.
    if (ReadyToRedeem(record, event)) {
        return State::CanPurchase;
    }
    if (!InProgress(record, event) || record.streakWins == 0) {
        return State::None;
    }
    return record.streakWins == 1 ? State::FirstAdd : State::InProgress;
}

void LevelStarted(const StreakChestEventMessage& event) {
    const Ptr<UserStreakChestMessage> record = UserStreakChest(event);
    if (!record || !Counts(*record, event)) {
        return;
    }
    // The loss is charged before the outcome is known: 2 becomes 3, and a win that subtracts it
    // brings back 2. Going beyond the limit completes the record, after which Counts refuses
    // further changes only through the loss count, not through `completed`.
    if (++record->streakLosses > event.maxLosses) {
        record->completed = true;
    }
    App::User().SaveSoon();
}

void LevelWon(const StreakChestEventMessage& event, bool subtractLoss) {
    const Ptr<UserStreakChestMessage> record = UserStreakChest(event);
    if (!record || !Counts(*record, event)) {
        return;
    }
    ++record->streakWins;
    if (subtractLoss) {
        --record->streakLosses;
    }
    if (record->streakWins >= MaxRewardLevel(event)) {
        record->completed = true;
    }
    App::User().SaveSoon();
}

// Gives back the loss charged at the start and leaves the wins as they are.
void LevelEarlyExit(const StreakChestEventMessage& event) {
    const Ptr<UserStreakChestMessage> record = UserStreakChest(event);
    if (record && Counts(*record, event)) {
        --record->streakLosses;
        App::User().SaveSoon();
    }
}

void Redeem(const StreakChestEventMessage& event) {
    const Ptr<UserStreakChestMessage> record = UserStreakChest(event);
    // Checked again at the moment of purchase, since time may have run out or gems been spent. A
    // purchased record is no longer active, so a second call ends here.
    if (!record || !ReadyToRedeem(*record, event) || UserWallet().Gems() < GemCost(event)) {
        return;
    }
    // Each level's rewards, the gems and the purchase change the saved state together: a save that a credit asks for
    // on the way waits for the rest, so that a kill never keeps some levels' rewards of a chest that can be bought
    // again.
    {
        const GameState::SaveHold hold;
        // Read before the awards, so that the difference reported with the spending is the coins
        // that came from the chest.
        const int coinsBefore = UserWallet().Coins();
        for (const Ptr<LevelRewardMessage>& reward : event.rewards) {
            // Three wins pay the rewards of levels 1 to 3, and a reward of level 5 is left out.
            if (reward->level <= record->streakWins) {
                AwardUser(reward->items, "StreakChest", true);
            }
        }
        UserWallet().SpendGems(GemCost(event),
                               ClientEventData("spend", "streakChest", event.id, record->streakWins,
                                               record->streakLosses, UserWallet().Coins() - coinsBefore));
        record->completed = true;
        record->purchased = true;
        ++record->lifetimePurchases;
    }
    // Comes after the block, when the hold on saving has ended and the whole purchase is in place
    // to be saved.
    Raise(PurchaseCredited{"streak chest"});
    Locate<AppController>().SaveNow();
}

std::string Name(const StreakChestEventMessage& event) {
    return Concat("StreakChest", event.id);
}

std::string AmountText(const RewardItemMessage& item) {
    const LocalizationManager& texts = Locate<LocalizationManager>();
    if (item.IsCoins() || item.IsGems()) {
        return texts.GetStringForNumber(item.quantity);
    }
    const Ptr<PuzzleItemMessage> puzzleItem = FindPuzzleItem(item.id);
    // Shown as a length of time instead of a count: an amount of 30 and a quantity of 2 are
    // formatted as 60.
    if (puzzleItem && puzzleItem->bonusType == BonusType::InfiniteEnergy) {
        return TimeUtils::FormatLongTimeString(puzzleItem->bonusAmount * item.quantity);
    }
    return Concat("x", texts.GetStringForNumber(item.quantity));
}

} // namespace velmora::StreakChest
