#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CellMessage;

/// The rooms that features keep for themselves: the limited-time event's, a VIP episode's, a match's, a tournament
/// round's. The home asks them, in the order of their keys, which room it opens in, whether it may switch rooms, and
/// whether its HUD may show; and as it builds a room, each feature keeps it if it is one of its own, else forgets the
/// one it kept. A feature that has not contributed keeps no room and never stands in the way.
struct FeatureRooms {
    struct Entry {
        /// The feature's room that the home opens in, 0 when the feature holds the home to the latest room, and
        /// nothing when the feature has no say: the first answer wins.
        std::optional<int64_t> (*startRoom)() = nullptr;
        /// Whether the home may switch to the room now; a feature that says no tells the player why.
        bool (*maySwitchTo)(int64_t expansionId) = nullptr;
        /// Whether the room is one of the feature's own.
        bool (*owns)(int64_t expansionId) = nullptr;
        /// The room of its own that the home has switched to, which the feature keeps.
        void (*keep)(int64_t expansionId) = nullptr;
        /// The home builds a room that is not the feature's own: it forgets the one it kept.
        void (*forget)() = nullptr;
        /// The home builds one of the feature's own rooms, before it reads the player's progress there.
        void (*building)(int64_t expansionId) = nullptr;
        /// Whether the HUD and the cells' calls to action may show.
        bool (*hudMayShow)() = nullptr;
        /// The feature's rooms are decorated against other players: they tell no stories of their own, are not flown
        /// through again, pay no completion bonus and have the match's drag dialog.
        bool againstOthers = false;
        /// Whether the home is in the feature's room now, where the blueprint button stays away.
        bool (*hidesBlueprint)() = nullptr;
        /// The picture of the currency that a cell of one of the feature's rooms costs; empty for the coins.
        std::string (*cellCurrencyIcon)(const CellMessage& cell) = nullptr;
        /// Whether the list of rooms shows every room to come, rather than the next few.
        bool (*opensEveryRoom)() = nullptr;
        /// Whether furniture is placed in the room now, with its own effects.
        bool (*furnishes)(int64_t expansionId) = nullptr;
        /// Whether the room's finishing fly-through waits, for a tutorial that it would spoil.
        bool (*holdsFlyThrough)(int64_t expansionId) = nullptr;
        /// Whether the home's queued choice of rooms waits, while the player is in the feature's room.
        bool (*holdsRoomSelection)() = nullptr;
        /// Adds the rooms of the feature's that stand in for a career room, and need a copy of it in the content.
        void (*standInRooms)(std::vector<int64_t>& ids) = nullptr;
        /// Whether the HUD's furniture slider shows, while the player is in a furniture event.
        bool (*showsFurnitureSlider)() = nullptr;
        /// The cells of one of the feature's rooms that its currency completes now, for the room's count.
        int (*cellsCanBeCompleted)(int64_t expansionId) = nullptr;
        /// Whether the player lacks the feature's currency for the cell, which a tap on the cell then says.
        bool (*lacksCurrency)(const CellMessage& cell) = nullptr;
        /// What the player holds of the currency that the feature's rooms' cells cost.
        int (*currencyBalance)() = nullptr;
        /// Whether a cell of one of the feature's rooms may be left undone, its room's goal not needing it.
        bool (*cellOptional)(const CellMessage& cell) = nullptr;
        /// Whether a cell of one of the feature's rooms costs nothing now, its event bought outright.
        bool (*cellFree)(const CellMessage& cell) = nullptr;
    };

    /// The room that a feature holds the home to when it starts, 0 for the latest room, or nothing.
    static std::optional<int64_t> StartRoom();
    /// False, once a feature has told the player why, when one of them keeps the home from that room.
    static bool MaySwitchTo(int64_t expansionId);
    /// The home switched to this room: its feature keeps it.
    static void Entered(int64_t expansionId);
    /// The home builds this room: its feature is told, and every other feature forgets the room it kept.
    static void Building(int64_t expansionId);
    static bool HUDMayShow();
    /// Whether the room is one of a feature's that are decorated against other players.
    static bool IsAgainstOthers(int64_t expansionId);
    /// Whether a feature keeps the blueprint button away, as the home is in the feature's room.
    static bool HidesBlueprint();
    /// The picture of the currency that the cell costs, from the feature whose room it is; empty for the coins.
    static std::string CellCurrencyIcon(const CellMessage& cell, int64_t expansionId);
    /// Whether the feature whose room it is lets the cell be left undone; a career room's cells never are.
    static bool IsCellOptional(const CellMessage& cell);
    /// Whether the feature whose room it is lets the cell go for nothing now.
    static bool IsCellFree(const CellMessage& cell);
    static bool OpensEveryRoom();
    static bool Furnishes(int64_t expansionId);
    static bool HoldsFlyThrough(int64_t expansionId);
    static bool HoldsRoomSelection();
    static void AddStandInRooms(std::vector<int64_t>& ids);
    static bool ShowsFurnitureSlider();
    /// The count of a feature's room, from its feature; nothing for a room that no feature counts.
    static std::optional<int> CellsCanBeCompleted(int64_t expansionId);
    static bool LacksCurrency(const CellMessage& cell, int64_t expansionId);
    /// What the player holds of the currency that the room's cells cost, from its feature; nothing for a room that
    /// no feature keeps.
    static std::optional<int> CurrencyBalance(int64_t expansionId);
};

} // namespace velmora
