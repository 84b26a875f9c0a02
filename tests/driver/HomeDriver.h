#pragma once

#include "driver/Driver.h"

namespace velmora {

/// Launches the game if need be, and taps through the title screen and a new player's introduction until the home
/// takes presses.
void GoHome(Driver& driver);
/// Answers the home's popups that are up as a player would: the tour is read and the daily bonus collected.
void PassHomePopups(Driver& driver);
/// Answers every popup, tutorial and pointer that the home puts up, one after another as the chain paces them, until
/// the home stays quiet, or until a view named `until` shows. The popups that wait for the next visit are passed too,
/// as the player who plays a level between the visits meets them.
void PassEveryHomePopup(Driver& driver, std::string_view until = {});
/// The same until `done` holds, for a test that waits on what the popups bring about rather than on a quiet home.
void PassEveryHomePopupUntil(Driver& driver, const std::function<bool()>& done);
/// The same for the popups of this visit alone; the visit is over once nothing has come for `quietSeconds`, as for a
/// player who then presses play.
void PassThisVisitsHomePopups(Driver& driver, double quietSeconds = 60);

/// Takes the home's first gift of boosts when it is up, and closes the level-start dialog that follows it.
void TakeFirstBoostGift(Driver& driver);

/// A player without a finished cell has no play button: finishes the room's first cell for them, free, as the first
/// tutorial would, marks the home's tour as read, and waits for the HUD to come in with
/// its play button.
void SkipHomeIntroductions(Driver& driver);

/// Counts as seen the introductions of every feature that a veteran player has met: the VIP's, the limited-time
/// rooms', the matches', the tournaments', the team's, its contests' and its leagues'.
void CompleteVeteransIntroductions();

/// Presses play at home until the level-start dialog opens. The first press may bring one of the home's popups in
/// instead, which is closed with the back key; a second press soon after skips the popups, as the player's would.
void PressPlay(Driver& driver);
/// Presses the HUD's BUTTON until `opened` holds, closing first each popup that the home puts in front of it, as a
/// player who sees it does, rather than pressing through it; throws naming WHAT when it never does.
void PressAtHome(Driver& driver, std::string_view button, const std::function<bool()>& opened, std::string_view what,
                 double patience);
/// Presses play in the level-start dialog, past the hint that the first start after the gift of boosts shows over it.
void PressStartDialogPlay(Driver& driver);
/// Whether the way home leaves the room's opening story on screen; otherwise it skips it, as a player who wants to
/// play at once does.
extern bool readsStoriesOnTheWayHome;
/// Whether the way home leaves the intro film that opens a new player's first story on screen; otherwise the film is
/// let go, as a player who wants to play lets it: it ends by itself, or is closed as soon as it may be.
extern bool watchesTheIntroFilm;
/// Lets the intro film go when it shows over a story: it ends by itself, or is closed as soon as it may be.
void LetIntroFilmGo(Driver& driver);

/// The button of the HUD's icon that a feature's first showing points at, with its spotlight, while it holds the
/// home's taps until the icon is pressed; absent without.
Ref<GameObject> SpotlitIcon();
/// The bottom menu's events tab while a note points at it, for an event that the tab now holds; absent without.
Ref<GameObject> PointedEventsTab();
/// The bottom menu's team tab, while the first-time team flow's last step points at it.
Ref<GameObject> PointedTeamsTab();
/// The bottom menu's challenges, workshop or a feature's own tab (the profile's, say) while a tutorial's spotlight
/// shows on it; absent without.
Ref<GameObject> SpotlitMenuTab();
/// The close button of the topmost view over the home or the board that has one the player can press; absent without.
Ref<GameObject> CloseButtonOnTop();

/// How many of the room's cells show their icon, to be tapped; none without a home.
int ShownCellIcons();

/// The view on the main canvas that the last tap on a cell's icon reached instead of the icon, by name, such as a
/// dialog that came in as the finger landed and went with that tap; empty when it reached the room.
std::string ViewThatTookTheIconTap();

/// Taps the skip button of the story on screen, if one shows, and lets the room come back.
void SkipStoryIfShowing(Driver& driver);

} // namespace velmora
