/*
 * Checks the world map's page arithmetic through static calls, then opens the map in the running
 * game and looks at the pages it built. Pages and levels count from 1 and nodes from 0, with
 * fifteen nodes to a page.
 */
#include "app/control/ApplicationController.h"
#include "game/map/AppWorldMapController.h"
#include "game/map/MapPage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class WorldMap : public GameFixture {
protected:
    Ref<AppWorldMapController> Map() {
        driver.Run("map");
        driver.Advance(0.5);
        return Driver::Find("WorldMap")->GetComponent<AppWorldMapController>();
    }
};

TEST_F(WorldMap, HasThePlayersPageAndOneAboveAndRepeatsSevenPictures) {
    struct Case {
        int level;
        int pages;
    };
    // Level 15 is the last node of page 1, so two pages exist; level 16 opens page 2 and adds a
    // third.
    for (const Case& c : {Case{1, 2}, Case{15, 2}, Case{16, 3}}) {
        SetSavedLevel(c.level);
        EXPECT_EQ(AppWorldMapController::MaxPage(), c.pages) << c.level;
    }
    // With seven pictures, page 8 takes the first again. Node 0 of page 2 is level 15 + 0 + 1 =
    // 16, and level 17 is the node after it, index 1.
    EXPECT_EQ(AppWorldMapController::PageTemplate(8), "world_map/MapPage01");
    EXPECT_EQ(AppWorldMapController::GetLevelFromNodeIndex(2, 0), 16);
    EXPECT_EQ(AppWorldMapController::GetLevelPageId(30), 2);
    EXPECT_EQ(AppWorldMapController::GetNodeIndexFromLevel(17), 1);
}

TEST_F(WorldMap, ShowsTheLevelsOfTheContentWithThePlayerOnTheirNode) {
    const Ref<AppWorldMapController> map = Map();
    const Ref<GameObject> top = Driver::Find("page2");
    ASSERT_TRUE(top);
    EXPECT_TRUE(Driver::Find("page1"));
    // The content has more than thirty levels, so the page above is full too.
    EXPECT_EQ(top->GetComponentsInChildren<WorldMapNode>().size(), 15u);
    EXPECT_EQ(Driver::Find("page1")->GetComponentsInChildren<WorldMapNode>().size(), 15u);
    EXPECT_TRUE(Driver::Find("page1/Node01/WorldMapPlayerMe"));
    EXPECT_FALSE(Driver::Find("page1/Node02/WorldMapPlayerMe"));
    EXPECT_TRUE(Driver::Find("page1/Node01/CurrentNodeParticlesObject"));
    // Tapping the node of level 1 must leave the application in its Home state a second later.
    map->OnLevelNodeTapped(1);
    driver.Advance(1);
    EXPECT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
}

} // namespace
} // namespace velmora::test
