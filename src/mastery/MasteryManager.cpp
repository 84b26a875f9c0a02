/*
 * Makes the mastery levels from the quests' definitions, groups them into chains, and celebrates
 * what the player has reached. Refresh adds missing levels to the list of active quests and
 * rebuilds _map, which holds the chains by id and which the queries read. Level-ups and banners
 * that are due are picked from those chains and shown by a routine kept in _sequence, one at a
 * time. Badges pack a level's id and count into one 64-bit code, which is written to the profile
 * and read back from it.
 */
#include "mastery/MasteryManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerEvents.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Global.h"
#include "engine/scene/Routine.h"
#include "mastery/MasteryGates.h"
#include "mastery/MasteryWrapper.h"
#include "mastery/views/MasteryLevelUpView.h"
#include "mastery/views/MasteryToastView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileManager.h"
#include "quests/QuestRecords.h"
#include "quests/QuestsService.h"

namespace velmora {

namespace {

using Quest = UserQuestProgressMessage;
using ChainList = MasteryManager::ChainList;

Global<MasteryManager> masteryManager;

constexpr uint64_t kLowBits = 0xFFFFFFFFull;

/// Celebrates each chain's new level, or all of them at once for a player who comes to masteries with progress made,
/// then shows the banners that are due.
Routine HandlePopupAndToasts(ChainList unlocks, ChainList toasts) {
    MasteryManager& manager = MasteryManager::Instance();
    // The dialog's callback sets this flag and the routine polls it; both hold it by pointer, as
    // the callback may come many frames later. It must be cleared before each dialog in the loop,
    // or the wait would end at once on the answer to the one before.
    const auto done = New<bool>(false);
    const Action<> finished([done] { *done = true; });
    if (manager.ShouldShowMasteryBackfillLevelUpView(unlocks)) {
        MasteryLevelUpView::Present(unlocks, finished);
        co_yield WaitUntil([done] { return *done; });
    } else {
        for (const Ptr<MasteryChain>& chain : unlocks) {
            if (!MasteryLevelUpView::CanShow(chain)) {
                continue;
            }
            *done = false;
            MasteryLevelUpView::Present(chain, finished);
            co_yield WaitUntil([done] { return *done; });
        }
        co_yield NextFrame();
    }
    if (toasts.empty()) {
        co_return;
    }
    co_yield WaitUntil([] { return !QuestsService::ToastsShowing(); });
    MasteryToastView::StartSequence(toasts, nullptr);
    co_yield WaitUntil([] { return !MasteryToastView::SequenceActive(); });
}

/// Shows the banners that are due, once the quests' banner has gone.
Routine HandleToasts(ChainList toasts) {
    co_yield WaitUntil([] { return !QuestsService::ToastsShowing(); });
    MasteryToastView::StartSequence(toasts, nullptr);
    co_yield WaitUntil([] { return !MasteryToastView::SequenceActive(); });
}

template <class Keep>
ChainList Filtered(const ChainList& chains, Keep keep) {
    ChainList kept;
    std::ranges::copy_if(chains, std::back_inserter(kept), keep);
    return kept;
}

/// Every mastery reads its count again and hears the rooms' totals.
void RefreshMasteries() {
    const QuestsService::RoomCounts counts = QuestsService::CompletedRoomCounts();
    for (const Ptr<UserQuestProgressMessage>& quest : QuestsService::ActiveStandardQuests()) {
        MasteryWrapper* mastery = MasteryWrapperOf(*quest);
        if (!mastery) {
            continue;
        }
        mastery->Refresh();
        mastery->HandleRefreshNormalExpansionTotal(counts.normal);
        mastery->HandleRefreshLTEExpansionTotal(counts.limitedTime);
        mastery->HandleRefreshDIYExpansionTotal(counts.diy);
        if (!quest->Complete()) {
            // HasPendingCompletion looks at this mark alone, so a mark left on a level that is not
            // complete would bring up a celebration for it.
            quest->pendingCompletion = false;
        }
    }
}

} // namespace

MasteryManager& MasteryManager::Instance() {
    return *masteryManager;
}

bool MasteryManager::IsEnabled() const {
    return MasteryGates::IsMastery();
}

bool MasteryManager::HasUnlockedMastery() {
    return !GetUnlockedMasteries().empty();
}

// Can be called again at any time, since it makes only the levels that the player does not have
// yet. Without an open gate and a loaded player it does nothing, and the chains stay as they were.
void MasteryManager::Refresh() {
    if (!IsEnabled() || !App::User().User()) {
        return;
    }
    for (const Ptr<QuestMessage>& definition : QuestsService::QuestsOf(kMasteryCategory)) {
        // A level's place in its chain is an index: one below the first is none that a chain has.
        if (definition->chainIndex < 0 || GetUserMastery(*definition)) {
            continue;
        }
        const Level level = CreateQuest(*definition, std::string(), 0, false);
        // One that is not open to the player yet is made again at a later refresh.
        if (const MasteryWrapper* wrapper = MasteryWrapperOf(*level); wrapper && wrapper->Eligible()) {
            QuestsService::ActiveStandardQuests().push_back(level);
        }
    }
    // GetMasteryChains builds the map only when it is empty, so without this the new levels would
    // be in no chain. It is called here for that effect, and its result is dropped.
    _map.clear();
    GetMasteryChains();
    RefreshMasteries();
}

// Category, type and place in the chain together identify a level, which is what keeps Refresh
// from adding one twice.
MasteryManager::Level MasteryManager::GetUserMastery(const QuestMessage& mastery) const {
    for (const Level& level : QuestsService::ActiveStandardQuests()) {
        if (level->Category == mastery.category && level->Type == mastery.type &&
            level->ChainIndex == mastery.chainIndex) {
            return level;
        }
    }
    return nullptr;
}

std::vector<MasteryManager::Level> MasteryManager::GetMasteries() const {
    std::vector<Level> masteries;
    for (const Level& level : QuestsService::ActiveStandardQuests()) {
        // Having a wrapper is what marks an active quest as a mastery.
        if (MasteryWrapperOf(*level)) {
            masteries.push_back(level);
        }
    }
    return masteries;
}

ChainList MasteryManager::GetMasteryChains() {
    // Built on first use. The chains point to the same records as the list of active quests, so
    // changed progress shows through by itself, while an added or replaced level needs the map
    // cleared.
    if (_map.empty()) {
        for (const Level& level : GetMasteries()) {
            Ptr<MasteryChain>& chain = _map[level->ChainId];
            if (!chain) {
                chain = New<MasteryChain>(level->ChainId);
            }
            chain->Add(level);
        }
    }
    ChainList chains;
    for (const auto& [id, chain] : _map) {
        chains.push_back(chain);
    }
    return chains;
}

// Looks only at the map as it stands and does not build it, so it gives null for every id until
// the chains have been made.
Ptr<MasteryChain> MasteryManager::GetMasteryChain(int id) const {
    const auto found = _map.find(id);
    return found == _map.end() ? nullptr : found->second;
}

Ptr<MasteryChain> MasteryManager::GetMasteryChainFromMasteryID(int id) const {
    for (const auto& [chainId, chain] : _map) {
        if (std::ranges::any_of(chain->Chain, [&](const Level& level) { return level->SourceId == id; })) {
            return chain;
        }
    }
    return nullptr;
}

ChainList MasteryManager::GetSortedMasteryChains() {
    ChainList chains = GetMasteryChains();
    std::ranges::stable_sort(chains, [](const Ptr<MasteryChain>& a, const Ptr<MasteryChain>& b) {
        // Unlocked chains come before locked ones, and within each group the one further along
        // comes first: active index 3 before 1. The active level is not null here, as a chain
        // enters the map together with its first level.
        if (a->IsLocked() != b->IsLocked()) {
            return !a->IsLocked();
        }
        return a->GetActiveMastery()->ChainIndex > b->GetActiveMastery()->ChainIndex;
    });
    return chains;
}

ChainList MasteryManager::GetUnlockedMasteries() {
    return Filtered(GetMasteryChains(), [](const Ptr<MasteryChain>& chain) { return !chain->IsLocked(); });
}

ChainList MasteryManager::GetPendingCompletionMasteries() {
    return Filtered(GetMasteryChains(), [](const Ptr<MasteryChain>& chain) { return chain->HasPendingCompletion(); });
}

ChainList MasteryManager::GetPendingToasts(MasteryToastTiming timing) {
    return Filtered(GetMasteryChains(), [timing](const Ptr<MasteryChain>& chain) {
        // Progress that completes a level also moves the active place on to the next one. The
        // level before is therefore asked first, or the banner for the one just completed would be
        // missed.
        if (const Level previous = chain->GetPreviousMastery()) {
            if (const MasteryWrapper* wrapper = MasteryWrapperOf(*previous);
                wrapper && wrapper->ShouldShowToast(timing)) {
                return true;
            }
        }
        const Level active = chain->GetActiveMastery();
        const MasteryWrapper* wrapper = active ? MasteryWrapperOf(*active) : nullptr;
        return wrapper && wrapper->ShouldShowToast(timing);
    });
}

uint64_t MasteryManager::EncodeBadge(int badgeId, int value) {
    // The id takes the upper 32 bits and the count the lower: id 5 with count 7 gives 5 * 2^32 +
    // 7. Both pass through uint32_t, so that a negative count cannot spread its sign bits over the
    // id.
    return (uint64_t(uint32_t(badgeId)) << 32) | (uint64_t(uint32_t(value)) & kLowBits);
}

MasteryIDValue MasteryManager::DecodeBadge(uint64_t encoded) {
    const auto low = static_cast<uint32_t>(encoded & kLowBits);
    const auto high = static_cast<uint32_t>(encoded >> 32);
    // An older code held the id alone.
    if (high == 0 && low != 0) {
        // The code 5 therefore reads as id 5 with count 0, while the code 0 falls through and
        // gives 0 for both.
        return {static_cast<int32_t>(low), 0};
    }
    return {static_cast<int32_t>(high), static_cast<int32_t>(low)};
}

std::vector<MasteryIDValue> MasteryManager::DecodeBadges(const std::vector<uint64_t>& codes) {
    std::vector<MasteryIDValue> badges;
    for (const uint64_t code : codes) {
        badges.push_back(DecodeBadge(code));
    }
    return badges;
}

MasteryManager::Level MasteryManager::GetNewMessageByIDValue(MasteryIDValue idValue) {
    // A fresh record that is not added to the active quests, so changing it leaves the player's
    // own level alone. For an id that no active quest has, only the id and the count are filled
    // in.
    const auto badge = New<Quest>();
    badge->SourceId = idValue.ID;
    badge->Progress = idValue.Value;
    for (const Level& level : QuestsService::ActiveStandardQuests()) {
        if (level->SourceId == idValue.ID) {
            badge->Category = level->Category;
            badge->Type = level->Type;
            badge->ChainId = level->ChainId;
            badge->ChainIndex = level->ChainIndex;
            badge->Target = level->Target;
        }
    }
    return badge;
}

// Works from the map without building it, so the chains must have been made before; a chain that
// is not in the map loses its badge.
void MasteryManager::UpdateCompletedMasteries() {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    if (!profile) {
        return;
    }
    std::vector<uint64_t> badges;
    for (const auto& [id, chain] : _map) {
        if (const Level latest = chain->GetLatestCompleteMastery()) {
            // The count here is the completed level's own, whereas Encode, used for the displayed
            // badges below, takes that of the active level.
            badges.push_back(EncodeBadge(latest->SourceId, latest->Progress));
        }
    }
    profile->masteryBadges = std::move(badges);
    for (uint64_t& shown : profile->displayedMasteryBadges) {
        const MasteryIDValue badge = DecodeBadge(shown);
        // An id that no chain knows leaves its place empty rather than removing it, so the others
        // do not shift. Encode needs a level reached: with id 0, a count of 7 would be read back
        // as the id 7.
        const Ptr<MasteryChain> chain = badge.ID == 0 ? nullptr : GetMasteryChainFromMasteryID(badge.ID);
        // A badge follows its chain to the newest level and count, in its place.
        shown = chain && chain->GetLatestCompleteMastery() ? chain->Encode() : 0;
    }
}

bool MasteryManager::SequenceRunning() const {
    return _sequence && _sequence->IsRunning();
}

void MasteryManager::StartSequence(ChainList unlocks, ChainList toasts) {
    // The routine runs on after this call has returned, so the lists are moved into it rather than
    // referred to.
    _sequence = CoroutineHelper::StartCoroutine(HandlePopupAndToasts(std::move(unlocks), std::move(toasts)));
}

bool MasteryManager::HandlePopupsAndToasts(MasteryToastTiming timing, int levelUpsAtMost) {
    // A sequence still running counts as something shown, so the answer is true, and a second one
    // never starts over it.
    if (SequenceRunning()) {
        return true;
    }
    if (!IsEnabled()) {
        return false;
    }
    ChainList unlocks = GetPendingCompletionMasteries();
    // The summing form celebrates them all in one dialog. The levels that this moment has no room for stay pending, and
    // their banners wait with them.
    const int dialogs = ShouldShowMasteryBackfillLevelUpView(unlocks) ? 1 : static_cast<int>(unlocks.size());
    ChainList held;
    if (dialogs > levelUpsAtMost) {
        // With three single dialogs and room for two, the first two are kept and the third is
        // held. The summing form cannot be split, so without room for it all its chains are held.
        // A negative limit counts as none.
        const auto kept = static_cast<ptrdiff_t>(dialogs == 1 ? 0 : std::max(levelUpsAtMost, 0));
        held.assign(unlocks.begin() + kept, unlocks.end());
        unlocks.resize(static_cast<size_t>(kept));
    }
    if (HasCompletedTutorial(Tutorials::ProfileMastery)) {
        ChainList toasts = GetPendingToasts(timing);
        std::erase_if(toasts,
                      [&](const Ptr<MasteryChain>& chain) { return std::ranges::find(held, chain) != held.end(); });
        // Tested after the held chains are gone from both lists, so a visit without room starts no
        // empty sequence.
        if (unlocks.empty() && toasts.empty()) {
            return false;
        }
        StartSequence(std::move(unlocks), std::move(toasts));
        return true;
    }
    // The profile's tutorial comes first, and the sum of what was reached follows it.
    if (ShouldShowMasteryBackfillLevelUpView(unlocks) || unlocks.empty()) {
        return false;
    }
    // Before the tutorial, single level-ups are celebrated but no banners are shown, the same
    // condition that HandleToasts keeps.
    StartSequence(std::move(unlocks), {});
    return true;
}

// Chooses between one dialog for all chains and one for each. The summing form is ruled out once
// the player's saved mark says that it has been shown; this method only reads that mark.
bool MasteryManager::ShouldShowMasteryBackfillLevelUpView(const ChainList& chains) const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!MasteryLevelUpView::CanShow(chains) || !user || kSavedMasteryBackfillShown.Of(user)) {
        return false;
    }
    if (chains.size() == 1) {
        const Level latest = chains.front()->GetLatestCompleteMastery();
        // One chain at its first level is an ordinary level-up and gets the usual dialog. One
        // already at index 2 has progress made earlier, so it is summed.
        return !(latest && latest->ChainIndex == 0);
    }
    return true;
}

