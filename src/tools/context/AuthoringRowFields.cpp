/*
 * Lists the columns of each authoring row type, so that rows can be read from JSON and their
 * columns found by name at run time. RawTexts depends on the second use: it joins a prefix and a
 * language code and looks for a column of that name. A text column that is missing here, or is
 * spelled differently, is therefore skipped without an error. Rows with a single translated text
 * take their nine language columns from TranslatedJson, while rows with several texts list them
 * with a prefix for each.
 */
#include "tools/context/AuthoringRows.h"

#include "messages/base/Fields.h"

namespace velmora {

// The names are the bare language codes, which fit RawTexts with its default empty prefix. There
// is no en column, so a row that stores its English text under that name adds it itself.
RECORD_FIELDS(TranslatedJson) {
    JSON_FIELD(de);
    JSON_FIELD(es);
    JSON_FIELD(fr);
    JSON_FIELD(it);
    JSON_FIELD(ja);
    JSON_FIELD(ko);
    JSON_FIELD(zh_hans);
    JSON_FIELD(pt_br);
    JSON_FIELD(zh_hant);
}

// Two translated texts would clash over the bare codes, so this row doesn't use TranslatedJson.
// The prefixes are name_ and desc_; the second is not the full name of the description column, so
// a caller has to pass "desc_".
RECORD_FIELDS(AltRoomJson) {
    JSON_FIELD(id);
    JSON_FIELD(variant);
    JSON_FIELD(name);
    JSON_FIELD(description);
    JSON_FIELD(clientArt);
    JSON_FIELD(name_de);
    JSON_FIELD(name_es);
    JSON_FIELD(name_fr);
    JSON_FIELD(name_it);
    JSON_FIELD(name_ja);
    JSON_FIELD(name_ko);
    JSON_FIELD(name_zh_hans);
    JSON_FIELD(name_pt_br);
    JSON_FIELD(name_zh_hant);
    JSON_FIELD(desc_de);
    JSON_FIELD(desc_es);
    JSON_FIELD(desc_fr);
    JSON_FIELD(desc_it);
    JSON_FIELD(desc_ja);
    JSON_FIELD(desc_ko);
    JSON_FIELD(desc_zh_hans);
    JSON_FIELD(desc_pt_br);
    JSON_FIELD(desc_zh_hant);
}

// Has three translated texts, under name_, desc_ and location_. A new language needs a column in
// each of the three groups as well as in TranslatedJson and AltRoomJson.
RECORD_FIELDS(RoomInfoJson) {
    JSON_FIELD(id);
    JSON_FIELD(folder);
    JSON_FIELD(prefab);
    JSON_FIELD(name);
    JSON_FIELD(description);
    JSON_FIELD(location);
    JSON_FIELD(bundleVersion);
    JSON_FIELD(uiBundleVersion);
    JSON_FIELD(narrativeBundleVersion);
    JSON_FIELD(bundleName);
    JSON_FIELD(uiBundleName);
    JSON_FIELD(narrativeBundleName);
    // The bundle columns repeat with the endings 2021 and 63. The sets aren't quite alike: the
    // narrative bundle's name is a single column without an ending, but a plural one,
    // narrativeBundleNames2021 or narrativeBundleNames63, with it.
    JSON_FIELD(bundleVersion2021);
    JSON_FIELD(uiBundleVersion2021);
    JSON_FIELD(narrativeBundleVersion2021);
    JSON_FIELD(bundleName2021);
    JSON_FIELD(uiBundleName2021);
    JSON_FIELD(bundleVersion63);
    JSON_FIELD(uiBundleVersion63);
    JSON_FIELD(narrativeBundleVersion63);
    JSON_FIELD(bundleName63);
    JSON_FIELD(uiBundleName63);
    JSON_FIELD(diyWorkshopId);
    JSON_FIELD(rewardItemOption);
    JSON_FIELD(clientArt);
    JSON_FIELD(rewardItemType);
    JSON_FIELD(lteSeason);
    JSON_FIELD(secondaryExpansionId);
    JSON_FIELD(thirdExpansionId);
    JSON_FIELD(name_de);
    JSON_FIELD(name_es);
    JSON_FIELD(name_fr);
    JSON_FIELD(name_it);
    JSON_FIELD(name_ja);
    JSON_FIELD(name_ko);
    JSON_FIELD(name_zh_hans);
    JSON_FIELD(name_pt_br);
    JSON_FIELD(name_zh_hant);
    JSON_FIELD(desc_de);
    JSON_FIELD(desc_es);
    JSON_FIELD(desc_fr);
    JSON_FIELD(desc_it);
    JSON_FIELD(desc_ja);
    JSON_FIELD(desc_ko);
    JSON_FIELD(desc_zh_hans);
    JSON_FIELD(desc_pt_br);
    JSON_FIELD(desc_zh_hant);
    JSON_FIELD(location_de);
    JSON_FIELD(location_es);
    JSON_FIELD(location_fr);
    JSON_FIELD(location_it);
    JSON_FIELD(location_ja);
    JSON_FIELD(location_ko);
    JSON_FIELD(location_zh_hans);
    JSON_FIELD(location_pt_br);
    JSON_FIELD(location_zh_hant);
    JSON_FIELD(narrativeBundleNames2021);
    JSON_FIELD(narrativeBundleNames63);
    JSON_FIELD(repeatedCharacterBundleNames);
}

// The language columns come from the base and there is one set of them, so only one text of a cell
// can be translated this way.
RECORD_FIELDS(CellJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(id);
    JSON_FIELD(contingentId);
    JSON_FIELD(variant);
    JSON_FIELD(cost);
    JSON_FIELD(phase);
    JSON_FIELD(parentIds);
    JSON_FIELD(obsoleteIds);
    JSON_FIELD(diyExpansionsExcluded);
    JSON_FIELD(customCategories);
    JSON_FIELD(preferredOptions);
    JSON_FIELD(ctaAction);
    JSON_FIELD(thumbnail);
    JSON_FIELD(name);
}

RECORD_FIELDS(CellCustomCategoryJson) {
    JSON_FIELD(id);
    JSON_FIELD(customCategory);
    JSON_FIELD(readyToGo);
}

// One set of language columns serves the whole row. The speaker and the left, right and center
// names have no translated columns of their own.
RECORD_FIELDS(NarrativeJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(id);
    JSON_FIELD(variant);
    JSON_FIELD(text);
    JSON_FIELD(mode);
    JSON_FIELD(speaker);
    JSON_FIELD(bubbleType);
    JSON_FIELD(leftImage);
    JSON_FIELD(left2Image);
    JSON_FIELD(left3Image);
    JSON_FIELD(left4Image);
    JSON_FIELD(leftName);
    JSON_FIELD(leftEmote);
    JSON_FIELD(rightImage);
    JSON_FIELD(right2Image);
    JSON_FIELD(right3Image);
    JSON_FIELD(right4Image);
    JSON_FIELD(rightName);
    JSON_FIELD(rightEmote);
    JSON_FIELD(centerImage);
    JSON_FIELD(centerLeftImage);
    JSON_FIELD(centerRightImage);
    JSON_FIELD(centerName);
    JSON_FIELD(itemImage);
    JSON_FIELD(backgroundAnim);
    JSON_FIELD(backgroundImages);
    JSON_FIELD(voiceOverIds);
}

// Has a roomId but no id of its own, so code that handles rows by an id column can't treat this
// one like the others.
RECORD_FIELDS(MustHaveJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(roomId);
    JSON_FIELD(variant);
    JSON_FIELD(type);
    JSON_FIELD(text);
    JSON_FIELD(relatedCells);
}

RECORD_FIELDS(RepeatedCharactersJson) {
    JSON_FIELD(folder);
    JSON_FIELD(expression);
    JSON_FIELD(bundleVersion);
}

// The English text is a column here, next to the nine from the base. When RawTexts finds it, the
// English argument still replaces it.
RECORD_FIELDS(AppStringJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(key);
    JSON_FIELD(en);
}

// The spellings vary within the row, as in expansionID and optionalPart2ExpansionId. A lookup by
// name has to use each one as it stands here.
RECORD_FIELDS(LTEJson) {
    JSON_FIELD(id);
    JSON_FIELD(startTime);
    JSON_FIELD(endTime);
    JSON_FIELD(tickets);
    JSON_FIELD(part2Tickets);
    JSON_FIELD(expansionID);
    JSON_FIELD(part2ExpansionID);
    JSON_FIELD(optionalPart2ExpansionId);
    JSON_FIELD(currency);
    JSON_FIELD(hud);
    JSON_FIELD(minVersion);
    JSON_FIELD(experiment);
    JSON_FIELD(localStartDate);
    JSON_FIELD(energyCode);
    JSON_FIELD(eventType);
    JSON_FIELD(startDate);
    JSON_FIELD(localDays);
    JSON_FIELD(localPart2ExtensionDays);
    JSON_FIELD(puzzleVariant);
    JSON_FIELD(gameMode);
    JSON_FIELD(readyToGo);
    JSON_FIELD(rolling);
}

RECORD_FIELDS(DIYItemJson) {
    JSON_FIELD(id);
    JSON_FIELD(expansionId);
    JSON_FIELD(category);
}

// Carries its own id and, separately, lteID, so the two mustn't be mixed up when rows are matched.
RECORD_FIELDS(EventSchedulerJson) {
    JSON_FIELD(id);
    JSON_FIELD(days);
    JSON_FIELD(lteID);
    JSON_FIELD(eventType);
    JSON_FIELD(startDate);
    JSON_FIELD(experiment);
    JSON_FIELD(minVersion);
    JSON_FIELD(readyToGo);
}

RECORD_FIELDS(QuestJson) {
    JSON_FIELD(id);
    JSON_FIELD(target);
    JSON_FIELD(secondaryTarget);
    JSON_FIELD(rewardType);
    JSON_FIELD(rewardQuantity);
    JSON_FIELD(chainId);
    JSON_FIELD(chainIndex);
    JSON_FIELD(requiredRuleset);
    JSON_FIELD(category);
    JSON_FIELD(type);
    JSON_FIELD(socialAchievementId);
    JSON_FIELD(readyToGo);
}

// Like AppStringJson it holds its English in en, but it is identified by id instead of key.
RECORD_FIELDS(TeamLocationJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(id);
    JSON_FIELD(en);
}

RECORD_FIELDS(SocialAvatarJson) {
    JSON_FIELD(id);
    JSON_FIELD(name);
    JSON_FIELD(revision);
}

RECORD_FIELDS(ExpansionScheduleJson) {
    JSON_FIELD(id);
    JSON_FIELD(portrait);
}

// Has both an id and a key besides its texts, whereas AppStringJson has only the key and
// TeamLocationJson only the id.
RECORD_FIELDS(SeasonPassThemeInfoJson) {
    BASE_FIELDS(TranslatedJson);
    JSON_FIELD(id);
    JSON_FIELD(key);
    JSON_FIELD(en);
}

RECORD_FIELDS(SeasonPassThemedAssetBundleJson) {
    JSON_FIELD(id);
    JSON_FIELD(assetBundleVersion);
}

// The expansion's column is diyExpansionId here but expansionId in DIYItemJson, so a lookup by
// name can't be shared between the two.
RECORD_FIELDS(DIYInactiveCellJson) {
    JSON_FIELD(id);
    JSON_FIELD(category);
    JSON_FIELD(diyExpansionId);
    JSON_FIELD(inactiveCells);
}

// Has a second bundle version with the ending 63 but none for 2021, unlike RoomInfoJson.
RECORD_FIELDS(DIYWorkshopJson) {
    JSON_FIELD(id);
    JSON_FIELD(bundleVersion);
    JSON_FIELD(bundleVersion63);
    JSON_FIELD(folder);
    JSON_FIELD(scene);
}

RECORD_FIELDS(TextBundleJson) {
    JSON_FIELD(id);
    JSON_FIELD(bundleVersion);
    JSON_FIELD(bundleName);
    JSON_FIELD(prefab);
}

} // namespace velmora
