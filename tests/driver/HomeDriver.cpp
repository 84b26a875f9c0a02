#include "driver/HomeDriver.h"
#include "driver/Gallery.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RaisedObject.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentSearch.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LteFTUEView.h"
#include "lte/diy/DiyFTUEView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Json.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileTab.h"
#include "puzzle/control/PuzzleConfig.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPHUDView.h"
#include "pvp/tournament/views/GDTFTUEView.h"
#include "services/input/DebounceManager.h"
#include "superrainbow/SuperRainbowTutorial.h"
#include "teams/ftue/TeamFtueView.h"
#include "tools/debug/DebugLevels.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/behaviours/SpotlightShade.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

#include <ostream>

namespace velmora {

namespace {

/// Where "popups shots FOLDER" keeps a picture of each popup before it is answered; empty for no pictures.
std::string popupShots;

/// Lets the counters and buttons come in.
constexpr double kSettleSeconds = 0.5;
/// The HUD comes in over a second or so once the home is up.
constexpr double kHUDPatience = 3;
/// Longer than the intro film's wait before it may be closed, and than the film itself.
constexpr double kIntroFilmPatience = 15;
/// The home's popups that a press of play may have to close before the level-start dialog comes. A chain with the team
/// screen's first walk and an event room's tour runs to some fifty steps, and a player who first reaches the home's
/// features at a high level meets each one's introduction in turn as play is pressed (a tablet's player made at level
/// 60 answers some eighty steps: the profile's and the masteries' walks, the pass, the matches, the tournament and the
/// referrals among them); a popup that keeps coming back runs past any count.
constexpr int kPopupsInAChainAtMost = 160;

/// The chain of rewards' tutorial holds the home until its icon is tapped; the chain's dialog that the icon opens is
/// closed again. While the store does not know the chain's products, as when its list was fetched with the connection
/// down, the icon says that the purchase failed instead, and the tutorial waits for a later showing.
bool ShowsChainRewardsTutorial() {
    const Ref<GameObject> note = Driver::Find("ChainRewardsFTUEView");
    return note && note->ActiveInHierarchy();
}

constexpr const char* kPurchaseFailure = "MessageDialog/Positive";

void PassChainRewardsTutorial(Driver& driver) {
    if (!ShowsChainRewardsTutorial()) {
        return;
    }
    driver.Tap("ChainRewardsHUDIcon/Button");
    driver.WaitUntil([] { return Driver::Find("ChainRewardsDialog") || Driver::Find(kPurchaseFailure); },
                     "the chain's dialog or the purchase failure that its icon opens");
    if (!Driver::Find("ChainRewardsDialog")) {
        driver.Tap(kPurchaseFailure);
        driver.WaitGone("MessageDialog");
        return;
    }
    driver.Advance(kSettleSeconds);
    driver.Tap("ChainRewardsDialog/Panel/Close");
    driver.WaitGone("ChainRewardsDialog");
}

/// The views over the home, by name, for a message that says why the driver gave up.
std::vector<std::string> ViewsOnTheHome() {
    std::vector<std::string> names;
    if (const Ref<ViewManager> main = ViewManager::Main()) {
        for (const Ref<GameObject>& view : main->GetAttachedViews()) {
            names.push_back(ReplaceAll(view->Name(), "(Clone)", ""));
        }
    }
    return names;
}

/// The super rainbow's first showing points at its icon and holds the home until the icon is tapped; the rainbow's
/// info and its dialog that follow are put away.
bool ShowsSuperRainbowTutorial() {
    return SuperRainbowTutorial::Active();
}

void PassSuperRainbowTutorial(Driver& driver) {
    if (!ShowsSuperRainbowTutorial()) {
        return;
    }
    driver.Tap("SuperRainbowHUDIcon/Button");
    driver.Tap("SuperRainbowInfoDialog/GotIt");
    driver.WaitGone("SuperRainbowInfoDialog");
    driver.WaitFor("SuperRainbowDialog");
    driver.Advance(kSettleSeconds);
    driver.Tap("SuperRainbowDialog/Panel/Close");
    driver.WaitGone("SuperRainbowDialog");
}

/// The tutorials over a feature's button on the rails hold the rest of the HUD until the button is pressed; the
/// explanation that the press may bring first is read, and the feature's dialog closed again.
struct ButtonTutorial {
    const char* note;
    const char* button;
    const char* explanation;
    const char* dialog;
};

constexpr ButtonTutorial kButtonTutorials[] = {
    {"DailyGemPackFTUEView/Container", "DailyGemPackHUDButton/Button", "DailyGemPackInfoDialog/Okay",
     "DailyGemPackDialog"},
    {"StreakChestFTUEView/Container", "StreakChestHUDButton/Button", nullptr, "StreakChestDialog"},
};

/// The bottom menu's notes that point at its events button for an event that the tab now holds.
constexpr const char* kEventsMenuPointers[] = {"Events/StreakChestNote", "Events/BoostStreakNote",
                                               "Events/LeaderboardNote", "Events/Spotlight"};

bool PassButtonTutorials(Driver& driver) {
    for (const ButtonTutorial& tutorial : kButtonTutorials) {
        if (!Driver::Find(tutorial.note)) {
            continue;
        }
        driver.Tap(tutorial.button);
        if (tutorial.explanation &&
            driver.TryWaitUntil([&] { return Driver::Find(tutorial.explanation) != nullptr; }, kHUDPatience)) {
            driver.Advance(kSettleSeconds);
            driver.Tap(tutorial.explanation);
        }
        if (driver.TryWaitUntil([&] { return Driver::Find(tutorial.dialog) != nullptr; }, kHUDPatience)) {
            driver.Advance(kSettleSeconds);
            driver.Tap(Concat(tutorial.dialog, "/Panel/Close"));
            driver.WaitGone(tutorial.dialog);
        }
        return true;
    }
    return false;
}

/// Opens the events tab that the bottom menu points at.
bool PassEventsMenuPointer(Driver& driver) {
    if (std::ranges::none_of(kEventsMenuPointers, [](const char* name) { return Driver::Find(name) != nullptr; })) {
        return false;
    }
    driver.Tap("Tabs/Events");
    driver.WaitFor("EventsView");
    return true;
}

/// The events tab that opens on an event points at its entry, whose button is pressed; the back key does nothing
/// meanwhile. What the entry opens is left to the popups' handling.
bool PassEventsTabPointer(Driver& driver) {
    // The frame that follows the entry holds the shade, which bears the same name.
    const Ref<GameObject> shade = Driver::Find("EventsView/Spotlight");
    const Ref<Transform> frame = shade ? shade->GetTransform()->Parent() : nullptr;
    const Ref<FollowRectTransformUIObject> follow =
        frame ? frame->GetGameObject()->GetComponent<FollowRectTransformUIObject>() : nullptr;
    const Ref<Transform> entry = follow ? follow->TargetTransform() : nullptr;
    const Ref<GameObject> enter = entry ? FindRecursively(entry->GetGameObject(), "Enter") : nullptr;
    if (!enter) {
        return false;
    }
    driver.TapAt(Driver::ScreenCentre(*enter));
    return true;
}

/// The gift dialog's collect button, in the common look or in the first boosts' own.
std::string GiftButton() {
    for (const char* path : {"EventRewardView/Next", "InitialBoostBundleRewardView/Next"}) {
        if (Driver::Find(path)) {
            return path;
        }
    }
    return "EventRewardView/Next";
}

/// Answers what the home holds up, as a player would: a tutorial is followed, a gift taken and any other popup
/// closed. False when nothing was up.
/// The limited-time rooms' tutorial: its introduction is read; the spotlit challenges tab and the notes at the event's
/// button and at the play button are answered as the player's press would answer them, without leaving the room the
/// home shows.
bool PassLTETutorial(Driver& driver) {
    if (Driver::Find("LteFTUEView/Intro")) {
        driver.Advance(kSettleSeconds);
        driver.Tap("LteFTUEView/Intro/Card/Panel/Next");
        return true;
    }
    if (const Ref<BottomMenuHudView> menu = HUDView::AtHome() ? HUDView::AtHome()->BottomMenuHUD() : nullptr;
        menu && menu->LTETutorialActive()) {
        menu->HideLTEFTUE();
        FinishLTEIntroduction();
        return true;
    }
    if (Driver::Find("LteFTUEView/HudButton")) {
        FinishLTEHudTutorialIfShown();
        return true;
    }
    if (Driver::Find("LteFTUEView/PlayLevel")) {
        GetLteFTUE()->FinishPlayLevelTutorial();
        return true;
    }
    return false;
}

constexpr float kNudgedSlider = 0.6f;
constexpr float kSliderMiddle = 0.5f;

/// The workshop's tutorial: its introduction's pages and last word are read; the spotlit workshop tab and the notes at
/// the workshop's button, at the play button and at the sofa corner are answered as the player's press would answer
/// them, without leaving the room the home shows.
bool PassDIYTutorial(Driver& driver) {
    for (const char* button : {"DiyFTUEView/Intro1/Card/Panel/Next", "DiyFTUEView/Intro2/Card/Panel/Next",
                               "DiyFTUEView/ChairFinal/Card/Panel/Okay"}) {
        if (Driver::Find(button)) {
            driver.Advance(kSettleSeconds);
            driver.Tap(button);
            return true;
        }
    }
    const Ref<DiyFTUEView> tutorial = ShownDiyFTUE();
    const Ref<BottomMenuHudView> menu = HUDView::AtHome() ? HUDView::AtHome()->BottomMenuHUD() : nullptr;
    if (tutorial && menu && (menu->DIYTutorialActive() || menu->PostDIYSeasonPassActive())) {
        menu->HideDIYFTUE();
        tutorial->FinishDIYTutorial();
        return true;
    }
    if (!tutorial || !tutorial->IsFTUEActive()) {
        return false;
    }
    // The note at the slider goes as the slider moves: a nudge, and back to the piece as built.
    if (const Ref<GameObject> track = Driver::Find("FurnitureSlider/Track"); track && tutorial->IsSliderFTUEActive()) {
        const Ref<Slider> slider = track->GetComponent<Slider>();
        slider->SetValue(kNudgedSlider);
        slider->SetValue(kSliderMiddle);
        return true;
    }
    tutorial->FinishDIYHudButtonTutorial();
    tutorial->FinishDIYPlayLevelTutorial();
    tutorial->FinishDIYSelectChairTutorial();
    tutorial->FinishDIYChairTutorialIfNecessary();
    return true;
}

/// The season pass's screen stays open through its tutorial: the first free reward is claimed, the new deluxe pass's
/// note answered and the offer opened, each by the press that the step asks for.
bool PassSeasonPassTutorial(Driver& driver) {
    for (const std::string screen : {"SeasonPassDialog", "SeasonPassDialog_Deluxe"}) {
        const auto shown = [&screen](std::string_view path) { return Driver::Find(Concat(screen, "/", path)); };
        const auto tap = [&](std::string_view path) {
            const Ref<GameObject> button = shown(path);
            if (!button || !Driver::CanBeTapped(*button)) {
                return false;
            }
            driver.TapAt(Driver::ScreenCentre(*button));
            return true;
        };
        if (shown("Body/FreeTutorial")) {
            return tap("Season Pass Reward: 0 points/Regular/Reward/Claim");
        }
        if (shown("Body/DeluxeIntro")) {
            return tap("Body/DeluxeIntro/Card/Okay");
        }
        if (shown("Body/PremiumTutorial") || shown("Body/DeluxeActivation")) {
            return tap("Body/Buy/Unlock") || tap("Body/Buy/Upgrade");
        }
    }
    return false;
}

/// The sweepstakes' popup is entered, as a player who goes on into its tutorial does; the notes of that tutorial over
/// the HUD are answered with the button they point at, or the note itself for the reminder.
bool PassSweepstakesSteps(Driver& driver) {
    for (const char* enter : {"SweepstakesPopupDialog/Panel/Live/Enter", "SweepstakesPopupDialog/Panel/Over/Okay"}) {
        const Ref<GameObject> button = Driver::Find(enter);
        if (button && Driver::CanBeTapped(*button)) {
            driver.TapAt(Driver::ScreenCentre(*button));
            return true;
        }
    }
    if (Driver::Find("SweepstakesFTUEView/Reminder/Pointer")) {
        driver.Tap("SweepstakesFTUEView/Reminder/Pointer/Note");
        return true;
    }
    if (Driver::Find("SweepstakesFTUEView/Intro/Pointer") || Driver::Find("SweepstakesFTUEView/Unclaimed/Pointer")) {
        driver.Tap("SweepstakesHUDButton/Button");
        return true;
    }
    return false;
}

/// The referral's tutorial is followed as a player would: the spotlit settings button, then, once the explanation over
/// the settings has gone as any popup does, the spotlit referral button.
bool PassReferralTutorial(Driver& driver) {
    for (const char* lit :
         {"SocialReferralFTUEView/Container/Step1/Button", "SocialReferralFTUEView/Container/Step3/Button"}) {
        const Ref<GameObject> button = Driver::Find(lit);
        if (button && Driver::CanBeTapped(*button)) {
            driver.TapAt(Driver::ScreenCentre(*button));
            return true;
        }
    }
    return false;
}

/// The matches' first showing holds the home: its intro is answered with its button, which goes on to the matches'
/// tab of the list of rooms, and the spotlight on the match panel's reward meter with a press on the meter. The
/// tournament's first brief is read and its room started.
bool PassMatchIntros(Driver& driver) {
    if (const Ref<GameObject> go = Driver::Find("PVPFTUEView/IntroTutorial/Card/Go"); go && Driver::CanBeTapped(*go)) {
        driver.TapAt(Driver::ScreenCentre(*go));
        return true;
    }
    const Ref<PVPHUDView> panel = Driver::Find("PVPFTUEView/MeterTutorial") ? PVPHUDView::Current() : nullptr;
    if (const Ref<RectTransform> meter = panel ? panel->RewardMeterButton() : nullptr) {
        driver.TapAt(Driver::ScreenCentre(*meter->GetGameObject()));
        return true;
    }
    // The tournament's intro is read step by step; it leads by the events tab into the tournament's dialog and on into
    // the day's room, and waits with no button of its own while the rewards' tiers show, which the back key closes.
    // Its note at play is put away as a level start would, and its note on the rail's icon is answered.
    if (const Ref<GDTFTUEView> tournament = GDTFTUEView::IsGDTFTUEActive() ? GDTFTUEView::Get() : nullptr) {
        if (Driver::Find("GDTFTUEView/PlayLevel")) {
            tournament->FinishPlayLevelTutorial();
            return true;
        }
        for (const char* step : {"GDTFTUEView/Intro/Go", "GDTFTUEView/EventsTab/Spotlight/Events",
                                 "GDTEventItemView/Enter", "GDTDialogItemView/Enter", "GDTFTUEView/HUDIcon/Okay"}) {
            const Ref<GameObject> press = Driver::Find(step);
            if (press && Driver::CanBeTapped(*press)) {
                driver.TapAt(Driver::ScreenCentre(*press));
                return true;
            }
        }
        if (tournament->IsIntroFTUEActive()) {
            if (Driver::Find("GDTRewardInfoView")) {
                driver.Back();
            }
            // Between its steps the intro waits a moment with nothing to press.
            driver.Advance(kSettleSeconds);
            return true;
        }
    }
    // The tournament's first brief explains the tournament and then has no close: the player reads on and starts the
    // day's room, which has come in behind it by then.
    if (const Ref<GameObject> brief = Driver::Find("GDTRequirementsView");
        brief && !Driver::Find("GDTRequirementsView/Close")) {
        for (const char* button : {"GDTRequirementsView/Explain/Next", "GDTRequirementsView/Start"}) {
            const Ref<GameObject> press = Driver::Find(button);
            if (press && press->ActiveInHierarchy() && Driver::CanBeTapped(*press)) {
                driver.TapAt(Driver::ScreenCentre(*press));
                return true;
            }
        }
    }
    // The intro hands over to the spotlight on the matches' tab, which the player taps.
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (const Ref<GameObject> tab = Driver::Find("Bar/Tabs/PVP");
        tab && menu && menu->FeatureTabTutorialActive(kPVPTab) && Driver::CanBeTapped(*tab)) {
        driver.TapAt(Driver::ScreenCentre(*tab));
        return true;
    }
    // A match's results and the reward meter after them are read to their end; the meter's first showing takes only
    // its own button.
    for (const char* okay : {"PVPResultsView/Okay", "PVPRewardMeterView/Buttons/Okay"}) {
        if (const Ref<GameObject> button = Driver::Find(okay); button && Driver::CanBeTapped(*button)) {
            driver.TapAt(Driver::ScreenCentre(*button));
            return true;
        }
    }
    return false;
}

/// The team intro's pages are read to their end, whose note points at the team tab, which is then pressed.
bool PassTeamIntro(Driver& driver) {
    if (const Ref<GameObject> tab = PointedTeamsTab()) {
        driver.TapAt(Driver::ScreenCentre(*tab));
        return true;
    }
    // The intro at home, then its steps inside the team screen, which keeps itself open until the last of them, and
    // in the contest's standings and rewards over it. One step asks for the contest's tab, which glows; another
    // moves on by itself.
    for (const char* name : {"TeamFTUEView/Next", "TeamContestRewardInfoDialog/Step/Note/Next",
                             "TeamContestCurrentStatsDialog/Step/Note/Next", "TeamCentralDialog/Step/Note/Next",
                             "TeamCentralDialog/Tabs/Contest/Spotlight"}) {
        const Ref<GameObject> next = Driver::Find(name);
        if (next && Driver::CanBeTapped(*next)) {
            driver.TapAt(Driver::ScreenCentre(*next));
            return true;
        }
    }
    if (Driver::Find("TeamCentralDialog/Step/Note") && !Driver::Find("TeamCentralDialog/Step/Note/Next")) {
        driver.Advance(kSettleSeconds);
        return true;
    }
    return false;
}

/// The profile's introduction lights the menu's profile tab; the masteries' walk-through then runs in the profile,
/// whose explanation the back key closes and which is closed like any other dialog once the walk is done.
bool PassProfileWalkthrough(Driver& driver) {
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (menu && menu->FeatureTabTutorialActive(kProfileTab)) {
        driver.Tap("Tabs/Profile");
        return true;
    }
    for (const char* step : {"ProfileView/Tutorial/Profile/Card/Go", "ProfileView/Tutorial/Masteries/Card/Go",
                             "ProfileView/Tutorial/Badges/Card/Go"}) {
        const Ref<GameObject> go = Driver::Find(step);
        if (go && go->ActiveInHierarchy() && Driver::CanBeTapped(*go)) {
            driver.TapAt(Driver::ScreenCentre(*go));
            return true;
        }
    }
    return false;
}

bool AnswerPopup(Driver& driver) {
    if (PassLTETutorial(driver) || PassDIYTutorial(driver) || PassSweepstakesSteps(driver) || PassMatchIntros(driver) ||
        PassTeamIntro(driver) || PassSeasonPassTutorial(driver) || PassReferralTutorial(driver) ||
        PassProfileWalkthrough(driver)) {
        driver.Advance(kSettleSeconds);
    } else if (ShowsChainRewardsTutorial()) {
        PassChainRewardsTutorial(driver);
    } else if (ShowsSuperRainbowTutorial()) {
        PassSuperRainbowTutorial(driver);
    } else if (PassButtonTutorials(driver) || PassEventsMenuPointer(driver) || PassEventsTabPointer(driver)) {
        driver.Advance(kSettleSeconds);
    } else if (const Ref<GameObject> race = SpotlitIcon()) {
        driver.TapAt(Driver::ScreenCentre(*race));
        driver.Advance(kSettleSeconds * 2);
    } else if (Driver::Find(GiftButton())) {
        // A gift is taken with its own button.
        driver.Tap(GiftButton());
        driver.Advance(kSettleSeconds);
    } else if (ViewPresentationManager::Instance().IsPresenting()) {
        // A popup that is still coming in has no buttons yet; the back key would go past it to the home, which
        // asks whether to leave the game.
        driver.Advance(kSettleSeconds);
        // A gift is taken with its own button; the back key only hurries it.
        if (Driver::Find(GiftButton())) {
            driver.Tap(GiftButton());
        } else {
            driver.Back();
        }
        driver.Advance(kSettleSeconds);
    } else if (const Ref<GameObject> close = CloseButtonOnTop()) {
        // A view that came in by itself, such as a board that shows the player's climb, is closed.
        driver.TapAt(Driver::ScreenCentre(*close));
        driver.Advance(kSettleSeconds);
    } else {
        return false;
    }
    return true;
}

/// Whether a view has begun to hide, as a popup does whose time ran out: it is no longer there to be closed.
bool IsLeaving(const GameObject& view) {
    const Ref<ViewRole> role = view.GetComponent<ViewRole>();
    return role && role->ShowHideHelper()->CurrentState() >= ViewState::ViewStateHiding;
}

bool IsAtHome() {
    return ApplicationController::IsInstantiated() &&
           ApplicationController::Instance().State() == ApplicationControllerState::Home;
}

/// With a level, makes it the player's, as if every level before it had been won; with wins too, sets the wins of the
/// default ruleset. Without either, prints the player.
void PlayerCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    if (!words.empty()) {
        DebugLevels::SetLevel(RoundToInt(Driver::Number(words[0])), false, true);
        if (words.size() > 1) {
            App::User().User()->gamesWonPerRuleset[static_cast<int>(PuzzleConfig::DefaultRuleset())] =
                RoundToInt(Driver::Number(words[1]));
        }
        // A script may end on this line, before any timed save: the player of the data folder keeps the level.
        AppController::Instance().SaveSync();
        return;
    }
    UserLives().RefreshEnergy();
    const auto state = App::State()->DeepClone<AppStateMessage>();
    state->sessionToken = state->sessionToken.empty() ? "" : "(hidden)";
    driver.Out() << Json::ToJson(state) << '\n';
}

/// Makes the player one of the old engine who has not yet been given a schedule, as a save from before the new engine
/// would be: their next level comes from the old engine's schedule, once, before they move on to the new one.
void OldEngineCommand(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    const Ptr<UserStateMessage> user = App::User().User();
    user->SetFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
    user->puzzleScheduleId = user->puzzleSetId = user->indexInPuzzleSet = 0;
    user->lastPuzzleLevel = user->lastPuzzleID = 0;
    user->puzzleSetsPlayed.clear();
}

/// Saves the player and sends them to the backend at once, with the snapshot of their features, as the game does
/// after a level; prints "synced", or "not synced" when the backend did not take them.
void SyncCommand(Driver& driver, const Driver::Words&) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    const auto synced = New<std::optional<bool>>();
    AppController::Instance().SaveNowWithHandler([synced](bool ok) { *synced = ok; });
    driver.WaitUntil([&] { return synced->has_value(); }, "the sync");
    driver.Out() << (**synced ? "synced" : "not synced") << '\n';
}

