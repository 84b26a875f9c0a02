#pragma once

#include "core/collections/HubPart.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace velmora {

class CellBehaviour;
class CellMessage;
class HomeController;

/// The conversations around the cells and the room: queued as a room comes or a cell is bought, and told once the
/// room is on screen.
class HomeConversations : public HubPart<HomeController> {
public:
    explicit HomeConversations(HomeController& home) : HubPart(home) {}

    /// The home's conversations, while the game scene has a home; null elsewhere.
    static HomeConversations* AtHome();

    void QueueCellPreConversation(int64_t expansionId);
    /// An opening story is queued for the room on screen, or for the one being built.
    bool CellPreConversationIsQueued() const;
    void QueueExpansionPostConversation() { _queueExpansionPostConversation = true; }
    bool ExpansionPostConversationIsQueued() const { return _queueExpansionPostConversation; }
    /// Starts the openings of the room's cells that are owed; answers whether one was.
    bool ShowCellPreConversation();
    /// A tenth of a second after the cell's completion, its closing story.
    void ShowCellPostConversation(const Ref<CellBehaviour>& cell);
    /// Plays the cell's closing story again, its choices answered as the player answered them.
    void ReplayCellPostConversation(const Ptr<CellMessage>& cell);
    /// The room's closing story, whose bonus is owed from this moment, saved, until the story pays it.
    void ShowExpansionPostConversation(int64_t expansionId);
    void ShowPhasePostConversation(int64_t expansionId);
    bool HasPhasePostConvesation(int64_t expansionId) const;
    void OnNarrativeShown();
    /// Moves the story on screen on, or brings the HUD back when there is none.
    void GotoQuestNextStep();
    /// While a story shows, the HUD and the cells' icons stay away.
    static bool IsShowingConversation();

private:
    Routine ShowPreConversationWhenLoaded(Ptr<CellMessage> cell);
    Routine ShowCellPostConversationLater(Ptr<CellMessage> cell, bool isReplay);
    Routine ShowExpansionPostConversationLater(int64_t expansionId);
    Routine ShowPhasePostConversationLater(int64_t expansionId);

    /// The phase whose openings were last told.
    int _lastRefreshPhase = 0;
    bool _queueExpansionPostConversation = false;
    bool _queueCellPreConversation = false;
    /// The room whose opening story is queued. Another room, built in its place when it failed, neither plays the
    /// story nor holds the HUD back for it.
    int64_t _queuedPreConversationRoom = 0;
};

} // namespace velmora
