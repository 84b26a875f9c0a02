/*
 * Runs the game through a test fixture and checks its list of rooms: which cells it shows, how
 * taps and swipes choose a card, the pictures on the cards, and how the list works with the tab
 * bar, the HUD, popups and the paused room. Made-up contributions are registered for hints, tabs,
 * finished rooms and kept rooms, and each stays quiet until a test changes the static state behind
 * it. That state outlives a test, so the tests that change it put it back at their end. Most tests
 * set up progress with Finish, open the list with Open, act through the driver, let time advance
 * and then look at the view.
 */
#include "hud/episodes/EpisodeView.h"
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/RoomCompletionAnimation.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomSnapshotter.h"
#include "hud/HUDLayout.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "hud/RoomCompleteNext.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/RegularEpisodeCellView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"
#include "tools/debug/DebugLevels.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

/// A made-up feature's hint on the list, heard only while a test sets it going.
struct MadeUpHint {
    bool going = false;
    // Counts only together with going: the contribution below answers with both, so setting this
    // alone shows nothing.
    bool showing = false;
    // One entry is added for each configure call while going is set, so a list opened once should
    // leave exactly one state here.
    std::vector<EpisodeViewState> opened;
    // Room ids in the order the list reported them, which lets a test check both that the hint
    // heard and how often.
    std::vector<int64_t> entered;
};

// The registered lambdas capture nothing, so they reach the test's state through this function.
// The static is built on first use and then shared by every test in the process.
MadeUpHint& Hint() {
    static MadeUpHint hint;
    return hint;
}

// The registration stands for the whole test program, not for one test. Each callback therefore
// asks for going first, or the hint would record openings and hold lists in tests that have
// nothing to do with it.
CONTRIBUTE(EpisodeListHints, 100000, "made-up hint",
           {.configure =
                [](EpisodeView&, EpisodeViewState state) {
                    if (Hint().going) {
                        Hint().opened.push_back(state);
                    }
                },
            .showing = [](const EpisodeView&) { return Hint().going && Hint().showing; },
            .entered =
                [](EpisodeView&, const ExpansionMessage& room) {
                    if (Hint().going) {
                        Hint().entered.push_back(room.id);
                    }
                }});

/// A made-up feature's tab, shown only while a test sets it going, with a list tab of a state of its own.
struct MadeUpTab {
    // Serves both as the state that the tab contributes and as the state the tests pass to
    // SelectTab or expect from State, so the two cannot drift apart.
    static constexpr EpisodeViewState kState{"made-up"};
    bool going = false;
    // Counts runs of the tab's own tapped callback. A tap that switches an open list instead
    // leaves it unchanged, which is how the tab test tells the two apart.
    int taps = 0;
};

// Shared by the contribution and the tests in the same way as the hint's state. Assigning a whole
// new MadeUpTab resets the tap count too, while setting going alone keeps it.
MadeUpTab& Tab() {
    static MadeUpTab tab;
    return tab;
}

// The tab borrows the template of the Teams tab, so the dock then holds two children named Teams.
// Its key places it after the other features' tabs, and the tab test counts on that position.
CONTRIBUTE(HomeTabs, 100000, "made-up tab",
           {.templatePath = "features/teams/TeamsMenuTab",
            .state = MadeUpTab::kState,
            .shows = [] { return Tab().going; },
            .tapped = [] { ++Tab().taps; },
            .listShows = [] { return Tab().going; },
            .fill = [](EpisodeView& list) -> Ref<EpisodeCellView> {
                const Ref<RegularEpisodeCellView> cell =
                    list.MakeCell(EpisodeView::kRegularCellViewPrefabName).As<RegularEpisodeCellView>();
                // The kitchen is this tab's one room. The tab test expects exactly one cell with
                // the kitchen's id after switching here, so another cell appended in this callback
                // would have to be matched there.
                cell->Setup(&list, App::Context()->GetExpansion(kKitchen));
                list.Append(cell, "made-up");
                return cell;
            }});

/// A made-up feature's room, for where a finished room takes the player, heard only while a test sets it going.
struct MadeUpRoom {
    bool going = false;
    // Has an effect only while going is set. Going and unfinished keeps the player where they are;
    // going and finished names a place to open.
    bool finished = false;
};

MadeUpRoom& Room() {
    static MadeUpRoom room;
    return room;
}

// The answers for stays and opens exclude each other. With going set and finished not, stays is
// true and opens gives nothing; with both set, stays is false and opens gives the kitchen on the
// made-up tab; with going unset, all three decline.
CONTRIBUTE(RoomCompleteNext, 100000, "made-up room",
           {.holdsRoom = [] { return Room().going; },
            .stays = [] { return Room().going && !Room().finished; },
            .opens = []() -> std::optional<RoomCompleteNext::Place> {
                if (!Room().going || !Room().finished) {
                    return std::nullopt;
                }
                return RoomCompleteNext::Place{.expansionId = kKitchen, .state = MadeUpTab::kState};
            }});

/// A made-up feature that keeps the home from a room while a test sets it, and says why in a dialog.
int64_t& KeptFrom() {
    // Zero is the resting value, and the test that sets a room here puts zero back at its end. A
    // room left here would go on being refused in later tests.
    static int64_t room = 0;
    return room;
}

