#include "DrawnFrames.h"
#include "RasteriserFloor.h"
#include "SwayingCamera.h"
#include "app/App.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "home/camera/UniversalCameraController.h"
#include "render/pipeline/RenderSystem.h"
#include "render/pipeline/RenderTextureReflection.h"
#include "render/plants/PlantyNode.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int64_t kGarden = 468;
/// The screens of fill that a frame's passes draw, as the floor's layers: the sky's shells, blended over the upper
/// half of the screen, the lawn, the beds and the plants below it, and the home's canvas over both; in two passes, as
/// the pond's mirror is drawn into a picture of its own before the screen's on every second frame, and those are the
/// slower.
constexpr FloorShape kGardenFloor{.layers = 3, .passes = 2};

/// The garden at home, finished with the first option of every cell, so that its pond mirrors it.
Ref<HomeController> OpenGarden(Driver& driver, const OwnScratchFolder& folder) {
    Engine::Start({.dataFolder = folder.Path(), .backend = "off", .seed = 1});
    GoHome(driver);
    driver.Run(Concat("visit ", kGarden));
    driver.Run("furnish 1");
    return HomeController::Instance();
}

/// Each frame slides and turns the camera across the finished garden, and is drawn at 720x1280 and read back, the
/// sky and the pond's mirror included.
void GardenFrameWhileCameraMoves(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-garden-benchmark-");
    Driver driver;
    const Ref<HomeController> home = OpenGarden(driver, folder);
    const Ref<Camera> camera = home->GetHomeCamera();
    // The rig would put the camera back where the player left it.
    camera->GetComponent<UniversalCameraController>()->SetEnabled(false);
    // As the room's benchmarks do: the first picture compiles the shaders, which no moving frame of a player's waits
    // on.
    Graphics::CaptureScreen();
    DrawWhileCameraSways(state, *camera->GetTransform(), camera->GetTransform()->EulerAngles().x, kGardenFloor);
    size_t mirrorCameras = 0;
    for (const Ref<RenderTextureReflection>& mirror : FindObjectsOfType<RenderTextureReflection>()) {
        mirrorCameras += mirror->ReflectionCameraCount();
    }
    state.counters["mirrorCameras"] = static_cast<double>(mirrorCameras);
    Engine::Shutdown();
}

/// Grows every plant of the garden again, as the content build does once: its tufts, flowers, reeds and hedges, each
/// with its levels of detail and colliders.
void GardenPlantBake(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-garden-benchmark-");
    Driver driver;
    OpenGarden(driver, folder);
    std::vector<Ref<PlantyNode>> plants = FindObjectsOfType<PlantyNode>(true);
    Application::SetPlaying(false);
    int instances = 0;
    for (auto _ : state) {
        instances = 0;
        for (const Ref<PlantyNode>& plant : plants) {
            plant->MakeBlueprint();
            instances += static_cast<int>(plant->Instances().size());
        }
    }
    Application::SetPlaying(true);
    state.counters["plants"] = static_cast<double>(plants.size());
    state.counters["instances"] = instances;
    Engine::Shutdown();
}

BENCHMARK(GardenFrameWhileCameraMoves)->UseManualTime()->Iterations(kDrawnRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(GardenPlantBake)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
