/*
 * Puts the home's questions about rooms to the contributed entries and merges their answers. An
 * entry may leave any hook unset, so each is tested before it is called. Some methods take the
 * first answer, some stop at the first yes or no, and others reach every entry; questions about
 * one room or cell mostly go to the entry whose owns hook claims it. No state is kept here: what a
 * feature remembers lives behind its own hooks.
 */
#include "home/rooms/FeatureRooms.h"

#include "core/collections/Contributions.h"
#include "messages/content/CellMessage.h"

namespace velmora {

std::optional<int64_t> FeatureRooms::StartRoom() {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.startRoom) {
            // The test is whether there is an answer, not its value, so a 0 also ends the search
            // and is returned.
            if (const std::optional<int64_t> room = item.entry.startRoom()) {
                return room;
            }
        }
    }
    return std::nullopt;
}

bool FeatureRooms::MaySwitchTo(int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // The first refusal ends the walk, so no later feature gets to give the player a second
        // reason.
        if (item.entry.maySwitchTo && !item.entry.maySwitchTo(expansionId)) {
            return false;
        }
    }
    return true;
}

void FeatureRooms::Entered(int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // The first owner ends the walk, even when it has no keep hook.
        if (item.entry.owns && item.entry.owns(expansionId)) {
            if (item.entry.keep) {
                item.entry.keep(expansionId);
            }
            return;
        }
    }
}

void FeatureRooms::Building(int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // Unlike Entered, this visits every entry. One without an owns hook counts as not owning
        // the room and is told to forget; an owner without a building hook is told nothing.
        const bool own = item.entry.owns && item.entry.owns(expansionId);
        if (own && item.entry.building) {
            item.entry.building(expansionId);
        } else if (!own && item.entry.forget) {
            item.entry.forget();
        }
    }
}

bool FeatureRooms::HUDMayShow() {
    bool mayShow = true;
    // Every feature is asked, as the home always asked each of them.
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.hudMayShow && !item.entry.hudMayShow()) {
            mayShow = false;
        }
    }
    return mayShow;
}

bool FeatureRooms::IsAgainstOthers(int64_t expansionId) {
    return std::ranges::any_of(Contributions<FeatureRooms>::All(), [expansionId](const auto& item) {
        // The flag alone is not enough: the entry must also own this room.
        return item.entry.againstOthers && item.entry.owns && item.entry.owns(expansionId);
    });
}

bool FeatureRooms::HidesBlueprint() {
    return std::ranges::any_of(Contributions<FeatureRooms>::All(), [](const auto& item) {
        return item.entry.hidesBlueprint && item.entry.hidesBlueprint();
    });
}

std::optional<int> FeatureRooms::CellsCanBeCompleted(int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // An owner without this hook is passed over and the search goes on. If nobody answers, the
        // result is empty, which callers can tell from a count of 0.
        if (item.entry.cellsCanBeCompleted && item.entry.owns && item.entry.owns(expansionId)) {
            return item.entry.cellsCanBeCompleted(expansionId);
        }
    }
    return std::nullopt;
}

std::optional<int> FeatureRooms::CurrencyBalance(int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.currencyBalance && item.entry.owns && item.entry.owns(expansionId)) {
            // The hook takes no room: the room only picks the feature, whose balance is the same
            // for all its rooms.
            return item.entry.currencyBalance();
        }
    }
    return std::nullopt;
}

bool FeatureRooms::LacksCurrency(const CellMessage& cell, int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.lacksCurrency && item.entry.owns && item.entry.owns(expansionId)) {
            return item.entry.lacksCurrency(cell);
        }
    }
    return false;
}

std::string FeatureRooms::CellCurrencyIcon(const CellMessage& cell, int64_t expansionId) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.cellCurrencyIcon && item.entry.owns && item.entry.owns(expansionId)) {
            return item.entry.cellCurrencyIcon(cell);
        }
    }
    return {};
}

bool FeatureRooms::IsCellOptional(const CellMessage& cell) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        // Ownership alone picks the entry here, so an owner without a cellOptional hook settles
        // the answer as false. IsCellFree instead moves on to the next entry in that case.
        if (item.entry.owns && item.entry.owns(cell.expansionID)) {
            return item.entry.cellOptional && item.entry.cellOptional(cell);
        }
    }
    return false;
}

bool FeatureRooms::IsCellFree(const CellMessage& cell) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.cellFree && item.entry.owns && item.entry.owns(cell.expansionID)) {
            return item.entry.cellFree(cell);
        }
    }
    return false;
}

namespace {

/// Whether any feature says yes.
template <class... Args>
bool Any(bool (*FeatureRooms::Entry::*asked)(Args...), Args... args) {
    // The argument points to one of Entry's hook members, so the first test sees whether this
    // entry set it and the second calls it. The first yes ends the search, and later features are
    // not asked.
    return std::ranges::any_of(Contributions<FeatureRooms>::All(),
                               [&](const auto& item) { return item.entry.*asked && (item.entry.*asked)(args...); });
}

} // namespace

bool FeatureRooms::OpensEveryRoom() {
    return Any(&Entry::opensEveryRoom);
}

bool FeatureRooms::Furnishes(int64_t expansionId) {
    // Ownership is not checked here; the hook gets the id and decides by itself.
    return Any(&Entry::furnishes, expansionId);
}

bool FeatureRooms::HoldsFlyThrough(int64_t expansionId) {
    return Any(&Entry::holdsFlyThrough, expansionId);
}

bool FeatureRooms::HoldsRoomSelection() {
    return Any(&Entry::holdsRoomSelection);
}

bool FeatureRooms::ShowsFurnitureSlider() {
    return Any(&Entry::showsFurnitureSlider);
}

void FeatureRooms::AddStandInRooms(std::vector<int64_t>& ids) {
    for (const auto& item : Contributions<FeatureRooms>::All()) {
        if (item.entry.standInRooms) {
            // Each hook gets the same list in turn, and nothing here removes an id that two of
            // them add.
            item.entry.standInRooms(ids);
        }
    }
}

} // namespace velmora