// Refuses just the room whose id equals KeptFrom and lets every other switch pass. The dialog is
// presented before the refusal is returned, so whoever asked finds the explanation already on its
// way.
CONTRIBUTE(FeatureRooms, 100000, "made-up keeper", {.maySwitchTo = [](int64_t expansionId) {
               if (expansionId != KeptFrom()) {
                   return true;
               }
               MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
               return false;
           }});

// Holds the helpers for giving the player progress, opening the list and measuring what is on
// screen. The driver that moves time and presses the screen comes from GameFixture.
class EpisodeList : public GameFixture {
protected:
    // Gives the player the room and sets option 1 on its cells from 1 up to the count, under ids
    // of room times 1000 plus cell. Finish(kKitchen, 4) writes cells 1 to 4 of the kitchen and
    // passes false as the last argument, which is true only for the full eight.
    static void Finish(int64_t room, int cells = 8) {
        // An entry that already exists is reused, so a test may call Finish for a room that the
        // player holds without replacing its record.
        const auto held = GetValueOrCreateNew(UserRooms().Expansions(), room);
        held->id = room;
        for (int cell = 1; cell <= cells; ++cell) {
            UserCells().InternalSetCellOption(room * 1000 + cell, 1, cells == 8);
        }
    }

    /// The kitchen as the parlour's second part.
    static void MakeKitchenSecondPart() {
        // The link is written in both directions, the first part naming its second and the second
        // naming its first. The test makes it before opening the list.
        App::Context()->GetExpansion(kParlour)->secondaryExpansionId = kKitchen;
        App::Context()->GetExpansion(kKitchen)->primaryExpansionId = kParlour;
    }

    /// Opens the list on the career tab, as a list down the screen unless the layout lays it across.
    Ref<EpisodeView> Open(const char* list = "Down") {
        // Waits for the strip by name, so a caller whose layout runs across must pass Across or
        // the wait looks for the wrong object. The half second afterwards lets the opening go on
        // before the view is handed out.
        EpisodeView::Present(0, EpisodeViewState::Career);
        driver.WaitFor(list);
        driver.Advance(0.5);
        return ViewManager::Main()->GetViewComponent<EpisodeView>();
    }

    // Gives null when no cell stands for the room, which is a real answer here: the second part of
    // a two-part room has no cell of its own, and a test checks for that.
    static Ref<RegularEpisodeCellView> CellOf(const Ref<EpisodeView>& view, int64_t room) {
        for (const Ref<EpisodeCellView>& cell : view->Cells()) {
            // The expansion is checked before its id is read, so a cell without one is passed
            // over.
            if (cell->Expansion() && cell->Expansion()->id == room) {
                return cell.As<RegularEpisodeCellView>();
            }
        }
        return nullptr;
    }

    // Looked up anew at each call and not kept, so it follows the HomeController that is current
    // after a test has launched the game again.
    static Ref<BottomMenuHudView> Menu() { return HomeController::Instance()->HUD()->BottomMenuHUD(); }

    // A path that finds nothing gives a default Rect instead of a null access, so a missing object
    // shows up as a failed comparison in the caller.
    static Rect Bounds(const std::string& path) {
        const Ref<GameObject> object = Driver::Find(path);
        return object ? RectUtility::ScreenBounds(*object->GetComponent<RectTransform>()) : Rect{};
    }

    /// From level 2 the tab bar is up at home.
    void WithTheTabBar() {
        // The level alone is not relied on to bring the bar up: the layout is told to update, and
        // a second passes before a test touches a tab.
        DebugLevels::SetLevel(2);
        HomeController::Instance()->HUD()->Layout().UpdateBottomMenuHUD();
        driver.Advance(1);
    }

    // Reads the size that the layout is asked for, not the rectangle on screen, because that is
    // what the view's SelectedSize and DefaultSize are compared with.
    static Vec2 Size(const Ref<EpisodeCellView>& cell) {
        const Ref<LayoutElement> layout = cell->GetComponent<LayoutElement>();
        return {layout->PreferredWidth(), layout->PreferredHeight()};
    }
};

TEST_F(EpisodeList, ShowsEveryRoomWithItsLookAndSelectsTheCareerRoom) {
    Finish(kParlour);
    const Ref<EpisodeView> view = Open();
    std::vector<int64_t> rooms;
    for (const Ref<EpisodeCellView>& cell : view->Cells()) {
        // The expansion is read without a check, so this test relies on every cell having one, the
        // closing coming-soon cell included.
        rooms.push_back(cell->Expansion()->id);
    }
    EXPECT_EQ(rooms.front(), kParlour);
    EXPECT_EQ(rooms.back(), RegularEpisodeCellView::kComingSoonExpansionId);
    EXPECT_FLOAT_EQ(CellOf(view, kParlour)->Progress(), 1);
    EXPECT_TRUE(FindRecursively(CellOf(view, kParlour)->GetGameObject(), "Completed")->ActiveSelf());
    // The expected cell is found through the player's stored room and not through a fixed id, so
    // the check holds whichever room the career is in.
    EXPECT_EQ(view->SelectedCell(), Ref<EpisodeCellView>(CellOf(view, UserRooms().ExpansionID())));
}

