/*
 * Declares the row types that authored tables are read into, as records with public fields and
 * hardly any behaviour. Rows with one translated text inherit its language columns from
 * TranslatedJson, while rows with several such texts derive from Record and spell the columns out
 * with a prefix for each text. Only the room, workshop and text bundle rows have methods, which
 * derive bundle names or a scene path from their own fields and change nothing.
 */
#pragma once

#include "messages/base/Record.h"

// The rows of the tables in which rooms, stories and events are authored. A member is named like its column.

namespace velmora {

// The rows are held by pointer, so a list can also hold rows of types derived from Row.
template <class Row>
using Rows = std::vector<Ptr<Row>>;

/// A row with a text in the nine languages besides English, whose column has a name of its own.
class TranslatedJson : public Record {
    RECORD(TranslatedJson);

    // English is not here: a derived row keeps it in a field of its own, such as `en` in
    // AppStringJson.
    std::string de, es, fr, it, ja, ko, zh_hans, pt_br, zh_hant;
};

// Both name and description are translated, so one inherited set of language columns would not do.
class AltRoomJson : public Record {
    RECORD(AltRoomJson);

    int64_t id = 0;
    int variant = 0;
    std::string name, description, clientArt;
    std::string name_de, name_es, name_fr, name_it, name_ja, name_ko, name_zh_hans, name_pt_br, name_zh_hant;
    std::string desc_de, desc_es, desc_fr, desc_it, desc_ja, desc_ko, desc_zh_hans, desc_pt_br, desc_zh_hant;
};

// A room has three families of bundle columns: those without a number, those ending in 2021 and
// those ending in 63. Each name method stays within one family, so a version raised in one leaves
// the names of the others as they were.
class RoomInfoJson : public Record {
    RECORD(RoomInfoJson);

    // The methods without 2021 or Legacy in their names read the columns that end in 63.
    std::string BundleName() const;
    std::string BundleName2021() const;
    std::string UiBundleName() const;
    std::string UiBundleName2021() const;
    // Carries no suffix, unlike BundleName, so the two are not interchangeable as keys.
    std::string BaseBundleName() const;
    std::string BundleNameLegacy() const;
    std::string UiBundleNameLegacy() const;
    std::string NarrativeBundleNameLegacy() const;
    std::vector<std::string> NarrativeBundleNames() const;
    std::vector<std::string> NarrativeBundleNames2021() const;
    // Empty when the room has neither narrative bundles of its own nor repeated characters.
    std::string FirstNarrativeBundleName() const;
    std::string ScenePath() const;

    int64_t id = 0;
    std::string folder, prefab, name, description, location;
    // A version of 0 means that no name is derived; the authored name, if there is one, still
    // counts.
    int bundleVersion = 0, uiBundleVersion = 0, narrativeBundleVersion = 0;
    std::string bundleName, uiBundleName, narrativeBundleName;
    int bundleVersion2021 = 0, uiBundleVersion2021 = 0, narrativeBundleVersion2021 = 0;
    std::string bundleName2021, uiBundleName2021;
    // These feed BundleName and UiBundleName when the matching name column is empty.
    int bundleVersion63 = 0, uiBundleVersion63 = 0, narrativeBundleVersion63 = 0;
    std::string bundleName63, uiBundleName63;
    int diyWorkshopId = 0, rewardItemOption = 0;
    std::string clientArt, rewardItemType, lteSeason;
    int64_t secondaryExpansionId = 0, thirdExpansionId = 0;
    std::string name_de, name_es, name_fr, name_it, name_ja, name_ko, name_zh_hans, name_pt_br, name_zh_hant;
    std::string desc_de, desc_es, desc_fr, desc_it, desc_ja, desc_ko, desc_zh_hans, desc_pt_br, desc_zh_hant;
    std::string location_de, location_es, location_fr, location_it, location_ja, location_ko, location_zh_hans,
        location_pt_br, location_zh_hant;
    // The repeated characters are shared by both narrative lists: their names are added to the
    // 2021 names and to the 63 names alike, each time with the suffix of that list.
    std::vector<std::string> narrativeBundleNames2021, narrativeBundleNames63, repeatedCharacterBundleNames;
};

class CellJson : public TranslatedJson {
    RECORD(CellJson);

    int64_t id = 0, contingentId = 0;
    int variant = 0, cost = 0, phase = 0;
    std::vector<int64_t> parentIds, obsoleteIds, diyExpansionsExcluded;
    std::vector<int> customCategories, preferredOptions;
    std::string ctaAction, thumbnail, name;
};

class CellCustomCategoryJson : public Record {
    RECORD(CellCustomCategoryJson);

