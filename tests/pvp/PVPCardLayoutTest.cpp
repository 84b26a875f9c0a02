#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "pvp/match/PVPManager.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.XMax() <= outer.XMax() + kSlack && inner.y >= outer.y - kSlack &&
           inner.YMax() <= outer.YMax() + kSlack;
}

/// A level-60 player past the matches' introduction, who opens the matches' tab of the room list.
class PVPCardLayoutTest : public GameFixture {
protected:
    void ExpectTheCardWhole() {
        Saved().level = 60;
        for (const Tutorials tutorial : {Tutorials::PVPIntro, Tutorials::PVPEpisodeView}) {
            Player().CompleteTutorial(tutorial);
        }
        driver.Run("roomlist pvp");
        const Ref<EpisodeView> list = ViewManager::Main()->GetViewComponent<EpisodeView>();
        ASSERT_TRUE(list && list->SelectedCell());
        const Ref<GameObject> card = list->SelectedCell()->GetGameObject();
        const Ref<GameObject> viewport = Driver::Find(list->IsVerticalList() ? "Down/Viewport" : "Across/Viewport");
        ASSERT_TRUE(viewport);
        const Rect room = RectUtility::ScreenBounds(*viewport->GetComponent<RectTransform>());
        for (const char* part : {"Card", "Header", "Enter"}) {
            const Ref<GameObject> piece = FindRecursively(card, part);
            ASSERT_TRUE(piece) << part;
            EXPECT_TRUE(Inside(RectUtility::ScreenBounds(*piece->GetComponent<RectTransform>()), room)) << part;
        }
    }
};

TEST_F(PVPCardLayoutTest, TheMatchesCardAndItsRibbonStandWholeInTheListOnEveryShape) {
    OnEveryShape([&](DeviceShape, bool) { ExpectTheCardWhole(); });
    SCOPED_TRACE("Tablet upright");
    LaunchOptions options = DefaultOptions();
    options.device = DeviceShape::Tablet;
    options.dataFolder /= "TabletUpright";
    options.settings["DEBUG_PORTRAIT_MODE"] = "11";
    Launch(options);
    ExpectTheCardWhole();
}

} // namespace
} // namespace velmora::test
