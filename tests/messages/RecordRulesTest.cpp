/*
 * Checks the rules that message records apply to their own data, from room kinds and cell ids to
 * authored rows and asset keywords. The records are built in memory or read from short JSON texts,
 * and no game is launched. Only the catalogue test touches the disk, in a temporary folder that it
 * removes again.
 */
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/DeviceStateMessages.h"
#include "messages/base/Json.h"
#include "messages/content/AssetMetadata.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/LocalizableStringMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/pvp/PVPAuthoringRows.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/sweepstakes/SweepstakesAuthoringRows.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/vip/VIPAuthoringRows.h"
#include "messages/vip/VIPMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// Joins the names of all the kinds that accept the id, in the order of the table below, so
// expected strings have to keep that order. An id that no kind accepts gives an empty string.
std::string KindsOf(int64_t id) {
    using Room = ExpansionMessage;
    const std::pair<const char*, bool (*)(int64_t)> tests[] = {
        {"normal", Room::IsNormalExpansion},
        {"lte", Room::IsLTE},
        {"lteRoom", Room::IsLTERoom},
        {"diy", Room::IsDIY},
        {"template", Room::IsDIYTemplate},
        {"furniture", Room::IsRewardedFurniture},
        {"vip", Room::IsVIP},
        {"pvp", Room::IsPVP},
        {"gdt", Room::IsGDT},
        {"repeat", Room::IsRepeatedExpansion},
        {"remote", Room::IsRemoteExpansion},
        {"valid", Room::IsValidExpansion},
    };
    std::string kinds;
    for (const auto& [name, test] : tests) {
        if (test(id)) {
            kinds += (kinds.empty() ? "" : " ") + std::string(name);
        }
    }
    return kinds;
}

TEST(RoomRecords, TheKindFollowsFromTheId) {
    // Many ids sit right at a border: 79 is normal where 80 is nothing, and 4499 is furniture
    // where 4500 is vip. Having a kind does not make an id valid, as 2900 and 105012 show, and 99
    // is valid without any other kind.
    const std::pair<int64_t, const char*> cases[] = {
        {-1500, "normal valid"},
        {79, "normal valid"},
        {80, ""},
        {99, "valid"},
        {199, ""},
        {200, "normal valid"},
        {1999, "lte lteRoom remote valid"},
        {2000, "lte diy remote valid"},
        {2900, "template"},
        {4499, "furniture remote valid"},
        {4500, "vip remote valid"},
        {6999, "pvp remote valid"},
        {7000, ""},
        {12005, "lte diy remote valid"},
        {105012, "repeat"},
        {100105012, "pvp repeat remote valid"},
        {205005012, "gdt repeat remote valid"},
        {299899999, "repeat"},
        {299900000, "normal valid"},
    };
    for (const auto& [id, kinds] : cases) {
        EXPECT_EQ(KindsOf(id), kinds) << id;
    }
}

TEST(RoomRecords, BundleNamesAreStoredWithoutTheirSuffix) {
    ExpansionMessage room;
    // An unset name stays empty and gets no suffix.
    EXPECT_EQ(room.BundleName(), "");

    room.SetBundleName("abc_android_63");
    room.SetBundleName2021("old");
    room.SetNarrativeBundleNames({"story_android_63", ""});

    // The suffix is cut off on setting and put back on reading. A name given without one, like old
    // above, is stored as it is and still reads with its suffix.
    EXPECT_EQ(room.bundleName63, "abc");
    EXPECT_EQ(room.BundleName(), "abc_android_63");
    EXPECT_EQ(room.BundleName2021(), "old_android_2021");
    // In the list an empty entry does get the suffix, unlike the single name.
    EXPECT_THAT(room.NarrativeBundleNames(), ElementsAre("story_android_63", "_android_63"));
}

TEST(RoomRecords, AVariantHasItsOwnKeysAndCellsUnlessItHasNoCells) {
    ExpansionMessage room;
    room.id = 100012;
    room.variants = {{2, New<ExpansionVariantMessage>()}, {3, New<ExpansionVariantMessage>()}};
    room.variants[3]->cells[12001] = New<CellMessage>();

    // Comparing addresses proves that the map itself is returned and not a copy. Variant 2 exists
    // but has no cells, so it shares the room's.
    EXPECT_EQ(&room.CellsOfVariant(2), &room.cells);
    EXPECT_EQ(&room.CellsOfVariant(3), &room.variants[3]->cells);
    // The key uses only the 12 of id 100012. Variant 0 adds nothing to it, while variant 3 adds
    // its number.
    EXPECT_EQ(room.KeyOfVariant("NAME", 0), "ROOM:NAME:12");
    EXPECT_EQ(room.KeyOfVariant("NAME", 3), "ROOM:NAME:12:V3");
}

