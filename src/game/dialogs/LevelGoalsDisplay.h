#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class Goal;
class PuzzleMessage;

/// Fills `holder` with a level's goals; with `progress`, only with what is still missing.
void ShowLevelGoals(const Ref<GameObject>& holder, const PuzzleMessage& puzzle, const Goal* progress = nullptr);

/// Shows the objects that belong to a level's difficulty.
class DifficultyDisplay : public Component {
    DESCRIBED(DifficultyDisplay, Component)
public:
    void Show(const PuzzleMessage& puzzle);

private:
    std::vector<Ref<GameObject>> _notHardLevelObjects;
    std::vector<Ref<GameObject>> _hardLevelObjects;
    std::vector<Ref<GameObject>> _superHardLevelObjects;
};

} // namespace velmora
