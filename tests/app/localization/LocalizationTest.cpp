/*
 * Covers the path from the text of a string file to what the player reads: parsing, choice of
 * language, lookup with its fallbacks, singular and plural, room texts and prices. The fixture
 * replaces the manager's sources with its own members, so a test changes the language, the table
 * or the economy by assigning to them. The StringFile tests need no manager and look at the parser
 * alone, counting the lines it reports.
 */
#include "app/localization/LocalizationManager.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "store/StoreProduct.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Parses a table written inline. A fault in the source fails the test instead of passing unseen,
// and a later entry with the same key replaces an earlier one.
StringTable TableOf(std::string_view source) {
    StringTable table;
    for (const auto& entry : StringFile::Parse(source, [](int, const std::string& fault) { ADD_FAILURE() << fault; }))
        table[entry.key] = entry.texts;
    return table;
}

// A product of either kind with its fields filled in. The price text is a marker: where a test
// gets "store text" back, the manager did not format the number itself.
template <class Kind>
struct Priced : Kind {
    // The base depends on the template parameter, so its members are found only through this.
    Priced(const char* currency, const char* country) {
        this->Price = "store text";
        this->CurrencyCode = currency;
        this->CountryCode = country;
        this->_numericPrice = 4.99f;
    }
};

class Localization : public testing::Test {
protected:
    void SetUp() override {
        LocalizationSources& sources = LocalizationManager::Instance().sources;
        sources.chosenLanguageCode = [this] { return language; };
        // The manager gets a pointer to the member, so assigning a new table within a test takes
        // effect at once.
        sources.strings = [this] { return &table; };
        sources.isNGEEnabled = [this] { return newEconomy; };
        sources.room = [this](int64_t id) { return id == 462 ? room : nullptr; };
    }

    static LocalizationManager& Manager() { return LocalizationManager::Instance(); }

    // Left empty, it means that the player has chosen nothing and the device's locale decides.
    std::string language;
    bool newEconomy = false;
    Ptr<ExpansionRoomMessage> room = New<ExpansionRoomMessage>();
    // Only HI has a translation, so other lookups in another language show the fallback to
    // English. GEMS has a twin for the new economy, and COINS one with a prefix.
    StringTable table = TableOf("HI = Hi! {0} and {1}\n  ja = やあ! {0}と{1}\n"
                                "GEMS = gems\nGEMS_NGE = new gems\n"
                                "COINS = {0} coins\nchestCOINS = {0}!\n"
                                "NARRATIVE:ROOM_END = Done\n");
};

TEST_F(Localization, TheChosenLanguageWinsOverTheDevicesAndMapsToASupportedOne) {
    LaunchOptions options = test::DefaultOptions();
    options.locale = "fr_CA";
    test::Restart(options);
    // The restart is followed by setting the sources again, so that the language and table in use
    // are the test's own.
    SetUp();
    // With no choice the device's fr_CA gives fr. A chosen language that is not supported, such as
    // sv, gives English and not the device's French.
    const std::pair<const char*, const char*> cases[] = {
        {"", "fr"}, {"pt-PT", "pt_br"}, {"zh-Hant", "zh_hant"}, {"zh_HK", "zh_hant"}, {"zh", "zh_hans"}, {"sv", "en"}};
    for (const auto& [chosen, supported] : cases) {
        language = chosen;
        EXPECT_EQ(Manager().LanguageCode(), supported);
    }
}

TEST_F(Localization, LookupsFallBackAndNeverThrow) {
    language = "de";
    // HI has no German text, so the English serves, and a placeholder without an argument stays as
    // it is written.
    EXPECT_EQ(Localize("HI", 1), "Hi! 1 and {1}");
    // With true as the last argument, a key that lacks a text in the current language gives the
    // backup, although an English one exists.
    EXPECT_EQ(Manager().GetStringWithBackup("HI", "backup", true), "backup");
    EXPECT_EQ(Localize("NOPE", 1), "");
    EXPECT_TRUE(test::Logged("LocalizationManager: No string for key: NOPE"));
    language = "ja";
    // In Japanese the table's plain space after the exclamation mark comes out as a no-break
    // space.
    EXPECT_EQ(Localize("HI", 1), "やあ!\u00A01と{1}");

    EXPECT_EQ(Localize("GEMS"), "gems");
    newEconomy = true;
    EXPECT_EQ(Localize("GEMS"), "new gems");
    // COINS has no _NGE twin, so the plain key still serves under the new economy.
    EXPECT_EQ(Localize("COINS", 2), "2 coins");
}

