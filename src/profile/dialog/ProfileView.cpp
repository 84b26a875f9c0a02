/*
 * Presents a player's profile as a dialog and builds its list of tabs. A real player's data goes
 * through Configure, Show and Refresh, at once for the local player and after a fetch for others;
 * a made-up player is filled in directly after a short pause and never gets profile data. The
 * general tab comes first, and contributed tabs follow unless the view is limited. Scrolling and
 * the walk-through wait for the frame after the tabs are built. Closing runs through
 * OnClosePressed, which also gives back the bottom menu if the profile had borrowed it.
 */
#include "profile/dialog/ProfileView.h"

#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "hud/SequentialFTUEContainer.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/teams/TeamMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileParts.h"
#include "profile/UpdateProfileView.h"
#include "profile/dialog/ProfileGeneralInfoView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/collections/ScrollSpatialHandler.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Gives null when the template cannot be made, and also when the made object has no T; in that
// second case the object still stays in the list.
template <class T>
Ref<T> AddTab(const Ref<GameObject>& content, const char* path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(content, path);
    if (!made) {
        return nullptr;
    }
    made->SetActive(true);
    return made->GetComponent<T>();
}

/// Where the screen is short, as a tablet's is under the bottom menu, the list of tabs grows as short as this before
/// the dialog shrinks, so that the profile stands nearly as wide as the other dialogs of its width: its first tab
/// whole, and the top of the next in sight to say that the list goes on.
constexpr float kShortestTabs = 300;

/// A made-up opponent's profile seems to be fetched, as another player's would be.
constexpr std::pair<float, float> kFakeFetchSeconds{0.25f, 0.75f};

/// What a tab asked to happen once the dialog has gone.
Global<Action<>> afterClose;

bool IsLocalPlayer(int userID) {
    return userID == LocalProfileViewData().UserId();
}

} // namespace

bool ProfileView::IsAvailable() {
    return ProfileTabs::AnyOpens();
}

void ProfileView::Present(int userID, Focus focus, Action<> onClosed) {
    Present(userID, focus, false, {}, std::move(onClosed));
}

void ProfileView::Present(int userID, Focus focus, bool ftue, Action<Ref<ProfileView>> onPresented, Action<> onClosed) {
    BasicDialogViewController<ProfileView>::Present(
        kTemplatePath,
        [userID, focus, ftue, onPresented](Ref<ProfileView> view) {
            view->Configure(userID, focus, false, ftue);
            onPresented.InvokeIfSet(view);
        },
        Action<Ref<ProfileView>>([onClosed](Ref<ProfileView>) {
            onClosed.InvokeIfSet();
            // The caller's completion runs first, then the action left by CloseThen. It is taken
            // out of the global before it runs, so it cannot run again at the next close, and an
            // action that leaves a new one behind does not have it wiped.
            std::exchange(*afterClose, Action<>()).InvokeIfSet();
        }));
}

void ProfileView::PresentLimited(int userID, Action<Ref<ProfileView>> onPresented, Action<> onClosed) {
    BasicDialogViewController<ProfileView>::Present(
        kTemplatePath,
        [userID, onPresented](Ref<ProfileView> view) {
            view->Configure(userID, Focus::General, true);
            onPresented.InvokeIfSet(view);
        },
        Action<Ref<ProfileView>>([onClosed](Ref<ProfileView>) { onClosed.InvokeIfSet(); }));
}

void ProfileView::PresentLimitedFake(MadeUpPlayer player, Action<Ref<ProfileView>> onPresented, Action<> onClosed) {
    BasicDialogViewController<ProfileView>::Present(
        kTemplatePath,
        [player, onPresented](Ref<ProfileView> view) {
            view->ConfigureFake(player);
            onPresented.InvokeIfSet(view);
        },
        Action<Ref<ProfileView>>([onClosed](Ref<ProfileView>) { onClosed.InvokeIfSet(); }));
}

