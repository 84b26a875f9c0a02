/*
 * Plays the limited-time festival from the home screen as a player would: a launch on the built-in
 * backend, a player made at a level, then taps, driver commands and simulated time. The tests hold
 * three things against each other: the objects on screen, the game's managers and the saved
 * player. Room changes take time, so a test waits until the new room is active and loaded before
 * it skips the story and passes the popups. The festival's rooms are 1001, the lounge, and 1002,
 * the loft, and finishing the first opens the second.
 */
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "decor/stories/QuestConversationView.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "home/HomeRoom.h"
#include "hud/HUDButtons.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTE.h"
#include "lte/LTEEventDialogs.h"
#include "lte/LTEManager.h"
#include "lte/LTERoomEpisodeCellView.h"
#include "lte/LteFTUEView.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelPickups.h"
#include "services/time/TimeUtils.h"
#include "support/ContentCopy.h"
#include "support/DrawnOnScreen.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPFTUEView.h"
#include "vip/VIPManager.h"

#include "app/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Package.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>

namespace velmora::test {
namespace {

constexpr int64_t kHour = 3'600;
constexpr int64_t kDay = 24 * kHour;
// The windows of the card's cases are given as offsets in these seconds; a week is 604,800.
constexpr int64_t kWeek = 7 * kDay;

/// A player of the given level at home with the built-in backend, the first room finished, past every popup; the
/// festival rolls with the date, so it runs on any day.
class LTEHomeTest : public GameFixture {
protected:
    /// The game on the built-in backend with a data folder of that name, before a player is made.
    void LaunchOnTheLocalBackend(std::string_view folder) {
        // Stops before a player is made, so that a test can fill the visit with popups or halt at
        // the introduction, which `Arrive` would already have passed. Each name gives a data
        // folder of its own under the default one.
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.dataFolder /= folder;
        Launch(options);
    }

    void Arrive(int level, DeviceShape shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.backend = "local";
        // Level and shape are both in the folder's name, so a test that arrives several times, at
        // level 20 and then 21, or as a phone and then a tablet, keeps each player's data apart.
        options.dataFolder /= Concat("lte-", level, "-", EnumName(shape));
        Launch(options);
        // The player is made first, then the first room finished, then the popups passed. Passing
        // them also marks the event's introduction and the note at its button as done, so a test
        // about either takes the mark back or launches without this method.
        driver.Run(Concat("player ", level));
        driver.Run("finish 462");
        PassEveryHomePopup(driver);
    }

    /// The game's content with the room's bundle cut short, as a damaged file on the device would be.
    static LaunchOptions WithDamagedBundle(LaunchOptions options, int64_t room) {
        // Sixty-four bytes keep the room's file present but cut short, so that it is found and
        // fails on its contents.
        constexpr size_t kDamagedBytes = 64;
        // Placed beside the data folder and named after the room, so the content that the other
        // launches use stays as it is.
        const Files::Path content = options.dataFolder.parent_path() / Concat("content-damaged-", room);
        const Files::Path bundles = std::filesystem::path(Package::kBundleFolder);
        for (const auto& entry : std::filesystem::directory_iterator(ContentWithItsOwnBundles(content))) {
            const Files::Path copy = content / bundles / entry.path().filename();
            // The trailing underscore keeps the match exact: for room 1001 the prefix is
            // `room1001_`, which a name starting with `room10010_` does not begin with.
            if (!entry.path().filename().string().starts_with(Concat("room", room, "_"))) {
                // Whole bundles are linked and not copied. create_symlink throws when the name is
                // taken, so the copy's bundle folder must not hold these files yet.
                std::filesystem::create_symlink(entry.path(), copy);
            } else {
                EXPECT_TRUE(
                    Files::WriteText(copy, Files::ReadText(entry.path()).value_or("").substr(0, kDamagedBytes)));
            }
        }
        options.contentFolder = content;
        return options;
    }

    /// The challenges' list, as the tickets' button opens it: the menu's tab goes straight into the running room.
    Ref<EpisodeView> OpenEventsTab() {
        // The driver's command opens the list itself; a tap on the tab would enter the running
        // room and show no list. The result is empty if no list is up.
        driver.Run("roomlist challenges");
        return ViewManager::Main()->GetViewComponent<EpisodeView>();
    }

    // The open list with its selected card. The cell comes from a cast and is empty when another
    // kind of card is selected, so tests assert on it before use.
    struct FirstEventsCard {
        Ref<EpisodeView> list;
        Ref<LTERoomEpisodeCellView> cell;
    };

    /// A phone player at level 21 who has never opened an event room, with the challenges' list open on the running
    /// room's card, where the first event's Enter hint comes.
    /// The Challenges tab leads a player who is in no event room straight into the festival's first room, whose story
    /// is skipped and whose popups are passed.
    void EnterTheFestivalThroughItsTab() {
        driver.Tap("Challenges");
        // Waits for the room's id and for the end of its loading, since the id alone does not say
        // that the room can be played.
        driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                         "the festival's first room");
        driver.Run("skip");
        PassEveryHomePopup(driver);
    }

    FirstEventsCard OpenTheFirstEventsCard() {
        Arrive(21, DeviceShape::Phone);
        // Taken back after the arrival and before the list opens: opening the tab on a running
        // room completes LTEEpisode again, and the Enter hint shows only while LTEEnterEpisode is
        // not completed.
        UserTutorials().Forget(Tutorials::LTEEpisode);
        UserTutorials().Forget(Tutorials::LTEEnterEpisode);
        const Ref<EpisodeView> list = OpenEventsTab();
        return {list, list->SelectedCell().As<LTERoomEpisodeCellView>()};
    }

    // Asks for activity in the whole hierarchy, so a part that is switched on under a hidden
    // parent counts as not shown, and so does a missing part.
    static bool Shows(const Ref<EpisodeCellView>& cell, std::string_view part) {
        const Ref<Transform> found = FindRecursively(Ref<Transform>(cell->GetTransform()), part);
        return found && found->GetGameObject()->ActiveInHierarchy();
    }

    /// The texts shown under that part of the card.
    static std::string Text(const Ref<EpisodeCellView>& cell, std::string_view part) {
        const Ref<Transform> found = FindRecursively(Ref<Transform>(cell->GetTransform()), part);
        return found ? Driver::Texts(*found->GetGameObject()) : "";
    }

