/*
 * Contributes a RoomStories entry whose callbacks forward cell, room and phase stories to the
 * static functions of QuestConversationViewController. Moving on within a story goes to the shown
 * view itself, which is found through the main ViewManager.
 */
#include "core/collections/Contributions.h"
#include "decor/stories/QuestConversationView.h"
#include "decor/stories/QuestConversationViewController.h"
#include "home/RoomStories.h"
#include "ui/views/ViewManager.h"

// The stories that the home tells, each in the conversation's popup.

namespace velmora {

namespace {

void CellOpening(const Ptr<CellMessage>& cell) {
    QuestConversationViewController::ShowCellPreConversation(cell, {});
}

void CellClosing(const Ptr<CellMessage>& cell, bool isReplay) {
    QuestConversationViewController::ShowCellPostConversation(cell, {}, isReplay);
}

void RoomEnding(int64_t expansionId) {
    QuestConversationViewController::ShowExpansionPostConversation(expansionId, {});
}

void PhaseEnding(int64_t expansionId) {
    QuestConversationViewController::ShowPhasePostConversation(expansionId, {});
}

// The result tells whether there was a conversation to move on: false without a view manager or
// without a shown view. With several views, only the first one returned moves on.
bool Next() {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return false;
    }
    const std::vector<Ref<QuestConversationView>> shown = views->GetViewComponents<QuestConversationView>();
    if (shown.empty()) {
        return false;
    }
    shown.front()->NextQuest();
    return true;
}

CONTRIBUTE(RoomStories, 100, "conversations",
           {.cellOpening = &CellOpening,
            .cellClosing = &CellClosing,
            .roomEnding = &RoomEnding,
            .phaseEnding = &PhaseEnding,
            .next = &Next,
            .showing = &QuestConversationViewController::IsShowingQuestConversationView,
            .abort = &QuestConversationViewController::AbortConversationIfAny});

} // namespace

} // namespace velmora