// The action is stored before closing starts, because the close callback is what picks it up.
// There is one slot for all profiles, so a second call before the close replaces the first action.
void ProfileView::CloseThen(Action<> then) {
    *afterClose = std::move(then);
    OnClosePressed();
}

void ProfileView::OnEnable() {
    ProfileManager::Instance().OnProfileUpdated += Bind(this, &ProfileView::OnProfileUpdated);
}

void ProfileView::LetTabsGive() {
    const Ref<TopClearanceFitter> fitter = GetGameObject()->GetComponentInChildren<TopClearanceFitter>();
    if (fitter && _scrollHandler) {
        fitter->LetGive(RectTransform::Of(*_scrollHandler), kShortestTabs);
    }
}

// Undoes the subscription of OnEnable with the same binding, so a disabled view is not rebuilt by
// profile updates.
void ProfileView::OnDisable() {
    ProfileManager::Instance().OnProfileUpdated -= Bind(this, &ProfileView::OnProfileUpdated);
}

// _limited has to be set before Show, since Refresh reads it to decide which tabs to make. The
// scrim stays up until Show takes it down, which for the local player happens within this same
// call.
void ProfileView::Configure(int userID, Focus focus, bool limited, bool ftue) {
    _limited = limited;
    // The walk-through's cards stand low over the list and point into it, so it keeps the whole list.
    if (!ftue) {
        LetTabsGive();
    }
    SetActiveIfNotNull(_loadingScrim, true);
    if (IsLocalPlayer(userID)) {
        Show(New<LocalProfileViewData>(), PlayerTeams::LocalTeam(), focus, ftue);
        return;
    }
    PlayerTeams::Fetch(
        userID, Bind(this, [this, focus, ftue](bool ok, Ptr<IProfileViewData> player, Ptr<TeamProfileJson> team) {
            // A failed fetch has neither a player nor a team to show.
            if (!ok || !player) {
                OnClosePressed();
                return;
            }
            Show(std::move(player), std::move(team), focus, ftue);
        }));
}

void ProfileView::Show(Ptr<IProfileViewData> profile, Ptr<TeamProfileJson> team, Focus focus, bool ftue) {
    _profileData = std::move(profile);
    // A team without members is treated as no team: the tabs are configured with null, and the
    // walk-through does not scroll to the team tab.
    _teamData = team && !team->members.empty() ? std::move(team) : nullptr;
    Refresh();
    SetActiveIfNotNull(_loadingScrim, false);
    StartCoroutine(ScrollOrStartFTUENextFrame(focus, ftue));
}

// The tabs have their sizes once they have been laid out.
Routine ProfileView::ScrollOrStartFTUENextFrame(Focus focus, bool ftue) {
    co_yield NextFrame();
    if (ftue) {
        StartFTUE();
    } else {
        ScrollToFocus(focus, false);
    }
}

// The close button stays hidden until FTUEFinished brings it back. The list jumps to its start and
// then, for a player in a team, glides to the team tab. Where the view has no walk-through object,
// the tutorial is completed at once, so the player is not left without the button.
void ProfileView::StartFTUE() {
    SetActiveIfNotNull(_closeButton, false);
    ScrollToFocus(Focus::General, false);
    if (_teamData) {
        ScrollToFocus(Focus::Team, true);
    }
    if (!_ftue) {
        FTUEFinished();
        return;
    }
    _ftue->StartTutorial(Tutorials::ProfileMastery, Bind(this, &ProfileView::FTUEFinished));
}

void ProfileView::FTUEFinished() {
    UserTutorials().Complete(Tutorials::ProfileMastery);
    const Ref<LayoutGroup> rows = _scrollContent ? _scrollContent->GetComponent<LayoutGroup>() : nullptr;
    // Takes the saved padding and clears it in one step, so the rows get back the foot they had
    // before MakeRoomAboveFTUENote raised it. If it was never raised, the padding is left alone.
    if (const std::optional<float> foot = std::exchange(_rowsFoot, std::nullopt); rows && foot) {
        Edges padding = rows->Padding();
        padding.bottom = *foot;
        rows->SetPadding(padding);
    }
    SetActiveIfNotNull(_closeButton, true);
}

