/*
 * Plays the whole game through a driver to check the furniture workshop: its tab, its card in the
 * list of rooms, the hints, the download, the thumbnails and the placing of a finished piece. A
 * test usually launches with Arrive, opens the list with OpenWorkshop, takes the card with Card,
 * then presses a button and waits until HomeController has loaded the room. Progress is set up by
 * driver commands or written straight into the player's tutorials and cells. Reopening the list
 * closes the old one, so a card must be fetched again after each OpenWorkshop.
 */
#include "lte/diy/DIYWorkshop.h"
#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Gallery.h"
#include "driver/HomeDriver.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Files.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Text.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/PieceThumbnails.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "home/diy/DIYThumbnailPaths.h"
#include "home/doobers/MagicDooberBehaviour.h"
#include "home/options/CellOptionListView.h"
#include "home/options/CellOptionListViewController.h"
#include "home/options/CellOptionView.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYCellView.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "lte/diy/DiyFTUEView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/time/TimeUtils.h"
#include "support/GameFixture.h"
#include "support/HeldBundle.h"
#include "ui/views/ViewManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace velmora::test {
namespace {

/// Noon on 12 January 2027, the second day of the sofa workshop, which rolls every three weeks from then.
constexpr int64_t kWorkshopRuns = 1'799'755'200;
/// Noon on 5 January 2027, while the winter festival runs and the workshop is six days off.
constexpr int64_t kFestivalRuns = 1'799'150'400;
// One number plays three parts: the piece's item id, the id of the room where it is built, and the
// option number that a cell holds when the piece stands in it.
constexpr int64_t kSofa = 2001;
// A cell's id is its room's id times 1000 plus its number in the room, so the parlour's fifth cell
// is 462005.
constexpr int64_t kParlour = 462;
/// A piece of furniture given as a reward, from a room of its own.
constexpr int64_t kRewardedPiece = 4001;

class DIYWorkshopTest : public GameFixture {
protected:
    // Launches a new game for a player of the given level at the given time. With `answerPopups`
    // false the home's popups stay open, which matters because answering them starts the running
    // workshop.
    void Arrive(int level, int64_t now, DeviceShape shape = DeviceShape::Phone, const std::string& locale = "en_US",
                bool answerPopups = true) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.now = now;
        options.locale = locale;
        options.backend = "local";
        // The folder's name carries the level, time, shape and language, so launches that differ
        // in one of these do not share a save.
        options.dataFolder /= Concat("diy-", level, "-", now, "-", EnumName(shape), "-", locale);
        // A folder left from an earlier run has the same name and would bring its progress along,
        // so it is removed before the launch.
        std::filesystem::remove_all(options.dataFolder);
        Launch(options);
        driver.Run(Concat("player ", level));
        driver.Advance(3);
        if (answerPopups) {
            driver.Run("popups");
        }
    }

    // Returns a list built from the player's present state. A list that is already open is closed
    // first, because it may still show what held before the test changed something.
    Ref<EpisodeView> OpenWorkshop() {
        if (const Ref<EpisodeView> open = ViewManager::Main()->GetViewComponent<EpisodeView>()) {
            open->TappedExit(true);
            // Without this wait the closing list could still be found, and the wait for the new
            // one would end at once with the old one.
            driver.WaitUntil([] { return !ViewManager::Main()->GetViewComponent<EpisodeView>(); }, "the list to close");
        }
        EpisodeView::Present(0, EpisodeViewState::DIY);
        driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                         "the list of rooms");
        driver.Advance(1);
        return ViewManager::Main()->GetViewComponent<EpisodeView>();
    }

    static Ref<DIYEpisodeCellView> Card(const Ref<EpisodeView>& list) {
        // The list and its cells are checked before front() is called, since front() on an empty
        // container is undefined. The caller gets null instead and has to test for it.
        return list && !list->Cells().empty() ? list->Cells().front().As<DIYEpisodeCellView>() : nullptr;
    }

    // Asks for the content at each call instead of keeping the item, so that after a second launch
    // in one test the item belongs to the game now running. at() throws if the catalogue has no
    // sofa.
    static Ptr<DIYItemMessage> Sofa() { return App::Context()->diyItems.at(kSofa); }

    static std::vector<int64_t> RoomIds(const DIYEpisodeCellView& card) {
        std::vector<int64_t> ids;
        for (const Ptr<ExpansionMessage>& room : card.Rooms()) {
            ids.push_back(room->id);
        }
        return ids;
    }

    static std::optional<Bitmap> Picture(const std::string& path) {
        const std::optional<Bytes> file = Files::Read(path);
        // Gives no value both when the file cannot be read and when its bytes are not a picture.
        return file ? Bitmap::Decode(*file) : std::nullopt;
    }

    /// The workshop's card once the player, past the story's first rooms, comes back to the list still holding the
    /// finished sofa as their event; none without a workshop running.
    Ref<DIYEpisodeCellView> CardOfTheFinishedSofa() {
        const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
        if (!workshop) {
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns something, so the failure is added by hand and null goes back to the caller.
            ADD_FAILURE() << "no workshop runs";
            return nullptr;
        }
        // Finishing the parlour gives the sofa a finished cell that takes it; finishing room 2001
        // makes the sofa itself complete. Without the first, the Place button would stay disabled.
        driver.Run("finish 462");
        driver.Run("finish 2001");
        PassEveryHomePopup(driver);
        // A first-part award is kept once, so this does no harm if finishing the room has already
        // given the sofa.
        DIYManager::Instance().GiveDIYAward(workshop->id, kSofa, 1);
        // The event's room and the event itself are set before the list opens, so that the card is
        // built for a player who still holds the workshop. Set afterwards, they would come too
        // late for that card.
        SetLTEExpansionID(kSofa);
        SetPlayerLTE(LTEManager::Instance().GetLTE(workshop->id));
        return Card(OpenWorkshop());
    }

    /// The card's tutorial note `hint` shows alone, by the button at `button` without covering it, and leaves the
    /// card's picture, its name and its rooms in sight.
    static void ExpectNoteByItsButton(DIYEpisodeCellView& card, std::string_view hint, std::string_view button) {
        // A part that is not found gives an empty rectangle instead of a null access, so a wrong
        // path shows up as a failed or empty comparison rather than a crash.
        const auto bounds = [&card](std::string_view path) {
            const Ref<Transform> part = card.GetTransform()->Find(path);
            return part ? RectUtility::ScreenBounds(RectTransform::Of(*part)) : Rect{};
        };
        const Ref<Transform> note = card.GetTransform()->Find(hint);
        // A failed ASSERT here leaves this helper alone; the calling test goes on after it.
        ASSERT_TRUE(note && note->GetGameObject()->ActiveInHierarchy());
        const std::vector<Ref<Text>> words = note->GetGameObject()->GetComponentsInChildren<Text>();
        ASSERT_EQ(words.size(), 1u) << "one note shows";
        // Measures the box that directly holds the words, the parent of the text, and not the
        // whole note object.
        const Rect shown = RectUtility::ScreenBounds(RectTransform::Of(*words[0]->GetTransform()->Parent()));
        for (const char* part : {"Picture", "Texts/Name", "RoomsArea"}) {
            EXPECT_FALSE(shown.Overlaps(bounds(part))) << "the note covers " << part;
        }
        // The button's rectangle is widened by this much on all four sides. A button from 100 to
        // 300 becomes 76 to 324; the note must overlap the wider rectangle but not the button, so
        // it stands next to it within 24.
        constexpr float kReach = 24;
        const Rect pressed = bounds(button);
        const Rect near{pressed.x - kReach, pressed.y - kReach, pressed.width + 2 * kReach,
                        pressed.height + 2 * kReach};
        EXPECT_TRUE(shown.Overlaps(near)) << "the note stands by its button";
        EXPECT_FALSE(shown.Overlaps(pressed)) << "and leaves it whole";
        EXPECT_THAT(Gallery::Flaws(*note->GetGameObject()), testing::IsEmpty());
    }
};