void MasteryManager::HandleToasts(MasteryToastTiming timing) {
    // Nothing is queued while a sequence runs: the call simply ends, and the pending banners are
    // looked for again at the next one.
    if (!IsEnabled() || SequenceRunning() || !HasCompletedTutorial(Tutorials::ProfileMastery)) {
        return;
    }
    if (ChainList toasts = GetPendingToasts(timing); !toasts.empty()) {
        // The namespace is spelled out because the member of the same name would otherwise hide
        // the routine.
        _sequence = CoroutineHelper::StartCoroutine(velmora::HandleToasts(std::move(toasts)));
    }
}

void MasteryManager::SaveServerStats() {
    const Ptr<AppStateMessage> state = App::User().State();
    const Ptr<UserStateMessage> user = App::User().User();
    // Without stats from the backend, the counts saved at an earlier sync are kept.
    if (!state || !user || !state->userConfig || !state->userConfig->masteryStats) {
        return;
    }
    const MasteryStatsMessage& stats = *state->userConfig->masteryStats;
    // The backend's counts are written over the saved ones and not added to them, so a repeated
    // sync changes nothing.
    kSavedQuestsCompletedServer.Of(user) = stats.questsCompleted;
    user->teamContestLevelFirstAttemptWinsServer = stats.teamContestLevelFirstAttemptWins;
    // A record that the player does not have is passed over and not created here, as with the
    // season pass, PVP and sweepstakes below; a later sync can fill it once it exists.
    if (kSavedStreakChest.Of(user)) {
        kSavedStreakChest.Of(user)->lifetimePurchasesServer = stats.streakChestPurchases;
    }
    if (kSavedSeasonPass.Of(user)) {
        kSavedSeasonPass.Of(user)->lifetimePremiumPurchasesServer = stats.seasonPassPremiumPurchases;
    }
    if (kSavedPVP.Of(user)) {
        kSavedPVP.Of(user)->lifetimeWinsServer = stats.pvpMatchWins;
        kSavedPVP.Of(user)->topLeagueFinishesServer = stats.pvpTopLeagueFinishes;
        kSavedPVP.Of(user)->top10kFinishesServer = stats.pvpTop10kFinishes;
    }
    if (kSavedSweepstakes.Of(user)) {
        kSavedSweepstakes.Of(user)->top10kFinishesServer = stats.sweepstakesTop10kFinishes;
    }
}

// The backend's copy of the player may bring stats of its own, which are kept once a sync has ended.
LISTEN(PlayerSynced, 100, "mastery", [](const PlayerSynced&) { MasteryManager::Instance().SaveServerStats(); });

} // namespace velmora
