/*
 * Visits the garden in the running game and checks the plants that stand on its cells. The first
 * test follows a touch from the camera through a physics ray to a tuft's collider, whose taps must
 * go to the lawn's cell. The second chooses an option for each cell before the visit, looks at the
 * detail levels of the hedges' baked object and plays the room's outro to its end. Cells are
 * looked up after the visit, because the home controller answers for the room it is showing.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LODGroup.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/techart/GardenCompleteAnimationController.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "render/plants/PlantyShape.h"
#include "render/plants/PlantyTuft.h"
#include "services/input/TappableObject.h"
#include "support/GameFixture.h"
#include "support/Rooms.h"

namespace velmora::test {
namespace {

class Garden : public GameFixture {
protected:
    // Takes the cell's number within the garden, not its full id, and needs the garden to be the
    // room on show.
    Ref<CellBehaviour> Cell(int number) const {
        return HomeController::Instance()->RoomCells().GetCellForId(CellMessage::IdInExpansion(kGarden, number));
    }
};

TEST_F(Garden, TappingATuftOfTheLawnTapsTheLawn) {
    driver.Run(Concat("visit ", kGarden));
    driver.Step(60);
    const Ref<CellBehaviour> lawn = Cell(1);
    ASSERT_TRUE(lawn);
    std::vector<Ref<PlantyTuft>> tufts = lawn->GetComponentsInChildren<PlantyTuft>();
    ASSERT_FALSE(tufts.empty());
    // The one nearest the front, which nothing stands before.
    const Ref<PlantyTuft> tuft = *std::ranges::min_element(
        tufts, std::less(), [](const Ref<PlantyTuft>& each) { return each->GetTransform()->Position().z; });
    const Ref<Transform> collider = tuft->GetTransform()->Find(tuft->GeneratedObjectName() + "/Collider");
    ASSERT_TRUE(collider);
    const Ref<TappableObject> tap = collider->GetComponent<TappableObject>();
    ASSERT_TRUE(tap);
    // The collider is the tuft's own, but a tap on it is meant for the listener, which has to be
    // the lawn.
    EXPECT_EQ(tap->listener, Ref<GameObject>(lawn->GetGameObject()));

    // A touch on the tuft reaches it first.
    const Ref<Camera> camera = HomeController::Instance()->GetHomeCamera();
    const Vec3 onScreen = camera->WorldToScreenPoint(collider->GetComponent<Collider>()->WorldBounds().center);
    // The ray runs through the projected middle of the collider. Anything standing nearer the
    // camera would be hit in its place, and the failure then names it.
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(Vec2(onScreen)));
    ASSERT_TRUE(hit);
    const Ref<TappableObject> touched = hit->collider->GetComponent<TappableObject>();
    ASSERT_TRUE(touched) << hit->collider->GetGameObject()->Name();
    EXPECT_EQ(touched->listener, Ref<GameObject>(lawn->GetGameObject()));
}

TEST_F(Garden, ItsHedgesComeBakedWithFourLevelsAndItsOutroShowsEveryChosenOption) {
    // The options are saved before the visit, so the room is built with its cells already done.
    for (const auto& [id, cell] : App::Context()->GetExpansion(kGarden)->cells) {
        UserCells().SetCellOption(id, 1, false);
    }
    driver.Run(Concat("visit ", kGarden));
    const Ref<CellBehaviour> hedges = Cell(5);
    ASSERT_TRUE(hedges);
    const std::vector<Ref<PlantyShape>> bushes = hedges->GetComponentsInChildren<PlantyShape>(true);
    ASSERT_FALSE(bushes.empty());
    // The baked object is found by the name that the shape itself gives for it.
    const Ref<Transform> baked = bushes.front()->GetTransform()->Find(bushes.front()->GeneratedObjectName());
    ASSERT_TRUE(baked);
    const Ref<LODGroup> levels = baked->GetComponentInChildren<LODGroup>(true);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->GetLODs().size(), 4u);

    const Ref<GardenCompleteAnimationController> outro =
        hedges->GetTransform()->Parent()->GetComponent<GardenCompleteAnimationController>();
    ASSERT_TRUE(outro);
    int completed = 0;
    // The counter is a local held by reference, which is sound as the animation is stepped within
    // this function. Counting shows a callback that runs twice as well as one that never runs.
    outro->StartCoroutine(outro->PlayOutroAnimation(Bind(outro, [&completed] { ++completed; }), nullptr));
    driver.Step(12 * 60);
    EXPECT_EQ(completed, 1);
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        // The option itself, or the container in which it springs into place.
        Ref<Transform> chosen = cell->GetTransform()->Find("1 Container/1");
        chosen = chosen ? chosen : cell->GetTransform()->Find("1");
        ASSERT_TRUE(chosen) << cell->Cell()->id;
        EXPECT_TRUE(chosen->GetGameObject()->ActiveInHierarchy()) << cell->Cell()->id;
    }
}

} // namespace
} // namespace velmora::test
