#pragma once

namespace velmora {

/// The switch with which a tutorial can hide the home screen's play button.
class TutorialManager {
public:
    static bool IsPlayButtonShown();
    static void SetIsPlayButtonShown(bool shown);
};

} // namespace velmora
