/*
 * Carries the board's requests for screens to the dialogs, the shop and the home, so that the
 * board depends on the LevelScreens interface alone. One shared object answers the requests and is
 * registered as a contribution at the end. It keeps no state of its own: each request passes on
 * the level it concerns or looks up the home afresh.
 */
#include "puzzle/control/LevelScreens.h"

#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "game/dialogs/GameStartSliderView.h"
#include "game/dialogs/LevelCompletion.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/dialogs/PauseViewController.h"
#include "game/levels/CurrencyShops.h"
#include "home/HomeController.h"
#include "home/HomeDialogs.h"

namespace velmora {

namespace {

/// The level flow's dialogs, the shop and the home, as the board sees them.
class GameLevelScreens final : public LevelScreens {
public:
    void ShowLevelStart(const Ptr<PuzzleMessage>& puzzle) override {
        const auto levelStart = New<LevelStartViewController>();
        // The level is set before the dialog is presented, so it is in place when presentation
        // begins.
        levelStart->puzzle = puzzle;
        levelStart->Present(false);
    }

    void ShowStartSlider(const Ptr<PuzzleMessage>& puzzle) override { GameStartSliderView::Present(puzzle); }

    void ShowPause(const Ptr<PuzzleMessage>& puzzle, bool requireConfirmation) override {
        const auto pause = New<PauseViewController>();
        pause->RequireConfirmation = requireConfirmation;
        pause->Puzzle = puzzle;
        PauseViewController::Present(pause);
    }

    void ShowEarlyExit(const Ptr<PuzzleMessage>& puzzle, const Ptr<Goal>& goal, bool skipUpsell) override {
        const auto completion = New<LevelCompletionViewController>();
        completion->puzzle = puzzle;
        completion->goal = goal;
        // Marks the completion as an exit before the end; `skipUpsell` is passed through as the
        // board gave it.
        completion->earlyExit = true;
        completion->skipUpsell = skipUpsell;
        LevelCompletionViewController::Present(completion);
    }

    void CompleteLevel(PuzzleGame& game) override { LevelCompletion(game).DoLevelCompletion(); }

    // No `closed` action is passed, so without a contributed shop this call does nothing.
    void ShowShop(const Action<>& afterPurchase) override { CurrencyShops::Present(afterPurchase); }

    void QueueHomeQuestToaster() override {
        // Without a home instance the request is dropped, not kept for later.
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Dialogs().QueuedQuestToaster = true;
        }
    }

    Ref<Camera> HomeCamera() const override {
        const Ref<HomeController> home = HomeController::Instance();
        return home ? home->GetHomeCamera() : nullptr;
    }
};

Global<GameLevelScreens> screens;

} // namespace

// The callback returns a reference to the one shared object, which callers must not delete.
CONTRIBUTE(LevelScreenSets, 100, "level flow", {.instance = []() -> LevelScreens& { return *screens; }});

} // namespace velmora