    int64_t id = 0;
    int customCategory = 0;
    bool readyToGo = false;
};

/// One line of a conversation. "Blank" in an image or name column keeps that place empty.
class NarrativeJson : public TranslatedJson {
    RECORD(NarrativeJson);

    int64_t id = 0;
    int variant = 0;
    std::string text, mode, speaker, bubbleType;
    std::string leftImage, left2Image, left3Image, left4Image, leftName, leftEmote;
    std::string rightImage, right2Image, right3Image, right4Image, rightName, rightEmote;
    std::string centerImage, centerLeftImage, centerRightImage, centerName, itemImage, backgroundAnim;
    std::vector<std::string> backgroundImages;
    std::vector<int> voiceOverIds;
};

class MustHaveJson : public TranslatedJson {
    RECORD(MustHaveJson);

    int64_t roomId = 0;
    int variant = 0;
    std::string type, text;
    std::vector<int64_t> relatedCells;
};

class RepeatedCharactersJson : public Record {
    RECORD(RepeatedCharactersJson);

    std::string folder, expression;
    int bundleVersion = 0;
};

class AppStringJson : public TranslatedJson {
    RECORD(AppStringJson);

    // `en` completes the inherited languages, so that the row holds its text in ten.
    std::string key, en;
};

/// A limited-time room. Dates are year-month-day; `localStartDate` has "LD:" in front.
class LTEJson : public Record {
    RECORD(LTEJson);

    int id = 0, startTime = 0, endTime = 0, tickets = 0, part2Tickets = 0;
    int64_t expansionID = 0, part2ExpansionID = 0, optionalPart2ExpansionId = 0;
    std::string currency, hud, minVersion, experiment, localStartDate, energyCode, eventType, startDate;
    int localDays = 0, localPart2ExtensionDays = 0, puzzleVariant = 0, gameMode = 0;
    bool readyToGo = false;
    /// The event comes round again with the others that roll, in a loop as long as their span.
    bool rolling = false;
};

class DIYItemJson : public Record {
    RECORD(DIYItemJson);

    int64_t id = 0, expansionId = 0;
    int category = 0;
};

class EventSchedulerJson : public Record {
    RECORD(EventSchedulerJson);

    int id = 0, days = 0, lteID = 0;
    std::string eventType, startDate, experiment, minVersion;
    bool readyToGo = false;
};

class QuestJson : public Record {
    RECORD(QuestJson);

    int id = 0, target = 0, secondaryTarget = 0, rewardType = 0, rewardQuantity = 0, chainId = 0, chainIndex = 0,
        requiredRuleset = 0;
    std::string category, type, socialAchievementId;
    bool readyToGo = false;
};

class TeamLocationJson : public TranslatedJson {
    RECORD(TeamLocationJson);

    // The id is text here, whereas most rows use a number.
    std::string id, en;
};

/// `id` is a room's; 0 or less offers the avatar in every layout.
class SocialAvatarJson : public Record {
    RECORD(SocialAvatarJson);

    int id = 0;
    std::string name, revision;
};

class ExpansionScheduleJson : public Record {
    RECORD(ExpansionScheduleJson);

    int id = 0;
    bool portrait = false;
};

class SeasonPassThemeInfoJson : public TranslatedJson {
    RECORD(SeasonPassThemeInfoJson);

    std::string id, key, en;
};

class SeasonPassThemedAssetBundleJson : public Record {
    RECORD(SeasonPassThemedAssetBundleJson);

    std::string id;
    int assetBundleVersion = 0;
};

class DIYInactiveCellJson : public Record {
    RECORD(DIYInactiveCellJson);

    int id = 0, category = 0;
    int64_t diyExpansionId = 0;
    std::vector<int64_t> inactiveCells;
};

// Unlike a room, a workshop has no column for an authored bundle name, so its versions are the
// only way to get one.
class DIYWorkshopJson : public Record {
    RECORD(DIYWorkshopJson);

    std::string BundleName2021() const;
    std::string BundleName63() const;
    // The 63 version is the default for callers that do not ask for a particular one.
    std::string BundleName() const { return BundleName63(); }

    int id = 0, bundleVersion = 0, bundleVersion63 = 0;
    std::string folder, scene;
};

class TextBundleJson : public Record {
    RECORD(TextBundleJson);

    std::string VersionedBundleName() const;

    // The version changes the name only from 2 upwards, so the default of 0 and a version of 1
    // both yield bundleName as it is.
    int id = 0, bundleVersion = 0;
    std::string bundleName, prefab;
};

} // namespace velmora