    // Icons are matched by the start of their names, as the copies on the rail end in `(Clone)`;
    // both rails are searched, so the side does not matter.
    static bool RailShows(std::string_view icon) {
        const Ref<HUDView> hud = HUDView::AtHome();
        const auto named = [&](const std::string& name) { return name.starts_with(icon); };
        return std::ranges::any_of(hud->Rails().ShownIcons(true), named) ||
               std::ranges::any_of(hud->Rails().ShownIcons(false), named);
    }
};

TEST_F(LTEHomeTest, AtLevelTwentyOneTheFestivalStartsAndItsIconLeadsIntoItsFirstRoomAndBack) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(20, shape);
        EXPECT_TRUE(LTEManager::Instance().LTEs().empty()) << "no event room at level 20";
        EXPECT_FALSE(RailShows("LTEHUDIcon"));

        // One level makes the difference: the same arrival at 20 leaves no event, while at 21 the
        // festival runs and already has a record with both rooms and their ticket costs.
        Arrive(21, shape);
        const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
        ASSERT_TRUE(festival);
        const Ptr<UserLTEMessage> record = festival->UserLTE();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->expansions, (std::vector<int64_t>{1001, 1002}));
        EXPECT_EQ(record->ticketCost, (std::vector<int>{500, 700}));
        ASSERT_TRUE(RailShows("LTEHUDIcon"));
        EXPECT_FALSE(RailShows("CareerHUDIcon"));

        driver.Tap("LTEHUDIcon(Clone)");
        driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                         "the festival's first room");
        driver.Run("skip");
        PassEveryHomePopup(driver);
        // The two icons take turns: the festival's stands outside its room and leads in, the
        // career's stands inside and leads back.
        EXPECT_FALSE(RailShows("LTEHUDIcon")) << "inside its own room";
        ASSERT_TRUE(RailShows("CareerHUDIcon"));

        driver.Tap("CareerHUDIcon(Clone)");
        driver.WaitUntil([] { return ExpansionMessage::IsNormalExpansion(UserRooms().ActiveExpansionID()); },
                         "the career's room");
        PassEveryHomePopup(driver);
        EXPECT_TRUE(RailShows("LTEHUDIcon"));
    }
}

TEST_F(LTEHomeTest, TheRoomStripCountsTheFestivalsPartsAndItsArrowsMoveBetweenThemOnceTheFirstIsDone) {
    const auto enter = [&](int64_t room) {
        // The wait stands outside the try, so a room that never comes still fails the test; a skip
        // that finds no conversation is forgiven.
        driver.WaitUntil([room] { return UserRooms().ActiveExpansionID() == room && !HomeRoomLoading(); },
                         Concat("room ", room));
        // A room entered again has no opening conversation to skip.
        try {
            driver.Run("skip");
        } catch (const DriverError&) {
        }
        PassEveryHomePopup(driver);
    };
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(21, shape);
        EXPECT_FALSE(Driver::Shown("RoomProgressView")) << "a career room without a second one";
        driver.Tap("LTEHUDIcon(Clone)");
        enter(1001);
        ASSERT_TRUE(Driver::Shown("RoomProgressView"));
        // The strip reads part of parts. While the lounge is undone the way on shows as NextOff,
        // which answers a tap with a tooltip and leaves the player in the room; NextOn takes its
        // place once the lounge is finished.
        EXPECT_EQ(Driver::Texts("RoomProgressView/Count/Progress"), "1/2");
        EXPECT_TRUE(Driver::Shown("RoomProgressView/Next/NextOff"));
        EXPECT_FALSE(Driver::Shown("RoomProgressView/Next/NextOn"));
        EXPECT_FALSE(Driver::Shown("RoomProgressView/Previous/PrevOn"));
        driver.Tap("RoomProgressView/Next/NextOff");
        EXPECT_TRUE(Driver::Shown("RoomProgressView/Next/NextTooltip")) << "the lounge is to be finished first";
        EXPECT_EQ(UserRooms().ActiveExpansionID(), 1001);

        // The finished lounge sends the player home; the festival's icon leads on into the loft.
        driver.Run("finish 1001");
        PassEveryHomePopup(driver);
        driver.Tap("LTEHUDIcon(Clone)");
        enter(1002);
        EXPECT_EQ(Driver::Texts("RoomProgressView/Count/Progress"), "2/2");
        EXPECT_TRUE(Driver::Shown("RoomProgressView/Previous/PrevOn"));
        // The last part shows neither form of the arrow, as nothing lies beyond 2/2.
        EXPECT_FALSE(Driver::Shown("RoomProgressView/Next/NextOn"));
        EXPECT_FALSE(Driver::Shown("RoomProgressView/Next/NextOff"));

        driver.Tap("RoomProgressView/Previous/PrevOn");
        enter(1001);
        EXPECT_EQ(Driver::Texts("RoomProgressView/Count/Progress"), "1/2");
        EXPECT_TRUE(Driver::Shown("RoomProgressView/Next/NextOn")) << "the lounge is done";
        EXPECT_FALSE(Driver::Shown("RoomSetPointer")) << "the loft is the player's already";
        driver.Tap("RoomProgressView/Next/NextOn");
        enter(1002);
    }
}

TEST_F(LTEHomeTest, TheEventsTabListsTheFestivalsRoomsAsFarAsThePlayerHasGotWithTheOneToPlaySelected) {
    Arrive(21, DeviceShape::Tablet);
    // Opens the list, reads the rooms in the order of their cards with the selected one (0 for
    // none), and closes it again, so each call sees a list built from the player's state at that
    // time.
    const auto listed = [&] {
        const Ref<EpisodeView> list = OpenEventsTab();
        std::vector<int64_t> rooms;
        for (const Ref<EpisodeCellView>& cell : list->Cells()) {
            rooms.push_back(cell->Expansion()->id);
        }
        const int64_t selected = list->SelectedCell() ? list->SelectedCell()->Expansion()->id : 0;
        list->TappedExit(true);
        driver.WaitUntil([] { return !ViewManager::Main()->GetViewComponent<EpisodeView>(); }, "the list to close");
        return std::pair(rooms, selected);
    };
    EXPECT_EQ(listed(), std::pair(std::vector<int64_t>{1001}, int64_t(1001))) << "the loft waits for the lounge";

    driver.Run("finish 1001");
    PassEveryHomePopup(driver);
    EXPECT_EQ(listed(), std::pair(std::vector<int64_t>{1001, 1002}, int64_t(1002)));
}