TEST(RoomRecords, AMovedCellTakesItsLinksAlong) {
    CellMessage cell;
    cell.id = 3005;
    cell.parentIds = {3001, 3002};
    cell.obsoleteIds = {3004};

    cell.SetExpansionId(8);
    // A cell id is the room's id times 1000 plus the cell's own number: 3005 is cell 5 of room 3
    // and becomes 8 * 1000 + 5.
    EXPECT_EQ(cell.id, 8005);
    EXPECT_EQ(cell.expansionID, 8);
    EXPECT_THAT(cell.parentIds, ElementsAre(8001, 8002));
    EXPECT_THAT(cell.obsoleteIds, ElementsAre(8004));
    // Zero means no link, so it must not turn into 8000.
    EXPECT_EQ(cell.contingentId, 0);

    cell.contingentId = 8007;
    cell.SetExpansionId(100003);
    EXPECT_EQ(cell.contingentId, 100003007);
}

TEST(RoomRecords, LanguagesGoByTheirExactCode) {
    LocalizableStringMessage text;
    text.pt_br = "Olá";
    EXPECT_EQ(text.GetValue("pt_br"), "Olá");
    // The shorter code does not fall back to its regional form.
    EXPECT_FALSE(text.HasValue("pt"));

    ExpansionMessage room;
    // Without a language record every language asked for counts as supported. Once there is one,
    // French needs its flag, while English and the empty code still pass.
    EXPECT_TRUE(room.IsLocalized("fr"));
    room.languageSupport = New<LanguageSupportMessage>();
    room.languageSupport->de = true;
    for (const auto& [code, localized] :
         {std::pair{"", true}, {"en", true}, {"de", true}, {"fr", false}, {"sv", false}}) {
        EXPECT_EQ(room.IsLocalized(code), localized) << code;
    }
}

TEST(StateRecords, TheUserNumberFollowsTheFirstCharacter) {
    AppStateMessage state;
    // The first character is skipped and the rest has to be a number that fits an int. Letters,
    // nothing at all and 99999999999 all give 0.
    for (const auto& [id, number] : {std::pair{"", 0}, {"u", 0}, {"uabc", 0}, {"u99999999999", 0}, {"u123", 123}}) {
        state.userID = id;
        EXPECT_EQ(state.NumericUserID(), number) << id;
    }
}

TEST(StateRecords, EventValuesAreCutToWholeCharacters) {
    ClientEvent event;
    EXPECT_EQ(event.guid.size(), 32u);
    EXPECT_NE(event.guid, ClientEvent().guid);

    // Still fits, although the last character takes two bytes in UTF-8.
    event.data["d1"] = std::string(79, 'a') + "é";
    EXPECT_FALSE(event.ClampDataLength());

    // The emoji takes two UTF-16 units and no longer fits. It is dropped whole, leaving 79 letters
    // and no half character.
    event.data["d1"] = std::string(79, 'a') + "😀";
    event.data["d2"] = "short";
    EXPECT_TRUE(event.ClampDataLength());
    EXPECT_EQ(event.ToString(), "ClientEvent() {d1:" + std::string(79, 'a') + ", d2:short}");
}

TEST(StateRecords, ConsentIsEqualWhetherOrNotItWasSent) {
    TcfInfoMessage seen;
    seen.IABTCF_TCString = "abc";
    TcfInfoMessage sent = seen;
    sent.sentToTracker = true;
    EXPECT_TRUE(seen.Equals(sent));
    // Records that are equal need equal hashes, so the sent flag has to stay out of both.
    EXPECT_EQ(seen.GetHashCode(), sent.GetHashCode());

    sent.IABTCF_TCString = "ABC";
    EXPECT_FALSE(seen.Equals(sent));
}

