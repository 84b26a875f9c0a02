/*
 * Creates the start banner as a popup, fills it with the puzzle's goals and difficulty, and sets
 * off its slide and the voice-over. The puzzle's music, the board's entrance, the hurrying and the
 * closing are separate steps, exposed as handlers.
 */
#include "game/dialogs/GameStartSliderView.h"

#include "app/control/VoiceoverManager.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

namespace {

constexpr float kMusicDelay = 1;
constexpr float kHurriedSpeed = 4;
constexpr float kVoiceDelay = 1;

} // namespace

void GameStartSliderView::Present(const Ptr<PuzzleMessage>& puzzle) {
    // The callback holds its own `Ptr` to the puzzle, because the popup is handed over through it
    // and not returned.
    ViewManagerExtensions::Create<Popup>(ViewManager::Main(), "puzzle_ui/Dialogs/GameStartSlider",
                                         [puzzle](Ref<Popup> popup) {
                                             popup->Show();
                                             popup->GetComponent<GameStartSliderView>()->Configure(*puzzle);
                                         });
}

void GameStartSliderView::Configure(const PuzzleMessage& puzzle) {
    ShowLevelGoals(_goalsHolder, puzzle);
    GetComponent<DifficultyDisplay>()->Show(puzzle);
    _animator->SetTrigger("Slide");
    VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::PuzzleStart, {}, kVoiceDelay);
}

void GameStartSliderView::AnimateInPuzzleRootView() {
    GameController::PlayPuzzleMusic(kMusicDelay, false);
    // The music starts even when there is no puzzle screen to animate.
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        screen->PlayEnterAnimation();
    }
}

void GameStartSliderView::OnTap() {
    // A tap only speeds the animation up; hiding the popup is left to `Close`.
    _animator->SetSpeed(kHurriedSpeed);
}

void GameStartSliderView::Close() {
    GetComponent<Popup>()->Hide();
}

// `Configure` uses both fields without a null check, so they must be set before it runs.
DESCRIBE(GameStartSliderView) {
    FIELD(_animator);
    FIELD(_goalsHolder);
    HANDLER(AnimateInPuzzleRootView);
    HANDLER(OnTap);
    HANDLER(Close);
}

} // namespace velmora
