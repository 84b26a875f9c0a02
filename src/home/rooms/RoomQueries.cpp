/*
 * Answers questions about a room's texts, pictures, bundles and cells as they stand for the
 * player. Texts go through GetKey, which picks the key for the player's variant, and then through
 * the localization manager. Cell queries walk Cells(room): RemainingCells leaves out the completed
 * ones, and the cost and budget counts build on it. GetRelatedCells also stores its result in the
 * room for the next call.
 */
#include "home/rooms/RoomQueries.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "home/diy/RoomFurniture.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/LocalizableStringMessage.h"

namespace velmora {

namespace {

/// A second or third room keeps its pictures in its main room's folder.
std::string PrimaryExpansionFolder(const ExpansionMessage& room) {
    // A room with no primary id, or whose primary is not in the content, falls back on its own
    // folder.
    const Ptr<ExpansionMessage> primary =
        room.primaryExpansionId > 0 ? App::Context()->GetExpansion(room.primaryExpansionId) : nullptr;
    return primary ? primary->folder : room.folder;
}

} // namespace

std::string GetKey(const ExpansionMessage& room, std::string_view keyName) {
    return room.KeyOfVariant(keyName, ExpansionVariant(room));
}

bool HasLocalizedDescription(const ExpansionMessage& room) {
    const LocalizationManager& localization = LocalizationManager::Instance();
    // English counts as present without a look at the strings; another language needs a value of
    // its own under the variant's key.
    if (localization.IsEnglish()) {
        return true;
    }
    const auto description = GetValueOrDefault(App::Context()->strings, GetKey(room, "DESCRIPTION"));
    return description && description->HasValue(localization.LanguageCode());
}

std::vector<std::string> DiyBundleNames(const ExpansionMessage& room) {
    std::vector<std::string> names;
    const Ptr<AppContext> context = App::Context();
    for (const Ptr<DIYItemMessage>& item : RoomFurniture::ForRoom(room.id)) {
        const Ptr<ExpansionMessage> home = context ? context->GetExpansion(item->expansionId) : nullptr;
        // Furniture whose room is absent or not bundled adds no name, and pieces that share a
        // bundle name it once.
        if (home && home->IsBundled() && std::ranges::find(names, home->BundleName()) == names.end()) {
            names.push_back(home->BundleName());
        }
    }
    return names;
}

std::vector<std::string> BundleNamesWithDIY(const ExpansionMessage& room) {
    std::vector<std::string> names = BundleNames(room);
    // DiyBundleNames drops repeats within its own list but does not compare with the room's
    // bundles, which is how a name can come twice.
    std::ranges::copy(DiyBundleNames(room), std::back_inserter(names));
    return names;
}

std::string LocalizeString(const ExpansionMessage& room, std::string_view keyName) {
    return LocalizationManager::Instance().GetStringForKey(GetKey(room, keyName));
}

std::string Name(const ExpansionMessage& room) {
    return LocalizeString(room, "NAME");
}

std::string Description(const ExpansionMessage& room) {
    return LocalizeString(room, "DESCRIPTION");
}

std::string Location(const ExpansionMessage& room) {
    return LocalizeString(room, "LOCATION");
}

// A limited-time room without a name of its own goes by the events' title.
std::string NameLTE(const ExpansionMessage& room) {
    const LocalizationManager& localization = LocalizationManager::Instance();
    return localization.GetStringWithBackup(GetKey(room, "NAME"), localization.GetStringForKey("LTE:TITLE"), true);
}

std::string DescriptionForLTE(const ExpansionMessage& room, const Ptr<LTE>&) {
    return Description(room);
}

std::string BeforeStateImage(const ExpansionMessage& room) {
    constexpr int64_t kTutorialBackgroundRoom = 10000;
    constexpr std::string_view kRoomAssets = "Assets/VL/RoomAssets/";
    // Three pictures take turns by the last digit of the id: 465 gives (5 - 1) % 3 + 1 = 2, so
    // "BeforeState_002.png", and 467 gives 1.
    const std::string name = room.id == kTutorialBackgroundRoom
                                 ? "Background_Tutorial.png"
                                 : Concat("BeforeState_00", ((room.id % 10) - 1) % 3 + 1, ".png");
    if (room.IsBundled()) {
        return name;
    }
    return Concat(kRoomAssets, PrimaryExpansionFolder(room), "/Resources/", name);
}

std::vector<std::vector<int64_t>> GetRelatedCells(ExpansionMessage& room) {
    const int variant = ExpansionVariant(room);
    // The stored groups hold for one variant, so a switch of variant rebuilds them.
    if (room._relatedCells && room._relatedCellsVariant == variant) {
        return *room._relatedCells;
    }
    std::vector<std::vector<int64_t>> groups;
    for (const auto& [cellId, cell] : Cells(room)) {
        for (const Ptr<ConversationMessage>& conversation : App::Context()->GetCellConversations(cellId)) {
            // A null conversation is treated as one without wishes, by walking an empty list.
            for (const Ptr<MustHaveMessage>& mustHave :
                 conversation ? conversation->mustHaves : decltype(conversation->mustHaves)()) {
                if (!mustHave || mustHave->relatedCells.empty()) {
                    continue;
                }
                std::vector<int64_t>& group = groups.emplace_back();
                for (const int64_t suffix : mustHave->relatedCells) {
                    // Only the part of the number below kIdsPerExpansion is kept, and this room's
                    // id supplies the rest. A repeat thus gets groups of its own cells even where
                    // the numbers name its base's.
                    group.push_back(suffix % CellMessage::kIdsPerExpansion + room.id * CellMessage::kIdsPerExpansion);
                }
            }
        }
    }
    room._relatedCells = groups;
    room._relatedCellsVariant = variant;
    return groups;
}

std::vector<Ptr<CellMessage>> RemainingCells(const ExpansionMessage& room) {
    std::vector<Ptr<CellMessage>> remaining;
    for (const auto& [id, cell] : Cells(room)) {
        if (cell && !Completed(*cell)) {
            remaining.push_back(cell);
        }
    }
    return remaining;
}

int64_t RemainingCost(const ExpansionMessage& room) {
    int64_t cost = 0;
    for (const Ptr<CellMessage>& cell : RemainingCells(room)) {
        cost += cell->cost;
    }
    return cost;
}

int GetNumCellsCanBeCompleted(const ExpansionMessage& room, int64_t currencyAvailable) {
    std::vector<Ptr<CellMessage>> remaining = RemainingCells(room);
    // Stable, so cells with an equal order stay as Cells gives them.
    std::ranges::stable_sort(remaining, {}, [](const Ptr<CellMessage>& cell) { return cell->order; });
    int count = 0;
    for (const Ptr<CellMessage>& cell : remaining) {
        // The first cell that is too dear ends the count, even if a later one would fit. With
        // costs 3, 5 and 1, a budget of 7 leaves 4, then -1, and pays for one cell; a budget of 8
        // reaches exactly 0 at the second and pays for two.
        currencyAvailable -= cell->cost;
        if (currencyAvailable < 0) {
            break;
        }
        ++count;
    }
    return count;
}

std::vector<int64_t> ObsoleteCellIds(const ExpansionMessage& room) {
    std::vector<int64_t> obsolete;
    for (const auto& [id, cell] : Cells(room)) {
        if (!cell || !Completed(*cell)) {
            continue;
        }
        for (const int64_t hidden : cell->obsoleteIds) {
            // Several cells may hide the same one, and the search keeps its first mention.
            // Completed cells that hide 12, 15 and then 15, 11 give 12, 15, 11.
            if (std::ranges::find(obsolete, hidden) == obsolete.end()) {
                obsolete.push_back(hidden);
            }
        }
    }
    return obsolete;
}

Ptr<ExpansionMessage> Expansion(const CellMessage& cell) {
    // Callers have to allow for null, as PrimaryExpansionFolder does with the same lookup.
    return App::Context()->GetExpansion(cell.expansionID);
}

} // namespace velmora
