/*
 * Turns lifetime counts kept in the user state, the team and the profile into progress on single
 * mastery levels. One table row ties a mastery type to the event it listens for, the function that
 * reads its count and the gate that offers it, and one wrapper class serves all the rows. An event
 * reaches a handler, which drops it unless the row listens for it, and the count then goes to
 * HandleProgress. That method finds the level's siblings through MasteryManager, so counts
 * reported before the chains are built are not recorded.
 */
#include "mastery/MasteryWrapper.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryOpeners.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"
#include "profile/ProfileManager.h"
#include "quests/QuestsService.h"
#include "sweepstakes/SweepstakesGates.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;

/// What makes a mastery read its count again.
enum class Heard {
    LevelUpdated,
    NormalRooms,
    LTERooms,
    DIYRooms,
    TeamContest,
    PVPMatchEnded,
    PVPSeasonEnded,
    SweepstakesEnded,
    TVTokens,
    QuestCompleted,
    SeasonPassPurchased,
    StreakChestPurchased,
    GDTEnded,
    /// Only a mastery refresh.
    Nothing,
};

/// A lifetime count, or nothing when its record is missing.
using Count = std::optional<int> (*)();

// Null when there is no user state; the readers below turn that into an empty count, which leaves
// a level's recorded progress alone instead of resetting it to zero.
UserStateMessage* User() {
    return App::User().User().Get();
}

std::optional<int> GamesWon() {
    return User() ? std::optional(User()->totalGamesWon) : std::nullopt;
}

// Adds three separate counters: 10 level wins, 4 team contest wins and 2 in the Server field make
// 16.
std::optional<int> FirstTryWins() {
    const UserStateMessage* user = User();
    if (!user) {
        return std::nullopt;
    }
    return user->levelFirstAttemptWins + user->teamContestLevelFirstAttemptWins +
           user->teamContestLevelFirstAttemptWinsServer;
}

// The score sits in the player's own entry of the team's member list, so both a missing team and a
// list without the player give no count.
std::optional<int> TeamContestScore() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        return std::nullopt;
    }
    for (const Ptr<TeamMemberJson>& member : team->members) {
        if (member && IsMe(*member)) {
            return member->contestTotalScore;
        }
    }
    return std::nullopt;
}

// The pointer is borrowed from the record that the user state holds; read from it at once and do
// not keep it. Null covers both a missing user and a missing record.
template <class Saved>
const Saved* RecordOf(const ContributedField<Ptr<Saved>>& field) {
    const UserStateMessage* user = User();
    return user ? field.Of(*user).Get() : nullptr;
}

std::optional<int> PVPMatchWins() {
    const auto* pvp = RecordOf(kSavedPVP);
    return pvp ? std::optional(pvp->lifetimeWins + pvp->lifetimeWinsServer) : std::nullopt;
}

std::optional<int> PVPTopLeagueFinishes() {
    const auto* pvp = RecordOf(kSavedPVP);
    return pvp ? std::optional(pvp->topLeagueFinishes + pvp->topLeagueFinishesServer) : std::nullopt;
}

std::optional<int> PVPTop10K() {
    const auto* pvp = RecordOf(kSavedPVP);
    return pvp ? std::optional(pvp->top10kFinishes + pvp->top10kFinishesServer) : std::nullopt;
}

std::optional<int> SweepstakesTop10K() {
    const auto* sweepstakes = RecordOf(kSavedSweepstakes);
    return sweepstakes ? std::optional(sweepstakes->top10kFinishes + sweepstakes->top10kFinishesServer) : std::nullopt;
}

// Unlike the other readers, this one writes: a missing VIP record is created and stored in the
// user state, so with a user there is always a count to report.
std::optional<int> VIPTickets() {
    UserStateMessage* user = User();
    if (!user) {
        return std::nullopt;
    }
    if (!kSavedVIP.Of(*user)) {
        kSavedVIP.Of(*user) = New<UserVIPMessage>();
    }
    return kSavedVIP.Of(*user)->lifetimeTickets;
}

std::optional<int> QuestsCompleted() {
    const UserStateMessage* user = User();
    return user ? std::optional(kSavedQuestsCompleted.Of(*user) + kSavedQuestsCompletedServer.Of(*user)) : std::nullopt;
}

// Premium and deluxe purchases weigh the same: 3 premium, 1 in the Server field and 2 deluxe make
// 6.
std::optional<int> SeasonPassPurchases() {
    const auto* pass = RecordOf(kSavedSeasonPass);
    return pass ? std::optional(pass->lifetimePremiumPurchases + pass->lifetimePremiumPurchasesServer +
                                pass->lifetimeDeluxePurchases)
                : std::nullopt;
}