TEST_F(DIYWorkshopTest, TheTabShowsTheRunningWorkshopWithThePieceDrawnAndTheRoomsItFitsOnEveryShape) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(25, kWorkshopRuns, shape);
        const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
        ASSERT_TRUE(workshop);
        // Makes sure that the chosen date falls in the sofa's turn; the checks below would mean
        // nothing for another piece.
        ASSERT_EQ(workshop->expansionId, kSofa);

        const Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->SelectedDIY());
        EXPECT_EQ(card->SelectedDIY()->id, workshop->id);
        ASSERT_EQ(card->Entries().size(), 1u) << "the running workshop alone";
        EXPECT_EQ(card->Entries()[0].subject, workshop->id);
        EXPECT_EQ(RoomIds(*card), std::vector<int64_t>{kParlour}) << "the sofa corner takes its category";
        EXPECT_FALSE(card->PlaceButtonShown()) << "the sofa is not the player's yet";

        // The pictures are drawn while the game runs, so time has to pass before the files can be
        // read.
        driver.WaitUntil([] { return DIYThumbnails::HasLarge(*Sofa()) && DIYThumbnails::HasSmall(*Sofa()); },
                         "the sofa's thumbnails");
        const std::optional<Bitmap> large = Picture(DIYThumbnailPaths::Large(*Sofa()));
        const std::optional<Bitmap> small = Picture(DIYThumbnailPaths::Small(*Sofa()));
        ASSERT_TRUE(large && small);
        // The small picture is half the large one in both directions, so the two keep the same
        // proportions.
        EXPECT_EQ(std::pair(large->Width(), large->Height()), std::pair(800, 400));
        EXPECT_EQ(std::pair(small->Width(), small->Height()), std::pair(400, 200));
        const auto covered = [](const Bitmap& picture) {
            int count = 0;
            for (int y = 0; y < picture.Height(); ++y) {
                for (int x = 0; x < picture.Width(); ++x) {
                    // Counts the pixels whose fourth channel, the opacity, is above zero. The
                    // comparison yields 0 or 1 and is added as such.
                    count += picture.At(x, y)[3] > 0;
                }
            }
            return count;
        };
        // Of 320'000 pixels, more than 16'000 and fewer than 160'000 must be covered. An empty
        // picture fails the first bound and one with a filled background fails the second.
        EXPECT_GT(covered(*large), 800 * 400 / 20) << "the piece is drawn";
        EXPECT_LT(covered(*large), 800 * 400 / 2) << "on a clear ground";
    }
}

TEST_F(DIYWorkshopTest, TheTabGoesStraightIntoTheRunningWorkshopsRoomAndFromInsideItOpensTheList) {
    Arrive(25, kWorkshopRuns);
    ASSERT_TRUE(LTEManager::Instance().ActiveDIY());
    // From the home, with a workshop active, the tab leads straight to its room. The same tap
    // further down, made inside that room, has to open the list instead.
    driver.Tap("Bar/Tabs/DIY");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kSofa && !HomeController::Instance()->Loading(); },
                     "the workshop's room");
    EXPECT_FALSE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "no list on the way";
    EXPECT_EQ(LTEExpansionID(), kSofa);
    // The opening scenes and popups of the room are passed first, so that the second tap reaches
    // the tab.
    driver.Run("skip");
    driver.Run("popups");
    driver.Advance(2);
    driver.Tap("Bar/Tabs/DIY");
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()->IsDIY());
    // The menu is fetched once and asked again after the list has changed tabs, which shows that
    // it follows the list and does not keep the tab that was tapped.
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    EXPECT_EQ(menu->SelectedTab(), "DIY") << "the menu's tab is the list's";
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    // The path starts with the list's own name, because the bottom menu has a group of tabs as
    // well and a shorter path could find that one.
    driver.Tap(Concat(list->GetGameObject()->Name(), "/Tabs/Career/Off"));
    driver.Advance(1);
    ASSERT_TRUE(list->IsCareer());
    EXPECT_EQ(menu->SelectedTab(), "Career") << "and follows the list to the story's rooms";
}

TEST_F(DIYWorkshopTest, BeforeTheHomeStartsTheRunningWorkshopTheTabShowsItBesideTheStoryTabAndEnterStartsIt) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(45, kWorkshopRuns, shape, "en_US", false);
        ASSERT_FALSE(LTEManager::Instance().ActiveDIY()) << "the home's popups would start it";

        const Ref<EpisodeView> list = OpenWorkshop();
        const Ref<DIYEpisodeCellView> card = Card(list);
        ASSERT_TRUE(card && card->SelectedDIY()) << "the running workshop, not one still to come";
        EXPECT_EQ(card->SelectedDIY()->expansionId, kSofa);
        ASSERT_EQ(card->Entries().size(), 1u) << "and it stands in the row";

        const Ref<GameObject> tabs = Driver::Find(Concat(list->GetGameObject()->Name(), "/Tabs"));
        ASSERT_TRUE(tabs);
        std::map<std::string, Rect> shown;
        for (const Ptr<GameObject>& tab : tabs->ChildObjects()) {
            // Hidden tabs are left out of the map, so a name that is missing from it means that
            // the tab is switched off.
            if (tab->ActiveSelf()) {
                shown[tab->Name()] = RectUtility::ScreenBounds(*tab->GetComponent<RectTransform>());
            }
        }
        ASSERT_FALSE(shown.contains("Challenges")) << "no events to show";
        // operator[] would add an empty rectangle for a missing tab and let the next comparison
        // pass or fail for the wrong reason, so both names are checked first.
        ASSERT_TRUE(shown.contains("Career") && shown.contains("DIY"));
        // Measures from the right edge of the story's tab to the left edge of the workshop's. With
        // tabs 200 wide the gap must stay under 50; a hidden tab that kept its place would open a
        // gap about as wide as a tab.
        EXPECT_LT(shown["DIY"].x - shown["Career"].XMax(), shown["Career"].width / 4)
            << "the workshop's tab stands beside the story's, with no gap for the hidden one";

        driver.Tap("Enter");
        // Entering starts the event, which the unanswered popups had not done, and the workshop's
        // room becomes the one the player holds.
        driver.WaitUntil([] { return static_cast<bool>(LTEManager::Instance().ActiveDIY()); }, "the workshop started");
        EXPECT_EQ(LTEManager::Instance().ActiveDIY()->expansionId, kSofa);
        EXPECT_EQ(LTEExpansionID(), kSofa);
    }
}

/// A language with long words, and a shape.
using LocaleOnShape = std::tuple<const char*, DeviceShape>;

// Takes the launch and card helpers from DIYWorkshopTest and adds a language and a shape as
// parameters. The base's own tests do not run again here, since they are registered under the
// base's name.
class DIYWorkshopFitTest : public DIYWorkshopTest, public testing::WithParamInterface<LocaleOnShape> {};