DRIVER_COMMAND("home", [](Driver& driver, const Driver::Words&) { GoHome(driver); });
DRIVER_COMMAND("sync", SyncCommand);
DRIVER_COMMAND("views",
               [](Driver& driver, const Driver::Words&) { driver.Out() << Join(ViewsOnTheHome(), ", ") << '\n'; });
// What a player would wince at in each view on screen, as the gallery names it: a line a flaw, and "no flaws" when
// there is none.
DRIVER_COMMAND("flaws", [](Driver& driver, const Driver::Words&) {
    const Ref<ViewManager> main = ViewManager::Main();
    int found = 0;
    for (const Ref<GameObject>& view : main ? main->GetAttachedViews() : std::vector<Ref<GameObject>>()) {
        for (const std::string& flaw : view ? Gallery::Flaws(*view) : std::vector<std::string>()) {
            driver.Out() << view->Name() << ": " << flaw << '\n';
            ++found;
        }
    }
    if (found == 0) {
        driver.Out() << "no flaws\n";
    }
});
// A fresh game is still starting; its splash and start screens would be answered as popups until the count ran out.
// With a name, the popups are answered until a view of that name shows, which is left to the script.
// "popups shots FOLDER" answers them all, and keeps a picture of each in the folder before it is answered.
DRIVER_COMMAND("popups [UNTIL|shots FOLDER]", [](Driver& driver, const Driver::Words& words) {
    GoHome(driver);
    if (words.size() == 2 && words[0] == "shots") {
        popupShots = words[1];
        PassEveryHomePopup(driver);
        popupShots.clear();
        return;
    }
    PassEveryHomePopup(driver, words.empty() ? std::string_view() : std::string_view(words[0]));
});
DRIVER_COMMAND("oldengine", OldEngineCommand);
DRIVER_COMMAND("player [LEVEL] [WINS]", PlayerCommand);

} // namespace