TEST_F(EpisodeList, ARoomInTwoPartsIsOneCellThatCountsBothParts) {
    MakeKitchenSecondPart();
    Finish(kParlour);
    Finish(kKitchen, 4);
    const Ref<EpisodeView> view = Open();
    // The kitchen is now counted within the parlour's cell, so it must not appear a second time by
    // itself.
    EXPECT_FALSE(CellOf(view, kKitchen));
    const Ref<RegularEpisodeCellView> cell = CellOf(view, kParlour);
    // The average of the two parts: the parlour has 8 of 8 cells and counts 1, the kitchen has 4
    // of 8 and counts 0.5, so the cell shows 1.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(cell->Progress(), (1 + 0.5f) / 2);
    EXPECT_NE(FindRecursively(cell->GetGameObject(), "Name")
                  ->GetComponent<FontController>()
                  ->GetText()
                  .find(Localize("LTE:PARTS", 2, 2)),
              std::string::npos);
}

TEST_F(EpisodeList, SelectingACellGrowsItOverTenFramesAndBringsItToTheMiddle) {
    Finish(kParlour);
    const Ref<EpisodeView> view = Open();
    const Ref<EpisodeCellView> before = view->SelectedCell();
    // Takes a cell that is certainly not the chosen one: the second if the first is chosen,
    // otherwise the first.
    const Ref<EpisodeCellView> other = view->Cells().front() == before ? view->Cells()[1] : view->Cells().front();
    // Choosing the cell that is already chosen must start no growth, which the next line checks
    // before the real change.
    view->SetSelectedCell(before);
    EXPECT_FALSE(before.As<RegularEpisodeCellView>()->PerformingTween());

    view->CellTapped(other);
    EXPECT_EQ(view->SelectedCell(), other);
    driver.Advance(0);
    // The steps are a thousandth of a second each, so next to no time passes while the frames are
    // counted. A growth measured by the clock would hardly have moved; this one must still be
    // running at every frame before the last step.
    for (int frame = 1; frame < RegularEpisodeCellView::kTweenSteps; ++frame) {
        driver.Advance(0.001);
        ASSERT_TRUE(other.As<RegularEpisodeCellView>()->PerformingTween()) << frame;
    }
    driver.Advance(1);
    // Both cells are checked, since the one that loses the choice has to shrink back while the new
    // one grows.
    EXPECT_EQ(Size(other), view->SelectedSize());
    EXPECT_EQ(Size(before), view->DefaultSize());
    // An offset of zero means that the cell's place is the middle of the list.
    EXPECT_NEAR(view->Offset(*other), 0, 0.01);
}

/// A list across the screen, and whether it is too short for a card of full size.
struct AcrossList {
    DeviceShape device;
    int portraitMode;
    // Checked against FitScale, where a value below 1 means the cards were made smaller. A case
    // whose list stopped shrinking would fail there before the gaps are measured.
    bool shrunk;
};

TEST_F(EpisodeList, ACardShrunkToFitAShortListStillHasItsNeighboursBesideIt) {
    const AcrossList lists[] = {{DeviceShape::Phone, 2, true}, {DeviceShape::Tablet, 0, false}};
    for (const AcrossList& list : lists) {
        SCOPED_TRACE(EnumName(list.device));
        LaunchOptions options = DefaultOptions();
        options.device = list.device;
        // Each launch gets a folder of its own beneath the default one, so progress saved by one
        // shape is not found by the next.
        options.dataFolder /= Concat("across-", EnumName(list.device));
        options.settings.emplace("DEBUG_PORTRAIT_MODE", Concat(list.portraitMode));
        Launch(options);
        Finish(kParlour);
        const Ref<EpisodeView> view = Open("Across");
        ASSERT_FALSE(view->IsVerticalList());
        ASSERT_EQ(view->FitScale() < 1, list.shrunk);
        driver.Advance(1);
        // Kept as a reference, because the iterator found next is stepped to its neighbours and
        // compared with the ends of this same vector.
        const std::vector<Ref<EpisodeCellView>>& cells = view->Cells();
        const auto selected = std::ranges::find(cells, view->SelectedCell());
        ASSERT_NE(selected, cells.end());
        const auto bounds = [](const Ref<EpisodeCellView>& cell) {
            return RectUtility::ScreenBounds(*cell->GetComponent<RectTransform>());
        };
        EXPECT_NEAR(view->Offset(**selected), 0, 0.01) << "the chosen card is brought to the middle";
        const Rect middle = bounds(*selected);
        // The allowed gap grows with the card, so one rule serves both screens: a chosen card 400
        // wide may have at most 100 of empty space on either side.
        const float nearEnough = middle.width / 4;
        // The first card has no neighbour before it, so stepping back is allowed only past the
        // beginning. The check after the card guards the end in the same way.
        if (selected != cells.begin()) {
            const float gap = middle.x - bounds(*(selected - 1)).XMax();
            // A gap of zero or less would mean that the cards touch or overlap.
            EXPECT_GT(gap, 0);
            EXPECT_LE(gap, nearEnough) << "a wide empty strip before the chosen card";
        }
        if (selected + 1 != cells.end()) {
            const float gap = bounds(*(selected + 1)).x - middle.XMax();
            EXPECT_GT(gap, 0);
            EXPECT_LE(gap, nearEnough) << "a wide empty strip after the chosen card";
        }
    }
}

/// A layout of the list, and the strip it lays the cards in.
struct ListShape {
    DeviceShape device;
    // Null means that the setting is not added to the launch at all, which differs from adding an
    // empty value.
    const char* portraitMode;
    const char* strip;
};