// Beside the running workshop, the season pass's pieces: every tag and countdown stands on the flat of its pill, each
// row shows whole entries, and nothing on the card is too long for its place, in the languages with the longest
// words and on both shapes.
TEST_P(DIYWorkshopFitTest, TheCardsTagsCountdownsAndRowsFit) {
    // The share of a pill's height that its round end takes on either side. On a pill 50 high the
    // words must keep 20 away from both ends, less one unit of tolerance for rounding.
    constexpr float kRoundEndShare = 0.4f;
    constexpr float kTolerance = 1;
    // Returns the pill under a label, or null when the label's parent has no image or its sprite's
    // name does not end in "pill". Labels without a pill are passed over by the loop below.
    const auto onPill = [](const Text& label) {
        const Ref<Transform> parent = label.GetTransform()->Parent();
        const Ref<Image> pill = parent ? parent->GetGameObject()->GetComponent<Image>() : nullptr;
        return pill && pill->GetSprite() && pill->GetSprite()->Name().ends_with("pill") ? pill : nullptr;
    };
    const auto [locale, shape] = GetParam();
    Arrive(45, kWorkshopRuns, shape, locale);
    // The season starts before the list is opened, so that its pieces are among the entries when
    // the card is built.
    SeasonPassManager::Instance().StartNextEvent();
    ASSERT_TRUE(SeasonPassManager::Instance().GetActiveEvent());
    const Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
    ASSERT_TRUE(card && card->SelectedDIY());
    ASSERT_GT(card->Entries().size(), 3u) << "the workshop and the season's pieces";
    driver.Advance(2);
    EXPECT_THAT(Gallery::Flaws(*card->GetGameObject()), testing::IsEmpty());
    EXPECT_TRUE(Driver::Find("Picture/Custom") && Driver::Find("Picture/Custom")->ActiveInHierarchy());

    for (const Ref<Text>& label : card->GetGameObject()->GetComponentsInChildren<Text>()) {
        // A turned pill's bounds on the screen are not its own; the tilted "new" sticker is one.
        const Ref<Image> pill = onPill(*label);
        // The pill is tested for null first, because its transform is read last in the same
        // condition. Empty and hidden labels have no ink to measure.
        if (!pill || label->GetText().empty() || !label->GetGameObject()->ActiveInHierarchy() ||
            pill->GetTransform()->EulerAngles() != Vec3(0)) {
            continue;
        }
        const Rect bounds = RectUtility::ScreenBounds(pill->GetRectTransform());
        const float roundEnd = bounds.height * kRoundEndShare;
        // Uses the bounds of the drawn letters and not the text box, which can be wider than the
        // words and would make a label seem too long.
        const Rect ink = Gallery::InkBounds(*label);
        EXPECT_GE(ink.x, bounds.x + roundEnd - kTolerance) << '"' << label->GetText() << "\" at its pill's start";
        EXPECT_LE(ink.XMax(), bounds.XMax() - roundEnd + kTolerance)
            << '"' << label->GetText() << "\" at its pill's end";
    }

    for (const char* row : {"Subjects/Viewport", "Rooms/Viewport"}) {
        const Ref<GameObject> viewport = Driver::Find(row);
        ASSERT_TRUE(viewport) << row;
        const Rect well = RectUtility::ScreenBounds(RectTransform::Of(*viewport->GetTransform()));
        const Ref<Transform> content = viewport->GetTransform()->Find("Content");
        // A viewport without "Content" gives an empty list of children, so the loop is skipped
        // instead of reading through null.
        for (const Ref<Transform>& child : content ? content->Children() : std::vector<Ref<Transform>>()) {
            const Ref<GameObject> entry = child->GetGameObject();
            if (!entry->ActiveSelf()) {
                continue;
            }
            const Rect shown = RectUtility::ScreenBounds(RectTransform::Of(*entry->GetTransform()));
            // An entry may lie wholly in the viewport or wholly outside it, where it waits to be
            // scrolled in. In a viewport from 0 to 300, an entry from 250 to 350 is neither, so
            // the row's edge cuts it.
            const bool inside = shown.x >= well.x - kTolerance && shown.XMax() <= well.XMax() + kTolerance;
            const bool beyond = shown.x >= well.XMax() - kTolerance || shown.XMax() <= well.x + kTolerance;
            EXPECT_TRUE(inside || beyond) << row << " cuts " << entry->Name();
        }
    }
}

// Six languages on two shapes make twelve runs, each with a launch of its own.
INSTANTIATE_TEST_SUITE_P(InLongWords, DIYWorkshopFitTest,
                         testing::Combine(testing::Values("en_US", "de_DE", "fr_FR", "it_IT", "pt_BR", "ja_JP"),
                                          testing::Values(DeviceShape::Phone, DeviceShape::Tablet)),
                         [](const auto& test) {
                             // Joins the two parameters with an underscore, giving names that
                             // begin like de_DE_. Names of parameterised tests may hold only
                             // letters, digits and underscores, so another separator such as a
                             // hyphen would be refused.
                             return Concat(std::get<0>(test.param), "_", EnumName(std::get<1>(test.param)));
                         });

TEST_F(DIYWorkshopTest, InTheWorkshopsRoomAPieceThatStandsForAnotherCellPassesItsTapsToThatCell) {
    constexpr int64_t kWorkbench = 2001001;
    constexpr int64_t kWalls = 2001002;
    Arrive(25, kWorkshopRuns);
    UserCells().SetCellOption(kWalls, 1, false);
    driver.Tap("Bar/Tabs/DIY");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kSofa && !HomeController::Instance()->Loading(); },
                     "the workshop's room");
    PassEveryHomePopup(driver);
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<CellBehaviour> walls = home->RoomCells().GetCellForId(kWalls);
    const Ref<CellBehaviour> workbench = home->RoomCells().GetCellForId(kWorkbench);
    // The workbench needs its icon, because the check below reads from it whether the tap arrived.
    ASSERT_TRUE(walls && workbench && workbench->CTA());
    const Ref<GameObject> piece(walls->GetGameObject());

    // The component holds the cell's number within the room and not its full id: 2001001 % 1000 is
    // 1.
    piece->AddComponent<RedirectCellTapBehaviour>()->redirectCellId = int(kWorkbench % 1000);
    // The walls are told that this object was hit. The component on the object makes them hand the
    // tap on to cell 1.
    walls->OnTap(piece);
    EXPECT_TRUE(workbench->CTA()->BeenTapped()) << "the workbench takes the tap";
    // Three seconds give the list of the walls' options time to appear if the tap had opened it
    // after all; checked at once, its absence would prove little.
    driver.Advance(3);
    EXPECT_FALSE(Driver::Find("CellOptionListView")) << "and the walls open nothing";
}

