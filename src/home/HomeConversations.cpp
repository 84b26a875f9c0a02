/*
 * Decides when the stories of cells, phases and rooms are told, and hands them to RoomStories to
 * play. Opening stories are queued for a room and started later, by comparing the player's phase
 * with the phase last told. Closing stories start from coroutines on the home after a short delay,
 * so that the finished cell is seen first. A room's ending is also marked as owed in the player's
 * saved state before its delay begins.
 */
#include "home/HomeConversations.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/state/SaveNow.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "home/RoomStories.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

/// The pseudo cell of a room that holds the room's own conversations.
constexpr int64_t kRoomConversationCell = 999;
/// A finished cell's story waits this long, so that its placement is seen first.
constexpr float kStoryDelay = 0.1f;
constexpr char kClosingMusic[] = "sound/bg_music/bg_flythrough_idle/bg_flythrough_idle.wav";

} // namespace

void HomeConversations::QueueCellPreConversation(int64_t expansionId) {
    if (FeatureRooms::IsAgainstOthers(expansionId)) {
        return;
    }
    // Back to 0, so that the openings of all phases reached so far are considered again, not just
    // those of the newest.
    _lastRefreshPhase = 0;
    _queueCellPreConversation = true;
    _queuedPreConversationRoom = expansionId;
}

bool HomeConversations::CellPreConversationIsQueued() const {
    return _queueCellPreConversation && (_queuedPreConversationRoom == Owner().ActiveExpansionID() ||
                                         _queuedPreConversationRoom == Owner().LoadingExpansionId());
}

// Starts the openings of unfinished cells whose phase lies above the last one told and not above
// the player's. With 1 told and the player in phase 3, cells of phases 2 and 3 start, while those
// of 1 and 4 don't. A second call in the same phase starts none. Without cells it returns before
// touching the queue, so the story stays queued for a later call.
bool HomeConversations::ShowCellPreConversation() {
    const std::vector<Ref<CellBehaviour>> cells = Owner().RoomCells().Cells();
    if (cells.empty()) {
        return false;
    }
    const int phase = UserCells().Phase();
    // The queue is emptied first: an opening with nothing to tell refreshes the home at once.
    const int since = std::exchange(_lastRefreshPhase, phase);
    _queueCellPreConversation = false;
    bool started = false;
    for (const Ref<CellBehaviour>& cell : cells) {
        if (!cell || !cell->Cell()) {
            continue;
        }
        // Done for each cell of the room, including those with no story to tell.
        cell->Refresh();
        const Ptr<CellMessage> message = App::Context()->GetCell(cell->Cell()->id);
        if (message && message->phase > since && phase >= message->phase && !Completed(*message)) {
            Owner().StartCoroutine(ShowPreConversationWhenLoaded(message));
            started = true;
        }
    }
    return started;
}

// Started while the room may still be loading, so it waits until the home is both done loading and
// loaded. Several cells can wait here at once, each in its own coroutine.
Routine HomeConversations::ShowPreConversationWhenLoaded(Ptr<CellMessage> cell) {
    while (Owner().Loading() || !Owner().Loaded()) {
        co_yield NextFrame();
    }
    RoomStories::CellOpening(cell);
}

void HomeConversations::ShowCellPostConversation(const Ref<CellBehaviour>& cell) {
    if (cell && cell->Cell()) {
        Owner().StartCoroutine(ShowCellPostConversationLater(cell->Cell(), false));
    }
}

// Plays at once, without the delay of a first telling, as no new placement has to be seen.
void HomeConversations::ReplayCellPostConversation(const Ptr<CellMessage>& cell) {
    if (cell) {
        RoomStories::CellClosing(cell, true);
    }
}

Routine HomeConversations::ShowCellPostConversationLater(Ptr<CellMessage> cell, bool isReplay) {
    co_yield WaitForSeconds(kStoryDelay);
    RoomStories::CellClosing(cell, isReplay);
}

void HomeConversations::ShowExpansionPostConversation(int64_t expansionId) {
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(expansionId);
    // Only a room whose secondaryExpansionId is 0 changes the music; the story itself is told in
    // either case.
    if (room && room->secondaryExpansionId == 0) {
        AudioController::Instance().PlayBGMusic(kClosingMusic, false, true, false);
    }
    // The room's ending is owed from the moment that its last cell is bought, and saved in the same frame as that
    // cell, so that a game killed before the dialog plays the ending again when it comes back.
    if (const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), expansionId);
        record && !record->completionStoryOwed && UserRooms().IsExpansionDone(expansionId)) {
        record->completionStoryOwed = true;
        SaveNow();
    }
    Owner().StartCoroutine(ShowExpansionPostConversationLater(expansionId));
}

Routine HomeConversations::ShowExpansionPostConversationLater(int64_t expansionId) {
    co_yield WaitForSeconds(kStoryDelay);
    RoomStories::RoomEnding(expansionId);
    // Cleared only after the ending has been handed over, so ExpansionPostConversationIsQueued
    // still answers true during the delay.
    _queueExpansionPostConversation = false;
}

void HomeConversations::ShowPhasePostConversation(int64_t expansionId) {
    Owner().StartCoroutine(ShowPhasePostConversationLater(expansionId));
}

Routine HomeConversations::ShowPhasePostConversationLater(int64_t expansionId) {
    co_yield WaitForSeconds(kStoryDelay);
    RoomStories::PhaseEnding(expansionId);
}

bool HomeConversations::HasPhasePostConvesation(int64_t expansionId) const {
    // Cell ids are grouped by room, so the pseudo cell of room 7 is 7 * kIdsPerExpansion + 999.
    // One conversation there with the mode "phase" is enough; null entries are passed over.
    const int64_t roomCell = expansionId * CellMessage::kIdsPerExpansion + kRoomConversationCell;
    const std::vector<Ptr<ConversationMessage>> conversations = App::Context()->GetCellConversations(roomCell);
    return std::ranges::any_of(conversations, [](const Ptr<ConversationMessage>& conversation) {
        return conversation && conversation->mode == "phase";
    });
}

void HomeConversations::OnNarrativeShown() {
    Owner().RoomCells().HideAllCTA();
    Owner().HUDControl().HideHUD();
    Owner().ForbidReplay();
}

void HomeConversations::GotoQuestNextStep() {
    if (!RoomStories::Next()) {
        Owner().HUDControl().ShowHUD();
    }
}

bool HomeConversations::IsShowingConversation() {
    return RoomStories::Showing();
}

} // namespace velmora
