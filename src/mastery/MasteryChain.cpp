/*
 * Answers questions about the levels of one mastery from their own records, which stay sorted by
 * ChainIndex. Most answers start from the active level, which is the first one not complete, or
 * the last when all are. An empty chain is allowed: it counts as locked, and gives null levels and
 * zero numbers.
 */
#include "mastery/MasteryChain.h"

#include "mastery/MasteryManager.h"
#include "messages/quests/QuestMessages.h"

#include <algorithm>

namespace velmora {

void MasteryChain::Add(Level mastery) {
    Chain.push_back(std::move(mastery));
    // Sorting after each addition is what lets the other methods take the front as the first level
    // and the back as the last. Levels with equal indexes keep the order in which they were added.
    std::ranges::stable_sort(Chain, {}, &UserQuestProgressMessage::ChainIndex);
}

bool MasteryChain::IsLocked() const {
    return Chain.empty() || !Chain.front()->Complete();
}

bool MasteryChain::IsComplete() const {
    return !Chain.empty() && Chain.back()->Complete();
}

bool MasteryChain::HasPendingCompletion() const {
    return std::ranges::any_of(Chain, [](const Level& level) { return level->pendingCompletion; });
}

MasteryChain::Level MasteryChain::GetActiveMastery() const {
    const auto open = std::ranges::find_if(Chain, [](const Level& level) { return !level->Complete(); });
    if (open != Chain.end()) {
        return *open;
    }
    return Chain.empty() ? nullptr : Chain.back();
}

MasteryChain::Level MasteryChain::GetLatestCompleteMastery() const {
    Level latest;
    for (const Level& level : Chain) {
        if (level->Complete() && (!latest || level->ChainIndex > latest->ChainIndex)) {
            latest = level;
        }
    }
    return latest;
}

MasteryChain::Level MasteryChain::GetPreviousMastery() const {
    const Level active = GetActiveMastery();
    if (!active || active->ChainIndex == 0) {
        return nullptr;
    }
    // The index is used as a position in the vector, which relies on the levels being numbered
    // from 0 without gaps. With index 2 active, this gives the level at position 1.
    const int64_t previous = int64_t{active->ChainIndex} - 1;
    return previous >= 0 && previous < std::ssize(Chain) ? Chain[previous] : nullptr;
}

int MasteryChain::GetCurrentMasteryLevel() const {
    const Level active = GetActiveMastery();
    return active ? std::min(static_cast<int>(Chain.size()), active->ChainIndex) : 0;
}

int MasteryChain::GetNextMasteryLevel() const {
    const Level active = GetActiveMastery();
    // ChainIndex counts from zero, so index 1 active in a chain of three gives 2 here and 1 as the
    // current level. The sum is made in 64 bits so that it cannot overflow.
    return active ? static_cast<int>(std::min<int64_t>(std::ssize(Chain), int64_t{active->ChainIndex} + 1)) : 0;
}

std::pair<MasteryChain::Level, int> MasteryChain::GetToastMasteryAndNextLevel() const {
    // A level just completed still has progress to show, though the active level has moved on.
    // With level 0 completed and index 1 active, the toast shows level 0 and names it 1.
    for (const Level& level : Chain) {
        if (level->Complete() && level->pendingProgress >= 1) {
            return {level, GetCurrentMasteryLevel()};
        }
    }
    return {GetActiveMastery(), GetNextMasteryLevel()};
}

int MasteryChain::GetProgress() const {
    const Level active = GetActiveMastery();
    return active ? active->Progress : 0;
}

std::string MasteryChain::GetTemplatePath() const {
    const Level latest = GetLatestCompleteMastery();
    if (latest) {
        return latest->TemplatePath();
    }
    return Chain.empty() ? std::string(MasteryManager::kDefaultBadge) : Chain.front()->TemplatePath();
}

uint64_t MasteryChain::Encode() const {
    const Level latest = GetLatestCompleteMastery();
    // The id comes from the highest level reached, but the count from the active one, so the badge
    // shows progress towards the next level.
    return MasteryManager::EncodeBadge(latest ? latest->SourceId : 0, GetProgress());
}

} // namespace velmora