Ref<GameObject> CloseButtonOnTop() {
    const Ref<ViewManager> main = ViewManager::Main();
    const std::vector<Ref<GameObject>> views = main ? main->GetAttachedViews() : std::vector<Ref<GameObject>>();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (ContainsText((*view)->Name(), "WorldMapRoot")) {
            break;
        }
        const Ref<GameObject> close = Driver::Find(Concat(ReplaceAll((*view)->Name(), "(Clone)", ""), "/Close"));
        if (close && Driver::CanBeTapped(*close)) {
            return close;
        }
    }
    return nullptr;
}

int ShownCellIcons() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(home->RoomCells().Cells(), [](const Ref<CellBehaviour>& cell) {
        const Ref<CellCTABehaviour> icon = cell ? cell->CTA() : nullptr;
        return icon && icon->GetGameObject()->ActiveInHierarchy();
    }));
}

Ref<GameObject> SpotlitIcon() {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<HUDView> hud = home ? home->HUD() : nullptr;
    if (!hud || !hud->Guide().TutorialActive()) {
        return nullptr;
    }
    // An icon on one of the rails; the bottom menu's own pointers are passed elsewhere. The HUD lifts an icon's shade
    // over both rails, away from the icon that it lights.
    const Ref<GameObject> left = Driver::Find(HUDView::kLeftRailName);
    const Ref<GameObject> right = Driver::Find(HUDView::kRightRailName);
    for (const Ref<SpotlightShade>& shade : FindObjectsOfType<SpotlightShade>()) {
        const Ref<RaisedObject> raised = shade->GetComponent<RaisedObject>();
        const Ref<Transform> icon = raised ? raised->Home() : shade->GetTransform()->Parent();
        if (!icon ||
            !((left && icon->IsChildOf(left->GetTransform())) || (right && icon->IsChildOf(right->GetTransform())))) {
            continue;
        }
        if (const Ref<GameObject> button = FindRecursively(icon->GetGameObject(), "Button")) {
            // The spotlight's ring lies over the icon and passes the press on to it.
            return button;
        }
    }
    return nullptr;
}

