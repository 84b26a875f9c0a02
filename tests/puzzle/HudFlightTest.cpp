/*
 * Sends five kinds of flight at once towards a target on the main view, in a level where no move
 * is played, and removes the target's panel after a different time in each round. Every round
 * waits for the animations to end, then checks that each callback ran once and that no flying
 * picture is left. The rounds run in one level, so later ones can reuse pictures put away by
 * earlier ones.
 */
#include "driver/PuzzleDriver.h"
#include "engine/canvas/Image.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/flights/BoardAnimationCollectibleResource.h"
#include "puzzle/animations/flights/BoardAnimationCurrencyCollect.h"
#include "puzzle/animations/flights/BoardAnimationGardenRecipeItem.h"
#include "puzzle/animations/flights/BoardAnimationResource.h"
#include "puzzle/animations/flights/BoardAnimationResourceShadow.h"
#include "puzzle/control/LevelAnimations.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using HudFlights = GameFixture;

TEST_F(HudFlights, EachCompletesOnceAndPutsItsPictureAwayWhateverBecomesOfItsTarget) {
    PuzzleDriver(driver).EnterText(R"(
        <Level ruleset="Arctic" moves="5" colors="1 2 3 4"><Goal color="1" amount="30"/><Grid>
            . . . . .
            . . . . .
            . . . . .
            . . . . .
            . . . . .
            . . . . .
        </Grid></Level>)");
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::Colored, TileColor::Color1);

    // The second round flies pooled pictures.
    for (const double targetLifetime : {5.0, 5.0, 0.5, 0.0}) {
        SCOPED_TRACE(targetLifetime);
        const auto panel = GameObject::Create<RectTransform>("Panel", ViewManager::Main()->GetTransform());
        // The target is a child of the panel, so destroying the panel takes the target with it.
        const auto target =
            GameObject::Create<RectTransform>("Target", panel->GetTransform())->GetComponent<RectTransform>();
        // Every round has its own counter, which the callback holds by shared pointer, so a late
        // landing from an earlier round cannot add to this one.
        const auto landings = New<int>(0);
        const Action<> count = [landings] { ++*landings; };
        const Vec3 start{2, -4, 0};
        LevelAnimations::OfLevel().AddNonblockingAnimations({
            BoardAnimationResource::Create(item, start, target, {}, 0, count),
            BoardAnimationResourceShadow::Create(item, start, target, 0, 1),
            BoardAnimationCollectibleResource::Create(item, start, target, 0, 2, 1, count),
            BoardAnimationCurrencyCollect::Create(start, target, 0, "puzzle_ui/FlyingVIPTicket", "ui/icons/star", {},
                                                  count),
            BoardAnimationGardenRecipeItem::Create(item, start, target, {}, 0, count),
        });
        Destroy(panel, static_cast<float>(targetLifetime));

        ASSERT_TRUE(StepUntil([&] { return !LevelAnimations::OfLevel().BoardAnimating(); }, 4));
        // The extra frames leave room for a second, unwanted landing to show up in the count
        // before it is checked.
        StepFrames(2);
        // Five flights start, but the shadow takes no callback, so four landings are expected.
        EXPECT_EQ(*landings, 4);
        for (const Ref<Image>& image : FindObjectsOfType<Image>()) {
            EXPECT_EQ(image->ObjectName().find("Flying"), std::string::npos) << image->ObjectName();
        }
    }
}

} // namespace
} // namespace velmora::test