TEST_F(LTEHomeTest, TheFirstRunningEventsCardPointsAtItsEnterButtonUntilThePlayerEnters) {
    const auto [list, cell] = OpenTheFirstEventsCard();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEEpisode)) << "done as the tab opens on a running room";
    EXPECT_TRUE(cell->EnterHintShowing());
    EXPECT_TRUE(list->TutorialActive());
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("EpisodeView/Close")) << "the close is put away while the hint waits for the room";
    // Called straight, since the button is put away; the list has to refuse the close itself.
    list->OnCloseButtonPressed();
    driver.Advance(1);
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "the close button waits for the room";
    // A part that cannot be found gives an empty rectangle, which could pass the overlap check
    // without being there. The sizes are checked as well, so that a renamed path fails the test.
    const auto bounds = [&](std::string_view path) {
        const Ref<Transform> part = cell->GetTransform()->Find(path);
        return part ? RectUtility::ScreenBounds(RectTransform::Of(*part)) : Rect{};
    };
    ASSERT_GT(bounds("EnterHint/Tip/Bubble").height, 0);
    for (const char* text : {"Texts/Name", "Texts/Info/Description", "Texts/Location"}) {
        EXPECT_FALSE(bounds("EnterHint/Tip/Bubble").Overlaps(bounds(text))) << "the hint covers " << text;
        EXPECT_GT(bounds(text).width, 0) << text;
    }

    cell->PressedEnterButton();
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEEnterEpisode));
}

// The hint holds the list's close only while its Enter takes the player in: an event that runs out under it takes its
// Enter away, and the hint, the close and the back key with it.
TEST_F(LTEHomeTest, AnEventThatRunsOutUnderTheEnterHintGivesTheListItsCloseAndBackKeyAgain) {
    const Ref<LTERoomEpisodeCellView> cell = OpenTheFirstEventsCard().cell;
    ASSERT_TRUE(cell && cell->Event());
    ASSERT_TRUE(cell->EnterHintShowing());
    driver.Advance(1);
    ASSERT_FALSE(Driver::Find("EpisodeView/Close"));

    // The end is set one second ahead and not in the past, so the event runs out while the card is
    // open; three seconds of game time carry it over.
    cell->Event()->endTime = TimeUtils::ServerTimeNow() + 1;
    driver.Advance(3);
    EXPECT_FALSE(cell->EnterButtonInteractable());
    EXPECT_FALSE(cell->EnterHintShowing()) << "no hint at a button that is gone";
    EXPECT_TRUE(Driver::Find("EpisodeView/Close"));
    driver.Back();
    driver.WaitUntil([] { return !ViewManager::Main()->GetViewComponent<EpisodeView>(); }, "the list to close");
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::LTEEnterEpisode)) << "the hint comes again with the next event";
}

TEST_F(LTEHomeTest, AnEventRoomsCardShowsWhetherItRunsWaitsHasRunOutOrWasBoughtBack) {
    Arrive(21, DeviceShape::Tablet);
    const Ref<EpisodeView> list = OpenEventsTab();
    const Ref<LTERoomEpisodeCellView> cell = list->SelectedCell().As<LTERoomEpisodeCellView>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->EnterButtonInteractable());
    EXPECT_TRUE(Shows(cell, "New"));
    EXPECT_NE(Text(cell, "Parts").find(Localize("LTE:PARTS", 1, 2)), std::string::npos) << Text(cell, "Parts");

    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    const Ptr<LTEMessage> definition = LTEManager::Instance().GetLTEMessage(festival->id);
    const int64_t now = TimeUtils::ServerTimeNow();
    // One state of the card: `startIn` and `endIn` are seconds from now, `shown` names the part of
    // the card that must be visible and `enter` tells whether its button can be pressed. So -kWeek
    // and -1 mean a window that opened a week ago and closed a second ago.
    struct Case {
        const char* name;
        int part;
        int64_t startIn;
        int64_t endIn;
        bool drop;
        bool bought;
        const char* shown;
        bool enter;
    };
    // The second and third cases share one window and differ only in the purchase, which turns
    // Expired into Unlocked and gives Enter back. The last differs from the second only in its
    // mode, which changes the wording.
    const Case cases[] = {
        {"the second part before the first is done", 2, -kHour, kDay, false, false, "TimeLeft", false},
        {"run out", 1, -kWeek, -1, false, false, "Expired", false},
        {"run out, bought back", 1, -kWeek, -1, false, true, "Unlocked", true},
        {"not started, not the coming event", 1, 2 * kWeek, 3 * kWeek, false, false, "Locked", false},
        {"run out in drop mode", 1, -kWeek, -1, true, false, "Expired", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Made anew for each case and given its window and mode after Create, so those of the case
        // before are not carried over.
        const Ptr<LTE> lte = LTE::Create(definition, festival->UserLTE());
        lte->startTime = now + each.startIn;
        lte->endTime = now + each.endIn;
        lte->gameMode = each.drop ? int(LTEGameMode::Drop) : 0;
        std::vector<int64_t>& bought = App::User().Saved(kSavedUnlockedLTEs);
        // The list belongs to the saved player and outlives the case, so it is emptied before each
        // one; otherwise the purchase of the third case would also count for the two after it.
        bought.clear();
        if (each.bought) {
            bought.push_back(lte->id);
        }
        const int64_t room = each.part == 1 ? lte->expansionId : lte->part2ExpansionId;
        cell->Setup(list, App::Context()->GetExpansion(room), lte, each.part, 0);
        EXPECT_TRUE(Shows(cell, each.shown));
        EXPECT_EQ(cell->EnterButtonInteractable(), each.enter);
        if (std::string_view(each.shown) == "Expired") {
            const std::string expired = Localize(each.drop ? "LTE_DROP:COUPONS_EXPIRED" : "LTE:COUPONS_EXPIRED");
            EXPECT_NE(Text(cell, "Expired").find(expired), std::string::npos) << Text(cell, "Expired");
        }
        // Holds both ways: the drop mode's default description must show in that mode and must not
        // in the other.
        EXPECT_EQ(cell->ExpansionDescription() == Localize("LTE_DROP:DEFAULT_ROOM_DESCRIPTION"), each.drop);
        EXPECT_FALSE(Shows(cell, "Countdown"));
    }
    App::User().Saved(kSavedUnlockedLTEs).clear();
}