Ref<GameObject> PointedTeamsTab() {
    // While another feature's introduction holds the HUD, the tab is pressed once that introduction is done.
    return TeamFtueView::PointsAtTeamButton() && !TeamFtueView::WaitsForTheTeamTab() ? Driver::Find("Tabs/Teams")
                                                                                     : nullptr;
}

Ref<GameObject> SpotlitMenuTab() {
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (!menu || !menu->GetGameObject()->ActiveInHierarchy()) {
        return nullptr;
    }
    const char* tab = menu->LTETutorialActive()                                      ? "Challenges"
                      : menu->DIYTutorialActive() || menu->PostDIYSeasonPassActive() ? "DIY"
                                                                                     : nullptr;
    const Ref<Transform> found = tab ? FindRecursively(Ref<Transform>(menu->GetTransform()), tab, true) : nullptr;
    if (found) {
        return found->GetGameObject();
    }
    // A feature's own tab lit by its walk-through, as the profile's after the masteries' introduction.
    for (const Ref<BottomMenuHudButtonView>& button : menu->GetComponentsInChildren<BottomMenuHudButtonView>()) {
        if (button && button->SpotlightShown() && button->GetGameObject()->ActiveInHierarchy()) {
            return button->GetGameObject();
        }
    }
    return nullptr;
}