// A name that reads from the right is set apart in the sentence, which would otherwise take its direction from it;
// other names, numbers and texts go in as they are.
TEST_F(Localization, ANameThatReadsFromTheRightIsSetApartInTheSentence) {
    // U+2068 opens an isolated run that takes its direction from its own first strong letter, and
    // U+2069 closes it.
    EXPECT_EQ(Localize("HI", "שרה", "Bea"), "Hi! \u2068שרה\u2069 and Bea");
    EXPECT_EQ(Localize("HI", "Bea 2", 7), "Hi! Bea 2 and 7");
}

TEST_F(Localization, QuantitiesFollowTheLanguageAndPreferThePrefixedKey) {
    // There is no giftCOINS, so the lookup falls back to COINS.
    EXPECT_EQ(LocalizationManager::FormatQuantityString("{0}COINS", "gift", 1500), "1,500 coins");
    language = "de";
    // chestCOINS has only an English text, yet the number is grouped in the German way. A blank
    // pattern leaves just the number.
    EXPECT_EQ(LocalizationManager::FormatQuantityString("{0}COINS", "chest", 1500), "1.500!");
    EXPECT_EQ(LocalizationManager::FormatQuantityString(" ", "chest", 1500), "1.500");
}

// French takes the singular for 0 and 1, Japanese never, and a key without a singular text serves every count. A
// pair of keys, the older form, follows the same rule.
TEST_F(Localization, ACountPicksTheSingularTextWhereItsLanguageWouldSayOne) {
    // The singular text lives under the same key with :ONE added. LEVELS has none, so a count of 1
    // gives "1 levels".
    table = TableOf("RACE = Race for {0} hours!\n  fr = Course de {0} heures\n  ja = {0}時間のレース\n"
                    "RACE:ONE = Race for {0} hour!\n  fr = Course de {0} heure\n  ja = {0}時間のレース\n"
                    "LEVELS = {0} levels\n  fr = {0} niveaux\n  ja = {0}レベル\n");
    const std::tuple<const char*, int, const char*, std::string> cases[] = {
        {"en", 1, "RACE", "Race for 1 hour!"},   {"en", 2, "RACE", "Race for 2 hours!"},
        {"en", 0, "RACE", "Race for 0 hours!"},  {"fr", 0, "RACE", "Course de 0 heure"},
        {"fr", 2, "RACE", "Course de 2 heures"}, {"ja", 1, "RACE", "1時間のレース"},
        {"en", 1, "LEVELS", "1 levels"},
    };
    for (const auto& [code, count, key, expected] : cases) {
        language = code;
        // The first count picks the text and the second fills its {0}.
        EXPECT_EQ(LocalizeCount(key, count, count), expected) << code << " " << count;
    }
    // CountKey only chooses between the two names; neither has to be in the table.
    const std::tuple<const char*, int, const char*> pairs[] = {
        {"en", 1, "ONE_FLAG"}, {"en", 0, "FLAGS"}, {"fr", 0, "ONE_FLAG"}, {"fr", 2, "FLAGS"}, {"ja", 1, "FLAGS"}};
    for (const auto& [code, count, expected] : pairs) {
        language = code;
        EXPECT_EQ(Manager().CountKey("ONE_FLAG", "FLAGS", count), expected) << code << " " << count;
    }
    table = TableOf("COINS = {0} coins\nCOINS:ONE = {0} coin\n");
    language = "en";
    EXPECT_EQ(LocalizationManager::FormatQuantityString("{0}COINS", "", 1), "1 coin");
    EXPECT_EQ(LocalizationManager::FormatQuantityString("{0}COINS", "", 3), "3 coins");
}

