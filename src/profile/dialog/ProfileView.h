#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class BottomMenuHudView;
class FakePVPOpponent;
class FontController;
class IProfileViewData;
class ProfileAvatarView;
class ProfileMasteryView;
class ScrollRect;
class TeamProfileJson;
enum class TeamCentralTab : int32_t;

/// The profile dialog: a player's name, level and avatar over a list of tabs, the general figures, the masteries
/// and the team. It opens for the local player and, fetched from the backend, for any other.
// TODO(profile): the mastery tutorial that walks through the
// dialog (ProfileMastery, "features/mastery/MasteryInfoDialog" at its step), and the league badge of the general tab.
class ProfileView : public Component {
    DESCRIBED(ProfileView, Component)
public:
    static constexpr char kTemplatePath[] = "features/profile/ProfileView";
    static constexpr char kGeneralTabPath[] = "features/profile/ProfileGeneralInfoView";
    static constexpr char kMasteryTabPath[] = "features/profile/ProfileMasteryView";
    static constexpr char kTeamTabPath[] = "features/profile/ProfileTeamView";

    /// Which tab to show first: its place in the list; a leaderboard has none and shows the list from its start.
    enum class Focus { General = 0, Mastery = 1, Team = 2, Leaderboard = 3 };

    /// Players' profiles open where masteries are open; elsewhere a player's row offers what it did before them.
    static bool IsAvailable();
    static void Present(int userID, Focus focus, Action<> onClosed = {});
    /// The same, handing the dialog to `onPresented` once it is configured.
    static void Present(int userID, Focus focus, Action<Ref<ProfileView>> onPresented, Action<> onClosed);
    /// Another player's name, avatar and general figures only, as a match's opponent is shown.
    static void PresentLimited(int userID, Action<Ref<ProfileView>> onPresented = {}, Action<> onClosed = {});
    /// The same for an opponent the game made up, after a pause as though it were fetched.
    static void PresentLimitedFake(const FakePVPOpponent& opponent, Action<Ref<ProfileView>> onPresented = {},
                                   Action<> onClosed = {});

    void Configure(int userID, Focus focus, bool limited = false);
    void ConfigureFake(FakePVPOpponent opponent);
    void OnEditPressed();
    void OnClosePressed();
    /// Makes the dialog the bottom menu's own-profile screen: the HUD goes, and the menu lies over the dialog's foot,
    /// usable as over the list of rooms, until the dialog closes.
    void SetStandalone();
    /// Shows the player again, fetched afresh, as after a change to their team.
    void RefreshProfile(int userID, Focus focus) { Configure(userID, focus); }
    /// Closes the dialog; the team screens open on that tab once it has gone.
    void CloseThenOpenTeams(TeamCentralTab tab);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Ptr<IProfileViewData> profile, Ptr<TeamProfileJson> team, Focus focus);
    Routine ShowFakeAfterAPause(FakePVPOpponent opponent);
    void Refresh();
    void RefreshHeader();
    void ScrollToFocus(Focus focus);
    /// The dialog shrinks and rises, as far as it must, to stand clear of the menu that lies over its foot.
    void StopAbove(const BottomMenuHudView& menu);
    void OnProfileUpdated();

    Ref<GameObject> _loadingScrim;
    Ref<ProfileAvatarView> _avatarView;
    Ref<FontController> _userName;
    Ref<FontController> _userLevel;
    Ref<GameObject> _editButtonContainer;
    Ref<GameObject> _scrollContent;
    Ref<ScrollRect> _scrollRect;
    Ptr<IProfileViewData> _profileData;
    Ptr<TeamProfileJson> _teamData;
    bool _limited = false;
    bool _standalone = false;
};

} // namespace velmora
