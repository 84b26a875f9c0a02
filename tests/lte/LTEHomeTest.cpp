#include "config/player/AppUser.h"
#include "decor/episodes/EpisodeCellView.h"
#include "driver/HomeDriver.h"
#include "home/HomeController.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include "app/localization/LocalizationManager.h"
#include "engine/assets/Package.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>

namespace velmora::test {
namespace {

/// A player of the given level at home with the built-in backend, the first room finished, past every popup; the
/// festival rolls with the date, so it runs on any day.
class LTEHomeTest : public GameFixture {
protected:
    void Arrive(int level, DeviceShape shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.backend = "local";
        options.dataFolder /= Concat("lte-", level, "-", EnumName(shape));
        Launch(options);
        driver.Run(Concat("player ", level));
        driver.Run("finish 462");
        PassEveryHomePopup(driver);
    }

    /// The game's content with the room's bundle cut short, as a damaged file on the device would be.
    static LaunchOptions WithDamagedBundle(LaunchOptions options, int64_t room) {
        constexpr size_t kDamagedBytes = 64;
        const Files::Path real = Files::ProgramFolder() / "content";
        const Files::Path content = options.dataFolder.parent_path() / Concat("content-damaged-", room);
        const Files::Path bundles = std::filesystem::path(Package::kBundleFolder);
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content / bundles);
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            if (entry.path().filename() != bundles.begin()->string()) {
                std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
            }
        }
        for (const auto& entry : std::filesystem::directory_iterator(real / bundles)) {
            const Files::Path copy = content / bundles / entry.path().filename();
            if (!entry.path().filename().string().starts_with(Concat("room", room, "_"))) {
                std::filesystem::create_symlink(entry.path(), copy);
            } else {
                EXPECT_TRUE(
                    Files::WriteText(copy, Files::ReadText(entry.path()).value_or("").substr(0, kDamagedBytes)));
            }
        }
        options.contentFolder = content;
        return options;
    }

    static bool RailShows(std::string_view icon) {
        const Ref<HUDView> hud = HomeController::Instance()->HUD();
        const auto named = [&](const std::string& name) { return name.starts_with(icon); };
        return std::ranges::any_of(hud->ShownIcons(true), named) || std::ranges::any_of(hud->ShownIcons(false), named);
    }
};

TEST_F(LTEHomeTest, AtLevelTwentyOneTheFestivalStartsAndItsIconLeadsIntoItsFirstRoomAndBack) {
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        Arrive(20, shape);
        EXPECT_TRUE(LTEManager::Instance().LTEs().empty()) << "no event room at level 20";
        EXPECT_FALSE(RailShows("LTEHUDIcon"));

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
        driver.WaitUntil(
            [] { return App::User().ActiveExpansionID() == 1001 && !HomeController::Instance()->Loading(); },
            "the festival's first room");
        driver.Run("skip");
        PassEveryHomePopup(driver);
        EXPECT_FALSE(RailShows("LTEHUDIcon")) << "inside its own room";
        ASSERT_TRUE(RailShows("CareerHUDIcon"));

        driver.Tap("CareerHUDIcon(Clone)");
        driver.WaitUntil([] { return ExpansionMessage::IsNormalExpansion(App::User().ActiveExpansionID()); },
                         "the career's room");
        PassEveryHomePopup(driver);
        EXPECT_TRUE(RailShows("LTEHUDIcon"));
    }
}

TEST_F(LTEHomeTest, TheEventsTabListsTheFestivalsTwoRoomsWithTheOneToPlaySelected) {
    Arrive(21, DeviceShape::Tablet);
    driver.Tap("Challenges");
    driver.WaitUntil([] { return static_cast<bool>(ViewManager::Main()->GetViewComponent<EpisodeView>()); },
                     "the list of rooms");
    driver.Advance(1);
    const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
    std::vector<int64_t> rooms;
    for (const Ref<EpisodeCellView>& cell : list->Cells()) {
        rooms.push_back(cell->Expansion()->id);
    }
    EXPECT_EQ(rooms, (std::vector<int64_t>{1001, 1002}));
    ASSERT_TRUE(list->SelectedCell());
    EXPECT_EQ(list->SelectedCell()->Expansion()->id, 1001);
}

TEST_F(LTEHomeTest, ADamagedEventRoomLeavesThePlayerInTheCareersRoomSaysSoAndKeepsTheTickets) {
    LaunchOptions options = DefaultOptions();
    options.backend = "local";
    options.dataFolder /= "lte-damaged";
    Launch(WithDamagedBundle(options, 1001));
    driver.Run("player 21");
    driver.Run("finish 462");
    PassEveryHomePopup(driver);
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTERoom();
    ASSERT_TRUE(festival);
    festival->EarnTickets(120);
    const int64_t career = App::User().ExpansionID();

    driver.Tap("LTEHUDIcon(Clone)");
    driver.WaitUntil([] { return HomeController::Instance()->Loaded() && !HomeController::Instance()->Loading(); },
                     "a room to be built");
    driver.Advance(2);
    EXPECT_EQ(App::User().ActiveExpansionID(), career) << "the room that works";
    ASSERT_TRUE(driver.WaitFor("MessageDialog"));
    EXPECT_NE(Driver::Texts("MessageDialog").find(Localize("ROOM_FAILED:FALLBACK")), std::string::npos);
    EXPECT_EQ(LTEManager::Instance().GetLTE(festival->id)->Tickets(), 120) << "nothing paid is lost";
}

} // namespace
} // namespace velmora::test
