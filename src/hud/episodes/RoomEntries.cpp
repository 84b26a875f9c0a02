/*
 * Puts each question about entering a room to the contributed entries in turn, passing over those
 * that leave that hook unset.
 */
#include "hud/episodes/RoomEntries.h"

#include "core/collections/Contributions.h"

namespace velmora {

bool RoomEntries::Restarts(int64_t chosen, int64_t opened) {
    bool restarted = false;
    for (const auto& item : Contributions<RoomEntries>::All()) {
        if (item.entry.restarts && item.entry.restarts(chosen, opened)) {
            // No early return: a hook may itself restart a room, so the later ones still get their
            // turn.
            restarted = true;
        }
    }
    return restarted;
}

std::optional<bool> RoomEntries::Revisits(EpisodeViewState tab, int64_t chosen) {
    for (const auto& item : Contributions<RoomEntries>::All()) {
        if (item.entry.revisits) {
            // A held false is an answer too and ends the search; only nullopt passes the question
            // on.
            if (const std::optional<bool> revisits = item.entry.revisits(tab, chosen)) {
                return revisits;
            }
        }
    }
    return std::nullopt;
}

bool RoomEntries::Switching(int64_t expansionId, bool furnitureRoom) {
    for (const auto& item : Contributions<RoomEntries>::All()) {
        if (item.entry.switching && item.entry.switching(expansionId, furnitureRoom)) {
            return true;
        }
    }
    return false;
}

} // namespace velmora