TEST_F(LTEHomeTest, TheEventsInvitationTakesThePlayerIntoItsFirstRoomOrClosesItselfOnceTheEventHasRunOut) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    LTEPopupView::Present(festival);
    ASSERT_TRUE(driver.WaitFor("LTE_PopupDialog"));
    const std::string texts = Driver::Texts("LTE_PopupDialog");
    EXPECT_NE(texts.find(Localize("LTE:PARTS", 1, 2)), std::string::npos) << texts;
    driver.Tap("LTE_PopupDialog/Enter");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    EXPECT_EQ(LTEExpansionID(), 1001);
    driver.WaitGone("LTE_PopupDialog");

    // A second LTE on the same definition and record, whose end lies a second ahead: the popup
    // opens on a running event and must close itself once three seconds have passed.
    const Ptr<LTE> ended = LTE::Create(LTEManager::Instance().GetLTEMessage(festival->id), festival->UserLTE());
    ended->endTime = TimeUtils::ServerTimeNow() + 1;
    LTEPopupView::Present(ended);
    ASSERT_TRUE(driver.WaitFor("LTE_PopupDialog"));
    driver.Advance(3);
    driver.WaitGone("LTE_PopupDialog");
}

TEST_F(LTEHomeTest, TheFirstEventIsIntroducedThenItsButtonAndInItsRoomThePlayButtonArePointedAtOnceEach) {
    Arrive(21, DeviceShape::Phone);
    AppUser& user = App::User();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::FirstLTE)) << "the introduction came and was read";
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEHud)) << "so did the note at the event's button";

    // Asks the popup chain again at each poll, since the step may not be free to come at the first
    // asking.
    const auto shown = [&](std::string_view step) {
        driver.WaitUntil(
            [&] {
                HUDView::AtHome()->Popups().ShowPopupsIfNeeded(false);
                return Driver::Find(step) != nullptr;
            },
            step);
    };
    // The arrival has completed this step, so the mark is taken back in the saved player to bring
    // the note again.
    user.User()->tutorials[int(Tutorials::LTEHud)] = false;
    shown("LteFTUEView/HudButton");
    driver.Advance(1);
    const auto bounds = [](const Ref<GameObject>& object) {
        return object ? RectUtility::ScreenBounds(RectTransform::Of(*object->GetTransform())) : Rect{};
    };
    const Rect note = bounds(Driver::Find("LteFTUEView/HudButton/Pointer/Note"));
    // An object that is not found gives an empty rectangle, and a note without width could lie
    // left of the rail while nothing shows; hence the width checks before the positions are
    // compared.
    ASSERT_GT(note.width, 0);
    const Rect otherRail = bounds(Driver::Find("TopRightSide"));
    ASSERT_GT(otherRail.width, 0);
    EXPECT_LE(note.XMax(), otherRail.x) << "the note covers the other rail's icons";
    const auto pointerShown = [] {
        const Ref<GameObject> pointer = Driver::Find("LteFTUEView/HudButton/Pointer");
        return pointer && pointer->ActiveInHierarchy();
    };
    HUDView::AtHome()->SendToBackground();
    EXPECT_FALSE(pointerShown()) << "the arrow at the event's button goes with the HUD";
    // Nothing is called here to bring the HUD back: it returns by itself as time passes, and the
    // arrow with it.
    driver.WaitUntil(pointerShown, "the arrow again with the HUD");
    driver.Advance(1);
    driver.Tap("LTEHUDIcon(Clone)");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEHud));
    EXPECT_FALSE(Driver::Find("LteFTUEView/HudButton"));
    driver.Run("skip");

    user.User()->tutorials[int(Tutorials::LTEPlayLevel)] = false;
    shown("LteFTUEView/PlayLevel");
    EXPECT_NE(Driver::Texts("LteFTUEView/PlayLevel").find(Localize("LTE:TUTORIAL_PLAY")), std::string::npos);
    driver.Advance(1);
    // The tap on the button that is pointed at completes the step and takes the note down, as the
    // tap on the event's icon did above.
    driver.Tap("PlayHolder/PlayLevel");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEPlayLevel));
    EXPECT_FALSE(Driver::Find("LteFTUEView/PlayLevel"));
}

TEST_F(LTEHomeTest, TheIntroductionSpotlightsTheChallengesTabWhoseTapEndsItOnceAndOpensTheEventsRooms) {
    LaunchOnTheLocalBackend("lte-introduction");
    driver.Run("player 21");
    driver.Run("finish 462");
    // Stops at the introduction in place of passing every popup, since its card has to be answered
    // by hand here.
    driver.Run("popups LteFTUEView/Intro");
    ASSERT_TRUE(Driver::Find("LteFTUEView/Intro"));
    driver.Advance(1);
    driver.Tap("LteFTUEView/Intro/Card/Panel/Next");
    driver.Advance(1);
    const Ref<HUDView> hud = HUDView::AtHome();
    EXPECT_FALSE(Driver::Find("LteFTUEView/Intro"));
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    // The card's Next hands over to a spotlight on the tab. The introduction counts as done only
    // when the tab is tapped, so FirstLTE is still open between the two.
    ASSERT_TRUE(menu->LTETutorialActive());
    EXPECT_TRUE(hud->Guide().TutorialActive()) << "the spotlight holds the home's popups and cells";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::FirstLTE));
    // With the HUD disabled the tab must still answer, or the spotlight would hold the player with
    // nothing to tap.
    hud->DisableHUD();
    driver.Tap("Bar/Tabs/Challenges");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::FirstLTE)) << "the tab is tappable whatever holds the HUD";
    EXPECT_FALSE(menu->LTETutorialActive());
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    // During the introduction the tab opens the list; outside it the same tap goes straight into
    // the running room, as another test checks.
    EXPECT_TRUE(list->IsLTE());
    driver.Advance(1);
    const Ref<LTERoomEpisodeCellView> cell = list->SelectedCell().As<LTERoomEpisodeCellView>();
    ASSERT_TRUE(cell);
    cell->PressedEnterButton();
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    driver.Run("skip");
    PassEveryHomePopup(driver);
    // The chain is asked five times with a second between, so that an introduction which comes
    // back late is caught too.
    for (int check = 0; check < 5; ++check) {
        hud->Popups().ShowPopupsIfNeeded(false);
        driver.Advance(1);
    }
    EXPECT_FALSE(Driver::Find("LteFTUEView/Intro")) << "once only";
    EXPECT_FALSE(menu->LTETutorialActive());
}

