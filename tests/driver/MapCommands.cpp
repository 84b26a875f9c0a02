#include "driver/Driver.h"
#include "engine/scene/Scene.h"
#include "game/map/AppWorldMapController.h"

namespace velmora {

namespace {

/// "map" shows the world map over the home, which the game itself never enters; "map off" hides it again.
void MapCommand(Driver& driver, const Driver::Words& words) {
    driver.Launch();
    const std::vector<Ref<GameObject>> roots = Scenes::AllRoots();
    const auto map = std::ranges::find_if(roots, [](const Ref<GameObject>& root) { return root->Tag() == "WorldMap"; });
    if (map == roots.end()) {
        throw DriverError("there is no world map");
    }
    const Ref<AppWorldMapController> controller = (*map)->GetComponent<AppWorldMapController>();
    (*map)->SetActive(true);
    words.empty() ? controller->Show() : controller->Hide();
    driver.Step(2);
}

} // namespace

DRIVER_COMMAND("map [off]", MapCommand);

} // namespace velmora
