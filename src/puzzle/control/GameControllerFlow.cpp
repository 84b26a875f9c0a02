/*
 * Connects the level to what lies around its board: the level screens, flavor text popups, the
 * gray overlay, the background music and the home camera. Popups are created with a callback that
 * prepares them before showing them, and _endGameTextShown remembers their templates until
 * SetupForLevel clears it.
 */
#include "puzzle/control/GameController.h"

#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

// A delay of 0 or less starts the track at once; the resume flag is passed on either way.
void PlayMusic(const std::string& path, float delay, bool resume) {
    if (delay > 0) {
        AudioController::Instance().PlayDelayedBGMusic(path, delay, resume);
    } else {
        AudioController::Instance().PlayBGMusic(path, false, true, resume);
    }
}

void ShowPopup(const std::string& templateName, const Ref<Popup>& popup) {
    popup->GetGameObject()->AddComponent<AndroidBackNoOpBehavior>();
    const Ref<Animator> animator = popup->GetComponent<Animator>();
    // The search matches part of a path, so puzzle_ui/Dialogs/EndGameTextFiveMoves qualifies. The
    // controller is replaced before Show.
    if (animator && PuzzleConfig::IsCandy() && templateName.find("EndGameTextFiveMoves") != std::string::npos) {
        animator->LoadController("home/ui/EndGameTextFiveMovesFast");
    }
    popup->Show();
}

} // namespace

void GameController::ShowLevelStart(const Ptr<PuzzleMessage>& puzzle) {
    LevelScreens::Current().ShowLevelStart(puzzle ? puzzle : Puzzle());
}

void GameController::EnsureHomeCameraIsDisabled() {
    const Ref<Camera> camera = LevelScreens::Current().HomeCamera();
    if (!camera || !camera->Enabled() || AppConfig::DEBUG_EDITOR_MODE()) {
        return;
    }
    // Nine messages are indexed below, so kMaxBreadcrumbs has to be at least 9. With fewer
    // messages than that constant the tracking is skipped, but the error is still reported and the
    // camera still turned off.
    if (std::vector<std::string> last = Breadcrumbs::BreadcrumbMessages();
        std::ssize(last) >= Breadcrumbs::kMaxBreadcrumbs) {
        std::ranges::reverse(last);
        Tracker::Instance().TrackClientError("home camera enabled in game", last[0], last[1], last[2], last[3], last[4],
                                             last[5], last[6], last[7], last[8]);
    }
    Breadcrumbs::ReportError("Home camera enabled during puzzle");
    camera->SetEnabled(false);
}

void GameController::ShowFlavorTextPopup(const std::string& templateName, bool showOnce) {
    // The insert stands first so that the template is recorded even when showOnce is false. A
    // second call for the same template shows nothing with showOnce true and shows it again with
    // false.
    if (_endGameTextShown.insert(templateName).second || !showOnce) {
        ViewManagerExtensions::Create<Popup>(ViewManager::Main(), templateName,
                                             [templateName](Ref<Popup> popup) { ShowPopup(templateName, popup); });
    }
}

void GameController::SetGrayScreenOverlayActive(bool active) {
    const Ptr<PuzzleViewController> screen = IsInstantiated() ? Instance()._puzzleViewController : nullptr;
    // Turning the overlay on goes through regardless; turning it off is dropped while the screen
    // still has a selected boost.
    if (active || !screen || screen->NoSelectedBoosts()) {
        OnSetGrayScreenOverlayActive().Invoke(active);
    }
}

void GameController::PlayPuzzleMusic(float delay, bool resume) {
    PlayMusic("sound/bg_music/bg_mode_recipe/bg_mode_recipe.ogg", delay, resume);
}

void GameController::PlayMainMusic(float delay) {
    PlayMusic("sound/bg_music/bg_worldmap/bg_worldmap.ogg", delay, false);
}

} // namespace velmora
