#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class PuzzleGame;

/// Ends a level whose goal is reached or whose moves are spent.
class LevelCompletion {
public:
    static constexpr const char* BG_LEVEL_WIN = "sound/bg_music/bg_level_win/bg_level_win.wav";

    explicit LevelCompletion(PuzzleGame& game) : _game(game) {}

    void DoLevelCompletion();

private:
    void WinLevel();
    void ShowLevelCompletionUI(bool won);

    PuzzleGame& _game;
};

} // namespace velmora