Ref<GameObject> PointedEventsTab() {
    if (std::ranges::none_of(kEventsMenuPointers, [](const char* name) { return Driver::Find(name) != nullptr; })) {
        return nullptr;
    }
    return Driver::Find("Tabs/Events");
}

bool readsStoriesOnTheWayHome = false;
bool watchesTheIntroFilm = false;

void LetIntroFilmGo(Driver& driver) {
    const auto film = [] { return Driver::Find("IntroCinematicDialog"); };
    // The story's first step puts the film up a frame after the story shows.
    if (!driver.TryWaitUntil([&] { return film() != nullptr; }, kSettleSeconds)) {
        return;
    }
    const auto closeable = [] {
        const Ref<GameObject> close = Driver::Find("IntroCinematicDialog/Skip");
        return close && Driver::CanBeTapped(*close) ? close : nullptr;
    };
    (void)driver.TryWaitUntil([&] { return !film() || closeable(); }, kIntroFilmPatience);
    if (const Ref<GameObject> close = closeable()) {
        driver.TapAt(Driver::ScreenCentre(*close));
    }
    driver.WaitGone("IntroCinematicDialog");
    driver.Advance(kSettleSeconds);
}

void SkipStoryIfShowing(Driver& driver) {
    if (!HomeConversations::IsShowingConversation()) {
        return;
    }
    if (const Ref<GameObject> skip = Driver::Find("QuestConversationDialog/Chrome/Safe/Skip")) {
        (void)driver.TryWaitUntil([&] { return skip && Driver::CanBeTapped(*skip); }, kSettleSeconds * 4);
        driver.TapAt(Driver::ScreenCentre(*skip));
        // The camera goes back to the room, and the HUD comes with its popups, before the player acts.
        driver.Advance(kSettleSeconds * 3);
    }
}