// A veteran whose visit was full of other popups came into an event's room by its invitation and played there before
// its introduction came; under the introduction, the back key did nothing.
TEST_F(LTEHomeTest, APlayerInAnEventsRoomBeforeItsIntroductionMeetsItThereBeforePlayingAndTheBackKeyClosesIt) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    AppUser& user = App::User();
    // Undone after the arrival, which had shown it. The visit is then filled up, so the
    // introduction has to come despite the limit on popups.
    user.User()->tutorials[int(Tutorials::FirstLTE)] = false;
    LTEPopupView::Present(festival);
    driver.Tap("LTE_PopupDialog/Enter");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    driver.WaitGone("LTE_PopupDialog");
    driver.Run("skip");
    for (int popup = 0; popup < HomePopups::kPopupsInAVisitAtMost; ++popup) {
        HomePopups::Showed();
    }
    ASSERT_TRUE(HomePopups::VisitIsFull());

    const Ref<HUDView> hud = HUDView::AtHome();
    // The outcome comes back as a bool, so the assert below can say what was expected.
    const bool introduced = driver.TryWaitUntil(
        [&] {
            hud->Popups().ShowPopupsIfNeeded(true);
            return Driver::Find("LteFTUEView/Intro") != nullptr;
        },
        5);
    ASSERT_TRUE(introduced) << "the introduction comes in the room, before its first level";
    driver.Advance(1);
    driver.Back();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LteFTUEView/Intro"));
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::FirstLTE));
    // Here closing the card ends the introduction at once: FirstLTE is complete and no spotlight
    // follows, unlike the way through the card's Next at home.
    EXPECT_FALSE(hud->BottomMenuHUD()->LTETutorialActive()) << "no spotlight on the tab that the player came by";
    EXPECT_FALSE(hud->Guide().TutorialActive());
    EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting()) << "the key asked nothing else";
    EXPECT_EQ(UserRooms().ActiveExpansionID(), 1001);
}

// A veteran's first visit home was full with the daily bonus and the gifts before the step that starts the running
// event came, so its room stayed shut and the Projects tab said only when the next event opens, days later.
TEST_F(LTEHomeTest, AVisitFullOfOtherPopupsStillStartsTheRunningEventSoItsTabLeadsIntoItsRoom) {
    LaunchOnTheLocalBackend("lte-full-visit");
    driver.Run("player 21");
    // The visit is filled after the player is made and before the first room is finished, ahead of
    // the popup step that would start the event. It must still be full afterwards, or the test
    // would be about a new visit.
    for (int popup = 0; popup < HomePopups::kPopupsInAVisitAtMost; ++popup) {
        HomePopups::Showed();
    }
    ASSERT_TRUE(HomePopups::VisitIsFull());
    driver.Run("finish 462");
    ASSERT_TRUE(HomePopups::VisitIsFull()) << "still the first visit";
    const Ref<HUDView> hud = HUDView::AtHome();
    driver.Advance(3);
    hud->Popups().ShowPopupsIfNeeded(true);
    EXPECT_TRUE(LTEManager::Instance().ActiveLTERoom()) << "the running event starts for the player";

    driver.Tap("Tabs/Challenges");
    driver.Advance(1);
    const Ref<GameObject> tooltip = Driver::Find("Tabs/Challenges/Tip/ChallengesTooltip");
    // The message is built only if the check fails, and that takes a tooltip that is there, so the
    // dereference never meets an empty one.
    EXPECT_FALSE(tooltip && tooltip->ActiveSelf()) << Driver::Texts(*tooltip);
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
}

TEST_F(LTEHomeTest, WhileTheFestivalsTicketsDropTheTopBarWidensAsFarAsTheScreenGoesAndThePlayButtonGlows) {
    // The cast gives null when the container has another kind of transform. It is read anew at
    // each use, since every arrival launches the game again.
    const auto topBar = [] {
        return dynamic_cast<RectTransform*>(HUDView::AtHome()->TopCenterHudContainer()->GetTransform());
    };
    // Reads the name of the state that the glow's animator is in; a missing glow or animator gives
    // an empty text, which matches neither Off nor Tickets.
    const auto playButtonLook = [] {
        const Ref<Transform> glow = FindRecursively(Ref<Transform>(HUDView::AtHome()->GetTransform()), "EventGlow");
        const Ref<Animator> animator = glow ? glow->GetGameObject()->GetComponent<Animator>() : nullptr;
        return animator ? std::string(animator->CurrentStateName()) : "";
    };
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(20, shape);
        driver.Advance(1);
        ASSERT_TRUE(topBar());
        EXPECT_EQ(topBar()->Width(), 600);
        EXPECT_EQ(playButtonLook(), "Off");

        Arrive(21, shape);
        driver.Advance(1);
        ASSERT_TRUE(LTEManager::Instance().ActiveLTERoom());
        // A narrower screen takes the whole bar a little smaller.
        const float screen = topBar()->ParentRect()->Width();
        EXPECT_EQ(topBar()->Width(), 800);
        // The width stays 800 in the bar's own units and the scale does the fitting: on a parent
        // 750 wide the scale is 0.9375, and 800 * 0.9375 = 750. On a parent of 800 or more it is
        // 1.
        EXPECT_FLOAT_EQ(topBar()->Width() * topBar()->LocalScale().x, std::min(800.0f, screen));
        EXPECT_EQ(playButtonLook(), "Tickets") << "a level drops the festival's tickets";
    }
}

