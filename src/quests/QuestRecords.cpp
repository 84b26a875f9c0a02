/*
 * Builds player quest records from the content's definitions, works out what they pay, and carries
 * out the claim. Both ways of creating a record share one copying step and differ only in how the
 * quest ends: by a start date with a number of days, or by a fixed moment. The reward is adjusted
 * to the gem economy each time it is read, so the record keeps the content's own amount. A claim
 * marks the record first, then pays, refreshes the lists and tells the listeners, and saves at the
 * end.
 */
#include "quests/QuestRecords.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "engine/core/Format.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestEvents.h"
#include "quests/QuestManager.h"
#include "quests/QuestQueries.h"
#include "quests/UpdateQuestProgress.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

Ptr<Quest> FromDefinition(const QuestMessage& definition, bool visible) {
    // The raised maximum is stored before the record is built, so the next call gets another id.
    // With a maximum of 41 the new quest is "Q42" and the maximum becomes 42.
    const int id = PlayerQuests::MaxQuestId() + 1;
    PlayerQuests::SetMaxQuestId(id);

    const auto quest = New<Quest>();
    quest->Id = Concat("Q", id);
    quest->Type = definition.type;
    quest->SecondaryTarget = definition.secondaryTarget;
    quest->RewardType = definition.rewardType;
    quest->_rewardQuantity = definition.rewardQuantity;
    quest->ChainId = definition.chainId;
    quest->ChainIndex = definition.chainIndex;
    quest->Category = definition.category;
    quest->socialAchievementId = definition.socialAchievementId;
    quest->SourceId = definition.id;
    // The level quests complete with one level that reaches the secondary target.
    quest->Target = definition.target == 0 && definition.secondaryTarget > 0 ? 1 : definition.target;
    quest->_visible = visible;
    return quest;
}

/// Empty for an item that is no boost.
std::string BoostIcon(int itemId) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return {};
    }
    const auto found = context->puzzleItems.find(itemId);
    return found != context->puzzleItems.end() && found->second ? found->second->icon : std::string();
}

} // namespace

std::string TodayStartDate() {
    const int64_t now = TimeUtils::Now();
    // The local offset is added before formatting, so the text shows the local day: at 23:30 UTC
    // with an offset of 7200 seconds it is already the next date.
    return TimeUtils::FormatDate(TimeUtils::GetDateFromUnixTime(now + Clock::UtcOffsetSeconds(now)), "yyyy-MM-dd");
}

Ptr<Quest> CreateQuest(const QuestMessage& definition, const std::string& startDate, int daysDuration, bool visible) {
    const Ptr<Quest> quest = FromDefinition(definition, visible);
    quest->StartDate = startDate;
    quest->DaysDuration = daysDuration;
    return quest;
}

Ptr<Quest> CreateQuest(const QuestMessage& definition, int64_t expirationTime, bool visible) {
    const Ptr<Quest> quest = FromDefinition(definition, visible);
    quest->_expirationTime = expirationTime;
    return quest;
}

// Gems, coins and coin bundles are adjusted; other rewards keep the stored quantity.
int RewardQuantity(const Quest& quest) {
    switch (quest.RewardType) {
    case RewardItemMessage::GemItemId: return Experiment809_NewGemEconomy::GetModifiedGems(quest._rewardQuantity);
    case RewardItemMessage::CoinItemId:
    case RewardItemMessage::CoinBundleItemId:
        return Experiment809_NewGemEconomy::GetModifiedCoins(quest._rewardQuantity);
    default: return quest._rewardQuantity;
    }
}

Ptr<RewardItemMessage> Reward(const Quest& quest) {
    const auto reward = New<RewardItemMessage>(quest.RewardType, RewardQuantity(quest));
    // The quantity has already been through RewardQuantity, and the flag records that.
    reward->IsNGEAdjusted = true;
    return reward;
}

std::string RewardImage(const Quest& quest) {
    if (quest.RewardType == RewardItemMessage::GemItemId) {
        return RewardItemMessage::kGemIcon;
    }
    // The running event's tickets are no boost, and a coin in their place would promise the wrong reward.
    if (quest.RewardType == RewardItemMessage::TicketItemId) {
        if (std::string tickets = CurrencyPictures::Of(CurrencyType::Tickets); !tickets.empty()) {
            return tickets;
        }
    }
    // A coin reward skips the lookup. An item without a boost icon, or tickets without a picture,
    // ends with the coin too.
    const std::string boost = quest.RewardType == RewardItemMessage::CoinItemId ? "" : BoostIcon(quest.RewardType);
    return boost.empty() ? RewardItemMessage::kCoinIcon : boost;
}

void Claim(Ptr<Quest> quest) {
    if (quest->Claimed) {
        return;
    }
    // The claim, its reward and the count of quests completed reach the disk in one write, so that a kill can neither
    // lose nor repeat the reward, nor keep it without its count.
    {
        const GameState::SaveHold hold;
        // Set before the calls below, so that a second claim made while they run returns at the
        // top.
        quest->Claimed = true;
        // A quest that cannot be seen pays nothing, yet it is still marked as claimed, and the
        // steps below run for it as well.
        if (Visible(*quest)) {
            AwardUser(Reward(*quest), Concat("Quest_", quest->Type), true);
        }
        QuestManager::RefreshQuests();
        if (!quest->IsMastery()) {
            ++App::User().Saved(kSavedQuestsCompleted);
        }
        UpdateQuestProgress::QuestCompleted();
        Raise(QuestClaimed{});
    }
    // The hold ended with the block above, so this write comes after all the changes and carries
    // them together.
    GameState::Instance().SaveSync();
}

} // namespace velmora