void GoHome(Driver& driver) {
    driver.Launch();
    driver.WaitUntil(IsAtHome, "the home state");
    const bool arriving = static_cast<bool>(PreGameLoginScreenView::Instance());
    if (arriving) {
        driver.Tap("PreGame/Start");
        driver.Step();
        if (Driver::Find("PreGame/Next")) {
            driver.Tap("PreGame/Next");
            driver.Tap("PreGame/Begin");
        }
        driver.WaitGone("PreGame");
    }
    driver.WaitGone("LoadingFullScreenDialog");
    driver.Advance(kSettleSeconds);
    if (arriving && !watchesTheIntroFilm && HomeConversations::IsShowingConversation()) {
        LetIntroFilmGo(driver);
    }
    // A player who only wants to play skips the room's opening story, which would cover the room.
    if (arriving && !readsStoriesOnTheWayHome) {
        SkipStoryIfShowing(driver);
    }
}

void SkipHomeIntroductions(Driver& driver) {
    if (!IsAtHome()) {
        return;
    }
    UserTutorials().Complete(Tutorials::Navigation);
    if (UserRooms().CellCount() == 0) {
        UserCells().CompleteCell(UserRooms().TutorialFirstCell(), true, 1);
        HomeController::Instance()->Refresh(true, true);
    }
    // A dialog that the home shows by itself may keep the HUD away; the test deals with it.
    (void)driver.TryWaitUntil(
        [] {
            const Ref<HomeController> home = HomeController::Instance();
            const Ref<HUDView> hud = home ? home->HUD() : nullptr;
            return hud && hud->IsShowingHUD() && !home->Loading() && Driver::Find("PlayLevel");
        },
        kHUDPatience);
}