// The parlour is a phase further on than the workshop. In the workshop its own phase decides which cells show an
// icon, and each icon opens its cell: when the home last reckoned the phase in the parlour, and when the player holds
// no event's room.
TEST_F(DIYWorkshopTest, InTheWorkshopEveryIconOpensItsCellWhateverRoomThePhaseWasLastReckonedIn) {
    constexpr int64_t kWorkbench = 2001001;
    Arrive(25, kWorkshopRuns);
    // Finishing six cells brings the parlour to phase 3, and finishing the workbench alone brings
    // the workshop to phase 2. The asserts below hold these two values fixed, because the test
    // says nothing if the phases are equal.
    for (int cell = 1; cell <= 6; ++cell) {
        UserCells().SetCellOption(kParlour * 1000 + cell, 1, true);
    }
    UserCells().SetCellOption(kWorkbench, 1, true);
    driver.Run(Concat("visit ", kSofa));
    PassEveryHomePopup(driver);
    const Ref<HomeController> home = HomeController::Instance();
    // GetPhase works out the phase of the room it is given, while Phase() gives back the value
    // from the last reckoning. The test is about the second going stale.
    const int workshopPhase = UserCells().GetPhase(App::Context()->GetExpansion(kSofa));
    ASSERT_EQ(workshopPhase, 2);
    ASSERT_EQ(UserCells().GetPhase(App::Context()->GetExpansion(kParlour)), 3);

    // First gathers the cells that show an icon, then opens them one after another. Keeping the
    // ids apart from the first loop means that opening a dialog cannot disturb the walk over the
    // cells.
    const auto everyIconOpensItsCell = [&] {
        std::vector<int64_t> withIcons;
        for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
            if (cell->CTAShowing()) {
                withIcons.push_back(cell->Cell()->id);
                EXPECT_LE(cell->Cell()->phase, workshopPhase) << cell->Cell()->id << " is not open yet";
            }
        }
        // The workbench is done, so its icon is gone, and these two are the cells open in phase 2.
        // With the parlour's phase 3, cells of a later phase could show an icon too early.
        EXPECT_EQ(withIcons, (std::vector<int64_t>{2001002, 2001003}));
        for (const int64_t id : withIcons) {
            SCOPED_TRACE(id);
            driver.Run(Concat("cell ", id));
            driver.WaitUntil([&] { return static_cast<bool>(home->DecurseViews().ActiveDecurseView()); },
                             "the cell's dialog");
            driver.Run("back");
            // The next cell is opened only after this dialog has gone; otherwise the wait for the
            // next dialog would find this one and end at once.
            driver.WaitUntil([&] { return !home->DecurseViews().ActiveDecurseView(); }, "the dialog to close");
        }
    };
    {
        SCOPED_TRACE("the phase last reckoned in the parlour");
        // With no event's room held, RefreshPhase reckons in the parlour and stores 3. The
        // workshop is then held again without another reckoning, so Refresh meets the stale 3 and
        // must not use it for the icons.
        SetLTEExpansionID(0);
        UserCells().RefreshPhase();
        ASSERT_EQ(UserCells().Phase(), 3);
        SetLTEExpansionID(kSofa);
        home->Refresh(true, true);
        everyIconOpensItsCell();
    }
    {
        SCOPED_TRACE("no event's room held");
        // The room stays unheld through the refresh, so the phase has to come from the room on the
        // screen and not from the event the player holds.
        SetLTEExpansionID(0);
        home->Refresh(true, true);
        everyIconOpensItsCell();
    }
}

TEST_F(DIYWorkshopTest, TheTabCountsTheCellsThatTheWorkshopsTicketsBuyUntilTheWorkshopRunsOut) {
    Arrive(25, kWorkshopRuns);
    const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
    ASSERT_TRUE(workshop);
    // Looks the tab up at each call, so the text read is the one showing at that moment.
    const auto badge = [] { return Driver::Find("Tabs/DIY")->GetComponent<BottomMenuHudButtonView>()->BadgeText(); };
    EXPECT_EQ(badge(), "") << "no tickets, nothing to buy";
    workshop->EarnTickets(500);
    // Waits two of the header's intervals, so that at least one update falls after the tickets
    // were earned.
    driver.Advance(HUDView::kHeaderSeconds * 2);
    // The expected number is asked of the workshop instead of being written down, so the test
    // holds when prices change. At least 1 is required, because with 0 the badge would be no
    // different from before.
    const int cells = LTEManager::Instance().ActiveDIY()->CellsCanBeCompleted();
    ASSERT_GE(cells, 1);
    EXPECT_EQ(badge(), std::to_string(cells));
    EXPECT_EQ(CellsBadge(nullptr), "") << "no workshop runs";
}

/// The game with a content network of the test's own, which holds the workshop's bundle back until the test lets it
/// go: the packaged content lacks that bundle, as a player's would before the workshop's download.
class DIYWorkshopDownloadTest : public DIYWorkshopTest {
protected:
    // The same name is used to leave the bundle out of the packaged content and to hold it back on
    // the network. Both must mean the same bundle, or the room would load without waiting for the
    // test.
    static constexpr std::string_view kSofaBundle = "room2001_v1_android_63";

    void TearDown() override {
        // Lets the bundle go before the game is taken down, so that no download is still waiting
        // on the network at that point, even if the test failed early.
        network.Release();
        DIYWorkshopTest::TearDown();
    }

    // Does what Arrive does, with packaged content that lacks the sofa's bundle and with downloads
    // pointed at the test's own network. Both settings go into the options before Launch, since
    // the game starts with them.
    void ArriveWithoutTheBundle(int level, int64_t now) {
        LaunchOptions options = DefaultOptions();
        options.now = now;
        options.backend = "local";
        options.dataFolder /= Concat("diy-download-", level, "-", now);
        std::filesystem::remove_all(options.dataFolder);
        // The reduced content is written beside the data folder and not inside it, which keeps it
        // apart from the save.
        options.contentFolder =
            ContentWithoutBundle(options.dataFolder.parent_path() / "content-without-sofa", kSofaBundle);
        options.settings["ASSET_BUNDLE_URL"] = network.Url();
        Launch(options);
        driver.Run(Concat("player ", level));
        driver.Advance(3);
        driver.Run("popups");
    }

    HeldBundleNetwork network{kSofaBundle};
};

TEST_F(DIYWorkshopDownloadTest, ThePlaceButtonCountsTheDownloadUpAndTakesThePieceToItsRoomOnceItIsIn) {
    ArriveWithoutTheBundle(25, kWorkshopRuns);
    // The running workshop is not offered while its bundle is missing: the player took part in it before, and won
    // its piece.
    const auto& events = App::Context()->limitedTimeEpisodes;
    // The workshop comes round every three weeks, so the room alone may not single out one event;
    // the start and end times pick the run that holds the present. The start belongs to the run,
    // the end does not.
    const auto running = std::ranges::find_if(events, [](const Ptr<LTEMessage>& event) {
        return event->expansionId == kSofa && event->startTime <= TimeUtils::ServerTimeNow() &&
               TimeUtils::ServerTimeNow() < event->endTime;
    });
    ASSERT_NE(running, events.end());
    LTEManager::Instance().AddUserLTE(LTE::Create(*running, nullptr), true);
    const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
    ASSERT_TRUE(workshop);
    DIYManager::Instance().GiveDIYAward(workshop->id, kSofa, 1);
    // Marks the collection hint as done, so that it does not stand in the way of the Place button.
    UserTutorials().Complete(Tutorials::DIYCollection);
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    const Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->PlaceButtonInteractable());
    // Finds the button's text anew at each call, because it changes while the download runs. A
    // missing button gives an empty text, which matches none of the expected ones.
    const auto placeText = [&card] {
        const Ref<GameObject> buttons = FindRecursively(Ref<GameObject>(card->GetGameObject()), "Buttons");
        const Ref<Transform> place = buttons ? buttons->GetTransform()->Find("Place") : nullptr;
        return place ? Driver::Texts(*place->GetGameObject()) : "";
    };
    EXPECT_EQ(placeText(), Localize("DIY:EPISODE:BUTTON_PLACE"));

    card->PlaceButtonPressed();
    driver.Advance(1);
    const Ref<HomeController> home = HomeController::Instance();
    // MatchesRegex compares the whole text, so it must be the loading words, a space and a
    // percentage such as "37%", with nothing after it.
    EXPECT_THAT(placeText(), testing::MatchesRegex(Concat(Localize("GENERIC_WORD:LOADING_DOTS"), " [0-9]+%")));
    EXPECT_THAT(placeText(), testing::Not(testing::HasSubstr("100%"))) << "the workshop's bundle is held back";
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "the list waits for the download";
    // Proves that the press really asked for the bundle; a percentage alone could show without a
    // request having arrived.
    EXPECT_GE(network.Requests(), 1);

    // From here on nothing is pressed again: the end of the download alone must close the list and
    // take the player to the parlour.
    network.Release();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kParlour && home->Loaded() && !home->Loading(); },
                     "the parlour");
    ASSERT_TRUE(home->DIYItem());
    EXPECT_EQ(home->DIYItem()->id, kSofa) << "the parlour opens with the sofa to place";
}