bool ProfileView::FTUEActive() const {
    return _ftue && _ftue->IsActive();
}

// Gives the top edge of the active step's card in screen coordinates, or nothing when no card is
// up. On the way it lengthens the foot of the list so that the last rows can be scrolled clear of
// the card.
std::optional<float> ProfileView::MakeRoomAboveFTUENote() {
    const Ref<Transform> step = _ftue && _ftue->IsActive() ? _ftue->GetStep(_ftue->ActiveIndex()) : nullptr;
    const Ref<Transform> card = step && step->GetGameObject()->ActiveInHierarchy() ? step->Find("Card") : nullptr;
    if (!card) {
        return std::nullopt;
    }
    // Where the card stands once it has popped in and been laid out: it has only just come up.
    Layout::Flush();
    const RectTransform& note = RectTransform::Of(*card);
    const Rect laidOut = note.GetRect();
    const Vec2 at(note.LocalPosition());
    // The card's own rectangle is moved by its local position and measured in the space of its
    // parent step, which leaves out any scale the card has while it pops in.
    const float noteTop = RectUtility::ScreenBounds(RectTransform::Of(*step),
                                                    {laidOut.x + at.x, laidOut.y + at.y, laidOut.width, laidOut.height})
                              .YMax();
    const Ref<LayoutGroup> rows = _scrollContent ? _scrollContent->GetComponent<LayoutGroup>() : nullptr;
    const Ref<ScrollRect> list = _scrollContent ? _scrollContent->GetComponentInParent<ScrollRect>() : nullptr;
    const Rect shown = rows ? RectUtility::ScreenBounds(RectTransform::Of(*rows)) : Rect{};
    // Without a list, or with rows of no height on screen, there is nothing to pad, and the
    // division below would be by zero. The card's edge is still worth returning.
    if (!list || shown.height <= 0) {
        return noteTop;
    }
    const float covered = noteTop - RectUtility::ScreenBounds(list->Viewport()).y;
    Edges padding = rows->Padding();
    // The first call remembers the original foot and later calls keep it, so the room made for one
    // step is not added to that of the step before.
    _rowsFoot = _rowsFoot.value_or(padding.bottom);
    // The covered height is in screen units and the padding in the rows' own, so it is scaled by
    // the ratio of the two heights. With the card's top at 500 and the viewport's bottom at 200,
    // 300 is covered; rows 1200 high that show as 600 make that 600 of padding. A card wholly
    // below the viewport gives a negative value, and the original foot stands.
    padding.bottom = std::max(*_rowsFoot, covered * RectTransform::Of(*rows).RectSize().y / shown.height);
    rows->SetPadding(padding);
    return noteTop;
}

void ProfileView::ScrollToMasteryFTUE() {
    ScrollToFocus(Focus::Mastery, true);
}

// The first tab that has an explanation gives it; the walk goes on once it has been read.
void ProfileView::ShowInfoDialogFTUE() {
    const Action<> resume = Bind(this, [this] {
        if (_ftue) {
            _ftue->ResumeTutorial();
        }
    });
    for (const auto& [entry, tab] : _tabs) {
        if (entry->explain && tab) {
            entry->explain(tab, resume);
            return;
        }
    }
    // With no tab to explain anything, the walk-through resumes right away; otherwise it would
    // wait for a dialog that never opens.
    resume();
}

// The walk-through gets the first chance to use the press, and the profile closes only when it
// declines.
void ProfileView::Invoke() {
    if (_ftue && _ftue->TriggerButtonPressed()) {
        return;
    }
    OnClosePressed();
}

