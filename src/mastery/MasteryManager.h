#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryWrapper.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

class CoroutineHelper;
class QuestMessage;
class UserQuestProgressMessage;

/// The player's lifetime masteries: it makes the player's level records from the content's definitions, groups them
/// into chains, keeps the profile's badges in step, reads other players' badges, and celebrates each level reached
/// with its dialog, one after another.
class MasteryManager {
public:
    static constexpr const char* kMasteryCategory = "mastery";
    static constexpr int kMinLevel = 60;
    static constexpr const char* kDefaultBadge = "featureArt/mastery/Mastery_Default";

    using ChainList = std::vector<Ptr<MasteryChain>>;
    using Level = Ptr<UserQuestProgressMessage>;

    static MasteryManager& Instance();

    bool IsEnabled() const;
    bool HasUnlockedMastery();
    /// Adds the levels the player lacks and builds the chains again, each of which then reads its count.
    void Refresh();
    /// Forgets the chains, whose levels belong to the player that was replaced.
    void Forget() { _map.clear(); }

    Level GetUserMastery(const QuestMessage& mastery) const;
    std::vector<Level> GetMasteries() const;
    /// Builds the chains first when there are none.
    ChainList GetMasteryChains();
    /// Builds nothing: before the first build, no chain is found.
    Ptr<MasteryChain> GetMasteryChain(int id) const;
    Ptr<MasteryChain> GetMasteryChainFromMasteryID(int id) const;
    /// Unlocked first, then the furthest along.
    ChainList GetSortedMasteryChains();
    ChainList GetUnlockedMasteries();
    ChainList GetPendingCompletionMasteries();
    ChainList GetPendingToasts(MasteryToastTiming timing);

    static uint64_t EncodeBadge(int badgeId, int value);
    static MasteryIDValue DecodeBadge(uint64_t encoded);
    static std::vector<MasteryIDValue> DecodeBadges(const std::vector<uint64_t>& codes);
    /// A record that stands for another player's badge, never saved; without a category when the player has no such
    /// level.
    static Level GetNewMessageByIDValue(MasteryIDValue idValue);
    /// Rewrites the profile's badges and the badges it shows from the chains.
    void UpdateCompletedMasteries();

    /// The home's popup step: true while a celebration runs or when one starts now. It opens `levelUpsAtMost` dialogs
    /// at most; the levels beyond them stay pending, their banners with them, for a later call.
    bool HandlePopupsAndToasts(MasteryToastTiming timing, int levelUpsAtMost = std::numeric_limits<int>::max());
    bool ShouldShowMasteryBackfillLevelUpView(const ChainList& chains) const;
    /// After a claim: the banners of the masteries that moved.
    void HandleToasts(MasteryToastTiming timing);
    bool SequenceRunning() const;

    /// Copies the lifetime counters of the user configuration into the player.
    void SaveServerStats();

private:
    void StartSequence(ChainList unlocks, ChainList toasts);

    OrderedMap<int, Ptr<MasteryChain>> _map;
    Ptr<CoroutineHelper> _sequence;
};

} // namespace velmora
