#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace velmora {

class Camera;
class Goal;
class PuzzleGame;
class PuzzleMessage;

/// The screens around the board that the level flow and the rest of the game own: the start, pause and completion
/// dialogs, the shop and the home. The level flow installs its own as a contribution (`LevelScreenSets`).
class LevelScreens : public Interface {
public:
    /// The level flow's, which is always installed in the game and its tests.
    static LevelScreens& Current();
    /// Raised when a level's start dialog opens, with its level.
    static Signal<Ptr<PuzzleMessage>>& LevelStartShown();

    virtual void ShowLevelStart(const Ptr<PuzzleMessage>& puzzle) = 0;
    /// Slides the level's goals in as it starts.
    virtual void ShowStartSlider(const Ptr<PuzzleMessage>& puzzle) = 0;
    virtual void ShowPause(const Ptr<PuzzleMessage>& puzzle, bool requireConfirmation) = 0;
    /// The dialog that asks before a level is left early, offering more moves unless `skipUpsell`.
    virtual void ShowEarlyExit(const Ptr<PuzzleMessage>& puzzle, const Ptr<Goal>& goal, bool skipUpsell) = 0;
    /// The end of a finished level: its rewards, its dialogs and the player's record.
    virtual void CompleteLevel(PuzzleGame& game) = 0;
    /// The gem shop; `afterPurchase` runs when something was bought.
    virtual void ShowShop(const Action<>& afterPurchase) = 0;
    /// The home shows its quests' toaster when the player is back.
    virtual void QueueHomeQuestToaster() = 0;
    /// Absent while there is no home.
    virtual Ref<Camera> HomeCamera() const = 0;
};

/// The screens that the board uses: the first contribution's.
struct LevelScreenSets {
    struct Entry {
        LevelScreens& (*instance)() = nullptr;
    };
};

} // namespace velmora
