#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Component;

/// The volume of every sound of the board.
inline constexpr float kBoardSoundVolume = 0.75f;

/// Plays a sound of the board, at most once in ten frames, with its haptic pattern if one is named.
void PlayBoardSound(const std::string& path, std::string_view haptic = {});

/// Runs the action after so much game time, unless the host goes first. Without a delay or a host, it runs at once.
void RunAfterDelay(const Ref<Component>& host, float delay, const Action<>& action);

} // namespace velmora
