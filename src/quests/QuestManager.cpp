/*
 * Keeps the player's quests up to date and deals the daily ones. Once created, the manager first
 * converts old saved dates, then each second removes ended quests, adds the tuning quest, deals
 * the day's quests and activates the pending ones, and signals when something changed. The daily
 * part draws from the content's definitions by category, leaving out types that are active or were
 * recently played. The saved date of the last deal keeps it to one deal a day.
 */
#include "quests/QuestManager.h"

#include "app/App.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/PuzzleConfig.h"
#include "quests/DailyTuningQuest.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestEvents.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "quests/QuestWrapper.h"
#include "quests/views/QuestToastView.h"
#include "services/time/TimeUtils.h"

#include <chrono>
#include <cstdio>

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

constexpr float kRefreshSeconds = 1;
// The years 2020 to 2029 begin with this. A saved date that begins otherwise is taken as written
// in another calendar.
constexpr std::string_view kInvariantYearStart = "202";
constexpr const char* kDatePattern = "yyyy-MM-dd";

Global<Signal<>> questsUpdated;

/// The new engine pays some daily coin rewards in boosts: a definition's coins, and the boosts that replace them.
struct BoostReward {
    int coins;
    bool preGame;
    int quantity;
};

// A reward must match the coins exactly: 500 becomes one in-game boost, while 300 stays as coins.
// The boost is drawn once for the whole quantity, so 1000 gives two of the same.
constexpr BoostReward kBoostRewards[] = {{1000, true, 2}, {500, false, 1}, {250, true, 1}};

int RandomBoost(bool preGame) {
    const std::vector<int> boosts =
        preGame ? std::vector<int>{AppConfig::PreGameBoostAItemId(), AppConfig::PreGameBoostBItemId(),
                                   AppConfig::PreGameBoostCItemId()}
                : std::vector<int>{AppConfig::InGameBoostAItemId(), AppConfig::InGameBoostBItemId(),
                                   AppConfig::InGameBoostCItemId(), AppConfig::InGameBoostDItemId()};
    return boosts[Random::Shared().Next(static_cast<int>(boosts.size()))];
}

/// Changes the loaded content's own definitions, so a patched one keeps the boost it drew until the content is loaded
/// again.
void PatchQuestRewardsForNewPuzzleEngine(const std::vector<Ptr<QuestMessage>>& quests) {
    for (const Ptr<QuestMessage>& quest : quests) {
        // A patched definition no longer pays coins, so later calls pass over it and do not draw
        // again.
        if (!quest->category.starts_with("daily") || quest->rewardType != RewardItemMessage::CoinItemId) {
            continue;
        }
        for (const BoostReward& boost : kBoostRewards) {
            if (quest->rewardQuantity == boost.coins) {
                quest->rewardType = RandomBoost(boost.preGame);
                quest->rewardQuantity = boost.quantity;
                break;
            }
        }
    }
}

/// A "yyyy-MM-dd" date as the device's calendar reads it, which here is always the Gregorian one.
std::optional<std::chrono::year_month_day> ParseLocalDate(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char rest = 0;
    // The last field catches anything after the day, so only a result of 3 is a whole date:
    // "2024-03-05" gives 3, "2024-03-05x" gives 4 and "2024-03" gives 2.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Numbers that fit the pattern may still be no date, such as 2024-02-30.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string InvariantDate(std::chrono::year_month_day date) {
    return TimeUtils::FormatDate(std::chrono::sys_days(date), kDatePattern);
}

std::string DeviceCultureName() {
    return "invariant";
}

/// Answers whether the records' dates should be converted too.
bool MigrateCurrentDailyQuestDate(const Ptr<UserStateMessage>& user) {
    const std::string old = kSavedCurrentDailyQuestDate.Of(user);
    if (old.empty() || old.starts_with(kInvariantYearStart)) {
        return false;
    }
    const std::optional<std::chrono::year_month_day> date = ParseLocalDate(old);
    if (!date) {
        Log::Error(Format("Failed to parse current daily quest date {0} to local culture {1}: {2}", old,
                          DeviceCultureName(), "not a date"));
        // An empty date counts as no deal yet, so AddNewQuests is not held back by the unreadable
        // one. The records are still tried one by one.
        kSavedCurrentDailyQuestDate.Of(user).clear();
        return true;
    }
    const std::string converted = InvariantDate(*date);
    // A date that comes back unchanged tells nothing about its calendar: "2567-01-05" is read and
    // written as the same text, so it and the records' dates are left alone.
    if (converted == old || !converted.starts_with(kInvariantYearStart)) {
        Log::Error(Concat("Skipping quest migration -- unknown local time setting: ", old));
        return false;
    }
    Log::Warning(Concat("Migrating current daily quest date from ", old, " to ", converted));
    kSavedCurrentDailyQuestDate.Of(user) = converted;
    return true;
}