TEST_F(EpisodeList, TappingTheCardBesideTheChosenOneChoosesItAndBringsItToTheMiddle) {
    const ListShape shapes[] = {{DeviceShape::Phone, "2", "Across"},
                                {DeviceShape::Tablet, "0", "Across"},
                                {DeviceShape::Phone, nullptr, "Down"}};
    for (const ListShape& shape : shapes) {
        SCOPED_TRACE(Concat(EnumName(shape.device), " ", shape.strip));
        LaunchOptions options = DefaultOptions();
        options.device = shape.device;
        options.dataFolder /= Concat("tap-", EnumName(shape.device), "-", shape.strip);
        if (shape.portraitMode) {
            options.settings.emplace("DEBUG_PORTRAIT_MODE", shape.portraitMode);
        }
        Launch(options);
        Finish(kParlour);
        const Ref<EpisodeView> view = Open(shape.strip);
        driver.Advance(1);
        const std::vector<Ref<EpisodeCellView>>& cells = view->Cells();
        const auto selected = std::ranges::find(cells, view->SelectedCell());
        ASSERT_NE(selected, cells.end());
        // The first tap goes to the card after the chosen one, so the chosen card must not be the
        // last.
        ASSERT_NE(selected + 1, cells.end());
        // Only the part of a card inside the viewport can be pressed, so the bounds of the
        // neighbours are cut to this rectangle.
        const Rect viewport = Bounds(Concat(shape.strip, "/Viewport"));
        // The card after the chosen one, and then the one chosen before, which now lies before it; each pressed in
        // the middle of what shows of it.
        for (const Ref<EpisodeCellView>& neighbour : {*(selected + 1), *selected}) {
            // Worked out inside the loop because the first tap moves the list. The middle of the
            // whole card could lie outside the viewport when only its edge shows, so the middle of
            // the visible part is used.
            const Rect shown =
                RectUtility::ScreenBounds(*neighbour->GetComponent<RectTransform>()).Intersection(viewport);
            ASSERT_GT(shown.width * shown.height, 0) << "the card beside the chosen one shows";
            driver.TapAt(shown.Center());
            driver.Advance(1);
            EXPECT_EQ(view->SelectedCell(), neighbour);
            EXPECT_NEAR(view->Offset(*neighbour), 0, 0.01);
        }
        // A press on a card that goes on as a swipe still moves the list.
        const Rect card = RectUtility::ScreenBounds(*view->SelectedCell()->GetComponent<RectTransform>());
        // Screen y grows upwards, so a swipe towards later cards goes up in a vertical list and
        // left in one laid across. One and a half cards is far enough to leave the chosen card
        // behind.
        const Vec2 swipe = view->IsVerticalList() ? Vec2(0, card.height * 1.5f) : Vec2(-card.width * 1.5f, 0);
        driver.Drag(card.Center(), card.Center() + swipe);
        driver.Advance(2);
        // The second tap chose this card again, so any other choice now can only have come from
        // the swipe.
        EXPECT_NE(view->SelectedCell(), *selected);
    }
}

TEST_F(EpisodeList, ASwipeEndsWithTheChosenCardAtTheMiddleUpToEitherEnd) {
    const ListShape shapes[] = {{DeviceShape::Phone, nullptr, "Down"}, {DeviceShape::Tablet, "0", "Across"}};
    for (const ListShape& shape : shapes) {
        SCOPED_TRACE(EnumName(shape.device));
        LaunchOptions options = DefaultOptions();
        options.device = shape.device;
        options.dataFolder /= Concat("swipe-", EnumName(shape.device));
        if (shape.portraitMode) {
            options.settings.emplace("DEBUG_PORTRAIT_MODE", shape.portraitMode);
        }
        Launch(options);
        const Ref<EpisodeView> view = Open(shape.strip);
        driver.Advance(1);
        const Ref<EpisodeCellView> first = view->Cells().front();
        // Nothing is finished in this launch, so the list starts on its first card. The checks
        // after each swipe are made against that start.
        ASSERT_EQ(view->SelectedCell(), first);
        // Onwards by a flick and by a card and a half, then back past the first, where the list has no card to go to.
        for (const float cards : {0.6f, 1.5f, -4.0f}) {
            // Measured again for every swipe, because each drag begins on the card that is chosen
            // at that moment.
            const Rect card = RectUtility::ScreenBounds(*view->SelectedCell()->GetComponent<RectTransform>());
            // The sign carries the direction. With cards 400 wide in a list laid across, 0.6 drags
            // 240 to the left, 1.5 drags 600 to the left, and -4 drags 1600 to the right, past the
            // first card.
            const Vec2 swipe = view->IsVerticalList() ? Vec2(0, card.height * cards) : Vec2(-card.width * cards, 0);
            driver.Drag(card.Center(), card.Center() + swipe);
            driver.Advance(2);
            // The two forward swipes must leave the first card and the backward one must return to
            // it, so being on the first card has to agree with the sign of the swipe.
            EXPECT_EQ(view->SelectedCell() == first, cards < 0) << cards;
            EXPECT_NEAR(view->Offset(*view->SelectedCell()), 0, 1) << "after a swipe by " << cards << " cards";
        }
    }
}

/// The picture on a room's card.
Ptr<Sprite> PictureOf(const Ref<EpisodeCellView>& cell) {
    for (const Ref<Image>& image : cell->GetComponentsInChildren<Image>(true)) {
        // The card holds several images, so the picture is picked by the name of its object. A
        // card without one gives null, which the callers assert against before reading the
        // texture.
        if (image->GetGameObject()->Name() == "Room") {
            return image->GetSprite();
        }
    }
    return nullptr;
}

