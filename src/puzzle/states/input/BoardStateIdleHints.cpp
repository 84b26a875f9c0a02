/*
 * Shows, refreshes and clears the move hint while the board is idle. ScheduleHint sets the time of
 * the next hint, ShowHint marks the slots of the suggested match and schedules again, and HideHint
 * takes the marks away. The markers now on the board are held in _hintParticles. Whether that list
 * is empty decides if ShowHint puts up a first hint or looks for another match to move on to.
 */
#include "puzzle/states/input/BoardStateIdle.h"

#include "core/pools/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/views/HintBorderHelper.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr int kPooledHintMarkers = 8;

} // namespace

void BoardStateIdle::ScheduleHint() {
    if (Controller().InTutorial()) {
        return;
    }
    const Ptr<TutorialMessage>& tutorial = Board().Puzzle()->tutorial;
    // The wait is dropped only before the first move and with no marker up. Once ShowHint has
    // placed markers, its own call to this method gets the full delay.
    const bool immediate = tutorial && tutorial->immediateHint && State().movesMade == 0 && _hintParticles.empty();
    _showHintTime = Time::Now() + (immediate ? 0 : DELAY_UNTIL_HINT * Time::TimeScale());
}

SlotSet BoardStateIdle::AllSlotsInSuggestedMatch() const {
    const Ptr<Match> move = State().suggestedMatch;
    if (!move) {
        return {};
    }
    SlotSet slots = move->Slots;
    if (move->slot1ToSwap) {
        slots.insert(move->slot1ToSwap);
    }
    // Collapse rules leave the second swap slot unmarked. Elsewhere both ends of the swap are
    // added, and the set keeps a slot that is already in the match from being marked twice.
    if (move->slot2ToSwap && !PuzzleConfig::IsCollapse()) {
        slots.insert(move->slot2ToSwap);
    }
    return slots;
}

void BoardStateIdle::ShowHint() {
    if (Controller().InTutorial()) {
        return;
    }
    // With markers up, this call is a refresh: no next match, or one equal to the current
    // suggestion, leaves the hint as it stands.
    if (!_hintParticles.empty()) {
        const Ptr<Match> next = Board().GetMatchFinder().GetNextBestMatch();
        if (!next || (State().suggestedMatch && next->Equals(*State().suggestedMatch))) {
            return;
        }
        // Empties _hintParticles first, so the new match's markers do not join the old ones.
        HideHint();
        State().suggestedMatch = next;
    }
    try {
        for (const Ref<Slot>& slot : AllSlotsInSuggestedMatch()) {
            ShowHintOn(slot);
        }
        ScheduleHint();
    } catch (const std::exception& error) {
        Log::Error(Concat("Caught an expcetion when trying to show hint: ", error.what()));
    }
}

void BoardStateIdle::ShowHintOn(const Ref<Slot>& slot) {
    if (PuzzleConfig::IsArctic()) {
        if (const Ref<GameObject> border = AddHintMarker(slot, "puzzle/game_pieces/arctic/hint/HintBorder")) {
            border->GetComponent<HintBorderHelper>()->SetBorders(slot, State().suggestedMatch);
        }
    }
    if (!slot->HasTile()) {
        return;
    }
    slot->GetTile()->SetState(TileState::Hint);
    if (!PuzzleConfig::IsCollapse() && !PuzzleConfig::IsGarden()) {
        AddHintMarker(slot, "puzzle/particles_new/pfx_prefabs/Hint");
    }
}

Ref<GameObject> BoardStateIdle::AddHintMarker(const Ref<Slot>& slot, const std::string& path) {
    const Ref<GameObject> marker = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), path);
    if (marker) {
        // The name is the key under which it goes back to the pool.
        marker->SetName(path);
        _hintParticles.push_back(marker);
    }
    return marker;
}

void BoardStateIdle::HideHint() {
    // Every hinted piece, not just those of the suggested move: the suggestion may have been looked up again while the
    // hint showed, and a piece left hinted never counts as settled. Only hinted ones, since a tile that is still
    // gliding back from a failed swap would be stopped halfway.
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (tile->State() == TileState::Hint) {
            tile->SetState(TileState::Idle);
        }
    }
    // The member is emptied before the markers are handed back, so ScheduleHint below already sees
    // a board without markers.
    for (const Ref<GameObject>& marker : std::exchange(_hintParticles, {})) {
        if (marker) {
            ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(marker, marker->Name(), kPooledHintMarkers);
        }
    }
    ScheduleHint();
}

void BoardStateIdle::ClearSuggestedMatch() {
    HideHint();
    State().suggestedMatch = nullptr;
}

} // namespace velmora
