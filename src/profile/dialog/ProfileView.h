#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "profile/ProfileParts.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class BottomMenuHudView;
class FontController;
class IProfileViewData;
class ProfileAvatarView;
class ScrollSpatialHandler;
class SequentialFTUEContainer;
class TeamProfileJson;

/// The profile dialog: a player's name, level and avatar over a list of tabs, the general figures and then those that
/// features add. It opens for the local player and, fetched from the backend, for any other. Opened from the menu's
/// spotlit tab, it walks the player through the masteries once, with the close button away until the walk is done.
class ProfileView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(ProfileView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileView";
    static constexpr char kGeneralTabPath[] = "features/profile/ProfileGeneralInfoView";

    /// Which tab to show first: its place in the list; a leaderboard has none and shows the list from its start.
    enum class Focus { General = 0, Mastery = 1, Team = 2, Leaderboard = 3 };

    /// Players' profiles open where one of the tabs opens them; elsewhere a player's row offers what it did before.
    static bool IsAvailable();
    static void Present(int userID, Focus focus, Action<> onClosed = {});
    /// The same, handing the dialog to `onPresented` once it is configured; with `ftue`, the masteries' walk-through
    /// runs in it.
    static void Present(int userID, Focus focus, bool ftue, Action<Ref<ProfileView>> onPresented, Action<> onClosed);
    /// Another player's name, avatar and general figures only, as a match's opponent is shown.
    static void PresentLimited(int userID, Action<Ref<ProfileView>> onPresented = {}, Action<> onClosed = {});
    /// The same for an opponent the game made up, after a pause as though it were fetched.
    static void PresentLimitedFake(MadeUpPlayer player, Action<Ref<ProfileView>> onPresented = {},
                                   Action<> onClosed = {});

    void Configure(int userID, Focus focus, bool limited = false, bool ftue = false);
    void ConfigureFake(MadeUpPlayer player);
    void OnEditPressed();
    void OnClosePressed();
    /// The walk-through's steps: the list comes to the masteries, then the first tab that explains itself does.
    void ScrollToMasteryFTUE();
    void ShowInfoDialogFTUE();
    bool FTUEActive() const;
    /// Lets the list scroll its last rows up above the card of the walk-through's step on show, which lies over the
    /// list's foot, and tells the card's top as a height on the screen; none without a card on show.
    std::optional<float> MakeRoomAboveFTUENote();
    /// The back key presses the walk-through's step, or closes the dialog.
    void Invoke() override;
    /// Makes the dialog the bottom menu's own-profile screen: the HUD goes, and the menu lies over the dialog's foot,
    /// usable as over the list of rooms, until the dialog closes.
    void SetStandalone();
    /// Shows the player again, fetched afresh, as after a change to their team.
    void RefreshProfile(int userID, Focus focus) { Configure(userID, focus); }
    /// Closes the dialog, and does `then` once it has gone, as a tab's button that opens another screen asks.
    void CloseThen(Action<> then);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Ptr<IProfileViewData> profile, Ptr<TeamProfileJson> team, Focus focus, bool ftue);
    Routine ScrollOrStartFTUENextFrame(Focus focus, bool ftue);
    void StartFTUE();
    void FTUEFinished();
    Routine ShowFakeAfterAPause(MadeUpPlayer player);
    void Refresh();
    void RefreshHeader();
    void ShowName(const std::string& name, bool seasonPass);
    void ScrollToFocus(Focus focus, bool animated);
    /// The dialog shrinks and rises, as far as it must, to stand clear of the menu that lies over its foot.
    void StopAbove(const BottomMenuHudView& menu);
    /// Where the screen is short, the list of tabs grows shorter before the dialog shrinks.
    void LetTabsGive();
    void OnProfileUpdated();

    Ref<GameObject> _loadingScrim;
    Ref<ProfileAvatarView> _avatarView;
    std::vector<Ref<FontController>> _userNames;
    Ref<GameObject> _usernameSeasonPassContainer;
    Ref<GameObject> _usernameBasicContainer;
    Ref<FontController> _userLevel;
    Ref<GameObject> _editButtonContainer;
    Ref<GameObject> _scrollContent;
    /// The list's own room under its last row, from before the walk-through made more.
    std::optional<float> _rowsFoot;
    Ref<ScrollSpatialHandler> _scrollHandler;
    Ref<SequentialFTUEContainer> _ftue;
    Ref<GameObject> _closeButton;
    /// The features' tabs shown, with their contributions.
    std::vector<std::pair<const ProfileTabs::Entry*, Ref<GameObject>>> _tabs;
    Ptr<IProfileViewData> _profileData;
    Ptr<TeamProfileJson> _teamData;
    bool _limited = false;
    bool _standalone = false;
};

} // namespace velmora