TEST_F(EpisodeList, EachRoomsCardShowsItsOwnRoomAsThePlayerLastLeftItAndAChangedCellRenewsThePicture) {
    // Asserted first, because the snapshots that this test reads from disk have to be drawn by a
    // renderer.
    ASSERT_TRUE(Graphics::OpenOffscreen());
    const Files::Path snapshot = RoomSnapshotter::PathForExpansionSnapshot(kParlour);
    // The file must be absent beforehand, or finding it after Open would not show that opening the
    // list wrote it.
    ASSERT_FALSE(Files::Exists(snapshot));
    Ref<EpisodeView> view = Open();
    ASSERT_TRUE(Files::Exists(snapshot)) << "opening the list pictures the room on show";
    const Ptr<Sprite> parlour = PictureOf(CellOf(view, kParlour));
    ASSERT_TRUE(parlour && parlour->GetTexture());
    // The width tells a rendered snapshot from the drawing that a card shows for a room not yet
    // pictured.
    EXPECT_EQ(parlour->GetTexture()->Width(), 800) << "the parlour's card shows the parlour's picture";
    const Ptr<Sprite> kitchen = PictureOf(CellOf(view, kKitchen));
    const Ptr<Sprite> bedroom = PictureOf(CellOf(view, kBedroom));
    ASSERT_TRUE(kitchen && bedroom);
    EXPECT_NE(kitchen, bedroom) << "rooms not yet decorated show pictures of their own";

    // The whole contents are kept, so that the later openings can be compared with them byte for
    // byte.
    const std::optional<Bytes> first = Files::Read(snapshot);
    view->TappedExit(true);
    driver.Advance(1);
    Open();
    EXPECT_EQ(Files::Read(snapshot), first) << "nothing changed, and the picture is kept as it was";

    // The view is fetched again because the one held in the variable belongs to the first opening,
    // which has already been closed.
    ViewManager::Main()->GetViewComponent<EpisodeView>()->TappedExit(true);
    driver.Advance(1);
    // Changes one cell of the parlour, number 2, under the same id scheme that Finish uses. The
    // three seconds that follow let the change play out before the next snapshot.
    HomeController::Instance()->RoomCells().GetCellForId(kParlour * 1000 + 2)->UpdateCellOption(3);
    driver.Advance(3);
    Open();
    EXPECT_NE(Files::Read(snapshot), first) << "the new walls are in the picture";
}

// The list that a finished room opens offers the next room, which the player has never had on screen: its card showed
// a drawing among the pictures of the rooms themselves.
TEST_F(EpisodeList, TheNextRoomsCardAfterAFinishedRoomShowsThatRoomItselfAndThePlayerStaysInTheRoomJustDone) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    Finish(kParlour);
    const Files::Path kitchen = RoomSnapshotter::PathForExpansionSnapshot(kKitchen);
    // The kitchen has no picture yet, which is what makes the room selection go there before it
    // opens the list.
    ASSERT_FALSE(Files::Exists(kitchen));
    HomeController::Instance()->HUD()->Rooms().ShowRoomSelection();
    // The list does not come at once, as the kitchen is pictured first, so the test waits for the
    // view and not for a fixed time.
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    driver.Advance(1);
    EXPECT_TRUE(Files::Exists(kitchen)) << "the kitchen is pictured before the list opens";
    const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
    const Ptr<Sprite> picture = PictureOf(CellOf(view, kKitchen));
    ASSERT_TRUE(picture && picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Width(), 800) << "the kitchen's card shows the kitchen as the renderer draws it";
    const HomeController& home = *HomeController::Instance();
    // The room on show and the player's stored room are checked separately, since the visit could
    // have left either of them at the kitchen.
    EXPECT_EQ(home.ActiveExpansionID(), kParlour) << "the home is back in the parlour";
    EXPECT_EQ(UserRooms().ExpansionID(), kParlour);
    EXPECT_FALSE(UserRooms().HasExpansion(kKitchen)) << "looking is not starting the room";
    EXPECT_FALSE(Driver::Find("SceneBlocker")) << "the room change's cover has gone";

    view->OnCloseButtonPressed();
    driver.WaitGone("EpisodeView");
    HomeController::Instance()->HUD()->Rooms().ShowRoomSelection();
    // Two steps are enough to catch the cover of a room change if a second visit had started, and
    // the list itself is awaited only afterwards.
    driver.Step(2);
    EXPECT_FALSE(Driver::Find("SceneBlocker")) << "a room pictured once is not visited again";
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
}

TEST_F(EpisodeList, EnteringAFinishedRoomFromAnotherTakesThePlayerBackToIt) {
    Finish(kParlour);
    GetValueOrCreateNew(UserRooms().Expansions(), kKitchen)->id = kKitchen;
    UserRooms().SetExpansionID(kKitchen);
    HomeController& home = *HomeController::Instance();
    // Makes a condition to wait on for a given room. The room is captured by value because the
    // returned lambda is used after this call has ended. Loaded and not loading are both required,
    // so the wait does not end on a room still being built.
    const auto builtIn = [&home](int64_t room) {
        return [&home, room] { return home.ActiveExpansionID() == room && home.Loaded() && !home.Loading(); };
    };
    home.SwitchToExpansion(kKitchen, false, nullptr, false, {}, false);
    driver.WaitUntil(builtIn(kKitchen), "the kitchen");

    const Ref<EpisodeView> view = Open();
    view->EnterPressed(CellOf(view, kParlour), nullptr, nullptr);
    driver.WaitUntil(builtIn(kParlour), "the parlour");
    // Entering a room must also close the list that it was entered from.
    EXPECT_FALSE(ViewManager::Main()->GetViewComponent<EpisodeView>());
    // The finished room flies through first, with the HUD away until the fly-through ends.
    driver.WaitUntil([&home] { return !home.CompletionAnimation().PlayingCompletionAnimation(); }, "the fly-through");
    driver.Advance(1);
    EXPECT_TRUE(home.HUD() && home.HUD()->IsShowingHUD());
}