TEST(AuthoredRows, LandInTheListOfTheirCategory) {
    RemoteContextAutoMessage tables;
    // Filled beforehand to show that a list for which no row arrives is emptied too.
    tables.wheelInfo = {New<WheelInfoMessage>()};

    // The rows come mixed. Each goes to the list of its own type, and within a list they keep the
    // order of arrival, so id 2 stands before id 1.
    tables.FromJsonMessages({
        Json::FromJson<VIPEpisodeAutoRegisterJson>(R"({"id": 2, "expansionId": 4501})"),
        Json::FromJson<PVPEventInfoAutoRegisterJson>(
            R"({"startCurrencyIndex": 1, "opponentCurrencyDistribution": [5]})"),
        Json::FromJson<VIPEpisodeAutoRegisterJson>(R"({"id": 1})"),
        Json::FromJson<VIPChapterScheduleAutoRegisterJson>(R"({"startDate": "2026-01-02"})"),
        Json::FromJson<SweepstakesMeterRewardsJson>(R"({"level": 10, "tickets": 0, "coins": 50})"),
    });

    EXPECT_THAT(tables.wheelInfo, ElementsAre());
    EXPECT_EQ(tables.vipEpisodes.at(0)->expansionId, 4501);
    // The second row gave nothing but its id, so this value and the index below are filled in
    // without a key of their own.
    EXPECT_EQ(tables.vipEpisodes.at(1)->chapterId, 1);
    EXPECT_EQ(tables.vipEpisodes.at(1)->RoomContextIndex(), 13);
    EXPECT_EQ(tables.pvpEventInfo.at(0)->startCurrenctIndex, 1);
    EXPECT_THAT(tables.pvpEventInfo.at(0)->opponentCurrencyDistribution, ElementsAre(5));
    EXPECT_EQ(tables.vipChapterSchedule.at(0)->localStartDate, "LD:2026-01-02");
    // Each reward column becomes an item only if its amount is not zero: the 50 coins do, the 0
    // tickets do not.
    EXPECT_EQ(Json::ToJson(tables.sweepstakesMeterRewards),
              R"([{"level":10,"items":[{"id":1301,"quantity":50,"diyItemId":0}]}])");
}

TEST(AssetCatalogue, NormalisesWhatItIsGivenAndKeepsItInAFile) {
    auto asset = New<AssetMetadata>();
    asset->guid = "AB12";
    EXPECT_EQ(asset->Taxonomy(), "uncategorized/");
    EXPECT_FALSE(asset->IsValid());
    asset->SetTaxonomy("Sofa-Beds/Corner_2!");
    // Keywords are trimmed and put in lower case, so both spellings of b are one, and the blank is
    // dropped. Four entries add two keywords.
    asset->AddKeywords({" B ", "style:modern", "b", " "});
    EXPECT_EQ(asset->SearchableWords().size(), 4u);
    // The words have been asked for once already, so the new ones must still show up in the next
    // answer.
    asset->AddKeywords({"a", "color:red"});
    EXPECT_EQ(asset->SearchableWords().size(), 6u);

    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / Concat("velmora-catalogue-", getpid());
    EXPECT_FALSE(AssetMetadata::Load(folder / "sofa.info"));
    // Nothing here creates the folder, so Save has to do it.
    ASSERT_TRUE(AssetMetadata::Save(asset, folder / "sofa.info"));
    const auto loaded = AssetMetadata::Load(folder / "sofa.info");
    // Removed before the checks, so that a failing one leaves nothing behind.
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(loaded->IsValid());
    // Capitals become small and the dash and the exclamation mark go, while the slash and the
    // underscore stay.
    EXPECT_EQ(loaded->Taxonomy(), "sofabeds/corner_2");
    EXPECT_THAT(loaded->Keywords(), ElementsAre("color:red", "style:modern", "a", "b"));
    // Only the words without a colon count as the user's own, and they keep the order in which
    // they were added.
    EXPECT_THAT(loaded->UserKeywords(), ElementsAre("b", "a"));
    EXPECT_EQ(loaded->SearchableWords().front().keyword, "ab12");
}

TEST(AssetCatalogue, AFloorPlanMatchesOnWidthAndDepthAlone) {
    AssetMetadata asset;
    // An asset with no bounding box matches any size.
    EXPECT_TRUE(asset.MatchesFloorPlanSize({}));

    asset.boundingBox = New<BoundsMessage>(Vec3(), Vec3(2, 1, 3));
    // Width 2.2 against 2 and depth 2.7 against 3 are ten percent off and pass; 1.6 against 2 is
    // twenty percent off and fails. The height of 9 against 1 plays no part.
    EXPECT_TRUE(asset.MatchesFloorPlanSize({Vec3(), Vec3(2.2f, 9, 2.7f)}));
    EXPECT_FALSE(asset.MatchesFloorPlanSize({Vec3(), Vec3(1.6f, 1, 3)}));
    EXPECT_FALSE(asset.MatchesFloorPlanSize({Vec3(), Vec3(2, 1, 0)}));
}

} // namespace
} // namespace velmora
