#pragma once

#include <cstdint>

namespace velmora {

/// The steps of the home's popup chain that features add, each a test that shows its dialog or tutorial when it is
/// due and answers whether it did. The chain asks them in the order of their keys, stage by stage, and stops at the
/// first that showed something; a shown step restarts the pacing of event popups.
///
/// One visit to the home shows a few popups at most, so that a player who comes home to many due announcements can
/// play after the first few; the others keep their order and come on the next visits, as the home comes back after
/// each level and after each screen of its menu. Each dialog that the player meets counts, those that a step opens one
/// after another as much as those of separate steps.
struct HomePopups {
    /// The popups that one visit shows, the home's guide among them, before the rest wait for the next.
    static constexpr int kPopupsInAVisitAtMost = 3;

    enum class Stage {
        /// Paced by 2 s; also run by the play button.
        High,
        /// The features' first-time tutorials, from level 2 with a finished cell and every `HomePopupGates` open.
        Tutorial,
        /// A feature's tip over the HUD that holds nothing, after the tutorials and before the paced steps, also from
        /// the play button. One that shows ends the run, and the pacing goes on as it was.
        Tooltip,
        /// Paced by 30 s, never from the play button.
        Low,
    };

    struct Entry {
        Stage stage = Stage::High;
        bool (*show)() = nullptr;
        /// The step follows up what the player has just done, such as the list of rooms after a finished room,
        /// rather than announcing something: it shows however many popups the visit has shown.
        bool followsThePlayer = false;
        /// The step never puts anything in front of the player, such as a download ahead of an event: it runs however
        /// many popups the visit has shown.
        bool showsNothing = false;
        /// The dialogs that the step opens one after another at most, such as a team's contest with its stats and its
        /// rewards, or a tour of a feature's screens: it starts only in a visit with room for them all, or as the
        /// visit's first, and then a tour longer than a visit's popups is the visit's only step.
        ///
        /// None for a step that shows banners, which play and go by themselves with nothing for the player to answer,
        /// such as the quests' progress after a level: it shows however many popups the visit has shown, and the
        /// visit counts only the dialogs that it presents, which it keeps within `RoomLeftInVisit()` itself.
        int dialogs = 1;
    };

    /// Whether the pacing lets a popup of that priority show now, after the last one shown.
    static bool MayShow(bool highPriority);
    /// The chain is about to ask its steps, with nothing presented over the home: the dialogs that the last step
    /// opened, after its first, are counted, and what is presented from now on belongs to the next step.
    static void ChainRuns();
    /// A popup showed: the pacing starts again from now, and it counts towards the visit's popups as `atLeast`
    /// dialogs, or as many as are presented before the chain runs again. A step that holds the chain while what it
    /// showed still stands shows again at each run, and so counts each dialog once.
    static void Showed(int atLeast = 1);
    /// The dialogs met in this visit so far, those of a step still on screen among them.
    static int ShownThisVisit();
    /// Whether this visit has shown all the popups it may; only the steps that follow the player still show.
    static bool VisitIsFull();
    /// Whether the visit has room for a step that opens that many dialogs.
    static bool VisitHasRoomFor(int dialogs);
    /// The dialogs that the visit may still show, for a step that fits what it presents into them.
    static int RoomLeftInVisit();
    /// The player leaves the home for a level: the next visit shows its own popups.
    static void VisitEnded();
    /// A screen of the home's menu has closed. One that the player opened from the bare home ends the visit, so that
    /// what a full visit put off comes now; one that a step opened, such as a feature's tour of its screens, belongs
    /// to the visit that showed the step.
    static void ScreenClosed();
};

/// What the popup chain waits for before it goes on past its high stage, such as the limited-time rooms' opening. With
/// none, it goes on from level 2 with a finished cell.
struct HomePopupGates {
    struct Entry {
        bool (*open)() = nullptr;
    };
};

/// A feature's tutorial that runs over the HUD. While any says it is active, the popup chain shows nothing, cells take
/// no taps and the list of rooms opens no tutorial of its own.
struct HUDTutorials {
    struct Entry {
        bool (*active)() = nullptr;
        /// Told when the play button is pressed, so that a tutorial that points at it can finish its step.
        void (*playPressed)() = nullptr;
        /// Told when the HUD hides and when it shows again, so that a pointer at one of its buttons goes and comes
        /// back with it.
        void (*hudHidden)() = nullptr;
        void (*hudShown)() = nullptr;
        /// Told when the player turns the furniture on show with the HUD's slider.
        void (*furnitureTurned)() = nullptr;
        /// Whether the tutorial waits on a tap on this cell, which then goes through and ends the tutorial's step.
        bool (*takesCellTap)(int64_t cellId) = nullptr;
        /// Told when the room button is pressed; true when that ended the tutorial's step, and then the button opens
        /// the career's rooms.
        bool (*roomButtonPressed)() = nullptr;
        /// Told when the back key reaches the home while the tutorial may show; true when the tutorial answered it, so
        /// that the key never asks to leave the game from under a tutorial's card.
        bool (*backPressed)() = nullptr;
    };
};

} // namespace velmora
