/*
 * Tests the dialog for a finished room inside the running game: that it fits the screen at every
 * device shape, and that its button names the right next step. Both tests open it through the
 * HUD's rooms and let a second pass before they measure or read anything.
 */
#include "home/completion/RoomCompleteView.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Driver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

namespace velmora::test {
namespace {

using RoomCompleteDialog = GameFixture;

TEST_F(RoomCompleteDialog, ShowsWhollyOnTheScreenAtEveryShape) {
    OnEveryShape([&](DeviceShape, bool) {
        const Ref<GameObject> hud = Driver::Find("world_map/WorldMapRootView");
        ASSERT_TRUE(hud && hud->GetComponent<HUDView>());
        hud->GetComponent<HUDView>()->Rooms().ShowRoomCompleteView();
        const Ref<RoomCompleteView> view = hud->GetComponent<HUDView>()->Rooms().GetRoomCompleteView();
        ASSERT_TRUE(view);
        driver.Advance(1);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        // The panel, its ribbon with the title and its button.
        for (const char* part : {"Panel", "Header", "Next"}) {
            const Ref<Transform> shown = FindRecursively(Ref<Transform>(view->GetTransform()), part, true);
            ASSERT_TRUE(shown) << part;
            const Rect bounds = RectUtility::ScreenBounds(*shown->GetGameObject()->GetComponent<RectTransform>());
            // Edges may touch: a part exactly as wide as the screen still fits.
            EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.XMax() <= screen.width &&
                        bounds.YMax() <= screen.height)
                << part << " at " << bounds.x << "," << bounds.y << " " << bounds.width << "x" << bounds.height;
        }
    });
}

TEST_F(RoomCompleteDialog, LeadsToTheNextRoomUntilTheLastRoomIsDone) {
    // Finishes a room, reads the button's label and hides the dialog, so that the next round opens
    // it afresh. The label has to be read before the hiding.
    const auto shownAfter = [&](int64_t room) {
        driver.Run(Concat("finish ", room));
        const Ref<HUDView> hud = Driver::Find("world_map/WorldMapRootView")->GetComponent<HUDView>();
        hud->Rooms().ShowRoomCompleteView();
        driver.Advance(1);
        const std::string text = Driver::Texts("Next");
        hud->Rooms().GetRoomCompleteView()->HideRoomCompleteDialog();
        return text;
    };
    // The garden comes last in this list, and its button alone offers no further room.
    for (const int64_t room : {kParlour, kKitchen, kBedroom, kBathroom, kLibrary, kConservatory, kGarden}) {
        EXPECT_EQ(shownAfter(room), room == kGarden ? "Continue" : "Next room") << room;
    }
}

} // namespace
} // namespace velmora::test