void CompleteVeteransIntroductions() {
    for (const Tutorials tutorial :
         {Tutorials::VIPIntro, Tutorials::LTEEnterEpisode, Tutorials::PVPIntro, Tutorials::PVPEpisodeView,
          Tutorials::PVPEnterEpisode, Tutorials::PVPReqView, Tutorials::PVPHUDView, Tutorials::PVPReward,
          Tutorials::PVPPlayLevel, Tutorials::GDTIntro, Tutorials::GDTReqView, Tutorials::GDTPlayLevel,
          Tutorials::GDTHUDIcon, Tutorials::TeamIntro, Tutorials::TeamFtue, Tutorials::TeamContest,
          Tutorials::TeamLeagues}) {
        UserTutorials().Complete(tutorial);
    }
}

void PressAtHome(Driver& driver, std::string_view button, const std::function<bool()>& opened, std::string_view what,
                 double patience) {
    GoHome(driver);
    Vec2 centre(-1);
    // The HUD may still be sliding in, and a press soon after the last is taken for a bounce and dropped.
    const auto ready = [&] {
        const Ref<GameObject> target = Driver::Find(button);
        return target && glm::distance(std::exchange(centre, Driver::ScreenCentre(*target)), centre) < 2 &&
               Driver::CanBeTapped(*target) && DebounceManager::Instance().HasDelayElapsed();
    };
    for (int step = 0; step <= kPopupsInAChainAtMost && !opened(); ++step) {
        if (AnswerPopup(driver) || !driver.TryWaitUntil(ready, kHUDPatience)) {
            continue;
        }
        driver.TapAt(centre);
        (void)driver.TryWaitUntil(opened, patience);
    }
    if (!opened()) {
        throw DriverError(
            Concat(what, " does not open: the home's popups keep coming (", Join(ViewsOnTheHome(), ", "), ")"));
    }
}

void PressPlay(Driver& driver) {
    constexpr const char* kStartDialog = "LevelStartDialogLandscape";
    // A press may bring one of the home's popups in instead; each that is closed may make way for another, or for
    // the chain of rewards' or the super rainbow's first showing, which hold the home's taps and which the back key
    // would not pass (it would ask whether to leave the game).
    for (int step = 0; step <= kPopupsInAChainAtMost; ++step) {
        if (Driver::Find(kStartDialog)) {
            return;
        }
        if (!AnswerPopup(driver)) {
            driver.Tap("PlayLevel");
            (void)driver.TryWaitUntil([] { return Driver::Find(kStartDialog) != nullptr; }, kHUDPatience);
        }
    }
    if (!Driver::Find(kStartDialog)) {
        throw DriverError(Concat("the level-start dialog does not open: the home's popups keep coming (",
                                 Join(ViewsOnTheHome(), ", "), ")"));
    }
}

void PressStartDialogPlay(Driver& driver) {
    constexpr const char* kPlay = "LevelStartDialogLandscape/Play";
    driver.WaitFor(kPlay);
    // The first start after the gift of boosts shows a hint over the dialog that takes the first tap, whatever it is
    // aimed at; the press on play that follows is the one that starts.
    const Ref<GameObject> hint = Driver::Find("LevelStartDialogLandscape/InitialBoostBundleHint");
    if (hint && hint->ActiveInHierarchy()) {
        driver.Tap(kPlay);
        driver.WaitUntil([&hint] { return !hint->ActiveInHierarchy(); }, "the boosts' hint to close");
    }
    driver.Tap(kPlay);
}

