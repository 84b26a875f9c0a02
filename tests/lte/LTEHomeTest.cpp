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

#include <algorithm>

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

} // namespace
} // namespace velmora::test
