/*
 * Fills the catalogue parts of _context, whose tables need little more than filtering and copying.
 * Many rows go through CopyOf, which carries columns over by name; the methods then set by hand
 * what has another name or must be computed. The orders, strings, quests and avatars don't depend
 * on the rooms written into this context. The DIY items and workshops look into expansions, so
 * they add nothing unless ProcessRooms has run before them.
 */
#include "tools/context/RoomContextWriter.h"

#include "engine/core/Strings.h"
#include "messages/base/Json.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/quests/QuestMessages.h"
#include "tools/context/AuthoredText.h"

namespace velmora {

namespace {

/// A message with the row's columns of the same names.
template <class Message>
Ptr<Message> CopyOf(const Record& row) {
    return Json::From(row).To<Ptr<Message>>();
}

std::vector<int64_t> ProcessExpansionSchedule(const Rows<ExpansionScheduleJson>& rows, bool portrait) {
    std::vector<int64_t> order;
    for (const Ptr<ExpansionScheduleJson>& row : rows) {
        // With portrait false every row is taken. Rows 5 (portrait), 6 and 7 (portrait) give {5,
        // 6, 7}, or {5, 7} with portrait true.
        if (row->portrait || !portrait) {
            order.push_back(row->id);
        }
    }
    return order;
}

Rows<AvatarMessage> AvatarsOf(const Rows<SocialAvatarJson>& rows, const std::vector<int64_t>& rooms) {
    Rows<AvatarMessage> avatars;
    for (const Ptr<SocialAvatarJson>& row : rows) {
        // An id of 0 or less needs no match, while a positive one must be in the room order. With
        // rooms {5, 7}, ids 0, 5 and 6 leave 0 and 5. An empty order leaves no avatars at all.
        if (!rooms.empty() && (row->id <= 0 || std::ranges::count(rooms, row->id))) {
            avatars.push_back(CopyOf<AvatarMessage>(*row));
            avatars.back()->room = row->id;
        }
    }
    return avatars;
}

} // namespace

void RoomContextWriter::ProcessExpansionSchedules() {
    _context->expansionSchedule = ProcessExpansionSchedule(_tables.expansionSchedule, false);
    _context->expansionScheduleV2 = ProcessExpansionSchedule(_tables.expansionScheduleV2, false);
    _context->expansionSchedulePortrait = ProcessExpansionSchedule(_tables.expansionScheduleV2, true);
}

void RoomContextWriter::ProcessStrings() {
    for (const Ptr<AppStringJson>& row : _tables.appStrings) {
        if (!row->key.empty()) {
            // Keys lose their spaces, so "SHOP: TITLE" is stored as "SHOP:TITLE". If two keys
            // become the same, the later row replaces the earlier.
            _context->strings[ReplaceAll(row->key, " ", "")] = CleanTexts(row->en, *row);
        }
    }
}

void RoomContextWriter::ProcessSeasonPassThemeInfo() {
    for (const Ptr<SeasonPassThemeInfoJson>& row : _tables.seasonPassThemeInfo) {
        _context->strings[Format("SEASON_PASS:THEME_INFO:{0}:{1}", row->id, row->key)] = CleanTexts(row->en, *row);
    }
}

void RoomContextWriter::ProcessSeasonPassThemedAssetBundles() {
    for (const Ptr<SeasonPassThemedAssetBundleJson>& row : _tables.seasonPassThemedAssetBundles) {
        _context->seasonPassThemedAssetBundleVersions[row->id] = row->assetBundleVersion;
    }
}

void RoomContextWriter::ProcessQuests() {
    for (const Ptr<QuestJson>& row : _tables.quests) {
        if (row->readyToGo) {
            _context->quests[row->category].push_back(CopyOf<QuestMessage>(*row));
        }
    }
}

void RoomContextWriter::ProcessSocialAvatars() {
    // _bundled is null while the packaged context itself is written, so that one gets no avatars.
    if (_bundled) {
        _context->socialAvatars = AvatarsOf(_tables.socialAvatars, _bundled->expansionSchedule);
        _context->socialAvatarsV2 = AvatarsOf(_tables.socialAvatarsV2, _bundled->expansionScheduleV2);
        _context->socialAvatarsPortrait = AvatarsOf(_tables.socialAvatarsV2, _bundled->expansionSchedulePortrait);
    }
}

void RoomContextWriter::ProcessTeamLocations() {
    for (const Ptr<TeamLocationJson>& row : _tables.teamLocations) {
        _context->teamLocations[row->id] = RawTexts(row->en, *row);
    }
}

void RoomContextWriter::ProcessDIYItems() {
    for (const Ptr<DIYItemJson>& row : _tables.diyItems) {
        if (_context->expansions.contains(row->expansionId)) {
            _context->diyItems.push_back(CopyOf<DIYItemMessage>(*row));
            _context->diyItems.back()->artExpansionId = row->expansionId;
        }
    }
}

void RoomContextWriter::ProcessDIYWorkshops() {
    std::set<int> used;
    for (const auto& [id, room] : _context->expansions) {
        used.insert(room->diyWorkshopId);
    }
    for (const Ptr<DIYWorkshopJson>& row : _tables.diyWorkshops) {
        // A room whose diyWorkshopId is 0 puts 0 into used; the test of row->id keeps a row
        // numbered 0 from matching it.
        if (row->id > 0 && used.contains(row->id)) {
            Ptr<DIYWorkshopMessage> workshop = CopyOf<DIYWorkshopMessage>(*row);
            workshop->bundleName = row->BundleName2021();
            workshop->bundleName63 = row->BundleName63();
            _context->diyWorkshops.push_back(workshop);
        }
    }
}

void RoomContextWriter::ProcessDIYInactiveCellRules() {
    for (const Ptr<DIYInactiveCellJson>& row : _tables.diyInactiveCells) {
        // These rules aren't checked against the written rooms: a row only needs a room id of at
        // least 1 and some cells.
        if (row->diyExpansionId >= 1 && !row->inactiveCells.empty()) {
            _context->diyInactiveCellRules.push_back(CopyOf<DIYInactiveCellRuleMessage>(*row));
        }
    }
}

} // namespace velmora
