/*
 * Adds copies of content rooms to the context, so that a player can hold the same room several
 * times. UpdateContextExpansions restores the copies that saved state refers to, while
 * CreateNewExpansionClone picks the number for a new one; both build the copy in
 * CreateContextExpansion. The base room has to be in the context first, since the copy is cloned
 * from it.
 */
#include "home/rooms/RepeatedExpansionManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "home/rooms/FeatureRooms.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/user/UserStateMessage.h"

namespace velmora {

using namespace RepeatedExpansionIds;

namespace {

Global<RepeatedExpansionManager> instance;

void AddRepeatsOf(SubFeature feature, const OrderedMap<int64_t, int64_t>& repeats, std::vector<int64_t>& ids) {
    for (const auto& [baseId, id] : repeats) {
        if (GetRepeatedExpansionSubFeature(id) == feature) {
            ids.push_back(id);
        }
    }
}

// The list may hold plain rooms and the same id twice: UpdateContextExpansions filters out the
// first, and its check of the context passes over an id that is already made.
std::vector<int64_t> ReferencedRooms(const UserStateMessage& user) {
    std::vector<int64_t> ids;
    for (const auto& [id, held] : user.expansions) {
        ids.push_back(id);
    }
    for (const auto& [id, event] : kSavedLTEs.Of(user)) {
        std::ranges::copy(event->expansions, std::back_inserter(ids));
    }
    FeatureRooms::AddStandInRooms(ids);
    if (kSavedPVP.Of(user)) {
        AddRepeatsOf(SubFeature::PVP, kSavedPVP.Of(user)->repeatedExpansionMap, ids);
    }
    if (kSavedGDT.Of(user)) {
        AddRepeatsOf(SubFeature::GDT, kSavedGDT.Of(user)->repeatedExpansionMap, ids);
    }
    return ids;
}

} // namespace

RepeatedExpansionManager& RepeatedExpansionManager::Instance() {
    return *instance;
}

void RepeatedExpansionManager::UpdateContextExpansions() {
    Log::Info("RepeatedExpansionManager.UpdateContextExpansions");
    for (int64_t id : ReferencedRooms(*App::User().User())) {
        if (IsRepeatedExpansion(id) && !App::Context()->expansions.contains(id)) {
            CreateContextExpansion(id);
        }
    }
}

void RepeatedExpansionManager::CreateContextExpansion(int64_t id) {
    Log::Info("RepeatedExpansionManager.CreateContextExpansion({0})", id);
    const Ptr<AppContext> context = App::Context();
    const int64_t baseId = ExpansionMessage::GetRepeatedExpansionBaseId(id);
    const Ptr<ExpansionMessage> base = GetValueOrDefault(context->expansions, baseId);
    // Nothing is stored in this case, so a later UpdateContextExpansions finds the id still absent
    // and tries again if the player refers to it.
    if (!base) {
        Log::Info("RepeatedExpansionManager.CreateContextExpansion({0}) -- Expansion missing for now", id);
        return;
    }

    const auto room = base->DeepClone<ExpansionMessage>();
    room->id = id;
    // The copy is its own primary and has no second or third room, whatever the base had.
    room->primaryExpansionId = id;
    room->secondaryExpansionId = 0;
    room->thirdExpansionId = 0;
    UpdateExpansionId(room->cells, id);
    for (const auto& [number, variant] : room->variants) {
        UpdateExpansionId(variant->cells, id);
    }
    context->expansions[id] = room;

    if (const auto baseItem = GetValueOrDefault(context->diyItems, baseId); baseItem && ExpansionMessage::IsDIY(id)) {
        const auto item = baseItem->DeepClone<DIYItemMessage>();
        item->id = id;
        item->expansionId = id;
        context->diyItems[id] = item;
    }
}

void RepeatedExpansionManager::UpdateExpansionId(CellMap& cells, int64_t expansionId) {
    // The map is emptied first and the loop walks its old contents, so no entry stays under an old
    // id and the insertions cannot disturb the walk. SetExpansionId has to run before the
    // insertion, which reads the cell's id for the new key.
    for (const auto& [oldId, cell] : std::exchange(cells, {})) {
        cell->SetExpansionId(expansionId);
        cells[cell->id] = cell;
    }
}

std::vector<int64_t> RepeatedExpansionManager::FindRepeatsForExpansion(int64_t baseId, SubFeature subFeature) const {
    std::vector<int64_t> repeats;
    // Numbers start at 1 and end at kMaxRepeats - 1. A player who holds 1, 2 and 4 gets 1 and 2
    // back, so the next clone takes 3.
    for (int number = 1; number < kMaxRepeats; ++number) {
        const int64_t id = GetRepeatedExpansionId(baseId, number, subFeature);
        if (!UserRooms().HasExpansion(id)) {
            break;
        }
        repeats.push_back(id);
    }
    return repeats;
}

int64_t RepeatedExpansionManager::CreateNewExpansionClone(int64_t baseId, SubFeature subFeature) {
    // A repeat passed as the base is logged and replaced by its own base, so the numbering carries
    // on from there.
    if (IsRepeatedExpansion(baseId)) {
        Log::Exception(std::runtime_error(
            Format("RepeatedExpansionManager.CreateNewExpansionClone({0}) -- baseId is a repeated expansion", baseId)));
        baseId = GetRepeatedExpansionBaseId(baseId);
    }
    const int number = int(FindRepeatsForExpansion(baseId, subFeature).size()) + 1;
    if (number >= kMaxRepeats) {
        Log::Warning("RepeatedExpansionManager.CreateNewExpansionClone({0}) -- no repeat is left", baseId);
        return 0;
    }
    // The id is not added to the player's rooms here, so asking again before the player holds it
    // gives the same id.
    const int64_t id = GetRepeatedExpansionId(baseId, number, subFeature);
    CreateContextExpansion(id);
    return id;
}

} // namespace velmora