void MigrateStartDate(Quest& quest) {
    if (quest.StartDate.empty()) {
        return;
    }
    const std::optional<std::chrono::year_month_day> date = ParseLocalDate(quest.StartDate);
    if (!date) {
        Log::Error(Format("Failed to parse quest {0} date {1} to local culture {2}: {3}", quest.Id, quest.StartDate,
                          DeviceCultureName(), "not a date"));
        // The unreadable date is kept here, unlike the current daily date, which is cleared.
        return;
    }
    const std::string converted = InvariantDate(*date);
    if (!converted.starts_with(kInvariantYearStart)) {
        Log::Error(Concat("Skipping quest start date: ", quest.StartDate));
        return;
    }
    Log::Warning(Concat("Migrating quest start date from ", quest.StartDate, " to ", converted));
    quest.StartDate = converted;
}

} // namespace

void QuestManager::Initialize() {
    // The manager is created before the event is raised, so listeners hear it with the manager
    // already there.
    CreateInstanceIfNeeded();
    Raise(QuestsStarting{});
    SocialGameNetworkManager::InitializeAchievementQuests();
}

void QuestManager::Update() {
    std::vector<std::string>& requested = RequestedQuestToasts();
    // The requests are taken out before the loop, so one that is made while a toast is being shown
    // waits for the next update and does not disturb the list being walked.
    for (const std::string& id : std::exchange(requested, {})) {
        QuestToastView::ShowAsyncCompleteToast(PlayerQuests::GetQuestById(id, true));
    }
}

void QuestManager::Awake() {
    // Comes before the first refresh, which compares the saved daily date with today's as text.
    MigrateTimeToInvariantCulture();
    StartCoroutine(RefreshEverySecond());
}

Routine QuestManager::RefreshEverySecond() {
    while (true) {
        // Refreshes before the first wait, so the quests are current without a second's delay.
        RefreshQuests();
        co_yield WaitForSecondsRealtime(kRefreshSeconds);
    }
}

void QuestManager::RefreshQuests() {
    if (!App::User().User()) {
        return;
    }
    // Ended quests go first, because the next two steps add nothing while an old tuning quest or
    // one-day quest is still active. Each answer is stored before they are combined: joined
    // directly with ||, the first true one would skip the steps after it.
    const bool removed = PlayerQuests::RemoveEndedQuests();
    const bool tuning = DailyTuningQuest::Refresh();
    const bool dealt = DailyQuestManager::AddNewQuests();
    const bool activated = PlayerQuests::ActivatePendingQuests();
    if (removed || tuning || dealt || activated) {
        questsUpdated->Invoke();
    }
}

Signal<>& QuestManager::QuestsUpdated() {
    return *questsUpdated;
}

std::vector<Ptr<QuestMessage>> QuestManager::GetQuestList(const std::string& category,
                                                          const std::vector<std::string>& excludedTypes) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return {};
    }
    const auto found = context->quests.find(category);
    if (found == context->quests.end()) {
        return {};
    }
    // The content that the backend serves may hold definitions that no quest can be made of: none at all, one that is
    // done before it is played (no target, or one below nothing) and one that pays less than nothing.
    std::vector<Ptr<QuestMessage>> quests;
    std::ranges::copy_if(found->second, std::back_inserter(quests), [](const Ptr<QuestMessage>& quest) {
        // A target of 0 is accepted when there is a secondary one: 0 with 5 passes, 0 with 0 does
        // not.
        return quest && quest->target >= 0 && (quest->target > 0 || quest->secondaryTarget > 0) &&
               quest->rewardQuantity >= 0;
    });
    if (UserAccount().IsNewPuzzleEngineAndEconomy()) {
        // The new list holds pointers to the content's own definitions, so the patch reaches those
        // as well. It runs before the excluded types are dropped, so their rewards are changed
        // too.
        PatchQuestRewardsForNewPuzzleEngine(quests);
    }
    std::erase_if(quests, [&](const Ptr<QuestMessage>& quest) { return ContainsItem(excludedTypes, quest->type); });
    return quests;
}

// Searches the categories without the checks of GetQuestList, and answers the content's own
// definition, so a reward patched there shows here too.
Ptr<QuestMessage> QuestManager::GetQuest(int questId) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return nullptr;
    }
    for (const auto& [category, quests] : context->quests) {
        if (Ptr<QuestMessage> quest = GetFirst(quests, [&](const auto& quest) { return quest->id == questId; })) {
            return quest;
        }
    }
    return nullptr;
}