std::optional<int> StreakChestPurchases() {
    const auto* chest = RecordOf(kSavedStreakChest);
    return chest ? std::optional(chest->lifetimePurchases + chest->lifetimePurchasesServer) : std::nullopt;
}

// CalculateYearsPlayed has to run before yearsPlayed is read. The table row hears no event, so
// this count is taken only through Refresh.
std::optional<int> YearsPlayed() {
    ProfileManager& profiles = Locate<ProfileManager>();
    const Ptr<ProfileMessage> profile = profiles.Profile();
    if (!profile) {
        return std::nullopt;
    }
    profiles.CalculateYearsPlayed();
    return profile->yearsPlayed;
}

std::optional<int> GDTDiamond() {
    const auto* gdt = RecordOf(kSavedGDT);
    return gdt ? std::optional(gdt->top1kDiamondFinishes) : std::nullopt;
}

std::optional<int> GDTGold() {
    const auto* gdt = RecordOf(kSavedGDT);
    return gdt ? std::optional(gdt->top1kGoldFinishes) : std::nullopt;
}

bool Always() {
    return true;
}

/// One kind of mastery. A room mastery has no count of its own: the rooms' totals are handed to it.
struct MasteryType {
    // Matched against the quest's Type, and also the name under which a feature registers its
    // entry in MasteryOpeners.
    std::string_view type;
    // The tail of the localization keys. It cannot be derived from the type: PVPTop10KFinishes
    // goes with PVP_LEADERBOARD_10K_COUNT.
    std::string_view key;
    int minLevel;
    MasteryToastTiming timing;
    Heard heard;
    // Null for the room masteries, for which a plain Refresh therefore does nothing.
    Count count;
    /// Null where the mastery's feature opens it (`MasteryOpeners`).
    bool (*eligible)() = &Always;
};

// A marker, not a level: MinLevel replaces it with the level that QuestsService gives at the time
// of the call.
constexpr int kDailyQuestsLevel = -1;

// Wrappers keep a reference to their row, so the table must stay in static storage. A row that
// leaves out the last field is always eligible, while an explicit nullptr hands the decision to
// MasteryOpeners.
const MasteryType kTypes[] = {
    {"WinCount", "WIN_COUNT", 1, MasteryToastTiming::HUDView, Heard::LevelUpdated, &GamesWon},
    {"FirstAttemptWinCount", "FIRST_ATTEMPT_WIN_COUNT", 1, MasteryToastTiming::HUDView, Heard::LevelUpdated,
     &FirstTryWins},
    {"LTERoomExpansionsCompleted", "LTE_ROOM_EXPANSIONS_COMPLETED", 21, MasteryToastTiming::HUDView, Heard::LTERooms,
     nullptr},
    {"DIYExpansionsCompleted", "DIY_EXPANSIONS_COMPLETED", 21, MasteryToastTiming::HUDView, Heard::DIYRooms, nullptr},
    {"TeamContestTotalScore", "TEAM_CONTEST_TOTAL_SCORE", 200, MasteryToastTiming::HUDView, Heard::TeamContest,
     &TeamContestScore},
    {"PVPMatchWins", "PVP_MATCH_WINS", 50, MasteryToastTiming::HUDView, Heard::PVPMatchEnded, &PVPMatchWins},
    {"PVPTopLeagueFinishes", "PVP_TOP_LEAGUE_FINISHES", 50, MasteryToastTiming::HUDView, Heard::PVPSeasonEnded,
     &PVPTopLeagueFinishes},
    {"PVPTop10KFinishes", "PVP_LEADERBOARD_10K_COUNT", 50, MasteryToastTiming::HUDView, Heard::PVPSeasonEnded,
     &PVPTop10K},
    {"SweepstakesTop10KFinishes", "SWEEPSTAKES_LEADERBOARD_10K_COUNT", 22, MasteryToastTiming::HUDView,
     Heard::SweepstakesEnded, &SweepstakesTop10K, &SweepstakesGates::IsSweepstakes},
    {"NormalExpansionsCompleted", "NORMAL_EXPANSIONS_COMPLETED", 1, MasteryToastTiming::HUDView, Heard::NormalRooms,
     nullptr},
    {"VIPLifetimeCurrency", "VIP_LIFETIME_CURRENCY", 250, MasteryToastTiming::HUDView, Heard::TVTokens, &VIPTickets},
    {"QuestsCompleted", "QUESTS_COMPLETED_COUNT", kDailyQuestsLevel, MasteryToastTiming::QuestComplete,
     Heard::QuestCompleted, &QuestsCompleted},
    {"SeasonPassPremiumPurchases", "SEASON_PASS_PREMIUM_PURCHASES", 41, MasteryToastTiming::HUDView,
     Heard::SeasonPassPurchased, &SeasonPassPurchases},
    {"StreakChestPurchases", "STREAK_CHEST_PURCHASES", 30, MasteryToastTiming::HUDView, Heard::StreakChestPurchased,
     &StreakChestPurchases},
    {"YearsPlayed", "YEARS_PLAYED", 1, MasteryToastTiming::HUDView, Heard::Nothing, &YearsPlayed},
    {"GDTTop1KDiamondFinishes", "GDT_LEADERBOARD_DIAMOND_1K_COUNT", 50, MasteryToastTiming::HUDView, Heard::GDTEnded,
     &GDTDiamond, nullptr},
    {"GDTTop1KGoldFinishes", "GDT_LEADERBOARD_GOLD_1K_COUNT", 50, MasteryToastTiming::HUDView, Heard::GDTEnded,
     &GDTGold, nullptr},
};

