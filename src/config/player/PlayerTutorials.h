#pragma once

#include "config/player/PlayerPart.h"
#include "config/player/Tutorials.h"

namespace velmora {

/// The explanations that the player has been given, each once. Before the player has loaded, none has.
class PlayerTutorials : public PlayerPart {
public:
    explicit PlayerTutorials(AppUser& owner) : PlayerPart(owner) {}

    bool IsCompleted(Tutorials tutorialId) const;
    /// Raises `TutorialCompleted` the first time.
    void Complete(Tutorials tutorialId);
    /// As if the tutorial had never been done, for the debug tools.
    void Forget(Tutorials tutorialId);
    /// Whether the welcome before the first room has been read through.
    bool IntroCompleted() const;
    void SetIntroCompleted(bool completed);
};

/// The player's tutorials, which the player's facade owns; reaching them needs this header alone.
PlayerTutorials& UserTutorials();

} // namespace velmora
