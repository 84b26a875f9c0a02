/*
 * Sorts the player's quests between three lists: pending, active and history.
 * ActivatePendingQuests moves a pending quest to the active list once its parent is complete, and
 * RemoveEndedQuests clears ended quests out of both and files them in a capped history. The lists
 * belong to the saved user and are handed out by reference, so changing one changes the player's
 * state. Lookups search the same lists, and what is shown is a filtered copy of the active one.
 */
#include "config/player/AppUser.h"

#include "core/extensions/ListExtensions.h"
#include "messages/app/AppStateMessage.h"
#include "quests/QuestQueries.h"

namespace velmora {

namespace {

// When history grows past this, the entries at the front go first: with 103 quests, the first 3
// are dropped.
constexpr int kMaxQuestHistory = 100;

using Quest = UserQuestProgressMessage;

/// Takes the matching quests out of the list, in order. The list stays whole while they are tested, because a test may
/// read it.
AppUser::QuestList Extract(AppUser::QuestList& list, bool (*matches)(const Quest&)) {
    AppUser::QuestList taken;
    for (int i = 0; i < std::ssize(list);) {
        if (matches(*list[i])) {
            taken.push_back(PopAt(list, i));
        } else {
            // Only a quest that stays moves the index on; after a removal the next quest already
            // stands at `i`.
            ++i;
        }
    }
    return taken;
}

// A mastery quest ends only when it has no progress and is no longer eligible, so one that was
// started stays. A social quest does not end here, even when expired or claimed.
bool HasEnded(const Quest& quest) {
    if (quest.IsMastery()) {
        return quest.Progress <= 0 && !Eligible(quest);
    }
    return !quest.IsSocial() && (Expired(quest) || quest.Claimed);
}

} // namespace

AppUser::QuestList& AppUser::SavedQuests(QuestList UserStateMessage::* list) {
    if (const Ptr<UserStateMessage> user = User()) {
        return (*user).*list;
    }
    _unsavedQuests.clear();
    return _unsavedQuests;
}

AppUser::QuestList& AppUser::ActiveStandardQuests() {
    return SavedQuests(&UserStateMessage::activeQuests);
}

AppUser::QuestList& AppUser::PendingQuests() {
    return SavedQuests(&UserStateMessage::pendingQuests);
}

AppUser::QuestList& AppUser::StandardQuestHistory() {
    return State()->questHistory;
}

AppUser::QuestList AppUser::VisibleActiveQuests() {
    // The copy lets hidden quests be filtered out while the saved list keeps them.
    QuestList quests = ActiveStandardQuests();
    std::erase_if(quests, [](const Ptr<Quest>& quest) { return !Visible(*quest); });
    return quests;
}

int64_t AppUser::NextQuestUpdateTime() {
    int64_t next = 0;
    for (const Ptr<Quest>& quest : VisibleActiveQuests()) {
        // A time of 0 or below means no expiry and is skipped: times 0, 500 and 300 give 300, and
        // no timed quest gives 0.
        if (const int64_t time = ExpirationTime(*quest); time > 0 && (next == 0 || time < next)) {
            next = time;
        }
    }
    return next;
}

Ptr<Quest> AppUser::GetQuestById(const std::string& id, bool activeOnly) {
    const auto hasId = [&](const Ptr<Quest>& quest) { return quest->Id == id; };
    Ptr<Quest> quest = GetFirst(ActiveStandardQuests(), hasId);
    if (quest || activeOnly) {
        return quest;
    }
    quest = GetFirst(PendingQuests(), hasId);
    return quest ? quest : GetFirst(StandardQuestHistory(), hasId);
}

int AppUser::MaxQuestId() const {
    return Read(&UserStateMessage::maxQuestId);
}

void AppUser::SetMaxQuestId(int id) {
    Write(&UserStateMessage::maxQuestId, id);
}

bool AppUser::RemoveEndedQuests() {
    QuestList& history = StandardQuestHistory();
    QuestList removed = Extract(ActiveStandardQuests(), HasEnded);
    // Mastery quests leave the active list without entering history, yet they stay in `removed`,
    // so they are tracked below and count in the result.
    std::ranges::copy_if(removed, std::back_inserter(history), [](const auto& quest) { return !quest->IsMastery(); });
    for (const Ptr<Quest>& quest : Extract(PendingQuests(), Expired)) {
        history.push_back(quest);
        removed.push_back(quest);
    }
    if (std::ssize(history) > kMaxQuestHistory) {
        history.erase(history.begin(), history.end() - kMaxQuestHistory);
    }
    for (const Ptr<Quest>& quest : removed) {
        TrackCompletionEvent(*quest);
    }
    return !removed.empty();
}

bool AppUser::ActivatePendingQuests() {
    QuestList& pending = PendingQuests();
    const size_t pendingBefore = pending.size();
    // Each moves at once, since it may be the parent of the next.
    for (int i = 0; i < std::ssize(pending);) {
        if (const Ptr<Quest> parent = ActiveParent(*pending[i]); parent && parent->Complete()) {
            ActiveStandardQuests().push_back(PopAt(pending, i));
        } else {
            ++i;
        }
    }
    return pending.size() != pendingBefore;
}

} // namespace velmora