void PassHomePopups(Driver& driver) {
    if (Driver::Find("NavigationFTUEView/Okay")) {
        driver.Tap("NavigationFTUEView/Okay");
        driver.WaitGone("NavigationFTUEView");
        driver.Advance(HUDView::kHeaderSeconds * 2);
    }
    if (Driver::Find("DailyBonusDialog/Collect")) {
        driver.Tap("DailyBonusDialog/Collect");
        driver.Tap("EventRewardView/Next");
        driver.WaitGone("EventRewardView");
    }
    PassChainRewardsTutorial(driver);
    PassButtonTutorials(driver);
    // The offers that open by themselves are closed unanswered; one whose time has run out goes by itself.
    for (const char* offer : {"GemSaleDialog", "ChainRewardsDialog"}) {
        if (const Ref<GameObject> shown = Driver::Find(offer); shown && !IsLeaving(*shown)) {
            driver.Tap(Concat(offer, "/Panel/Close"));
        }
        driver.WaitGone(offer);
    }
}

void TakeFirstBoostGift(Driver& driver) {
    if (!Driver::Find(GiftButton()) || HasCompletedTutorial(Tutorials::InitialBoostBundle)) {
        return;
    }
    // The gift leads on to the level-start dialog, which is closed again.
    const std::string gift = GiftButton();
    driver.Tap(gift);
    driver.WaitGone(gift.substr(0, gift.find('/')));
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitGone("LevelStartDialogLandscape");
}

namespace {

/// Takes a picture of what the home shows, once for each new set of views over it.
void ShootPopup(Driver& driver, std::string& lastViews, int& count) {
    const std::string views = Join(ViewsOnTheHome(), ", ");
    if (popupShots.empty() || views == lastViews) {
        return;
    }
    lastViews = views;
    const std::vector<std::string> shown = ViewsOnTheHome();
    const std::string top = shown.empty() ? "home" : ReplaceAll(shown.back(), "/", "_");
    driver.Screenshot(Concat(popupShots, "/", count < 10 ? "0" : "", count, "-", top, ".png"));
    ++count;
}

void PassHomePopupsOfVisits(Driver& driver, const std::function<bool()>& until, bool nextVisits,
                            double quietSeconds = 60) {
    std::string lastViews;
    int shots = 0;
    // The quieter popups wait half a minute after the last one; by default a minute with nothing up means the chain is
    // done.
    // A veteran's announcements and introductions take some ten visits; a step that shows on every visit runs past it.
    constexpr int kVisitsAtMost = 30;
    int visits = 0;
    for (int answered = 0; answered < kPopupsInAChainAtMost && visits < kVisitsAtMost; ++answered) {
        if (until) {
            // A view still coming in would be taken for a popup to pass by the back key.
            if (ViewPresentationManager::Instance().IsPresenting()) {
                driver.Advance(kSettleSeconds);
            }
            if (until()) {
                return;
            }
        }
        ShootPopup(driver, lastViews, shots);
        if (Driver::Find("LevelStartDialogLandscape/Close")) {
            driver.Tap("LevelStartDialogLandscape/Close");
            driver.WaitGone("LevelStartDialogLandscape");
            continue;
        }
        if (AnswerPopup(driver)) {
            continue;
        }
        const auto somethingUp = [] {
            return ViewPresentationManager::Instance().IsPresenting() || ShowsChainRewardsTutorial() ||
                   ShowsSuperRainbowTutorial() || SpotlitIcon() || Driver::Find("LteFTUEView/Intro") ||
                   Driver::Find("PVPFTUEView/IntroTutorial") || Driver::Find("PVPFTUEView/MeterTutorial") ||
                   GDTFTUEView::IsGDTFTUEActive() || Driver::Find("TeamFTUEView/Next") || PointedTeamsTab() ||
                   SpotlitMenuTab() || Driver::Find("LteFTUEView/HudButton") || Driver::Find("LteFTUEView/PlayLevel") ||
                   (ShownDiyFTUE() && ShownDiyFTUE()->IsFTUEActive()) ||
                   Driver::Find("SocialReferralFTUEView/Container") ||
                   std::ranges::any_of(kButtonTutorials, [](auto& t) { return Driver::Find(t.note) != nullptr; }) ||
                   std::ranges::any_of(kEventsMenuPointers, [](auto* name) { return Driver::Find(name) != nullptr; });
        };
        if (!driver.TryWaitUntil(somethingUp, quietSeconds)) {
            ShootPopup(driver, lastViews, shots);
            // A visit that showed nothing has nothing left; one that showed some may have left a step that waits for
            // a visit with room for all its dialogs.
            if (!nextVisits || HomePopups::ShownThisVisit() == 0) {
                return;
            }
            // The popups left wait for the next visit, which the player makes after a level.
            HomePopups::VisitEnded();
            answered = 0;
            ++visits;
        }
    }
    throw DriverError(Concat("the home's popups keep coming (", Join(ViewsOnTheHome(), ", "), ")"));
}

} // namespace

void PassEveryHomePopup(Driver& driver, std::string_view until) {
    if (until.empty()) {
        return PassHomePopupsOfVisits(driver, {}, true);
    }
    PassHomePopupsOfVisits(driver, [until] { return Driver::Find(until) != nullptr; }, true);
}

void PassEveryHomePopupUntil(Driver& driver, const std::function<bool()>& done) {
    PassHomePopupsOfVisits(driver, done, true);
}

void PassThisVisitsHomePopups(Driver& driver, double quietSeconds) {
    PassHomePopupsOfVisits(driver, {}, false, quietSeconds);
}

} // namespace velmora