// The sofa stands in the parlour as the player built it in the workshop: the frame and the cushions they chose there.
TEST_F(DIYWorkshopTest, APlacedSofaShowsThePartsThePlayerChoseInTheWorkshop) {
    // The fifth cell of room 462, the one that takes a sofa.
    constexpr int64_t kSofaCorner = 462005;
    Arrive(25, kWorkshopRuns);
    // The frame gets option 2 and the cushions option 3. Different numbers make it visible if one
    // part were shown with the other's choice.
    UserCells().SetCellOption(2001004, 2, true);
    UserCells().SetCellOption(2001005, 3, true);
    DIYManager::Instance().GiveDIYAward(LTEManager::Instance().ActiveDIY()->id, kSofa, 1);
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    // A cell holds a piece of furniture by taking the piece's id as its option, here 2001.
    UserCells().SetCellOption(kSofaCorner, int(kSofa), true);
    // Goes to the workshop first and then to the parlour, so that the parlour is loaded after both
    // the parts and the corner have been chosen.
    driver.Run(Concat("visit ", kSofa));
    driver.Run(Concat("visit ", kParlour));
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<CellBehaviour> corner = home->RoomCells().GetCellForId(kSofaCorner);
    ASSERT_TRUE(corner);
    // The sofa is loaded apart from the room, so it can arrive after the room itself is ready.
    driver.WaitUntil([&] { return static_cast<bool>(corner->FurnitureOption(int(kSofa))); }, "the sofa in its corner");
    // The loaded piece hangs under the corner as a child whose name is its id.
    const Ref<Transform> sofa = corner->GetTransform()->Find(std::to_string(kSofa));
    ASSERT_TRUE(sofa);
    EXPECT_TRUE(sofa->GetGameObject()->ActiveInHierarchy());
    // Gives the names of the switched-on children of one part. The children stand for the options
    // and are named by number, so a part that is shown rightly yields a single name. A part that
    // is not found gives an empty list, which fails the comparison.
    const auto shown = [&](std::string_view part) {
        std::vector<std::string> names;
        const Ref<GameObject> found = FindRecursively(Ref<GameObject>(sofa->GetGameObject()), part);
        if (!found) {
            return names;
        }
        for (const Ref<Transform>& state : found->GetTransform()->Children()) {
            if (state->GetGameObject()->ActiveSelf()) {
                names.push_back(state->GetGameObject()->Name());
            }
        }
        return names;
    };
    // Part names carry the cell's number: cell04 belongs to cell 2001004 and cell05 to 2001005,
    // set above to 2 and 3.
    EXPECT_EQ(shown("cell04_SofaFrame"), std::vector<std::string>{"2"});
    EXPECT_EQ(shown("cell05_Cushions"), std::vector<std::string>{"3"});
}

TEST_F(DIYWorkshopTest, BelowTheFurnitureLevelTheTabIsLockedAndWithNoWorkshopNearItWaitsForTheNext) {
    // One level below the first that has furniture, on a day when the workshop runs, so it is the
    // level alone that locks the tab.
    Arrive(20, kWorkshopRuns);
    Ref<EpisodeView> list = OpenWorkshop();
    ASSERT_EQ(list->Cells().size(), 1u);
    EXPECT_TRUE(list->Cells().front()->GetGameObject()->Name().starts_with("DIYLocked"));

    // Now the level suffices, but on 5 January the workshop is six days away. The list has to be
    // opened again, since the first one belonged to the game before this launch.
    Arrive(21, kFestivalRuns);
    list = OpenWorkshop();
    ASSERT_EQ(list->Cells().size(), 1u);
    EXPECT_TRUE(list->Cells().front()->GetGameObject()->Name().starts_with("DIYComingSoon"));
}

TEST_F(DIYWorkshopTest, TheSofaGoesOnlyToARoomWithAFinishedCellThatTakesItAndTheWorkshopTabLeadsBackToItThere) {
    Arrive(25, kWorkshopRuns);
    const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
    ASSERT_TRUE(workshop);
    DIYManager::Instance().GiveDIYAward(workshop->id, kSofa, 1);
    UserTutorials().Complete(Tutorials::DIYCollection);

    Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->PlaceButtonShown());
    EXPECT_FALSE(card->PlaceButtonInteractable()) << "the parlour's sofa corner is not done";
    // -1 means that no room is chosen, because none of those listed can take the piece yet.
    EXPECT_EQ(card->SelectedRoomIndex(), -1);
    // A press on the disabled button is made directly and must do nothing, since there is no room
    // index to go by.
    card->PlaceButtonPressed();
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "no room to go to: the list stays";

    // Finishing the parlour completes the sofa corner, the one thing that was lacking; the list is
    // then opened again to build the card from the new state.
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->PlaceButtonInteractable());
    ASSERT_EQ(card->SelectedRoomIndex(), 0);
    card->PlaceButtonPressed();
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kParlour && home->Loaded() && !home->Loading(); },
                     "the parlour");
    ASSERT_TRUE(home->DIYItem());
    EXPECT_EQ(home->DIYItem()->id, kSofa) << "the parlour opens with the sofa to place";

    const Ref<CellBehaviour> corner = home->RoomCells().GetCellForId(DIYManager::DIYTutorialCell());
    ASSERT_TRUE(corner);
    // The bubble over the corner appears some time after the room has loaded, and the icon itself
    // may be missing until then, so both are tested in the wait.
    driver.WaitUntil([&corner] { return corner->CTA() && corner->CTA()->ShowsFurniture(); }, "the sofa's bubble");
    EXPECT_EQ(corner->CTA()->ShowsFurniture()->id, kSofa);
    const Ref<GameObject> bubble(corner->CTA()->GetGameObject());
    // The bubble carries a look for the workshop and one for the season pass. Exactly the one that
    // fits the piece's origin may be on.
    ASSERT_TRUE(FindRecursively(bubble, "DIY")->ActiveSelf()) << "the workshop's bubble";
    EXPECT_FALSE(FindRecursively(bubble, "SeasonPass")->ActiveSelf());
    const Ref<SpriteRenderer> picture = FindRecursively(bubble, "DIY")->GetComponentInChildren<SpriteRenderer>();
    // The picture is loaded after the bubble shows. Its size is measured only once a sprite is
    // set, as there is nothing to measure before.
    driver.WaitUntil([&picture] { return picture->GetSprite() != nullptr; }, "the sofa's picture on the bubble");
    EXPECT_LE(std::max(picture->Size().x, picture->Size().y), 0.61f) << "within the bubble's face";

    // The menu's workshop tab leads back to the piece, with the room it went to chosen.
    ASSERT_TRUE(HUDView::AtHome()->BottomMenuHUD()->TapFeatureTab(EpisodeViewState::DIY));
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    driver.Advance(1);
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    EXPECT_TRUE(list->IsDIY());
    // The list is opened with two things remembered: the piece being placed and the room it went
    // to. The card uses them to choose both again, so the player comes back to where they left
    // off.
    EXPECT_EQ(list->QueuedDIYExpansionId(), kSofa);
    EXPECT_EQ(list->PreviousDIYPlacementExpansionId(), kParlour);
    card = Card(list);
    ASSERT_TRUE(card);
    // Checked before the cast below: -1 turned into size_t is a huge number, and at() would throw.
    ASSERT_GE(card->SelectedRoomIndex(), 0);
    EXPECT_EQ(RoomIds(*card).at(size_t(card->SelectedRoomIndex())), kParlour);
}