/// Every mastery type: one row of the table, heard through the one handler that feeds its count.
class TypedMasteryWrapper final : public MasteryWrapper {
public:
    TypedMasteryWrapper(Quest& quest, const MasteryType& type) : MasteryWrapper(quest), _type(type) {}

    void Refresh() override { Read(); }
    std::string LocalizationKey() const override { return std::string(_type.key); }
    MasteryToastTiming ToastTiming() const override { return _type.timing; }
    int MinLevel() const override {
        return _type.minLevel == kDailyQuestsLevel ? QuestsService::DailyQuestsLevel() : _type.minLevel;
    }
    // Without a gate in the row, the feature's entry is looked up on each call. A missing entry,
    // an entry without a function and a function that returns false all mean not eligible.
    bool Eligible() const override {
        if (_type.eligible) {
            return _type.eligible();
        }
        const MasteryOpeners::Entry* feature = Contributions<MasteryOpeners>::Find(std::string(_type.type));
        return feature && feature->opens && feature->opens();
    }

    void HandleLevelUpdated() override { Hear(Heard::LevelUpdated); }
    void HandleRefreshNormalExpansionTotal(int total) override { Total(Heard::NormalRooms, total); }
    void HandleRefreshLTEExpansionTotal(int total) override { Total(Heard::LTERooms, total); }
    void HandleRefreshDIYExpansionTotal(int total) override { Total(Heard::DIYRooms, total); }
    // Takes the score from the member in the event rather than searching the team again; updates
    // about teammates are ignored.
    void HandleTeamContestUpdated(const TeamMemberJson& member) override {
        if (_type.heard == Heard::TeamContest && IsMe(member)) {
            HandleProgress(member.contestTotalScore);
        }
    }
    void HandlePVPMatchEnded() override { Hear(Heard::PVPMatchEnded); }
    void HandlePVPSeasonEnded() override { Hear(Heard::PVPSeasonEnded); }
    void HandleSweepstakesEnded() override { Hear(Heard::SweepstakesEnded); }
    void HandleTVTokensUpdated() override { Hear(Heard::TVTokens); }
    void HandleQuestCompleted() override { Hear(Heard::QuestCompleted); }
    void HandleSeasonPassPurchased(int) override { Hear(Heard::SeasonPassPurchased); }
    void HandleStreakChestPurchased() override { Hear(Heard::StreakChestPurchased); }
    void HandleGDTEnded() override { Hear(Heard::GDTEnded); }

private:
    // An empty count is not reported, so HandleProgress never takes a missing record for a count
    // of zero.
    void Read() {
        if (!_type.count) {
            return;
        }
        if (const std::optional<int> count = _type.count()) {
            HandleProgress(*count);
        }
    }
    void Hear(Heard heard) {
        if (heard == _type.heard) {
            Read();
        }
    }
    // For events that bring the total with them; it is a full total, not an increase, because
    // HandleProgress overwrites the old one.
    void Total(Heard heard, int total) {
        if (heard == _type.heard) {
            HandleProgress(total);
        }
    }

    const MasteryType& _type;
};

std::string Number(int value) {
    return Locate<LocalizationManager>().GetStringForNumber(value);
}

} // namespace

// Null both for a quest that is no mastery and for a mastery whose type has no row, so callers
// must check the result.
std::shared_ptr<MasteryWrapper> CreateMasteryWrapper(Quest& quest) {
    if (!quest.IsMastery()) {
        return nullptr;
    }
    for (const MasteryType& type : kTypes) {
        if (quest.Type == type.type) {
            return std::make_shared<TypedMasteryWrapper>(quest, type);
        }
    }
    return nullptr;
}