TEST_F(EpisodeList, AStoredFlagQueuesTheOpeningConversationOfAnOwnedRoomOnce) {
    const std::string key = Format("queuePreConversation-{0}", kKitchen);
    // Writes the flag straight into the preferences. The first check answers true and deletes the
    // key, so the second finds nothing and answers false.
    Preferences::SetInt(key, 1);
    EXPECT_TRUE(EpisodeView::CheckAndRemovePreConversationState(kKitchen));
    EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_FALSE(EpisodeView::CheckAndRemovePreConversationState(kKitchen));
}

TEST_F(EpisodeList, AFeaturesHintIsDecidedAsTheListOpensKeepsTheBackButtonFromItAndHearsOfTheRoomEntered) {
    // Assigning the whole struct also empties the two recorded vectors, so the comparisons below
    // see only this test's calls.
    Hint() = {.going = true, .showing = true};
    Finish(kParlour);
    const Ref<EpisodeView> view = Open();
    // Compared as a whole vector, so a hint configured twice for one opening would fail as surely
    // as one never configured.
    EXPECT_EQ(Hint().opened, std::vector{EpisodeViewState::Career});
    driver.Back();
    driver.Advance(0.5);
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "the hint holds the list";

    // The hint stops holding the list before the room is entered, while going stays set so that
    // the entry is still recorded.
    Hint().showing = false;
    view->EnterPressed(CellOf(view, kParlour), nullptr, nullptr);
    EXPECT_EQ(Hint().entered, std::vector<int64_t>{kParlour});
    Hint() = {};
}

TEST_F(EpisodeList, TheHomeButtonOpensItAsTheCareerTabWithTheTabBarOverItsFootAndUnderADialogOverIt) {
    OnEachShape([&](DeviceShape) {
        WithTheTabBar();
        driver.Tap("EpisodeListButton");
        driver.WaitFor("EpisodeView");
        driver.Advance(0.5);
        EXPECT_EQ(Menu()->SelectedTab(), "Career");
        EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("Tabs/Career"))) << "the bar lies over the list";
        const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
        ASSERT_TRUE(view);
        const std::string list = view->IsVerticalList() ? "EpisodeView/Down" : "EpisodeView/Across";
        // The y of a rectangle is its lower edge, so the foot of the list is compared with the top
        // of the bar. One unit of slack is allowed: with the bar's top at 200, the list may begin
        // at 199.
        EXPECT_GE(Bounds(list).y + 1, Bounds("BottomMenuHUDView/Bar/Tabs").YMax()) << "the list stops above the bar";
        // Raising the bar over the list must not make it the top view, or the back button and
        // dialogs would deal with the bar instead of the list.
        EXPECT_TRUE(ViewManager::Main()->IsTopView(view->GetGameObject())) << "the bar is no view of its own";

        MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
        driver.WaitFor("MessageDialog");
        driver.Advance(0.5);
        EXPECT_FALSE(Driver::CanBeTapped(*Driver::Find("Tabs/Career"))) << "a dialog over the list covers the bar";
        driver.Back();
        driver.WaitGone("MessageDialog");
        driver.Advance(3);

        driver.Tap("EpisodeView/Close");
        driver.WaitGone("EpisodeView");
        // Once the list has closed, the bar must be lowered and back under the HUD, as being
        // raised over the list was only for the time it was open.
        EXPECT_FALSE(Canvas::IsRaised(*Menu()->GetGameObject()));
        EXPECT_EQ(Menu()->GetTransform()->Parent(), HomeController::Instance()->HUD()->GetTransform());
    });
}

TEST_F(EpisodeList, AFeaturesTabStandsBeforeTheEventsTabByItsKeyAndSwitchesTheOpenListToItsOwnRooms) {
    WithTheTabBar();
    const Ref<Transform> dock = Driver::Find("Bar/Tabs")->GetTransform();
    std::vector<std::string> names;
    for (int index = 0; index < dock->ChildCount(); ++index) {
        names.push_back(dock->GetChild(index)->GetGameObject()->Name());
    }
    // The template's own tabs, the features' in the order of their keys (the made-up one last), then the events'.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Career", "Challenges", "DIY", "Profile", "PVP", "Teams", "VIP",
                                               "Teams", "Events"}));
    // Two children are named Teams, so a path would not tell them apart. Index 8, counted from 0,
    // is the second of them, the made-up tab, and it gets a name of its own before it is tapped.
    dock->GetChild(8)->GetGameObject()->SetName("MadeUp");
    Tab() = {.going = true};
    // The tab's shows callback has changed its answer, and the refresh makes the bar ask again.
    Menu()->Refresh();

    driver.Tap("Bar/Tabs/MadeUp");
    EXPECT_EQ(Tab().taps, 1) << "with the list closed, the feature's own tap";
    const Ref<EpisodeView> view = Open();
    driver.Tap("Bar/Tabs/MadeUp");
    EXPECT_EQ(view->State(), MadeUpTab::kState);
    // Still 1, because with the list open the tap switches the list to the tab's state and leaves
    // the feature's own callback out.
    EXPECT_EQ(Tab().taps, 1);
    ASSERT_EQ(view->Cells().size(), 1u) << "the tab lists the rooms that its feature fills it with";
    EXPECT_EQ(view->Cells()[0]->Expansion()->id, kKitchen);

    Tab().going = false;
    view->SelectCareer();
    // The contribution's listShows now answers false, so the request is turned down and the state
    // stays as SelectCareer left it.
    view->SelectTab(MadeUpTab::kState);
    EXPECT_TRUE(view->IsCareer()) << "a tab with nothing to show leaves the list on the career's";
    Tab() = {};
}