void ProfileView::Refresh() {
    if (!_scrollContent || !_profileData) {
        return;
    }
    // The tabs are rebuilt from nothing on each refresh. _tabs is cleared along with the objects,
    // as its entries refer to them.
    DestroyAllChildren(_scrollContent, true);
    _tabs.clear();
    if (const auto general = AddTab<ProfileGeneralInfoView>(_scrollContent, kGeneralTabPath)) {
        general->Configure(*_profileData);
    }
    // A limited profile stops after the general tab. That tab is not entered in _tabs, so the list
    // stays empty here.
    if (_limited) {
        return RefreshHeader();
    }
    for (const auto& tab : Contributions<ProfileTabs>::All()) {
        // A contribution without a shows function is always shown.
        if (tab.entry.shows && !tab.entry.shows()) {
            continue;
        }
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_scrollContent, tab.entry.templatePath);
        if (!made) {
            continue;
        }
        made->SetActive(true);
        // The address of the entry is kept, not a copy, so the contributed entry has to stay in
        // place for as long as the walk-through may call its explain.
        _tabs.push_back({&tab.entry, made});
        if (tab.entry.configure) {
            tab.entry.configure(*made, this, _profileData, _teamData);
        }
    }
    RefreshHeader();
}

// _profileData is left unset on this route, so Refresh and OnProfileUpdated do nothing, and the
// coroutine fills the header and the one tab by itself.
void ProfileView::ConfigureFake(MadeUpPlayer player) {
    _limited = true;
    LetTabsGive();
    SetActiveIfNotNull(_loadingScrim, true);
    StartCoroutine(ShowFakeAfterAPause(std::move(player)));
}

Routine ProfileView::ShowFakeAfterAPause(MadeUpPlayer player) {
    co_yield WaitForSeconds(Random::Cosmetic().Range(kFakeFetchSeconds.first, kFakeFetchSeconds.second));
    if (_scrollContent) {
        DestroyAllChildren(_scrollContent, true);
    }
    const Ptr<PVPOpponentMessage>& record = player.record;
    // The record may be missing. The avatar is then left as the template has it, and the name goes
    // on the basic plate.
    if (_avatarView && record) {
        _avatarView->SetTapEnabled(false);
        _avatarView->Configure(*record, ProfileFocus::General);
    }
    ShowName(player.name, record && record->latestPurchasedSeasonId > 0);
    SetTextIfNotNull(_userLevel, Localize("TEAM_CHEST_REWARD_INFO:LEVEL_NUMBER",
                                          LocalizationManager::Instance().GetStringForNumber(player.level)));
    SetActiveIfNotNull(_editButtonContainer, false);
    if (const auto general = _scrollContent ? AddTab<ProfileGeneralInfoView>(_scrollContent, kGeneralTabPath)
                                            : Ref<ProfileGeneralInfoView>()) {
        general->Configure(player);
    }
    SetActiveIfNotNull(_loadingScrim, false);
}

// Every label gets the name, whichever plate is showing, and exactly one of the two plates is
// switched on.
void ProfileView::ShowName(const std::string& name, bool seasonPass) {
    // A name is shown as the player typed it, never read as markup.
    for (const Ref<FontController>& label : _userNames) {
        SetTextIfNotNull(label, name);
    }
    SetActiveIfNotNull(_usernameSeasonPassContainer, seasonPass);
    SetActiveIfNotNull(_usernameBasicContainer, !seasonPass);
}

// Needs _profileData to be set, which Refresh checks before it gets here.
void ProfileView::RefreshHeader() {
    // The name plate is gold while the player's avatar wears the gold frame of a running pass.
    const Ptr<AvatarMessage> avatar = _profileData->Avatar();
    ShowName(_profileData->Name(),
             AvatarManager::Instance()
                 .GetAvatar(avatar ? avatar->name : std::string(), _profileData->LatestPurchasedSeasonId())
                 ->ShowSeasonPassBorder());
    SetTextIfNotNull(_userLevel, Localize("TEAM_CHEST_REWARD_INFO:LEVEL_NUMBER",
                                          LocalizationManager::Instance().GetStringForNumber(_profileData->Level())));
    SetActiveIfNotNull(_editButtonContainer, _profileData->IsMe());
    if (!_avatarView) {
        return;
    }
    // The dialog shows this player already.
    _avatarView->SetTapEnabled(false);
    // The local player's avatar is configured with the focus alone; for another player the
    // avatar's name, the user id and the season have to be passed along, with an empty name when
    // the profile has no avatar.
    if (_profileData->IsMe()) {
        _avatarView->Configure(ProfileFocus::General);
    } else {
        const Ptr<AvatarMessage> avatar = _profileData->Avatar();
        _avatarView->Configure(avatar ? avatar->name : std::string(), _profileData->UserId(),
                               _profileData->LatestPurchasedSeasonId(), ProfileFocus::General);
    }
}