void QuestManager::MigrateTimeToInvariantCulture() {
    const Ptr<UserStateMessage> user = App::User().User();
    // The current daily date decides for all the records: unless it was converted or cleared, none
    // of the lists is touched.
    if (!user || !MigrateCurrentDailyQuestDate(user)) {
        return;
    }
    for (auto* list : {&PlayerQuests::ActiveStandardQuests(), &PlayerQuests::PendingQuests(),
                       &PlayerQuests::StandardQuestHistory()}) {
        for (const Ptr<Quest>& quest : *list) {
            MigrateStartDate(*quest);
        }
    }
}

DESCRIBE(QuestManager) {}

namespace DailyQuestManager {

namespace {

constexpr int kNewEngineMinLevel = 90;
constexpr int kClassicMinLevel = 150;
constexpr int kEasyQuestsADay = 3;
/// The history adds recent types to the excluded ones while they are this many or fewer.
constexpr int kExcludedFromHistory = 15;

std::vector<std::string> ExcludedTypes() {
    std::vector<std::string> excluded;
    for (const Ptr<Quest>& quest : PlayerQuests::ActiveStandardQuests()) {
        excluded.push_back(quest->Type);
    }
    const PlayerQuests::QuestList& history = PlayerQuests::StandardQuestHistory();
    // Walks from the back, where the latest ended quests are. With 5 active types it adds up to 11
    // from the history and stops at 16.
    for (auto quest = history.rbegin(); quest != history.rend() && std::ssize(excluded) <= kExcludedFromHistory;
         ++quest) {
        excluded.push_back((*quest)->Type);
    }
    return excluded;
}

/// Deals one quest of the list, which it then leaves out; false when none could be dealt.
bool DealOne(std::vector<Ptr<QuestMessage>>& pool, const std::string& today, std::vector<std::string>& excluded) {
    const Ptr<QuestMessage> pick = GetRandomEligible(pool, today, 1, true);
    if (!pick) {
        return false;
    }
    PlayerQuests::ActiveStandardQuests().push_back(CreateQuest(*pick, today, 1, true));
    // Keeps the type out of the pools that are fetched after this one. The pool at hand loses only
    // the quest that was dealt.
    excluded.push_back(pick->type);
    std::erase(pool, pick);
    return true;
}

} // namespace

int MinLevel() {
    return UserAccount().IsNewPuzzleEngineAndEconomy() ? kNewEngineMinLevel : kClassicMinLevel;
}

bool AddNewQuests() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user || PlayerLevel() < MinLevel()) {
        return false;
    }
    const std::string today = TodayStartDate();
    // Dates in this form sort as text, "2024-09-30" before "2024-10-01". An equal or earlier day
    // deals nothing, so setting the clock back brings no second deal.
    if (!kSavedCurrentDailyQuestDate.Of(user).empty() && today <= kSavedCurrentDailyQuestDate.Of(user)) {
        return false;
    }
    // Yesterday's quests go first, as they expire at midnight or are claimed.
    if (std::ranges::any_of(PlayerQuests::ActiveStandardQuests(),
                            [](const Ptr<Quest>& quest) { return quest->DaysDuration == 1; })) {
        // The saved date is left as it was, so the next refresh tries again.
        return false;
    }
    std::vector<std::string> excluded = ExcludedTypes();
    std::vector<Ptr<QuestMessage>> easy = QuestManager::GetQuestList("daily_easy", excluded);
    // The deal is made in the condition, so the loop needs no body. It ends after three, or sooner
    // when the pool is empty or holds nothing eligible.
    for (int dealt = 0; dealt < kEasyQuestsADay && !easy.empty() && DealOne(easy, today, excluded); ++dealt) {
    }
    for (const char* category : {"daily_medium", "daily_hard"}) {
        // Fetched anew for each category, so that the types just dealt are left out: the hard
        // quest cannot repeat the medium one's type.
        std::vector<Ptr<QuestMessage>> pool = QuestManager::GetQuestList(category, excluded);
        DealOne(pool, today, excluded);
    }
    // Saved even when fewer quests were dealt, or none, so the day is not tried again.
    kSavedCurrentDailyQuestDate.Of(user) = today;
    return true;
}

Ptr<QuestMessage> GetRandomEligible(std::vector<Ptr<QuestMessage>>& quests, const std::string& start, int duration,
                                    bool visible) {
    if (quests.empty()) {
        return nullptr;
    }
    // Reorders the caller's own list. The first eligible quest after the shuffle is then a random
    // one among the eligible.
    Shuffle(quests);
    return GetFirst(quests, [&](const Ptr<QuestMessage>& quest) {
        // A required ruleset of 0 sets no condition; any other must be exactly the one in play.
        if (quest->requiredRuleset != 0 && !PuzzleConfig::IsExactRuleset(Ruleset(quest->requiredRuleset))) {
            return false;
        }
        // Eligibility is tested on a quest record and not on a definition, so a trial one is made
        // for the test. It is not added to any list here.
        return Eligible(*CreateQuest(*quest, start, duration, visible));
    });
}

} // namespace DailyQuestManager

} // namespace velmora
