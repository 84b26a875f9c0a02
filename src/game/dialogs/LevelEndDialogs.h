#pragma once

namespace velmora {

/// Counts the dialogs that a won level puts before the player before the home or the next level, so that the level's
/// end asks a few answers at most, as a visit to the home shows a few popups: the win dialog with what the win has
/// earned is the first, and each dialog presented after it counts. What follows up the win itself, such as the wheel of
/// the tickets just won, always shows; what announces something shows only while the level's end has room for it, and
/// waits for the next win or the home.
struct LevelEndDialogs {
    /// The dialogs of a level's end, the win with its rewards among them.
    static constexpr int kAtMost = 3;

    /// The win dialog is up: it opens the level's end.
    static void WinShown();
    /// What is presented from now until `RewardsEnd` shows the win's earnings, and counts with the win dialog.
    static void RewardsBegin();
    static void RewardsEnd();
    /// The dialogs met since the win dialog came, those still on screen among them.
    static int Met();
    /// How many more dialogs the level's end may show; none once it is full.
    static int Room();
};

} // namespace velmora