/// The VIP introduction's note over the play button stood over the strip of the festival's parts, its count and the
/// arrow to the next part, in the festival's room at both shapes. It stands above the strip, and waits while the
/// arrow's own tip stands open over it.
TEST_F(LTEHomeTest, TheVIPNoteAtPlayStandsAboveTheStripOfTheFestivalsPartsAndWaitsForItsArrowsTip) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        // Arrives at the least level for the VIP rooms, as the note belongs to their introduction;
        // the festival's icon has to be on the rail at that level as well.
        Arrive(VIPManager::kMinLevel, shape);
        driver.Tap("LTEHUDIcon(Clone)");
        driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); }, "the lounge");
        driver.Run("skip");
        PassEveryHomePopup(driver);
        const Ref<VIPFTUEView> vip = GetVIPFTUE();
        ASSERT_TRUE(vip && Driver::Shown("RoomProgressView"));
        // Shown by a direct call, so the test need not play through the steps before it.
        vip->ShowPlayLevelTutorial();
        driver.Advance(1);
        const Ref<GameObject> note = Driver::Find("VIPFTUEView/PlayLevelNote/Pointer/Note");
        ASSERT_TRUE(note && note->ActiveInHierarchy());
        EXPECT_FALSE(DrawnOnScreen(*note).Overlaps(DrawnOnScreen(*Driver::Find("RoomProgressView"))))
            << "the note covers the strip";

        // The lounge is not done, so the tap opens the arrow's tooltip and leaves the player in
        // the room. The note is still the object found above, which now has to be hidden.
        driver.Tap("RoomProgressView/Next/NextOff");
        driver.Advance(1);
        ASSERT_TRUE(Driver::Shown("RoomProgressView/Next/NextTooltip"));
        EXPECT_FALSE(note->ActiveInHierarchy()) << "the arrow's tip opens where the note stands";
    }
}

TEST_F(LTEHomeTest, TheIntroductionsPortraitStaysClearOfTheCountersAtBothShapes) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(21, shape);
        // The introduction has been and gone on the way home; its card is brought back as it first stood.
        const Ref<LteFTUEView> tutorial = GetLteFTUE();
        ASSERT_TRUE(tutorial);
        const Ref<Transform> intro = FindRecursively(Ref<Transform>(tutorial->GetTransform()), "Intro");
        ASSERT_TRUE(intro);
        // Only the card's object is switched on, and the end of the round switches it off again.
        intro->GetGameObject()->SetActive(true);
        driver.Advance(1);
        const Ref<Transform> portrait = FindRecursively(intro, "Portrait");
        ASSERT_TRUE(portrait);
        Ref<GameObject> shown;
        // Of the two looks the active one is measured, since the bounds of a hidden one would say
        // nothing about what the player sees.
        for (const char* look : {"Upright", "Landscape"}) {
            if (const Ref<Transform> each = portrait->Find(look); each && each->GetGameObject()->ActiveInHierarchy()) {
                shown = each->GetGameObject();
            }
        }
        ASSERT_TRUE(shown) << "one of the portrait's looks shows";
        const Rect counters =
            RectUtility::ScreenBounds(RectTransform::Of(*Driver::Find("TopBar/Counters")->GetTransform()));
        EXPECT_FALSE(RectUtility::ScreenBounds(RectTransform::Of(*shown->GetTransform())).Overlaps(counters));
        intro->GetGameObject()->SetActive(false);
    }
}

TEST_F(LTEHomeTest, ADamagedEventRoomLeavesThePlayerInTheCareersRoomSaysSoAndKeepsTheTickets) {
    LaunchOptions options = DefaultOptions();
    options.backend = "local";
    options.dataFolder /= "lte-damaged";
    // The content has to be damaged before the launch, which takes its folder from the options.
    Launch(WithDamagedBundle(options, 1001));
    driver.Run("player 21");
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    // Tickets are earned before the failed entry, so the last check shows that falling back to the
    // career's room costs none.
    festival->EarnTickets(120);
    const int64_t career = UserRooms().ExpansionID();

    driver.Tap("LTEHUDIcon(Clone)");
    // The wait names no room, since the entry to 1001 is expected to fail: any room that stands
    // will do, and the next check tells which.
    driver.WaitUntil([] { return HomeRoomLoaded() && !HomeRoomLoading(); }, "a room to be built");
    driver.Advance(2);
    EXPECT_EQ(UserRooms().ActiveExpansionID(), career) << "the room that works";
    ASSERT_TRUE(driver.WaitFor("MessageDialog"));
    EXPECT_NE(Driver::Texts("MessageDialog").find(Localize("ROOM_FAILED:FALLBACK")), std::string::npos);
    EXPECT_EQ(LTEManager::Instance().GetLTE(festival->id)->Tickets(), 120) << "nothing paid is lost";
}

TEST_F(LTEHomeTest, TheFestivalsIconStartsARoomDueToStartOverWithItsOpeningConversationAndLaterOnesWithout) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    // The festival's first room stands in for one that the player had decorated before.
    const Ptr<UserStateMessage> user = App::User().User();
    // Two cells with options 2 and 1 stand for the earlier decoration; without them the count of 0
    // after the entry would prove nothing.
    const auto held = user->expansions[1001] = New<UserExpansionMessage>();
    held->id = 1001;
    held->options = {2, 1};
    // Saved under the festival's id with the reset still due. The first entry empties the room and
    // clears the flag; the second finds it cleared, and the story is not told again.
    const auto replacement = kSavedLTEReplacements.Of(user)[festival->id] = New<UserLTEReplacementMessage>();
    replacement->expansionId = 1001;
    replacement->resetNeeded = true;
    const auto conversation = [] { return ViewManager::Main()->GetViewComponent<QuestConversationView>(); };
    const auto inRoom = [](int64_t room) {
        return [room] { return UserRooms().ActiveExpansionID() == room && !HomeRoomLoading(); };
    };

    driver.Tap("LTEHUDIcon(Clone)");
    driver.WaitUntil(inRoom(1001), "the festival's first room");
    EXPECT_EQ(UserRooms().GetExpansionCellCount(1001), 0) << "the room starts over";
    EXPECT_FALSE(replacement->resetNeeded);
    ASSERT_TRUE(driver.TryWaitUntil([&] { return static_cast<bool>(conversation()); }, 10))
        << "its story starts from the beginning";
    driver.Run("skip");
    PassEveryHomePopup(driver);

    driver.Tap("CareerHUDIcon(Clone)");
    driver.WaitUntil([] { return ExpansionMessage::IsNormalExpansion(UserRooms().ActiveExpansionID()); },
                     "the career's room");
    PassEveryHomePopup(driver);
    driver.Tap("LTEHUDIcon(Clone)");
    driver.WaitUntil(inRoom(1001), "the festival's first room again");
    // Three seconds leave time for a conversation to open, so that its absence means something.
    driver.Advance(3);
    EXPECT_FALSE(conversation()) << "a room entered again tells nothing again";
}