TEST_F(DIYWorkshopTest, PiecesAreDrawnASecondApartAndNothingIsDrawnInAnotherWorkshopsRoom) {
    Arrive(25, kWorkshopRuns);
    const Ref<HomeController> home = HomeController::Instance();
    driver.Advance(2);
    const int64_t asked = TimeUtils::Now();
    std::vector<int64_t> drawn;
    for (int twice = 0; twice < 2; ++twice) {
        // Two drawings of the same piece are asked for in the same moment. The first callback
        // notes the time of success; the second, for failure, fails the test if it is called.
        home->Thumbnails().CreateDIYThumbnail(Sofa(), [&drawn] { drawn.push_back(TimeUtils::Now()); }, [] { FAIL(); });
    }
    driver.WaitUntil([&drawn] { return drawn.size() == 2; }, "both drawings");
    // Times are in whole seconds. If both were asked for at second 100, the second drawing may not
    // come before 101, whenever the first was made.
    EXPECT_GE(drawn[1], asked + 1) << "the second waits for the next second";

    const auto reward = App::Context()->diyItems.find(kRewardedPiece);
    ASSERT_NE(reward, App::Context()->diyItems.end());
    driver.Tap("Bar/Tabs/DIY");
    driver.WaitUntil([&home] { return home->ActiveExpansionID() == kSofa && !home->Loading(); }, "the workshop's room");
    bool called = false;
    home->Thumbnails().CreateDIYThumbnail(reward->second, [&called] { called = true; }, [&called] { called = true; });
    driver.Advance(3);
    // A request for another piece is dropped in the workshop's room without calling either
    // callback. Code that asks for a drawing must therefore not rely on being called back.
    EXPECT_FALSE(called) << "neither is called";
    EXPECT_FALSE(Driver::Find("DIYThumbnailHolder")) << "and nothing is made";
}

TEST_F(DIYWorkshopTest, TheFirstWorkshopShowsWhatItBuildsThenPointsAtItsEnterButtonUntilThePlayerEnters) {
    Arrive(25, kWorkshopRuns);
    // With this tutorial done and the next ones open, the card starts with the hint about the
    // collection.
    UserTutorials().Complete(Tutorials::FirstDIY);
    Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    EXPECT_TRUE(Driver::Find("CollectionHint"));
    EXPECT_TRUE(card->TutorialShowing());

    // Ends the first hint and shows the second: the collection tutorial is saved as done here,
    // while the one for entering stays open until the player really enters.
    card->DIYTutorialStep2();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYCollection));
    EXPECT_FALSE(Driver::Find("CollectionHint"));
    EXPECT_TRUE(Driver::Find("EnterHint"));

    card->PressedEnterButton();
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kSofa && home->Loaded() && !home->Loading(); },
                     "the workshop's room");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYEnterEpisode));
}

// Over the card, the note that names the Enter button hid the rooms that the piece goes to, their picture and name. It
// stands by the button instead, under it upright and beside it on a tablet, where the menu lies close under the card.
TEST_F(DIYWorkshopTest, TheEnterHintStandsByItsButtonAndLeavesThePictureTheNameAndTheRoomsInSight) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(25, kWorkshopRuns, shape);
        UserTutorials().Complete(Tutorials::FirstDIY);
        const Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
        ASSERT_TRUE(card);
        // Goes straight on to the second hint, since the first one is not what is measured here.
        card->DIYTutorialStep2();
        // Gives the note a second to come to rest, so that its final place is measured.
        driver.Advance(1);
        ExpectNoteByItsButton(*card, "EnterHint", "Buttons/Enter");
    }
}

TEST_F(DIYWorkshopTest, TheFirstFinishedSofaIsShownItsRoomsThenItsPlaceButtonAndTheRoomsHoldStillMeanwhile) {
    Arrive(25, kWorkshopRuns);
    Ref<DIYEpisodeCellView> card = CardOfTheFinishedSofa();
    ASSERT_TRUE(card);
    ASSERT_TRUE(Driver::Find("PlacementHint"));
    // Saves the first step as done and moves the hint from the rooms to the Place button.
    card->ContinueDIYPlacementTutorial();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYPlacementStep1));
    EXPECT_TRUE(card->ShowingDIYPlacementStep2());
    const int chosen = card->SelectedRoomIndex();
    // Asks for a different index from the chosen one. While the button's hint shows, the call must
    // be ignored, or the hint would point at a button for another room.
    card->DIYRoomSelected(chosen + 1);
    EXPECT_EQ(card->SelectedRoomIndex(), chosen) << "the rooms hold still while the hint points at the button";

    // The second step is finished by the press itself, which also takes the player to the parlour.
    card->PlaceButtonPressed();
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kParlour && home->Loaded() && !home->Loading(); },
                     "the parlour");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYPlacementStep2));
}

// The note that names the Place button stood where the Enter note once stood, over the rooms that the piece goes to. It
// stands by its button as the Enter note does.
TEST_F(DIYWorkshopTest, ThePlaceHintStandsByItsButtonAndLeavesThePictureTheNameAndTheRoomsInSight) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(25, kWorkshopRuns, shape);
        // This hint needs a piece that is owned and a room that can take it, so the card comes
        // from the helper that sets up both.
        const Ref<DIYEpisodeCellView> card = CardOfTheFinishedSofa();
        ASSERT_TRUE(card);
        card->ContinueDIYPlacementTutorial();
        ASSERT_TRUE(card->ShowingDIYPlacementStep2());
        driver.Advance(1);
        ExpectNoteByItsButton(*card, "PlaceHint", "Buttons/Place");
    }
}