TEST_F(EpisodeList, GoingBackToTheCareerTabCompletesTheWayBackOnlyWhenItsHintPointedItOut) {
    WithTheTabBar();
    // With the challenges introduced, the list keeps another tab to come back from.
    UserTutorials().Complete(Tutorials::FirstLTE);
    SetLTEExpansionID(1001);
    Tab().going = true;
    // The order matters: a completed tutorial stays completed, so the round without the hint has
    // to come first for its expectation of false to mean anything.
    for (const bool hinted : {false, true}) {
        SCOPED_TRACE(hinted ? "hinted" : "not hinted");
        const Ref<EpisodeView> view = Open();
        view->SelectTab(MadeUpTab::kState);
        ASSERT_EQ(view->State(), MadeUpTab::kState);
        if (hinted) {
            Menu()->ShowBackToCareerFTUE();
        }
        view->SelectCareer();
        EXPECT_EQ(HasCompletedTutorial(Tutorials::LTEBackToCareer), hinted);
        EXPECT_FALSE(Menu()->BackToCareerTutorialActive());
        driver.Tap("EpisodeView/Close");
        driver.WaitGone("EpisodeView");
    }
    Tab() = {};
}

TEST_F(EpisodeList, AfterARestartWithTheCareerRoomFinishedTheListComesByItselfOnce) {
    Finish(kParlour);
    DebugLevels::SetLevel(5);
    // Launching again without new options stands for the restart, so the finished parlour and the
    // level have to come back from what was saved.
    Launch();
    const auto listShows = [] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); };
    // The waiting form that returns a bool is used, so that a list that never comes fails with the
    // message given here.
    ASSERT_TRUE(driver.TryWaitUntil(listShows, 20)) << "the popup chain leads on to the list of rooms";
    driver.Advance(1);
    driver.Back();
    driver.WaitUntil([&] { return !listShows(); }, "the list to close");
    // As long again as the list was given to appear, so a second showing would have had time to
    // come.
    driver.Advance(20);
    EXPECT_FALSE(listShows()) << "once";
}

TEST_F(EpisodeList, PopupsThatComeOnceTheListIsClosedAreAnsweredBeforeTheRoomsButtonIsPressedAgain) {
    Finish(kParlour);
    DebugLevels::SetLevel(ChainRewardsManager::kMinLevel);
    UserTutorials().Complete(Tutorials::InitialBoostBundle);
    Open();
    // The web store's gift and the chain of rewards fall due while the list is open, and come once it is closed.
    UserTutorials().Complete(Tutorials::ChainRewards);
    AppConfig::DEBUG_WEBSTORE_FREE_GIFT.Set(true);
    driver.Back();
    driver.WaitUntil([] { return !ViewManager::Main()->GetViewComponent<EpisodeView>(); }, "the list to close");
    driver.WaitFor("SmartCurrencyWebFreeGiftROWPopup");

    // The command has to deal with the waiting popup before it can reach the button for the rooms,
    // and the next line expects the kitchen straight after it.
    driver.Run(Concat("enter ", kKitchen));
    EXPECT_EQ(HomeController::Instance()->ActiveExpansionID(), kKitchen);
    // The setting is not part of the fixture's saved game, so it is turned off again by hand.
    AppConfig::DEBUG_WEBSTORE_FREE_GIFT.Set(false);
}

TEST_F(EpisodeList, AFinishedRoomKeepsThePlayerInAFeaturesUnfinishedRoomElseOpensTheListOnTheTabOfTheRoomJustDone) {
    WithTheTabBar();
    Tab() = {.going = true};
    // Asks for the room selection as a finished room does and reports the tab that the list opened
    // on, or nothing if no list came within a second. It closes the list again, so each case
    // starts without one.
    const auto listAfterRoomSelection = [&]() -> std::optional<EpisodeViewState> {
        HomeController::Instance()->HUD()->Rooms().ShowRoomSelection();
        driver.Advance(1);
        const Ref<EpisodeView> view = ViewManager::Main()->GetViewComponent<EpisodeView>();
        if (!view) {
            return std::nullopt;
        }
        // Read before the close button is pressed, so the answer describes the list while it is
        // still open.
        const EpisodeViewState state = view->State();
        view->OnCloseButtonPressed();
        return state;
    };
    struct Case {
        bool featureRoom;
        bool featureRoomDone;
        bool careerRoomDone;
        // No value means that the player stays in the room and no list is expected.
        std::optional<EpisodeViewState> list;
    };
    // The career's room is finished half way through, as nothing unfinishes it.
    for (const Case& c : std::vector<Case>{{false, false, false, std::nullopt},
                                           {true, true, false, MadeUpTab::kState},
                                           {false, false, true, EpisodeViewState::Career},
                                           {true, false, true, std::nullopt},
                                           {true, true, true, MadeUpTab::kState}}) {
        // The feature's room takes precedence over the career's: with the career room done, an
        // unfinished feature room still gives no list, and a finished one opens the made-up tab
        // and not the career's.
        if (c.careerRoomDone) {
            Finish(UserRooms().ExpansionID());
        }
        Room() = {.going = c.featureRoom, .finished = c.featureRoomDone};
        EXPECT_EQ(listAfterRoomSelection(), c.list) << c.featureRoom << c.featureRoomDone << c.careerRoomDone;
        driver.WaitGone("EpisodeView");
    }
    Room() = {};
    Tab() = {};
}