void ProfileView::ScrollToFocus(Focus focus, bool animated) {
    if (!_scrollHandler) {
        return;
    }
    // Pending layout is carried out first, so that the move is worked out from the tabs' current
    // places and sizes.
    Canvas::ForceUpdateCanvases();
    // The tab's top edge comes to the top of the list; a focus without a tab, as a leaderboard's, leaves it at its
    // start.
    _scrollHandler->MoveToIndex(static_cast<int>(focus), {}, {}, animated);
}

void ProfileView::OnProfileUpdated() {
    // Updates concern the local player, so another player's profile is left as it was fetched.
    if (_profileData && _profileData->IsMe()) {
        Refresh();
    }
}

void ProfileView::OnEditPressed() {
    UpdateProfileView::Present({});
}

// Marks the profile as having borrowed the bottom menu, which OnClosePressed reads to return it.
// The menu is raised, and the panel cut short above it, only when the menu is active.
void ProfileView::SetStandalone() {
    _standalone = true;
    const Ref<HUDView> hud = HUDView::AtHome();
    // The HUD waits behind the profile and comes back once nothing is presented over the home, so that the home has it
    // again whatever closes the profile: its own close, or another tab that opens a dialog, a screen or nothing.
    if (hud) {
        hud->SendToBackground();
    }
    if (const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr) {
        menu->ShowDuringEpisodeView();
        if (menu->GetGameObject()->ActiveSelf()) {
            menu->RaiseOver(*GetGameObject());
            StopAbove(*menu);
        }
    }
}

// Climbs from the fitter's panel to its parent and then to that one's parent, the space in which
// the bottom is measured. If any of the three is missing, the panel keeps its bottom.
void ProfileView::StopAbove(const BottomMenuHudView& menu) {
    const Ref<TopClearanceFitter> fitter = GetGameObject()->GetComponentInChildren<TopClearanceFitter>();
    auto* panel = fitter ? dynamic_cast<RectTransform*>(fitter->GetTransform()) : nullptr;
    RectTransform* view = panel ? panel->ParentRect() : nullptr;
    auto* screen = view ? dynamic_cast<RectTransform*>(view->Parent().Get()) : nullptr;
    if (!screen) {
        return;
    }
    // The top of the dock is turned into the screen's local space, and the screen's lower edge is
    // subtracted to get a height above it. With the dock's top at -760 and a rectangle starting at
    // -960, the panel's bottom is set to 200.
    fitter->SetBottom(screen->InverseTransformPoint(menu.DockTop()).y - screen->GetRect().y);
}

void ProfileView::OnClosePressed() {
    // The flag is cleared as it is read, so pressing close again during the fade does not return
    // the menu twice.
    if (std::exchange(_standalone, false)) {
        const Ref<HUDView> hud = HUDView::AtHome();
        if (const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr) {
            menu->ReturnToHUD();
        }
    }
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(ProfileView) {
    FIELD(_loadingScrim);
    FIELD(_avatarView);
    FIELD(_userNames);
    FIELD(_usernameSeasonPassContainer);
    FIELD(_usernameBasicContainer);
    FIELD(_userLevel);
    FIELD(_editButtonContainer);
    FIELD(_scrollContent);
    FIELD(_scrollHandler);
    FIELD(_ftue);
    FIELD(_closeButton);
    HANDLER(OnEditPressed);
    HANDLER(OnClosePressed);
    HANDLER(ScrollToMasteryFTUE);
    HANDLER(ShowInfoDialogFTUE);
}

} // namespace velmora