TEST_F(LTEHomeTest, TheRoomButtonInTheFestivalsRoomAndTheTicketsButtonOpenTheChallengesTab) {
    Arrive(21, DeviceShape::Phone);
    // The hint at the first event's enter button would keep the list open until the player enters.
    UserTutorials().Complete(Tutorials::LTEEnterEpisode);
    const auto listShown = [] { return ViewManager::Main()->GetViewComponent<EpisodeView>(); };
    // The list is looked up at each poll and not kept, so the wait ends when the view is really
    // gone.
    const auto closeList = [&] {
        listShown()->OnCloseButtonPressed();
        driver.WaitUntil([&] { return !listShown(); }, "the list of rooms to close");
        PassEveryHomePopup(driver);
    };
    const Ref<HUDView> hud = HUDView::AtHome();
    // At home, before an event room is entered, the tickets' button must choose the tab itself;
    // later, inside the festival's room, the room button must land on the same tab.
    hud->Buttons().OnLTCurrencyButtonPressed();
    driver.WaitUntil([&] { return static_cast<bool>(listShown()); }, "the list of rooms");
    EXPECT_EQ(listShown()->State(), EpisodeViewState::Challenges) << "the tickets lead to their rooms";
    closeList();

    driver.Tap("LTEHUDIcon(Clone)");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    driver.Run("skip");
    PassEveryHomePopup(driver);
    HUDView::AtHome()->Buttons().OnRoomButtonPressed();
    driver.WaitUntil([&] { return static_cast<bool>(listShown()); }, "the list of rooms");
    EXPECT_EQ(listShown()->State(), EpisodeViewState::Challenges) << "the room's own tab";
}

TEST_F(LTEHomeTest, TheChallengesTabCountsWhatTheTicketsBuyAndGoesStraightIntoTheRunningRoomWhichItThenMarks) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    const auto badge = [] {
        return Driver::Find("Tabs/Challenges")->GetComponent<BottomMenuHudButtonView>()->BadgeText();
    };
    EXPECT_EQ(badge(), "") << "no tickets, nothing to buy";
    // 500 is the first ticket cost in the festival's record at this level, the second being 700,
    // so at least one cell can be bought.
    festival->EarnTickets(500);
    // The badge is read after two of the header's intervals, which leaves time for it to be
    // refreshed.
    driver.Advance(HUDView::kHeaderSeconds * 2);
    // The expected number comes from the event itself, so the badge is held to the game's own
    // count and no price is repeated here.
    const int cells = LTEManager::Instance().ActiveLTERoom()->CellsCanBeCompleted();
    ASSERT_GE(cells, 1);
    EXPECT_EQ(badge(), std::to_string(cells));

    driver.Tap("Challenges");
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    EXPECT_FALSE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "no list on the way";
    driver.Run("skip");
    PassEveryHomePopup(driver);
    EXPECT_EQ(menu->SelectedTab(), "Challenges") << "the tab of the room the player is in";
}

// The tab and the event's icon lead straight into the room, past the list's hint at the card's Enter, which then came
// the next time the list opened, pointing a player already decorating the room at the way in, and holding the list.
TEST_F(LTEHomeTest, APlayerWhoEnteredTheRunningRoomThroughItsTabIsNotPointedAtItsCardsEnterAfterwards) {
    Arrive(21, DeviceShape::Phone);
    // Forgotten after the arrival, so the hint is due again. The way in through the tab then has
    // to complete LTEEnterEpisode, though the card's Enter was never pressed.
    Player().GetTutorials().Forget(Tutorials::LTEEpisode);
    Player().GetTutorials().Forget(Tutorials::LTEEnterEpisode);
    EnterTheFestivalThroughItsTab();
    EXPECT_TRUE(App::User().GetTutorials().IsCompleted(Tutorials::LTEEnterEpisode));

    const Ref<EpisodeView> list = OpenEventsTab();
    const Ref<LTERoomEpisodeCellView> cell = list->SelectedCell().As<LTERoomEpisodeCellView>();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->EnterHintShowing());
    EXPECT_FALSE(list->TutorialActive());
}

TEST_F(LTEHomeTest, AfterItsEventTheChallengesTabStillOpensTheListOnARoomThePlayerHasEntered) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    // Entering puts the room among the player's, and that is what the tab still has to show once
    // no event runs.
    EnterTheFestivalThroughItsTab();
    ASSERT_TRUE(UserRooms().HasExpansion(festival->expansionId));

    // The event has run out, and no other starts within a day.
    Clock::Simulate(festival->endTime + 60);
    driver.Advance(3);
    PassEveryHomePopup(driver);
    ASSERT_FALSE(LTEManager::Instance().ActiveLTERoom());
    // The list may be up already when the event has ended. It is closed first, so that the one
    // found below is the one the tap opened.
    if (ViewManager::Main()->GetViewComponent<EpisodeView>()) {
        driver.Back();
        driver.WaitGone("EpisodeView");
    }
    driver.Tap("Tabs/Challenges");
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the room list");
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()->IsLTE()) << "the room is still the player's";
    const Ref<GameObject> tooltip = Driver::Find("Tabs/Challenges/Tip/ChallengesTooltip");
    EXPECT_FALSE(tooltip && tooltip->ActiveSelf()) << "no word that the tab is closed";
}

TEST_F(LTEHomeTest, TheFestivalsLevelsCarryItsTicketsOnTheirTilesInItsTicketsPicture) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    ASSERT_FALSE(festival->IsDropCurrency()) << "the festival's tickets ride on the pieces";
    PuzzleDriver puzzle(driver);
    puzzle.EnterLevel(21);
    const GameController& game = GameController::Instance();
    EXPECT_EQ(game.Puzzle()->lteID, festival->id);
    EXPECT_EQ(game.Pickups().TicketImagePath(), festival->CurrencyImagePath());
    EXPECT_FLOAT_EQ(game.Pickups().TicketProbability(), LTE::TileCurrencyProbability());
    // A few pieces in a hundred carry one: the pieces are dealt their chance again until some do.
    int tickets = 0;
    // Chance decides, so the pieces are dealt up to ten times and the loop stops after the first
    // deal that gives a ticket. A slot or its tile can be missing, hence the null checks.
    for (int deal = 0; deal < 10 && tickets == 0; ++deal) {
        for (const Ref<Slot>& slot : game.Board().AllSlots()) {
            if (const Ptr<Tile> tile = slot ? slot->GetTile() : nullptr) {
                tile->AddTickets();
                tickets += tile->Tickets();
            }
        }
    }
    EXPECT_GE(tickets, 1) << "some of the pieces carry a ticket";
}

