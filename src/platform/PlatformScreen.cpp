/*
 * Tracks one screen at a time in topScreen. Opening a template records its screen there, closing
 * it clears the record, and in between the frame loop's event step turns the Escape key into a
 * press of the close button.
 */
#include "platform/PlatformScreen.h"

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Template.h"

namespace velmora {
namespace {

Global<Ref<PlatformScreen>> topScreen;

void SendBackKeyToPlatformScreen() {
    if (*topScreen && Input::IsKeyDown(Key::Escape)) {
        // Consumed before the screen acts, so the same press is not answered twice.
        Input::ConsumeKey();
        (*topScreen)->ClosePressed();
    }
}

FRAME_SYSTEM(Events, SendBackKeyToPlatformScreen);

} // namespace

Ref<PlatformScreen> PlatformScreen::OpenTemplate(std::string_view templatePath) {
    const Ref<GameObject> root = Instantiate(Assets::Load<Template>(templatePath));
    KeepAcrossScenes(root);
    return *topScreen = root->GetComponent<PlatformScreen>();
}

// The record is cleared first, so from here on the Escape key is left to the game.
void PlatformScreen::Close() {
    *topScreen = nullptr;
    SetObjectActive(false);
    Destroy(GetGameObject());
}

DESCRIBE(PlatformScreen) {
    HANDLER(ClosePressed);
}

} // namespace velmora