TEST_F(DIYWorkshopTest, APieceFromThePassIsNamedThenWithNoRoomForItTheHintsSayWhyThePlaceButtonWaitsUntilDone) {
    Arrive(25, kWorkshopRuns);
    AppUser& user = App::User();
    UserTutorials().Complete(Tutorials::DIYCollection);
    DIYManager::Instance().GiveDIYAward(LTEManager::Instance().ActiveDIY()->id, kSofa, 1);
    for (const Tutorials tutorial : {Tutorials::SeasonPassFurnitureCollect, Tutorials::SeasonPassStudioCollection,
                                     Tutorials::SeasonPassStudioPlacement}) {
        user.User()->tutorials[int(tutorial)] = false;
    }
    const Ref<EpisodeView> list = OpenWorkshop();
    const Ref<DIYEpisodeCellView> card = Card(list);
    ASSERT_TRUE(card);
    // The parlour is left unfinished on purpose: with no room for the piece, the hints take the
    // path that explains the waiting button.
    ASSERT_FALSE(card->PlaceButtonInteractable()) << "the parlour's sofa corner is not done";
    DIYWorkshop::ShowSeasonPassFurnitureCollectTutorial(*list, "Fir Tree");
    driver.Advance(1);
    EXPECT_TRUE(DIYWorkshop::SeasonPassTutorialShowing(*list));
    EXPECT_TRUE(list->TutorialActive()) << "the hint holds the list";
    EXPECT_NE(Driver::Texts("PassCollectHint").find("Fir Tree"), std::string::npos) << Driver::Texts("PassCollectHint");

    // Pairs a hint with the one that must follow it, in the order shown; null marks the end.
    // "PassCollectHint" leads to "PassNoRoomsHint" and so on through four taps.
    const std::vector<std::pair<const char*, const char*>> steps{{"PassCollectHint", "PassNoRoomsHint"},
                                                                 {"PassNoRoomsHint", "PassNoRoomsButtonHint"},
                                                                 {"PassNoRoomsButtonHint", "PassNoRoomsEndHint"},
                                                                 {"PassNoRoomsEndHint", nullptr}};
    for (const auto& [shown, next] : steps) {
        SCOPED_TRACE(shown);
        // The tap goes to the hint's veil and not to a button of the card, so the hint has to be
        // moved on by its own cover.
        ASSERT_TRUE(Driver::Find(Concat(shown, "/Veil")));
        driver.Tap(Concat(shown, "/Veil"));
        driver.Advance(1);
        EXPECT_FALSE(Driver::Find(shown));
        if (next) {
            EXPECT_TRUE(Driver::Find(next));
        }
    }
    // By the end of the four hints the collect, collection and placement tutorials must all be
    // saved, or the chain would start again at the next visit.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassFurnitureCollect));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassStudioCollection));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassStudioPlacement));
    EXPECT_FALSE(DIYWorkshop::SeasonPassTutorialShowing(*list));
}

TEST_F(DIYWorkshopTest, APieceWonInThePassIsShownInTheWorkshopOnceItsOwnHintsAreDoneAndItsRoomIsPutFirst) {
    // The snowfall season runs, and its grand prize is the snowfall piece.
    constexpr int64_t kSnowfallPiece = 4004;
    // Holds a name for the trace, whether the workshop's own hints count as done, and the hints of
    // the pass expected then, in order.
    struct Case {
        const char* what;
        bool workshopShown;
        std::vector<const char*> hints;
    };
    const Case cases[] = {
        {"the workshop not yet introduced", false, {"PassStudioHint"}},
        {"the workshop shown", true, {"PassStudioAfterHint", "PassStudioAfterHint2"}},
    };
    Arrive(45, kWorkshopRuns);
    AppUser& user = App::User();
    // Event id 0 is used for a piece that does not come from a workshop event.
    DIYManager::Instance().GiveDIYAward(0, kSnowfallPiece, 1);
    // The hint about collecting comes earlier in the chain, so it is marked as done to let the one
    // about the workshop show.
    UserTutorials().Complete(Tutorials::SeasonPassFurnitureCollect);
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        // The case before has completed this tutorial, so it is set back each time round the loop.
        user.User()->tutorials[int(Tutorials::SeasonPassStudioCollection)] = false;
        user.User()->tutorials[int(Tutorials::FirstDIY)] = shown.workshopShown;
        user.User()->tutorials[int(Tutorials::DIYCollection)] = shown.workshopShown;
        const Ref<EpisodeView> list = OpenWorkshop();
        ASSERT_TRUE(Card(list));
        // The list remembers a piece by the room it comes from and not by its item id, hence the
        // look into the catalogue.
        EXPECT_EQ(list->QueuedDIYExpansionId(), App::Context()->diyItems.at(kSnowfallPiece)->expansionId);
        for (const char* hint : shown.hints) {
            ASSERT_TRUE(Driver::Find(Concat(hint, "/Veil"))) << hint;
            // Checked before each tap: in the case with two hints, the tutorial must still be open
            // after the first one has gone and is saved with the last.
            EXPECT_FALSE(HasCompletedTutorial(Tutorials::SeasonPassStudioCollection));
            driver.Tap(Concat(hint, "/Veil"));
            driver.Advance(1);
            EXPECT_FALSE(Driver::Find(hint));
        }
        EXPECT_TRUE(HasCompletedTutorial(Tutorials::SeasonPassStudioCollection));
        // Which of the two follows depends on whether a room can take the piece; either one means
        // that the chain went on to its placing.
        EXPECT_TRUE(Driver::Find("PassPieceHint") || Driver::Find("PassNoRoomsHint")) << "then where it goes";
    }

    // While the workshop's own first hint shows, the pass's waits its turn.
    user.User()->tutorials[int(Tutorials::SeasonPassStudioCollection)] = false;
    // With the workshop introduced but its collection hint open, both chains have something to
    // show, and the workshop's goes first.
    user.User()->tutorials[int(Tutorials::DIYCollection)] = false;
    user.User()->tutorials[int(Tutorials::FirstDIY)] = true;
    OpenWorkshop();
    EXPECT_TRUE(Driver::Find("CollectionHint"));
    EXPECT_FALSE(Driver::Find("PassStudioHint") || Driver::Find("PassStudioAfterHint"));
}

TEST_F(DIYWorkshopTest, ADamagedThumbnailFileIsNotShownButDrawnAgain) {
    Arrive(25, kWorkshopRuns);
    const Ptr<DIYItemMessage> sofa = Sofa();
    ASSERT_TRUE(Files::WriteText(DIYThumbnailPaths::Large(*sofa), "not a picture"));
    // The answer to whether a large picture exists is kept in this field. Clearing it makes the
    // next call look at the file just written.
    sofa->_hasLargeThumbnail.reset();
    // The order of these three lines is the point. HasLarge first says yes because a file is
    // there; Large then fails to read it as a picture and takes the answer back; only after that
    // does HasLarge say no, which lets the piece be drawn again.
    EXPECT_TRUE(DIYThumbnails::HasLarge(*sofa));
    EXPECT_FALSE(DIYThumbnails::Large(*sofa));
    EXPECT_FALSE(DIYThumbnails::HasLarge(*sofa)) << "so that the piece is drawn again";
}

