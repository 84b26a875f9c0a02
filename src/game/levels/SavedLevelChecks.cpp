/*
 * Changes the tiles of a saved level in place, turning a currency into plastic or clearing ticket
 * counts, with one shared walk over the slots.
 */
#include "game/levels/SavedLevelChecks.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

namespace {

// Passes the tile's own pointer by reference, so a change can replace the property as well as edit
// it. Slots without a tile or property are skipped.
template <class Change>
void ForEachTile(PuzzleMessage& puzzle, Change change) {
    for (const Ptr<SlotMessage>& slot : puzzle.slots) {
        if (slot->tile && slot->tile->property) {
            change(slot->tile->property);
        }
    }
}

} // namespace

void SavedLevelChecks::TurnIntoPlastic(PuzzleMessage& puzzle, TilePropertyType currency) {
    ForEachTile(puzzle, [currency](Ptr<TilePropertyMessage>& tile) {
        if (tile->type == currency) {
            const auto plastic = New<TilePropertyPlasticMessage>();
            plastic->hitpoints = plastic->artVariant = 1;
            // Replaces the whole property, so nothing of the old currency stays behind.
            tile = TileMessage::Of(TilePropertyType::Plastic, plastic)->property;
        }
    });
}

void SavedLevelChecks::RemoveTickets(PuzzleMessage& saved) {
    ForEachTile(saved, [](const Ptr<TilePropertyMessage>& tile) {
        if (tile->colored) {
            tile->colored->tickets = 0;
        }
        if (tile->wrapped) {
            tile->wrapped->tickets = 0;
        }
    });
}

} // namespace velmora
