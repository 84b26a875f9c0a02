#include "driver/Driver.h"
#include "engine/scene/Scene.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {
namespace {

constexpr float kSettleSeconds = 0.5f;

/// Opens a scene of its own in place of the game's, with its cameras in the room renderer, as a room would be.
void SceneCommand(Driver& driver, const Driver::Words& words) {
    const std::string name = words[0];
    if (!Scenes::LoadNow(name)) {
        throw DriverError(Concat("there is no scene \"", name, "\""));
    }
    RenderSystem::ConvertSceneToRenderSystem();
    driver.Advance(kSettleSeconds);
}

DRIVER_COMMAND("scene NAME", SceneCommand);

} // namespace
} // namespace velmora
