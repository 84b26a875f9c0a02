/*
 * Hands out the player's saved quest lists by reference and moves quests between them. A pending
 * quest becomes active once its parent is complete, and an ended one leaves its list, for the
 * history unless it is a mastery quest. Callers change the saved lists in place through the
 * references, so no separate step here writes them back.
 */
#include "quests/PlayerQuests.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Global.h"
#include "messages/app/AppStateMessage.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/QuestQueries.h"

namespace velmora::PlayerQuests {

namespace {

constexpr int kMaxQuestHistory = 100;

using Quest = UserQuestProgressMessage;

/// Takes the matching quests out of the list, in order. The list stays whole while they are tested, because a test may
/// read it.
QuestList Extract(QuestList& list, bool (*matches)(const Quest&)) {
    QuestList taken;
    for (int i = 0; i < std::ssize(list);) {
        if (matches(*list[i])) {
            // The index stays where it is, because the next quest moves into the place of the one
            // taken out.
            taken.push_back(PopAt(list, i));
        } else {
            ++i;
        }
    }
    return taken;
}

// A mastery quest ends only when it has no progress and is no longer eligible, so one that was
// begun stays. A social quest never ends here, even when it is expired or claimed.
bool HasEnded(const Quest& quest) {
    if (quest.IsMastery()) {
        return quest.Progress <= 0 && !Eligible(quest);
    }
    return !quest.IsSocial() && (Expired(quest) || quest.Claimed);
}

/// Stands in for a quest list while no player is loaded.
Global<QuestList> unsavedQuests;

QuestList& SavedQuests(const ContributedField<QuestList>& list) {
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        return list.Of(user);
    }
    // Emptied at each call, so whatever was put in through an earlier reference is gone.
    unsavedQuests->clear();
    return *unsavedQuests;
}

} // namespace

QuestList& ActiveStandardQuests() {
    return SavedQuests(kSavedActiveQuests);
}

QuestList& PendingQuests() {
    return SavedQuests(kSavedPendingQuests);
}

QuestList& StandardQuestHistory() {
    return App::User().State()->questHistory;
}

QuestList VisibleActiveQuests() {
    // A copy, so that dropping the hidden quests leaves the saved list whole.
    QuestList quests = ActiveStandardQuests();
    std::erase_if(quests, [](const Ptr<Quest>& quest) { return !Visible(*quest); });
    return quests;
}

int64_t NextQuestUpdateTime() {
    int64_t next = 0;
    for (const Ptr<Quest>& quest : VisibleActiveQuests()) {
        // A time of 0 or less means no expiry and is passed over: times of 0, 500 and 300 give
        // 300.
        if (const int64_t time = ExpirationTime(*quest); time > 0 && (next == 0 || time < next)) {
            next = time;
        }
    }
    return next;
}

Ptr<Quest> GetQuestById(const std::string& id, bool activeOnly) {
    const auto hasId = [&](const Ptr<Quest>& quest) { return quest->Id == id; };
    Ptr<Quest> quest = GetFirst(ActiveStandardQuests(), hasId);
    if (quest || activeOnly) {
        return quest;
    }
    quest = GetFirst(PendingQuests(), hasId);
    return quest ? quest : GetFirst(StandardQuestHistory(), hasId);
}

int MaxQuestId() {
    const Ptr<UserStateMessage> user = App::User().User();
    return user ? kSavedMaxQuestId.Of(user) : 0;
}

void SetMaxQuestId(int id) {
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        kSavedMaxQuestId.Of(user) = id;
    }
}

bool RemoveEndedQuests() {
    QuestList& history = StandardQuestHistory();
    QuestList removed = Extract(ActiveStandardQuests(), HasEnded);
    // Mastery quests are left out of the history but stay in the removed ones, so they are still
    // tracked below.
    std::ranges::copy_if(removed, std::back_inserter(history), [](const auto& quest) { return !quest->IsMastery(); });
    for (const Ptr<Quest>& quest : Extract(PendingQuests(), Expired)) {
        history.push_back(quest);
        removed.push_back(quest);
    }
    if (std::ssize(history) > kMaxQuestHistory) {
        // The newest are at the back, so 103 quests lose their first 3.
        history.erase(history.begin(), history.end() - kMaxQuestHistory);
    }
    for (const Ptr<Quest>& quest : removed) {
        TrackCompletionEvent(*quest);
    }
    return !removed.empty();
}

bool ActivatePendingQuests() {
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
    // Quests only leave the pending list here, so a different size means that at least one moved.
    return pending.size() != pendingBefore;
}

} // namespace velmora::PlayerQuests