// The IsMastery test comes first so that no wrapper is asked for on other quests. The cast gives
// null when the record's wrapper is of another kind. The record owns the wrapper; callers must not
// delete it.
MasteryWrapper* MasteryWrapperOf(const Quest& quest) {
    return quest.IsMastery() ? dynamic_cast<MasteryWrapper*>(&WrapperOf(quest)) : nullptr;
}

std::string MasteryWrapper::Title() const {
    return Localize(Concat("MASTERY:TITLE:", LocalizationKey()));
}

std::string MasteryWrapper::Description() const {
    return Localize(Concat("MASTERY:DESCRIPTION:", LocalizationKey()));
}

// ChainIndex counts from zero and the shown level from one, so index 0 is level 1.
int MasteryWrapper::Level() const {
    return Message.ChainIndex + 1;
}

// Compares ChainIndex values rather than places in the vector, so the order of the chain does not
// matter here. Without a chain the answer is false.
bool MasteryWrapper::IsLastInChain() const {
    const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChain(Message.ChainId);
    return chain && std::ranges::none_of(
                        chain->Chain, [&](const Ptr<Quest>& level) { return level->ChainIndex > Message.ChainIndex; });
}

// Takes the whole lifetime count, not an increase. With targets 10, 50 and 100 and a count going
// from 40 to 55, the second level passes its target and waits for its celebration, while the third
// has only moved.
void MasteryWrapper::HandleProgress(int newProgress) {
    MasteryManager& manager = MasteryManager::Instance();
    if (!manager.IsEnabled()) {
        return;
    }
    const Ptr<MasteryChain> chain = manager.GetMasteryChain(Message.ChainId);
    if (!chain) {
        return;
    }
    const int index = Message.ChainIndex;
    // Zero for the first level. This lookup relies on each level standing in the vector at its own
    // ChainIndex; the bounds test covers a chain shorter than that.
    const int previousTarget = index >= 1 && index - 1 < std::ssize(chain->Chain) ? chain->Chain[index - 1]->Target : 0;
    // Only an unfinished level whose predecessor's target has been passed counts as moved: with a
    // previous target of 50, a count of 45 merely updates Progress. The test needs the old
    // Progress, so the assignment below must stay after it.
    if (!Message.Complete() && previousTarget < newProgress && Message.Progress < newProgress) {
        Message.pendingProgress = 0;
        if (newProgress >= Message.Target) {
            Message.pendingCompletion = true;
        }
    }
    // Written for finished levels and for lower counts too, so Progress mirrors the source.
    Message.Progress = newProgress;
    manager.UpdateCompletedMasteries();
}

// Acknowledging the level at index 2 claims indexes 0, 1 and 2 and leaves index 3 as it was.
// Without a chain nothing changes, not even this level.
void MasteryWrapper::MarkComplete() {
    const Ptr<MasteryChain> chain = MasteryManager::Instance().GetMasteryChain(Message.ChainId);
    if (!chain) {
        return;
    }
    for (const Ptr<Quest>& level : chain->Chain) {
        if (level->ChainIndex <= Message.ChainIndex) {
            level->pendingCompletion = false;
            level->pendingProgress = 0;
            level->Claimed = true;
        }
    }
}

bool MasteryWrapper::ShouldShowToast(MasteryToastTiming timing) const {
    return Message.pendingProgress >= 1 && timing == ToastTiming();
}

std::string MasteryWrapper::ProgressText() const {
    return Concat(Number(std::min(Message.Progress, Message.Target)), "/", Number(Message.Target));
}

// The cap is applied before the subtraction: with progress 60, target 50 and 10 pending it gives
// "40/50".
std::string MasteryWrapper::NonPendingProgressText() const {
    return Concat(Number(std::min(Message.Progress, Message.Target) - Message.pendingProgress), "/",
                  Number(Message.Target));
}

// Uses the target alone and never Progress. The target is passed twice, as a number and as
// formatted text.
std::string MasteryWrapper::OtherPlayerProgressText() const {
    return LocalizeCount(Concat("MASTERY:PROGRESS:", LocalizationKey()), Message.Target, Number(Message.Target));
}

// Registers the factory with the quest wrappers; it returns null for a quest it does not handle.
CONTRIBUTE(QuestWrapperKinds, 100, "mastery",
           {.create = [](UserQuestProgressMessage& quest) -> std::shared_ptr<QuestWrapper> {
               return CreateMasteryWrapper(quest);
           }});

} // namespace velmora