// The entry in the card's row kept the picture of the sofa drawn while it was still a pile of planks: back from
// building it, the player saw the planks under the word "Built".
TEST_F(DIYWorkshopTest, BackFromBuildingTheSofaTheCardShowsItAsBuiltNotAsThePlanksItWas) {
    Arrive(25, kWorkshopRuns);
    // Marks the workshop's first-time hints as done, so that none of them covers the card or the
    // room while the sofa is being built.
    for (const Tutorials done : {Tutorials::FirstDIY, Tutorials::DIYCollection, Tutorials::DIYEnterEpisode,
                                 Tutorials::DIYHud, Tutorials::DIYToolTip, Tutorials::DIYUnlock}) {
        UserTutorials().Complete(done);
    }
    Ref<DIYEpisodeCellView> card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    driver.WaitUntil([] { return DIYThumbnails::HasLarge(*Sofa()) && DIYThumbnails::HasSmall(*Sofa()); },
                     "the sofa's thumbnails");
    driver.Advance(2);
    // The picture is read into memory now, because the new drawing later goes to the same path and
    // replaces it.
    const std::optional<Bitmap> planks = Picture(DIYThumbnailPaths::Small(*Sofa()));
    ASSERT_TRUE(planks);

    card->PressedEnterButton();
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->ActiveExpansionID() == kSofa && home->Loaded() && !home->Loading(); },
                     "the workshop's room");
    driver.Run("popups");
    // Gives tickets for buying the nine cells below.
    driver.Run("lte tickets 500");
    for (int cell = 1; cell <= 9; ++cell) {
        // Runs through the cells 2001001 to 2001009 with option 2. The three seconds after each
        // let one change finish before the next is asked for.
        driver.Run(Concat("decorate ", kSofa * 1000 + cell, " 2"));
        driver.Advance(3);
    }
    // A long wait after the last cell leaves time for the finished room's scenes and for the sofa
    // to be drawn again.
    driver.Advance(20);
    driver.Run("popups");
    card = Card(OpenWorkshop());
    ASSERT_TRUE(card);
    driver.Advance(5);
    const std::optional<Bitmap> built = Picture(DIYThumbnailPaths::Small(*Sofa()));
    ASSERT_TRUE(built);
    // Both pictures are encoded the same way, so different bytes mean different pixels. It shows
    // that the file was renewed; whether the card uses the new file is checked separately below.
    EXPECT_TRUE(built->EncodePng() != planks->EncodePng()) << "the sofa is drawn again as built";
    const std::vector<Ref<DIYCellView>> entries = card->GetGameObject()->GetComponentsInChildren<DIYCellView>();
    ASSERT_EQ(entries.size(), 1u);
    const Ref<Transform> thumbnail = entries[0]->GetTransform()->Find("Thumbnail");
    ASSERT_TRUE(thumbnail);
    const Ptr<Sprite> shown = thumbnail->GetGameObject()->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(shown && shown->GetTexture());
    // Compares the texture in the row with the file on disk. A row that kept its earlier sprite
    // would fail here although the file is right.
    EXPECT_TRUE(shown->GetTexture()->Pixels().EncodePng() == built->EncodePng()) << "the row shows the sofa as built";
}

TEST(DIYCellOptionBehaviourTest, APartsNameGivesItsCellInThePiecesRoom) {
    const std::pair<const char*, int64_t> cases[] = {
        {"cell12_a", 7'012}, {"cell 3 Old", 7'003}, {"cell1001", 7'001}, {"cell0", 0}, {"cellar", 0}, {"cell", 0},
    };
    // The first number after "cell" counts, with a space before it allowed: "cell12_a" in room 7
    // gives 7 * 1000 + 12 = 7012. Just the last three digits are used, so "cell1001" gives 7001. A
    // zero or no digits at all gives 0, which means no cell.
    for (const auto& [name, id] : cases) {
        EXPECT_EQ(DIYCellOptionBehaviour::GetIDFromName(7, name), id) << name;
    }
}

TEST_F(DIYWorkshopTest, TheSofaCornersListSettlesOnTheSofaThatTheTutorialPointsAtAndShowsItAsTheWorkshops) {
    Arrive(25, kWorkshopRuns);
    const Ptr<LTE> workshop = LTEManager::Instance().ActiveDIY();
    ASSERT_TRUE(workshop);
    DIYManager::Instance().GiveDIYAward(workshop->id, kSofa, 1);
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    driver.Run("visit 462");
    AppUser& user = App::User();
    // With the chair step done and the custom option step open, the tutorial stands exactly at
    // pointing to the sofa in the list.
    UserTutorials().Complete(Tutorials::DIYSelectChair);
    user.User()->tutorials[int(Tutorials::DIYCustomOption)] = false;
    // Remembers how many events were tracked so far, so that the search below starts with those
    // sent after the list opened.
    const size_t tracked = Tracker::State()->events.size();

    const int64_t corner = DIYManager::DIYTutorialCell();
    driver.Run(Concat("options ", corner));
    const Ref<CellOptionListView> list = Driver::Find("CellOptionListView")->GetComponent<CellOptionListView>();
    const Ref<CellOptionView> sofa = list->OptionView(int(kSofa));
    ASSERT_TRUE(sofa) << "the corner takes the sofa";
    const int count = list->Controller()->AvailableOptionsCount();
    const int index = list->Controller()->IndexForOption(int(kSofa));
    // An index of 0 would put the sofa at the list's start, where the list stands without
    // scrolling, and the check on the scroll position would prove nothing.
    ASSERT_GT(index, 0) << "after the corner's own options";
    const Ref<ScrollRect> scroll = Driver::Find("CellOptionListView/Sheet/Options")->GetComponent<ScrollRect>();
    // The position is a share of the whole scroll way, and the expected value comes from the
    // sofa's index and the number of options. The 0.02 allows for a scroll that has not come fully
    // to rest.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), CellOptionListView::ScrollTarget(index, count), 0.02f)
        << "on the sofa, not on the corner's option";
    const Ref<GameObject> hand = Driver::Find("ChooseChair");
    ASSERT_TRUE(hand) << "and pointed at";
    const Ref<Transform> sheet = list->GetTransform();
    // Siblings on a canvas are drawn in order, a later one over an earlier. The hand therefore has
    // to share the list's parent and stand after it to be seen on top.
    EXPECT_EQ(hand->GetTransform()->Parent(), sheet->Parent()) << "by a hand over the list, not under it";
    EXPECT_GT(hand->GetTransform()->SiblingIndex(), sheet->SiblingIndex());

    // A part that the option does not have counts as not shown, so the negative checks also pass
    // for a template without that part.
    const auto shows = [](const CellOptionView& option, std::string_view part) {
        const Ref<GameObject> object = FindRecursively(Ref<GameObject>(option.GetGameObject()), part);
        return object && object->ActiveSelf();
    };
    EXPECT_TRUE(shows(*sofa, "DIYBanner") && shows(*sofa, "DIYBackground"));
    EXPECT_FALSE(shows(*sofa, "PremiumBanner"));
    const Ref<CellOptionView> stock = list->OptionView(list->Controller()->OptionIdForIndex(0));
    EXPECT_FALSE(shows(*stock, "DIYBanner") || shows(*stock, "PremiumBanner")) << "the corner's own option";

    const std::vector<Ptr<ClientEvent>>& events = Tracker::State()->events;
    // Starts at the events added since the list was opened; an earlier view of another option
    // would otherwise be found first.
    const auto viewed = std::find_if(events.begin() + long(tracked), events.end(), [](const Ptr<ClientEvent>& event) {
        return event->category == "customOptionView";
    });
    ASSERT_NE(viewed, events.end());
    // The event's data are texts: d1 holds the option, d2 the cell and d4 the number of options in
    // the list.
    EXPECT_EQ((*viewed)->data.at("d1"), "2001");
    EXPECT_EQ((*viewed)->data.at("d2"), std::to_string(corner));
    EXPECT_EQ((*viewed)->data.at("d4"), std::to_string(count));

    // Choosing the sofa is what completes the step. The hand is then put back under the tutorial's
    // own view instead of staying over the list.
    sofa->Select();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYCustomOption));
    EXPECT_TRUE(hand->GetTransform()->IsChildOf(ShownDiyFTUE()->GetTransform())) << "the hand goes home";
}

} // namespace
} // namespace velmora::test