TEST_F(EpisodeList, EnteringARoomBringsTheHUDBackOnceTheRoomIsBuiltOrOnceAFeatureHasSaidWhyItKeepsThePlayerOut) {
    GetValueOrCreateNew(UserRooms().Expansions(), kKitchen)->id = kKitchen;
    HomeController& home = *HomeController::Instance();
    const Ref<HUDView> hud = home.HUD();
    // Being shown is not enough, as something could still cover the HUD, so the play button must
    // also take a tap. Up to three seconds are allowed for both.
    const auto hudWorks = [&] {
        return driver.TryWaitUntil(
            [&] { return hud->IsShowingHUD() && Driver::CanBeTapped(*Driver::Find("PlayLevel")); }, 3);
    };

    Ref<EpisodeView> view = Open();
    view->EnterPressed(CellOf(view, kKitchen), nullptr, nullptr);
    // Set inside the waiting condition, which looks again and again while the room is built. Once
    // true it stays true, so even a brief showing of the HUD over an unfinished room is caught.
    bool shownOverTheBuild = false;
    driver.WaitUntil(
        [&] {
            shownOverTheBuild = shownOverTheBuild || (hud->IsShowingHUD() && !home.Loaded());
            return home.ActiveExpansionID() == kKitchen && home.Loaded();
        },
        "the kitchen");
    EXPECT_FALSE(shownOverTheBuild);
    EXPECT_TRUE(hudWorks());

    // From here on the switch to the parlour is refused with a dialog. It is set before the room
    // is entered, since the keeper is asked during the switch.
    KeptFrom() = kParlour;
    view = Open();
    view->EnterPressed(CellOf(view, kParlour), nullptr, nullptr);
    driver.WaitFor("MessageDialog");
    driver.Advance(1);
    EXPECT_FALSE(hud->IsShowingHUD()) << "not under what the feature says";
    driver.Back();
    driver.WaitGone("MessageDialog");
    EXPECT_TRUE(hudWorks());
    // The refused switch must leave the player in the kitchen that was entered before.
    EXPECT_EQ(home.ActiveExpansionID(), kKitchen);
    KeptFrom() = 0;
}

// The list pauses the room behind it until it closes. What else pauses and unpauses the room meanwhile let go of the
// list's pause with its own, and once a dialog over the list faded the list out, the room behind it drew its walls,
// floors and pieces again beside the dialogs' pictures, where it should show the picture that it holds.
TEST_F(EpisodeList, HoldsTheRoomPausedUntilItClosesWhateverPausesAndUnpausesTheRoomMeanwhile) {
    // Each case is a description for the trace and an action that pauses and then unpauses the
    // room while the list is open.
    const std::vector<std::pair<const char*, std::function<void()>>> meanwhile{
        {"the game sent to the background and back",
         [&] {
             Application::SetPaused(true);
             // Some steps are run while paused, so the pause takes effect before it is lifted.
             driver.Step(2);
             Application::SetPaused(false);
         }},
        {"the settings opened over the list and closed",
         [&] {
             New<SettingsViewController>()->Present();
             driver.WaitFor("SettingsDialog");
             driver.Tap("SettingsDialog/Close");
             driver.WaitGone("SettingsDialog");
         }},
    };
    // Cameras that are not active draw nothing and are passed over; each active one must be in its
    // paused mode, where it shows the held picture.
    const auto roomShowsItsHeldPicture = [] {
        return std::ranges::all_of(RenderCamera::All(), [](RenderCamera* camera) {
            return !camera->IsActiveAndEnabled() || camera->IsInPausedMode();
        });
    };
    for (const auto& [what, happen] : meanwhile) {
        SCOPED_TRACE(what);
        Open();
        ASSERT_TRUE(CoreRenderer::Paused());
        happen();
        driver.Advance(0.5);
        // The action has let go of its own pause by now, so the pause still in force has to be the
        // list's.
        EXPECT_TRUE(CoreRenderer::Paused());

        MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
        driver.WaitFor("MessageDialog");
        driver.Advance(1);
        (void)Graphics::CaptureScreen();
        (void)Graphics::CaptureScreen();
        // Asked after the screen has been captured twice, so the cameras are judged on frames that
        // were really drawn with the dialog over the list.
        EXPECT_TRUE(roomShowsItsHeldPicture()) << "the room drew itself under the dialog over the list";
        driver.Back();
        driver.WaitGone("MessageDialog");

        driver.Tap("EpisodeView/Close");
        driver.WaitGone("EpisodeView");
        // The other half of the rule: closing the list must give the pause back, or the room would
        // stay frozen and the next case would begin already paused.
        EXPECT_FALSE(CoreRenderer::Paused());
    }
}

} // namespace
} // namespace velmora::test