TEST_F(LTEHomeTest, InAVIPRoomTheEventsIconGivesWayToTheWayBackToTheCareer) {
    Arrive(VIPManager::kMinLevel, DeviceShape::Phone);
    ASSERT_TRUE(RailShows("LTEHUDIcon"));
    // Both VIP introductions are marked as done, then the VIP state is reset and given five
    // tickets, so the unlock below does not depend on what the arrival left.
    UserTutorials().Complete(Tutorials::VIPIntro);
    UserTutorials().Complete(Tutorials::VIPHUDIcon);
    VIPManager& vip = VIPManager::Instance();
    vip.Reset();
    vip.EarnTickets(5);
    vip.UnlockEpisode(*vip.ActiveEpisode());
    driver.Run(Concat("visit ", vip.ActiveEpisode()->expansionId));
    PassEveryHomePopup(driver);
    ASSERT_TRUE(ExpansionMessage::IsVIP(UserRooms().ActiveExpansionID()));
    EXPECT_FALSE(RailShows("LTEHUDIcon"));
    EXPECT_TRUE(RailShows("CareerHUDIcon"));
}

TEST_F(LTEHomeTest, EnteringTheFestivalsRoomFromItsCardMakesItThePlayersEventAndTheMenuMarksItsTab) {
    Arrive(21, DeviceShape::Phone);
    // A running event is not yet the player's: ActiveLTERoom is there once the player is home at
    // level 21, while PlayerLTE stays empty until its room is entered.
    ASSERT_FALSE(PlayerLTE()) << "the player holds no event room yet";
    const Ref<EpisodeView> list = OpenEventsTab();
    const Ref<LTERoomEpisodeCellView> card = list->SelectedCell().As<LTERoomEpisodeCellView>();
    ASSERT_TRUE(card);
    card->PressedEnterButton();
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    EXPECT_EQ(LTEExpansionID(), 1001);
    ASSERT_TRUE(PlayerLTE());
    EXPECT_EQ(PlayerLTE()->id, LTEManager::Instance().ActiveLTERoom()->id);
    EXPECT_EQ(EventRoomTabs::Held(), EpisodeViewState::Challenges) << "the menu marks the challenges tab";
}

// Once the player's event is done, its tab points back at the career's tab of the menu under the list, and choosing
// that tab ends the hint for good; the hint shows on no other tab, nor while the event runs.
TEST_F(LTEHomeTest, OnceThePlayersEventIsDoneTheChallengesTabPointsAtTheCareersTabWhoseChoiceEndsTheHint) {
    Arrive(21, DeviceShape::Phone);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    const Ref<EpisodeView> first = OpenEventsTab();
    first->SelectedCell().As<LTERoomEpisodeCellView>()->PressedEnterButton();
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == 1001 && !HomeRoomLoading(); },
                     "the festival's first room");
    driver.Run("skip");
    PassEveryHomePopup(driver);
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    // Presents the list on a given tab without the menu, whose own tab would lead into the running
    // room.
    const auto openOn = [&](EpisodeViewState tab) {
        EpisodeView::Present(0, tab);
        driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                         "the room list");
        driver.Advance(1);
    };
    // By the back key: the hint's shade holds every button but the career's tab.
    const auto close = [&] {
        driver.Back();
        driver.WaitGone("EpisodeView");
    };
    openOn(EpisodeViewState::Challenges);
    EXPECT_FALSE(menu->BackToCareerTutorialActive()) << "the event still runs";
    close();

    // Both parts have to be done for the event to be completed. The cells are set directly, so the
    // player is not sent home as by a finished room, and 1001 stays the player's event room.
    for (const int64_t part : {festival->expansionId, festival->part2ExpansionId}) {
        for (const auto& [cellId, cell] : Cells(*App::Context()->GetExpansion(part))) {
            UserCells().InternalSetCellOption(cellId, 1, true);
        }
    }
    ASSERT_TRUE(festival->IsCompleted());
    ASSERT_EQ(LTEExpansionID(), 1001);
    // As the list opens on the tab of the event's room just done.
    openOn(EpisodeViewState::Challenges);
    EXPECT_TRUE(menu->BackToCareerTutorialActive());
    EXPECT_TRUE(Driver::Find("Tabs/Career/TapArrow"));
    close();
    // Closing the list puts the hint away but does not complete it, so it is back at the next
    // opening.
    EXPECT_FALSE(menu->BackToCareerTutorialActive()) << "the list's hint goes with it, leaving the home unshaded";
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::LTEBackToCareer));
    openOn(EpisodeViewState::Challenges);
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    ASSERT_TRUE(menu->BackToCareerTutorialActive());
    // Turning to another tab puts the hint away. Choosing the career after that completes nothing,
    // since the tutorial counts only a choice made under the hint.
    list->SelectDIY();
    ASSERT_TRUE(list->IsDIY());
    EXPECT_FALSE(menu->BackToCareerTutorialActive()) << "put away as the list turns to another tab";
    list->SelectCareer();
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::LTEBackToCareer)) << "the career chosen unhinted";
    driver.Advance(1);
    close();

    openOn(EpisodeViewState::Challenges);
    ASSERT_TRUE(menu->BackToCareerTutorialActive());
    // This tap comes while the hint is up, so it both turns the list to the career and completes
    // LTEBackToCareer; the next opening shows no hint.
    driver.Tap("Tabs/Career");
    driver.Advance(1);
    EXPECT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()->IsCareer());
    EXPECT_FALSE(menu->BackToCareerTutorialActive());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::LTEBackToCareer));
    close();
    openOn(EpisodeViewState::Challenges);
    EXPECT_FALSE(menu->BackToCareerTutorialActive()) << "learnt";
}

} // namespace
} // namespace velmora::test