TEST_F(Localization, RoomTextsComeFromTheRoomThenTheGlobalTable) {
    // A variant's name has the cell's key with :V and its number added, so variant 2 of cell
    // 462001 reads CN:462001:V2.
    room->strings = TableOf("CN:462001 = Sofa\nCN:462001:V2 = Couch\n");
    auto cell = New<CellMessage>();
    cell->id = 462001;
    cell->expansionID = 462;
    EXPECT_EQ(Manager().GetCellCTAName(cell), "Sofa");
    cell->variant = 2;
    EXPECT_EQ(Manager().GetCellCTAName(cell), "Couch");
    // Expansion 7 has no room here and the global table has no name for the cell, so the result is
    // empty.
    cell->expansionID = 7;
    EXPECT_EQ(Manager().GetCellCTAName(cell), "");

    auto curtain = New<ConversationMessage>();
    curtain->id = 462009;
    // The room's own table has no closing text, so this one comes from NARRATIVE:ROOM_END in the
    // global table.
    const auto step = Manager().GetExpansionCompleteNarrative(curtain);
    EXPECT_EQ(MessageText(*step), "Done");
    EXPECT_EQ(Manager().GetRightConversationName(step), "Rerod");
    language = "de";
    EXPECT_FALSE(Manager().HasTranslatedNarrative(Manager().GetExpansionStartNarrative(curtain)));
}

TEST_F(Localization, PricesAreWrittenInACultureOfTheirCurrency) {
    // Dollars keep their own style even with the country de, while euros follow the country: "4,99
    // €" for de, "€4.99" for IE. An unknown currency falls back to the store's text, and so does a
    // plain Product whose country is empty or in lower case.
    const std::pair<Ptr<StoreProduct>, const char*> cases[] = {
        {New<Priced<WebProduct>>("USD", "de"), "$4.99"},  {New<Priced<WebProduct>>("EUR", "de"), "4,99\u00A0€"},
        {New<Priced<WebProduct>>("GBP", ""), "£4.99"},    {New<Priced<WebProduct>>("ZZZ", "de"), "store text"},
        {New<Priced<Product>>("EUR", "IE"), "€4.99"},     {New<Priced<Product>>("EUR", ""), "store text"},
        {New<Priced<Product>>("USD", "us"), "store text"}};
    for (const auto& [product, text] : cases)
        EXPECT_EQ(Manager().GetPriceStringForStoreProduct(product), text);
}

TEST(StringFile, ReadsEscapesAndNamesEachFaultyLine) {
    std::vector<int> faults;
    // The faults in turn: a translation before any key (1), a second German text (5), an
    // unsupported language (6), a placeholder that the English lacks (7), a language code that is
    // not indented (8), an unknown escape (9) and a line without an equals sign (10).
    const auto entries = StringFile::Parse("  de = early\n"
                                           "# note\n"
                                           "A = x = {0}\\n\\_\r\n"
                                           "  de = \" y {0}\"\n"
                                           "  de = again\n"
                                           "  sv = hej\n"
                                           "  fr = {1}\n"
                                           "it = flush\n"
                                           "B = \\q\n"
                                           "C\n",
                                           [&](int line, const std::string&) { faults.push_back(line); });
    EXPECT_EQ(faults, (std::vector{1, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(entries.size(), 1u);
    // The key ends at the first equals sign, so the second belongs to the text. The line's
    // carriage return is dropped, and \_ stands for a no-break space.
    EXPECT_EQ(entries[0].texts->en, "x = {0}\n\u00A0");
    // Quotes keep the leading space, and the first German text stands against the repeated one.
    EXPECT_EQ(entries[0].texts->de, " y {0}");
}

TEST(StringFile, ATranslationKeepsThePlaceholdersAndTagsOfItsEnglish) {
    // The last two rows bring in tags that the English lacks, a sprite and an i.
    const std::pair<const char*, bool> translations[] = {
        {"{1:000} <b>vor</b> {0} und {0}", true}, // reordered, and a placeholder used twice
        {"{1} <b>vor</b> {0}", false},            // the number format lost
        {"{1:000} <b>vor</b>", false},            // a placeholder dropped
        {"{1:000} <b>vor</b> {0} {2}", false},    // one that the English lacks
        {"{1:000} <b>vor {0}", false},            // a tag left open
        {"{1:000} <b>vor</b> {0} <sprite=ui/icons/coin>", false},
        {"{1:000} <i>vor</i> {0}", false},
    };
    for (const auto& [translation, keeps] : translations) {
        int faults = 0;
        StringFile::Parse(Concat("A = <b>{0}</b> before {1:000}\n  de = ", translation, "\n"),
                          [&](int line, const std::string&) { faults += line == 2 ? 1 : 100; });
        EXPECT_EQ(faults, keeps ? 0 : 1) << translation;
    }
}

} // namespace
} // namespace velmora
