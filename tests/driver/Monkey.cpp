#include "driver/Monkey.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "app/state/SaveFile.h"
#include "config/game/AppConfig.h"
#include "config/player/CellCurrencies.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "driver/GrantHistory.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "driver/Tappable.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/CrashHandler.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkFaults.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scene.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "home/RoomDownloads.h"
#include "home/cells/CellBehaviour.h"
#include "home/decurse/DecurseViewController.h"
#include "home/decurse/DragUIObject.h"
#include "home/decurse/SingleDragActionView.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/diy/DiyFTUEView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "platform/PlatformScreen.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPManager.h"

#include <cmath>
#include <ostream>

namespace velmora {

namespace {

constexpr double kLoadPatience = 60;
/// The way out of a screen: Escape, its close buttons or its own way on must reach home or a level within this much
/// game time.
constexpr double kWayOutPatience = 30;
constexpr double kWayOutPressGap = 1.5;
/// The busy dialog waits on the backend: a web checkout's, on its page's address and then, once the player is back, on
/// the list of what was paid, each of which may take a request's time-out.
constexpr std::string_view kBusyDialog = "app/Dialogs/ProcessingViewDialog";
constexpr double kBusyPatience = 2.0 * Tracker::ApiTimeout;
/// On average, one action in so many ends with the search for the way out.
constexpr int kWayOutEvery = 25;
constexpr int kProgressEvery = 1000;
constexpr double kShortestJump = 60;
constexpr double kLongestJump = 3 * 24 * 3600;
constexpr int kBackwardJumpPercent = 15;
constexpr int kDragFrames = 4;
/// As a finger carries a cell's icon to its ring.
constexpr int kCellDragFrames = 12;
constexpr int kKeenHintFactor = 6;
constexpr std::array kLocales{"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
/// The names of the buttons that close what they are on, in the kit and in older templates.
constexpr std::array kCloseButtons{"ViewCloseButton", "CloseButton", "Close", "Exit"};
/// The buttons of a screen's own that take the player on and out of it, where it has no close button: a reward's
/// Next, the daily bonus's Collect, a story's Skip, a notice's Okay, and the Discard of the question that an editor
/// with unsaved changes asks on its close (its back key keeps the editor, whose close would ask again).
constexpr std::array kLeaveButtons{"Next", "Collect", "Skip", "Continue", "Claim", "Okay", "Discard"};
/// The ways on of screens that only a veteran meets, where they have neither a close button nor one of the above: the
/// tournament's requirements, which start the day's room; the VIP wheel after a won level, whose spin is its way on;
/// the store's sheet over a feature's offer, which the player may cancel; and the season pass's notices, such as the
/// next season's coming, whose one button is their way on. A run without the features leaves them out, so that its
/// findings still replay.
constexpr std::array kVeteransWaysOn{"Start", "FreeSpin", "FreeExtraSpin", "Cancel", "Action"};
/// The views that the home and a level stand on.
constexpr std::array kBaseViews{"world_map/WorldMapRootView", "puzzle_ui/PuzzleRootView"};
/// A tutorial on the board shows the move to make, which is its way on.
constexpr std::string_view kLevelTutorial = "puzzle_ui/Dialogs/TutorialDialog";
/// The room list, which the HUD's Rooms button opens.
constexpr std::string_view kRoomList = "app/Dialogs/EpisodeView";
/// The bottom menu's VIP tab, and the Enter of the VIP chapter's room in the list that it opens.
constexpr const char* kVIPTab = "BottomMenuHUDView/VIP";
constexpr const char* kVIPEnter = "app/Dialogs/EpisodeView/Enter";
/// A VIP room opened from its list is the home's within so many seconds, its download included.
constexpr double kVIPRoomPatience = 30;
/// A player who goes into the VIP room buys so many of its tasks at most before going on.
constexpr int kVIPTasksAtAGo = 4;
/// The buttons of the features' introductions over the home: the limited-time room's, the workshop's pages and last
/// word, the tournament's and the matches', and the referral's spotlight on the settings button and then on its row
/// in the settings. They lie on the HUD, not in views of their own, but dim the home and wait for their button.
constexpr std::array kFeatureIntroductions{
    "LteFTUEView/Intro/Card/Panel/Next",   "DiyFTUEView/Intro1/Card/Panel/Next",
    "DiyFTUEView/Intro2/Card/Panel/Next",  "DiyFTUEView/ChairFinal/Card/Panel/Okay",
    "GDTFTUEView/Intro/Card/Go",           "PVPFTUEView/IntroTutorial/Card/Go",
    "SocialReferralFTUEView/Step1/Button", "SocialReferralFTUEView/Step3/Button"};
/// A screen's own tutorial that asks for one of its buttons and puts its close away meanwhile, with the button that it
/// asks for, the nearest to it of that path, which is its way on: the season pass's steps over the button that opens
/// its offer, and the first event's card in the room list over its Enter.
constexpr std::array<std::pair<const char*, const char*>, 3> kTutorialSteps{{
    {"Body/PremiumTutorial", "Buy/Unlock"},
    {"Body/DeluxeActivation", "Buy/Unlock"},
    {"EnterHint/Tip/Bubble", "Texts/Buttons/Enter"},
}};
/// The dimming under a dialog: what the driver names when a tap meant for the room reached it instead.
constexpr std::string_view kUnderlay = "Dialog Underlay";
/// The buttons by which a player joins an event or a race, or claims what it won: the level-start panels' Join and
/// Claim, the events tab's Enter, the introductions' Start and Play.
constexpr std::array kJoinButtons{"Join", "Claim", "Enter", "Start", "Play"};
/// The offers that the monkey buys as a player of the platform's store would, each under the name it counts.
constexpr std::array<std::pair<const char*, const char*>, 7> kOffers{{
    {"gem sale", "in.dovo.velmoraplus.favor.10.d30"},
    {"piggy bank", "in.dovo.velmoraplus.piggybank.3"},
    {"no forced ads", "in.dovo.velmoraplus.noforcedads.3"},
    {"chain node", "in.dovo.velmoraplus.chainrewards.3"},
    {"daily gem pack", "in.dovo.velmoraplus.dailygempack.4"},
    {"bundle", "in.dovo.velmoraplus.bundlepack.10.d90"},
    {"season pass", "in.dovo.velmoraplus.seasonpass.5"},
}};
constexpr const char* kSandboxBuy = "SandboxPurchaseSheet/Buy";
constexpr const char* kSandboxCancel = "SandboxPurchaseSheet/Cancel";
constexpr int kChangeOfMindPercent = 20;
constexpr int64_t kDay = 24 * 3600;
constexpr int kEventsTimeDays = 20;
/// A kill inside a purchase falls within so many frames of its start; inside a placement, so many of the drag; inside
/// a room's completion, within its closing story and bonus.
constexpr int kPurchaseKillFrames = 240;
constexpr int kPlacementKillFrames = 400;
constexpr int kCompletionKillFrames = 1500;
/// The last cell of a room is bought with a kill inside the completion that follows, one time in so many.
constexpr int kCompletionKillEvery = 2;
/// After a relaunch, the store credits an order that it took before the kill within this much game time.
constexpr double kCreditPatience = 30;
/// A veteran's life is one of a player whom the races reach one time in so many, drawn at each launch.
constexpr int kVeteranRacerEvery = 4;
/// What makes a seed's player one whom the races reach: a portrait mode of 2 and the races' experiments.
constexpr std::array<std::pair<const char*, const char*>, 4> kRacerSettings{{
    {"DEBUG_PORTRAIT_MODE", "2"},
    {"EXPERIMENT_798", "2"},
    {"EXPERIMENT_800", "2"},
    {"EXPERIMENT_802", "2"},
}};

template <size_t N>
bool IsNamedOneOf(const GameObject& object, const std::array<const char*, N>& names) {
    const std::string name = ReplaceAll(object.Name(), "(Clone)", "");
    return std::ranges::any_of(names, [&](const char* candidate) { return name == candidate; });
}

/// A button that closes what it is on, or the title screen's way into the game.
bool IsCloseButton(const GameObject& object) {
    if (PreGameLoginScreenView::Instance() &&
        object.GetTransform()->IsChildOf(PreGameLoginScreenView::Instance()->GetTransform())) {
        return true;
    }
    return IsNamedOneOf(object, kCloseButtons);
}

std::vector<std::string> ViewsOnTop();

/// The button of the feature's introduction in front, if one shows.
const char* FeatureIntroduction() {
    const auto shown =
        std::ranges::find_if(kFeatureIntroductions, [](const char* button) { return Driver::Find(button) != nullptr; });
    return shown == kFeatureIntroductions.end() ? nullptr : *shown;
}

/// The buttons that should take the player out of what is on screen: its close buttons, or else its own way on, or else
/// the icon or the events tab that a first showing points at.
std::vector<Ref<GameObject>> WayOutButtons(bool veteran) {
    std::vector<Ref<GameObject>> tappable = TappableObjects();
    std::vector<Ref<GameObject>> exits;
    std::ranges::copy_if(tappable, std::back_inserter(exits),
                         [](const Ref<GameObject>& object) { return IsCloseButton(*object); });
    if (exits.empty()) {
        std::ranges::copy_if(tappable, std::back_inserter(exits),
                             [](const Ref<GameObject>& object) { return IsNamedOneOf(*object, kLeaveButtons); });
    }
    if (exits.empty() && veteran) {
        std::ranges::copy_if(tappable, std::back_inserter(exits),
                             [](const Ref<GameObject>& object) { return IsNamedOneOf(*object, kVeteransWaysOn); });
    }
    for (const auto& [step, button] : kTutorialSteps) {
        const Ref<GameObject> shown = exits.empty() ? Driver::Find(step) : nullptr;
        Ref<Transform> asked;
        for (Ref<Transform> above = shown ? shown->GetTransform()->Parent() : nullptr; above && !asked;
             above = above->Parent()) {
            asked = above->Find(button);
        }
        if (asked && IsTappable(*asked->GetGameObject())) {
            exits.push_back(asked->GetGameObject());
        }
    }
    // What a first showing points at lies under any dialog in front, whose own ways out (Escape among them) come first.
    const bool dialogInFront =
        std::ranges::any_of(ViewsOnTop(), [](const std::string& view) { return view.ends_with(kUnderlay); });
    if (const char* introduction = FeatureIntroduction(); exits.empty() && introduction && !dialogInFront) {
        exits.push_back(Driver::Find(introduction));
    }
    for (const Ref<GameObject>& pointed : {SpotlitIcon(), PointedEventsTab(), PointedTeamsTab(), SpotlitMenuTab()}) {
        if (exits.empty() && pointed && !dialogInFront) {
            exits.push_back(pointed);
        }
    }
    return exits;
}

/// The drag dialog in front, when it is the first cell's, which neither Escape nor a tap beside it puts away.
Ref<SingleDragActionView> DragDialogThatStays() {
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<DecurseViewController> dialog = home ? home->DecurseViews().ActiveDecurseView() : nullptr;
    const Ref<SingleDragActionView> view = dialog ? dialog->View() : Ref<SingleDragActionView>();
    return view && view->DragView() && view->DropTarget() && !dialog->MayBeDismissed() ? view
                                                                                       : Ref<SingleDragActionView>();
}

ApplicationControllerState AppState() {
    return ApplicationController::IsInstantiated() ? ApplicationController::Instance().State()
                                                   : ApplicationControllerState::Init;
}

bool IsInLevel() {
    return AppState() == ApplicationControllerState::Game && LevelSceneExists() && LevelGame().GetGoal();
}

/// "A", or its other layout "A-Landscape" or "A_Portrait".
bool IsVariantOf(const std::string& name, std::string_view base) {
    return name.starts_with(base) &&
           (name.size() == base.size() || name[base.size()] == '-' || name[base.size()] == '_');
}

/// The views that the main canvas shows over the home or the board, and the system's screens over the game (an ad, the
/// store's sheet).
std::vector<std::string> ViewsOnTop() {
    std::vector<std::string> names;
    for (const Ref<PlatformScreen>& screen : FindObjectsOfType<PlatformScreen>()) {
        names.push_back(ReplaceAll(screen->GetGameObject()->Name(), "(Clone)", ""));
    }
    if (Ref<ViewManager> main = ViewManager::Main()) {
        for (const Ref<GameObject>& view : main->GetAttachedViews()) {
            // An overlay that waits unseen and lets touches through, as the team flow's last step does offline, is
            // not in front of anything.
            if (const Ref<CanvasGroup> group = view->GetComponent<CanvasGroup>();
                group && group->Alpha() == 0 && !group->BlocksRaycasts()) {
                continue;
            }
            const std::string name = ReplaceAll(view->Name(), "(Clone)", "");
            if (std::ranges::none_of(kBaseViews, [&](const char* base) { return IsVariantOf(name, base); })) {
                names.push_back(name);
            }
        }
    }
    if (const char* introduction = FeatureIntroduction()) {
        names.emplace_back(introduction);
    }
    return names;
}

/// A floating note and a flying pickup let touches through and go by themselves. A veteran's way out takes the home
/// under them as at rest: the team tab that the team's introduction points at says, with such a note at each press,
/// that the team cannot be reached while the connection is down, and the home takes touches all the while. A run
/// without the features waits for them as it always did, so that its findings still replay.
bool OnlyNotesThatGoByThemselves(const std::vector<std::string>& views) {
    return std::ranges::all_of(views, [](const std::string& view) {
        return view.starts_with("app/FloatingText") || view.starts_with("home/flying_objects/");
    });
}

/// A boost that was pressed waits for its cell, and says so; the board takes no moves meanwhile.
bool IsBoostWaitingForCell() {
    return static_cast<bool>(Driver::Find("BoostInstructionView"));
}

/// At home or on a board that takes moves, with nothing in front; with `notesLetThrough`, floating notes and flying
/// pickups do not count as in front, as they take no touches.
bool IsAtRest(bool notesLetThrough = false) {
    if (PreGameLoginScreenView::Instance()) {
        return false;
    }
    if (AppState() == ApplicationControllerState::Home) {
        const std::vector<std::string> views = ViewsOnTop();
        const bool nothingInFront = views.empty() || (notesLetThrough && OnlyNotesThatGoByThemselves(views));
        // A feature's first showing holds the home's taps until its icon is pressed.
        return nothingInFront && !SpotlitIcon() && !SpotlitMenuTab() &&
               !(ViewPresentationManager::IsInstantiated() && ViewPresentationManager::Instance().IsPresenting());
    }
    std::vector<std::string> views = ViewsOnTop();
    std::erase_if(views, [=](const std::string& view) {
        return IsVariantOf(view, kLevelTutorial) || (notesLetThrough && OnlyNotesThatGoByThemselves({view}));
    });
    return IsInLevel() && (PuzzleDriver::IsSettled() || IsBoostWaitingForCell()) && views.empty();
}

/// Whether a popup came in over the home in the middle of an action and took the taps meant for the home: a view on
/// top, or coming in, other than the one that the action opened; a feature's first showing or tutorial, which puts the
/// room's icons away until its own icon or button is pressed; or a dialog that took the tap as the finger landed on a
/// cell's icon, with its dimming or one of its buttons, and went with it.
bool PopupCameMidAction(const DriverError& error, std::string_view opened = {}) {
    std::vector<std::string> views = ViewsOnTop();
    std::erase_if(views, [&](const std::string& view) {
        return (!opened.empty() && IsVariantOf(view, opened)) || view.ends_with(kUnderlay);
    });
    const std::string tookTheTap = ViewThatTookTheIconTap();
    const bool dialogTookTheTap = !tookTheTap.empty() && std::ranges::none_of(kBaseViews, [&](const char* base) {
        return IsVariantOf(tookTheTap, base);
    });
    // The workshop's tutorial notes put the room's icons away while they wait for what they point at; so does any
    // feature's tutorial that holds the home, as the VIP introduction's note at the play button does until a level is
    // played.
    const Ref<DiyFTUEView> workshopTutorial = ShownDiyFTUE();
    const Ref<HUDView> hud = HUDView::AtHome();
    return !views.empty() || (hud && hud->Guide().FeatureTutorialActive()) ||
           (ViewPresentationManager::IsInstantiated() && ViewPresentationManager::Instance().IsPresenting()) ||
           SpotlitIcon() || PointedEventsTab() || PointedTeamsTab() || SpotlitMenuTab() || dialogTookTheTap ||
           (workshopTutorial && workshopTutorial->IsFTUEActive()) || ContainsText(error.what(), kUnderlay);
}

constexpr std::array<std::pair<const char*, NetworkFaults::Fault>, 4> kFaultNames{{
    {"replies dropped", NetworkFaults::Fault::Drop},
    {"replies delayed", NetworkFaults::Fault::Delay},
    {"replies garbled", NetworkFaults::Fault::Garble},
    {"replies cut", NetworkFaults::Fault::Cut},
}};

} // namespace

std::string Whereabouts() {
    std::vector<std::string> views = ViewsOnTop();
    if (PreGameLoginScreenView::Instance()) {
        views.insert(views.begin(), "the title screen");
    }
    const std::string board = IsInLevel() ? " " + PuzzleDriver::Describe() : "";
    if (IsInLevel() && !PuzzleDriver::IsSettled()) {
        views.emplace_back("a board in motion");
    }
    // A view on its way holds the others back; what pushed it says which one never came or never went.
    if (ViewPresentationManager::IsInstantiated() && ViewPresentationManager::Instance().IsPresenting()) {
        views.push_back(
            Concat("a view on its way (", ReplaceAll(ViewPresentationManager::Instance().ToString(), "\n", "; "), ")"));
    }
    return Concat(AppState(), board, views.empty() ? "" : " under ", Join(views, ", "));
}

namespace {

bool SandboxHoldsAnOrder() {
    return Files::ReadText(Application::DataPath() / "sandbox_purchases.json").value_or("").find("orderId") !=
           std::string::npos;
}

std::set<int64_t> CellsDone(int64_t room) {
    std::set<int64_t> done;
    if (const Ptr<ExpansionMessage> expansion = App::Context()->GetExpansion(room)) {
        for (const auto& [id, cell] : Cells(*expansion)) {
            if (cell && Completed(*cell)) {
                done.insert(id);
            }
        }
    }
    return done;
}

bool RoomBonusPaid(int64_t room) {
    const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), room);
    return record && record->completionBonusPaid;
}

/// The player's recent grants, which a relaunch reads back from the save.
std::multiset<GrantRecord> SavedGrants() {
    std::multiset<GrantRecord> grants;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        if (grant) {
            grants.insert(RecordOf(*grant));
        }
    }
    return grants;
}

int JoinedBoards() {
    int joined = 0;
    for (const auto& [id, record] : kSavedLeaderboards.Of(App::State()->user)) {
        joined += record && record->bucketID > 0 ? 1 : 0;
    }
    return joined;
}

Ref<HUDView> HomeHUD() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->HUD() : Ref<HUDView>();
}

/// The HUD's buttons and the bottom menu's tabs that take a press now.
std::vector<Ref<GameObject>> PressableHUDButtons() {
    std::vector<Ref<GameObject>> buttons;
    const Ref<HUDView> hud = HomeHUD();
    if (!hud || !hud->IsShowingHUD()) {
        return buttons;
    }
    for (const Ref<Button>& button : hud->GetComponentsInChildren<Button>(false)) {
        const Ref<GameObject> object = button->GetGameObject();
        if (object->Name() != "TapACell" && IsTappable(*object)) {
            buttons.push_back(object);
        }
    }
    return buttons;
}

Ref<GameObject> EventsTab() {
    const Ref<GameObject> tab = Driver::Find("BottomMenuHUDView/Events");
    return tab && IsTappable(*tab) ? tab : Ref<GameObject>();
}

std::vector<Ref<GameObject>> JoinButtons() {
    std::vector<Ref<GameObject>> buttons;
    if (ViewsOnTop().empty()) {
        return buttons;
    }
    std::ranges::copy_if(TappableObjects(), std::back_inserter(buttons),
                         [](const Ref<GameObject>& object) { return IsNamedOneOf(*object, kJoinButtons); });
    return buttons;
}

/// The pass is sold while the player's season runs and has none.
bool SeasonPassOnSale() {
    const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().GetActiveEvent();
    return season && !SeasonPassEvent::Purchased(*season);
}

/// The bank's dialog sells it only once it holds its minimum.
bool PiggyBankCanBeBroken() {
    const Ptr<PiggyBankEventMessage> bank =
        PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
    const Ptr<UserPiggyBankMessage> record = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    return record && record->gems >= PiggyBankManager::MinGems(*bank);
}

std::vector<std::pair<const char*, const char*>> OffersOnSale() {
    std::vector<std::pair<const char*, const char*>> offers;
    if (!GameState::IsInitialized()) {
        return offers;
    }
    std::ranges::copy_if(kOffers, std::back_inserter(offers), [](const auto& offer) {
        const std::string_view name = offer.first;
        return App::Store().GetProduct(offer.second) && (name != "season pass" || SeasonPassOnSale()) &&
               (name != "piggy bank" || PiggyBankCanBeBroken());
    });
    return offers;
}

} // namespace

/// The orders that the player's record lists as credited; it keeps only the latest.
std::set<std::string> Monkey::CreditedOrders() {
    const std::vector<std::string>& orders = App::State()->user->creditedOrderIds;
    return {orders.begin(), orders.end()};
}

size_t Monkey::CreditedSince(const std::set<std::string>& before) {
    return std::ranges::count_if(CreditedOrders(), [&](const std::string& order) { return !before.contains(order); });
}

const std::vector<Monkey::Action>& Monkey::Actions() const {
    static const std::vector<Action> actions{
        {"tap", 40, &Monkey::Always, &Monkey::TapSomething},
        {"rapid taps", 5, &Monkey::Always, &Monkey::TapRapidly},
        {"cell", 8, &Monkey::InLevel, &Monkey::TapCell},
        {"drag", 25, &Monkey::InLevel, &Monkey::DragOnBoard},
        {"hint", 10, &Monkey::InLevel, &Monkey::PlayHintedMove},
        {"back", 8, &Monkey::Always, &Monkey::PressBack},
        {"pause", 3, &Monkey::Always, &Monkey::PauseAndResume},
        {"leave", 2, &Monkey::Always, &Monkey::LeaveAndComeBack},
        {"clock", 3, &Monkey::Always, &Monkey::JumpClock},
        {"wait", 6, &Monkey::Always, &Monkey::Wait},
        {"network", 2, &Monkey::Always, &Monkey::ToggleNetwork},
        {"decorate", 12, &Monkey::AtHomeAtRest, &Monkey::Decorate},
        {"next room", 4, &Monkey::InAFinishedRoom, &Monkey::EnterNextRoom},
        {"HUD button", 6, &Monkey::HUDButtonShows, &Monkey::PressHUDButton},
        {"events tab", 3, &Monkey::EventsTabShows, &Monkey::OpenEventsTab},
        {"join", 8, &Monkey::JoinOffered, &Monkey::JoinEvent},
        {"buy offer", 2, &Monkey::OfferOnSale, &Monkey::BuyOffer},
    };
    // A veteran's run has the features besides, after the rest, so that a run without them draws as it always did.
    static const std::vector<Action> withFeatures = [] {
        std::vector<Action> all = actions;
        all.push_back({"feature", 40, &Monkey::FeatureShows, &Monkey::PlayAFeature});
        std::ranges::copy(PayoutActions(), std::back_inserter(all));
        all.push_back({"VIP room's tasks", 12, &Monkey::VIPTasksOffered, &Monkey::SpendTheVIPTickets});
        return all;
    }();
    return _options.everyFeature ? withFeatures : actions;
}

Monkey::Monkey(Options options) : _options(std::move(options)), _random(_options.seed) {
    _racer = _random.Next(2) == 0;
}

Monkey::~Monkey() = default;

Monkey::Report Monkey::Run() {
    std::vector<int> killPoints;
    while (static_cast<int>(killPoints.size()) < std::min(_options.kills, _options.actions - 1)) {
        const int point = _random.Range(1, _options.actions);
        if (std::ranges::find(killPoints, point) == killPoints.end()) {
            killPoints.push_back(point);
        }
    }
    std::ranges::sort(killPoints);

    Engine::Shutdown();
    Launch();
    const int last = std::min(_options.actions, _options.stopAfter.value_or(_options.actions));
    for (_action = 1; _action <= last; ++_action) {
        if (_options.stopAsked && *_options.stopAsked) {
            _report.counts["actions taken before the run was stopped"] = _action - 1;
            break;
        }
        _actionBefore = std::exchange(_trail, {});
        NoteForACrash();
        try {
            _doing = "a kill";
            if (std::ranges::binary_search(killPoints, _action)) {
                KillInside();
            } else {
                TakeAction();
            }
            Check();
            if (_random.Next(kWayOutEvery) == 0) {
                Trace();
                Doing("the search for the way out");
                CheckWayOut();
            }
        } catch (const DriverInterrupted&) {
            Kill();
        } catch (const std::exception& error) {
            if (Application::IsQuitting()) {
                // The player had just confirmed leaving the game, which ended under the driver's hands.
                ++_report.counts["quits"];
                Kill();
            } else {
                // What stood in front tells a board that waits under a dialog from one that is stuck.
                Note(Concat("the driver gave up: ", error.what(), "; in ",
                            GameState::IsInitialized() ? Whereabouts() : "the launch"));
                // A run stopped here shows the screen that the driver gave up on.
                if (_options.stopAfter != _action) {
                    Kill();
                }
            }
        }
        Trace();
        if (_options.progress && _action % kProgressEvery == 0) {
            *_options.progress << Format("seed {0}: {1} of {2} actions, {3} kills, {4} findings\n", _options.seed,
                                         _action, _options.actions, _report.counts["kills"], _report.findings.size())
                               << std::flush;
        }
    }
    // A kill put off until a feature that pays shows may still be owed when the run ends.
    _report.counts["kills still owed at the end"] += _claimKillsOwed;
    if (_options.everyFeature) {
        NoteWhatWasNeverReached();
    }
    CountNetworkFaults();
    return _report;
}

void Monkey::Launch() {
    ++_life;
    LaunchOptions launch = _options.launch;
    launch.seed = _random.NextBits();
    _keenLife = _random.Next(2) == 0;
    if (_options.varyDevice) {
        launch.device = _random.Next(2) == 0 ? DeviceShape::Phone : DeviceShape::Tablet;
        launch.locale = kLocales[_random.Next(static_cast<int>(kLocales.size()))];
    }
    if (_options.eventsTime && _random.Next(3) != 0) {
        launch.now = *_options.eventsTime + _random.Next(kEventsTimeDays * static_cast<int>(kDay / 60)) * 60;
    }
    const std::optional<int64_t> goOnAt = std::exchange(_relaunchAt, std::nullopt);
    if (goOnAt) {
        launch.now = *goOnAt;
    }
    // The races' layout has neither the VIP wheel nor the tournament, which a veteran's other lives play; a player who
    // goes on with a tournament keeps the layout that showed it.
    if (_options.everyFeature) {
        _racer = _random.Next(kVeteranRacerEvery) == 0 && !goOnAt;
    }
    if (_racer) {
        for (const auto& [name, value] : kRacerSettings) {
            launch.settings.emplace(name, value);
        }
    }
    // So that the backend's bots, pairings and rivals keep the game's time, and their pushes arrive on the same frame
    // in every replay.
    launch.settings.emplace("backendOnGameTime", "1");
    Engine::Start(launch);
    _driverOutput.str({});
    _driver.emplace(_driverOutput);
    _driver->AfterEachFrame(_options.afterEachFrame);
    _driver->Launch();
    if (!_driver->TryWaitUntil([] { return GameState::IsInitialized() && App::State() && App::State()->user; },
                               kLoadPatience)) {
        Note("the saved player never loaded");
        return;
    }
    if (_options.everyFeature && _life == 1) {
        BecomeAVeteran();
    }
    const std::optional<SavedPlayer> saved = std::exchange(_savedBeforeKill, std::nullopt);
    if (const std::optional<CutShort> cut = std::exchange(_cutShort, std::nullopt)) {
        CheckWhatWasCutShort(*cut);
    }
    const UserStateMessage& user = *App::State()->user;
    _report.counts["saves compared"] += saved ? 1 : 0;
    if (!saved) {
        return;
    }
    if (user.level < saved->level || user.coins < saved->coins || user.freeGems < saved->freeGems ||
        user.paidGems < saved->paidGems) {
        Note(Format("the relaunch lost what was saved: level {0}, coins {1}, gems {2}+{3} became {4}, {5}, {6}+{7}",
                    saved->level, saved->coins, saved->freeGems, saved->paidGems, user.level, user.coins, user.freeGems,
                    user.paidGems));
    }
}

void Monkey::Kill() {
    ++_report.counts["kills"];
    _driver->InterruptAfter(std::nullopt);
    // The writes under way finish, as the file system would finish them.
    TaskBase::JoinAll();
    _savedBeforeKill = ReadSavedPlayer();
    if (_cutShort && _cutShort->inside == CutShort::Inside::Purchase && GameState::IsInitialized()) {
        _cutShort->moneyTaken = SandboxHoldsAnOrder() || CreditedSince(_cutShort->creditedOrders) > 0;
    }
    if (_cutShort && _cutShort->inside == CutShort::Inside::Claim && GameState::IsInitialized()) {
        _cutShort->grantedAtDeath = GrantsSince(*_cutShort).grants;
    }
    CountNetworkFaults();
    NoteTheClockForTheRelaunch();
    _driver.reset();
    Engine::Abandon();
    Launch();
}

/// The faults of a run are counted until it ends.
void Monkey::CountNetworkFaults() {
    for (const auto& [name, fault] : kFaultNames) {
        _report.counts[name] += NetworkFaults::Count(fault);
    }
}

void Monkey::TakeAction() {
    if (Application::IsQuitting()) {
        ++_report.counts["quits"];
        Doing("a relaunch after the game quit");
        NoteTheClockForTheRelaunch();
        _driver.reset();
        Engine::Shutdown();
        Launch();
        return;
    }
    if (!Application::IsFocused()) {
        ++_report.counts["returns from the browser"];
        Doing("a return from the browser");
        return ComeBackFromTheBrowser();
    }
    if (_claimKillsOwed > 0 && (PayoutOffered() || !FeaturesShowing(true).empty())) {
        --_claimKillsOwed;
        return PayoutOffered() ? PayoutAndDie() : ClaimAndDie();
    }
    std::vector<const Action*> possible;
    int total = 0;
    for (const Action& action : Actions()) {
        if ((this->*action.applies)()) {
            possible.push_back(&action);
            total += Weight(action);
        }
    }
    int roll = _random.Next(total);
    for (const Action* action : possible) {
        if ((roll -= Weight(*action)) < 0) {
            ++_report.counts[action->name];
            Doing(action->name);
            const int levelBefore = GameState::IsInitialized() ? App::State()->user->level : 0;
            const bool wasInLevel = IsInLevel();
            (this->*action->act)();
            if (!wasInLevel && IsInLevel()) {
                ++_report.counts["levels"];
            }
            if (GameState::IsInitialized() && App::State()->user->level > levelBefore && levelBefore > 0) {
                ++_report.counts["wins"];
            }
            return;
        }
    }
}

/// Half the lives play the hinted move far more often, so that levels are won and later ones reached.
int Monkey::Weight(const Action& action) const {
    return _keenLife && action.act == &Monkey::PlayHintedMove ? action.weight * kKeenHintFactor : action.weight;
}

void Monkey::Check() {
    if (_options.takeExceptions) {
        for (const std::string& exception : _options.takeExceptions()) {
            Note("an exception was logged: " + exception);
        }
    }
    for (std::string& view : ViewsOnTop()) {
        _report.screens.insert(std::move(view));
    }
    if (!GameState::IsInitialized() || !App::State() || !App::State()->user) {
        return;
    }
    if (_options.everyFeature) {
        CountWhatWasReached();
    }
    const UserStateMessage& user = *App::State()->user;
    if (user.coins < 0 || user.freeGems < 0 || user.paidGems < 0 || user.energy < 0) {
        Note(Format("a balance is negative: coins {0}, gems {1}+{2}, lives {3}", user.coins, user.freeGems,
                    user.paidGems, user.energy));
    }
    for (const auto& [item, count] : user.puzzleItems) {
        if (count < 0) {
            Note(Format("the player holds {0} of item {1}", count, item));
        }
    }
    if (!user.creditedOrderIds.empty() && user.creditedOrderIds.back() != _lastOrderSeen) {
        _lastOrderSeen = user.creditedOrderIds.back();
        std::vector<std::string> orders = user.creditedOrderIds;
        std::ranges::sort(orders);
        if (const auto twice = std::ranges::adjacent_find(orders); twice != orders.end()) {
            Note(Concat("order ", *twice, " was credited twice"));
        }
    }
}

void Monkey::CheckWayOut() {
    ++_report.counts["way-out checks"];
    const std::string start = Whereabouts();
    double patience = kWayOutPatience;
    for (double waited = 0; waited < patience; waited += kWayOutPressGap) {
        const bool notesLetThrough = _options.everyFeature;
        if (_driver->TryWaitUntil([=] { return IsAtRest(notesLetThrough) || Application::IsQuitting(); },
                                  kWayOutPressGap)) {
            return;
        }
        if (std::ranges::any_of(ViewsOnTop(), [](const std::string& view) { return view == kBusyDialog; })) {
            patience = kWayOutPatience + kBusyPatience;
        }
        // The first cell's drag dialog stays until its icon is dragged: that drag is its way on.
        if (const Ref<SingleDragActionView> drag = DragDialogThatStays()) {
            _driver->Drag(Driver::ScreenCentre(*drag->DragView()->GetGameObject()),
                          Driver::ScreenCentre(*drag->DropTarget()->GetGameObject()), kCellDragFrames);
            continue;
        }
        const std::vector<Ref<GameObject>> exits = WayOutButtons(_options.everyFeature);
        if (!exits.empty()) {
            _driver->TapAt(Driver::ScreenCentre(*exits.back()));
        } else if (const std::vector<std::string> views = ViewsOnTop();
                   !views.empty() && !(_options.everyFeature && OnlyNotesThatGoByThemselves(views))) {
            // A web checkout holds the game until the player comes back from the browser.
            Application::SetFocused(false);
            Application::SetFocused(true);
            _driver->Back();
        }
    }
    std::vector<std::string> tappable;
    for (const Ref<GameObject>& object : TappableObjects()) {
        tappable.push_back(object->Name());
    }
    std::string spotlit;
    if (const Ref<GameObject> icon = SpotlitIcon()) {
        const Ref<GameObject> hit = EventSystem::Current().RaycastFirst(Driver::ScreenCentre(*icon)).gameObject;
        const Ref<Selectable> control = icon->GetComponent<Selectable>();
        spotlit = Concat("; a press on the spotlit icon ", icon->ParentObject() ? icon->ParentObject()->Name() : "",
                         " reaches ", hit ? hit->Name() : std::string("nothing"),
                         control && control->IsInteractable() ? "" : ", which takes no presses");
    }
    Note(Concat("no way out of ", start, ": Escape, the close buttons and its own ways on left it at ", Whereabouts(),
                ", where ", tappable.empty() ? "nothing" : Join(tappable, ", "), " can be tapped", spotlit));
    if (_options.stopAfter != _action) {
        Kill();
    }
}

void Monkey::Doing(std::string what) {
    _trail += _trail.empty() ? what : Concat(", then ", what);
    _doing = std::move(what);
    NoteForACrash();
}

void Monkey::NoteForACrash() const {
    CrashHandler::SetNote(Format("seed {0}, action {1} of {2} (life {3}): {4}; the action before: {5}", _options.seed,
                                 _action, _options.actions, _life, _trail.empty() ? "starting" : _trail,
                                 _actionBefore.empty() ? "none" : _actionBefore));
}

/// With `traceFrom`, says what the action was and where it left the game; it reads the game and draws nothing.
void Monkey::Trace() {
    if (!_options.progress || !_options.traceFrom || _action < *_options.traceFrom || _doing.empty()) {
        return;
    }
    // Each step of an action that took several, such as a tournament's day, in order.
    const std::string doing = std::exchange(_doing, {});
    *_options.progress << Format("seed {0}, action {1} (life {2}): {3}, leaving {4}\n", _options.seed, _action, _life,
                                 _trail.empty() ? doing : _trail,
                                 GameState::IsInitialized() ? Whereabouts() : "the launch")
                       << std::flush;
}

void Monkey::Note(std::string finding) {
    finding = Format("action {0} (life {1}): {2}", _action, _life, finding);
    if (_options.progress) {
        *_options.progress << "seed " << _options.seed << ", " << finding << '\n' << std::flush;
    }
    _report.findings.push_back(std::move(finding));
}

bool Monkey::InLevel() const {
    return IsInLevel();
}

bool Monkey::AtHomeAtRest(bool notesLetThrough) const {
    const Ref<HomeController> home = HomeController::Instance();
    return AppState() == ApplicationControllerState::Home && IsAtRest(notesLetThrough) && home && home->Loaded() &&
           !home->Loading();
}

bool Monkey::AtHomeAtRest() const {
    return AtHomeAtRest(false);
}

/// The cells on offer, and the finished ones whose option may be swapped.
std::vector<Ref<CellBehaviour>> Monkey::CellsToDecorate() const {
    std::vector<Ref<CellBehaviour>> choices;
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        if (cell && cell->Cell() &&
            (cell->CTAShowing() ||
             (Completed(*cell->Cell()) && cell->Customizable() && cell->AvailableOptionsCount() > 1))) {
            choices.push_back(cell);
        }
    }
    return choices;
}

/// The room's one open cell, when its icon shows and the player can pay for it: buying it finishes the room.
Ref<CellBehaviour> Monkey::LastCellOfTheRoom() const {
    Ref<CellBehaviour> last;
    for (const Ref<CellBehaviour>& cell : HomeController::Instance()->RoomCells().Cells()) {
        if (cell && cell->Cell() && !Completed(*cell->Cell())) {
            if (last) {
                return nullptr;
            }
            last = cell;
        }
    }
    return last && last->CTAShowing() && UserCells().CanCompleteCell(last->Cell()->id, false) ? last : nullptr;
}

/// Buys one of the cells on offer, or swaps the option of a finished one, as a player would. The room's last cell is
/// now and then bought with a kill inside the completion that follows.
void Monkey::Decorate() {
    if (const Ref<CellBehaviour> last = LastCellOfTheRoom(); last && _random.Next(kCompletionKillEvery) == 0) {
        return DecorateAndDie(last, CutShort::Inside::RoomCompletion);
    }
    const std::vector<Ref<CellBehaviour>> choices = CellsToDecorate();
    if (choices.empty()) {
        _driver->Advance(0.5);
        return;
    }
    DecorateCell(choices[static_cast<size_t>(_random.Next(static_cast<int>(choices.size())))]);
}

namespace {

/// The count on the VIP tab's badge: the tasks of the VIP room that the tickets held pay for now, opening the room
/// among them.
int VIPTasksPaidFor() {
    const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome();
    if (!menu) {
        return 0;
    }
    for (const std::string& tab : menu->VisibleTabs()) {
        if (tab.starts_with("VIP:")) {
            return std::max(0, std::atoi(tab.c_str() + 4));
        }
    }
    return 0;
}

} // namespace

bool Monkey::VIPTasksOffered() const {
    const Ref<GameObject> tab = Driver::Find(kVIPTab);
    return AtHomeAtRest() && tab && IsTappable(*tab) && VIPTasksPaidFor() > 0;
}

/// Spends the tickets that the wheel and the levels brought on the VIP room's tasks, as a keen player does when the
/// tab's badge says that they pay for some: into the room by the tab's Enter, which opens it first where it is locked,
/// and a few of its cells bought. Tickets held back would leave none to win, and the wheel would no longer come.
void Monkey::SpendTheVIPTickets() {
    const Ptr<VIPEpisodeMessage> episode = VIPManager::Instance().ActiveEpisode();
    if (!episode) {
        return;
    }
    const auto inTheRoom = [room = episode->expansionId] {
        const Ref<HomeController> home = HomeController::Instance();
        return home && home->ActiveExpansionID() == room && !home->Loading();
    };
    if (!inTheRoom()) {
        _driver->TapAt(Driver::ScreenCentre(*Driver::Find(kVIPTab)));
        _driver->Advance(_random.Range(1.f, 2.f));
        const std::vector<Ref<GameObject>> tappable = TappableObjects();
        const auto enter = std::ranges::find_if(
            tappable, [](const Ref<GameObject>& object) { return Driver::Matches(*object, kVIPEnter); });
        if (enter == tappable.end()) {
            return;
        }
        _driver->TapAt(Driver::ScreenCentre(**enter));
        if (!_driver->TryWaitUntil(inTheRoom, kVIPRoomPatience)) {
            return;
        }
        ++_report.counts["VIP rooms entered"];
        _driver->Advance(_random.Range(0.5f, 1.5f));
    }
    for (int task = 0; task < kVIPTasksAtAGo && inTheRoom(); ++task) {
        std::vector<Ref<CellBehaviour>> open;
        std::ranges::copy_if(CellsToDecorate(), std::back_inserter(open), [](const Ref<CellBehaviour>& cell) {
            return !Completed(*cell->Cell()) && UserCells().CanCompleteCell(cell->Cell()->id, false);
        });
        if (open.empty()) {
            return;
        }
        ++_report.counts["VIP tasks tried"];
        DecorateCell(open[static_cast<size_t>(_random.Next(static_cast<int>(open.size())))]);
    }
}

/// Decorates the cell and checks that what was paid is the cell's cost, or nothing for a swap. A popup that comes in
/// over the home meanwhile takes the player's taps, as it would a player's; it is left for the next actions.
void Monkey::DecorateCell(const Ref<CellBehaviour>& cell) {
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<CellMessage> message = cell->Cell();
    const bool wasDone = Completed(*message);
    const int option = cell->OptionIdForIndex(_random.Next(std::max(1, cell->AvailableOptionsCount())));
    const int coins = UserWallet().Coins();
    // A cell of a feature's room is paid in the feature's own currency, and costs no coins.
    const CellCurrencies::Entry* currency = CellCurrencies::Of(*message);
    const int heldBefore = currency && currency->held ? currency->held(*message) : 0;
    const std::string accountBefore = currency && currency->account ? currency->account(*message) : std::string();
    const std::vector<Ptr<UserRewardEventMessage>> grants = Grants();
    const std::set<std::string> orders = CreditedOrders();
    std::vector<int64_t> openBefore;
    for (const Ref<CellBehaviour>& other : home->RoomCells().Cells()) {
        if (other && other->Cell() && !Completed(*other->Cell())) {
            openBefore.push_back(other->Cell()->id);
        }
    }
    const int64_t room = home->ActiveExpansionID();
    ++_report.counts["decorations tried"];
    try {
        _driver->Run(Concat("decorate ", message->id, " ", std::max(option, 1)));
    } catch (const DriverError& error) {
        // The home's popups are passed before the tap, and one of them may take the player out of the room, as the
        // notice at the end of a tournament's round does, or have the room built again with its cells made anew, as a
        // reward of furniture does: the cell that the finger went for is gone with it.
        const Ref<HomeController> now = HomeController::Instance();
        const bool leftTheRoom = now && now->ActiveExpansionID() != room;
        if (!PopupCameMidAction(error) && !leftTheRoom && cell) {
            throw;
        }
        ++_report.counts["popups mid-action"];
    }
    // On the way the player may collect the day's bonus, and the last cell of a room pays the room's.
    const int paid = coins - UserWallet().Coins() + CoinsGrantedSince(grants);
    const bool bought = !wasDone && Completed(*message);
    if (bought) {
        ++_report.counts["cells bought"];
    }
    const int expected = bought && !currency ? message->cost : 0;
    // What a feature's room holds is its current room's, so it is compared while the player is still in the room: the
    // end of a tournament's round takes the player out, and what was held goes with the round. The balance may also
    // move on while the player stays, as when a tournament's next match opens the same copy of the room with a balance
    // of its own: the two are not one account. A tap may also have bought another of the room's cells, which that
    // cell's price pays for.
    const Ref<HomeController> after = HomeController::Instance();
    const bool sameAccount = !currency || !currency->account || currency->account(*message) == accountBefore;
    if (!sameAccount) {
        ++_report.counts["balances moved on mid-decoration"];
    }
    if (currency && currency->held && sameAccount && after && after->ActiveExpansionID() == room) {
        const int paidOwn = heldBefore - currency->held(*message);
        int expectedOwn = 0;
        std::vector<std::string> boughtInstead;
        for (const int64_t id : openBefore) {
            const Ptr<CellMessage> open = App::Context()->GetCell(id);
            if (!open || !Completed(*open) || !CellCurrencies::Of(*open)) {
                continue;
            }
            expectedOwn += open->cost;
            if (id != message->id) {
                boughtInstead.push_back(std::to_string(id));
            }
        }
        if (paidOwn != expectedOwn) {
            Note(Format("cell {0} cost {1} of its room's currency where {2} were due{3}{4}", message->id, paidOwn,
                        expectedOwn,
                        boughtInstead.empty() ? "" : Concat(", with cell ", Join(boughtInstead, ", "), " bought"),
                        accountBefore.empty() ? "" : Concat(" (the balance of ", accountBefore, ")")));
        }
    }
    // An order that the store credits meanwhile brings its own coins.
    if (paid != expected && CreditedSince(orders) == 0) {
        std::vector<std::string> boughtInstead;
        for (const int64_t id : openBefore) {
            const Ref<CellBehaviour> other = home->RoomCells().GetCellForId(id);
            if (id != message->id && other && other->Cell() && Completed(*other->Cell())) {
                boughtInstead.push_back(std::to_string(id));
            }
        }
        Note(Format("cell {0} cost {1} coins where {2} were due{3}", message->id, paid, expected,
                    boughtInstead.empty() ? "" : Concat(", and cell ", Join(boughtInstead, ", "), " was bought")));
    }
    if (!bought && !wasDone && home->DecurseViews().ActiveDecurseView()) {
        // A player who cannot pay puts the dialog away, or keeps trying; the way-out check covers the first cell.
        _driver->TapAt({2, 2});
    }
    _driver->Advance(_random.Range(0.2f, 1.2f));
}

/// Decorates the cell and dies somewhere inside: in the purchase and placement, or in the room's completion after it.
void Monkey::DecorateAndDie(const Ref<CellBehaviour>& cell, CutShort::Inside inside) {
    _cutShort = Before(inside);
    _driver->InterruptAfter(
        _random.Next(inside == CutShort::Inside::RoomCompletion ? kCompletionKillFrames : kPlacementKillFrames));
    ++_report.counts[inside == CutShort::Inside::RoomCompletion ? "kills inside room completions"
                                                                : "kills inside placements"];
    Doing(inside == CutShort::Inside::RoomCompletion ? "a kill inside a room's completion"
                                                     : "a kill inside a placement");
    try {
        DecorateCell(cell);
        // The rest of the completion: its story and the room's bonus.
        _driver->Advance(kCompletionKillFrames * Driver::kFrame);
    } catch (const DriverInterrupted&) {
    }
    Kill();
}

Monkey::CutShort Monkey::Before(CutShort::Inside inside) const {
    const Ref<HomeController> home = HomeController::Instance();
    CutShort before{.inside = inside,
                    .coins = UserWallet().Coins(),
                    .gems = UserWallet().Gems(),
                    .room = home ? home->ActiveExpansionID() : 0,
                    .bonusPaid = false,
                    .creditedOrders = CreditedOrders()};
    before.cellsDone = CellsDone(before.room);
    before.bonusPaid = RoomBonusPaid(before.room);
    before.grants = SavedGrants();
    for (const Ref<CellBehaviour>& cell : home ? home->RoomCells().Cells() : std::vector<Ref<CellBehaviour>>()) {
        if (cell && cell->Cell()) {
            before.costs[cell->Cell()->id] = CellCurrencies::Of(*cell->Cell()) ? 0 : cell->GetCellCost();
        }
    }
    return before;
}

/// At a kill point: a kill between actions, or inside a purchase or a placement when the home offers one.
void Monkey::KillInside() {
    const int place = _random.Next(_options.everyFeature ? 4 : 3);
    if (place == 3) {
        // A pay-out that the game offers only now and then is taken where it is offered.
        if (PayoutOffered()) {
            return PayoutAndDie();
        }
        // Away from home the kill waits for the next action at home, where a feature that pays shows.
        if (FeaturesShowing(true).empty()) {
            ++_claimKillsOwed;
            ++_report.counts["kills put off to a claim"];
            return TakeAction();
        }
        return ClaimAndDie();
    }
    if (place == 1 && OfferOnSale()) {
        _cutShort = Before(CutShort::Inside::Purchase);
        ++_report.counts["kills inside purchases"];
        Doing("a kill inside a purchase");
        _driver->InterruptAfter(_random.Next(kPurchaseKillFrames));
        try {
            BuyOffer();
            _driver->Advance(kPurchaseKillFrames * Driver::kFrame);
        } catch (const DriverInterrupted&) {
        }
        return Kill();
    }
    if (place == 2 && AtHomeAtRest()) {
        std::vector<Ref<CellBehaviour>> onOffer;
        std::ranges::copy_if(CellsToDecorate(), std::back_inserter(onOffer), [](const Ref<CellBehaviour>& cell) {
            return !Completed(*cell->Cell()) && UserCells().CanCompleteCell(cell->Cell()->id, false);
        });
        if (!onOffer.empty()) {
            const Ref<CellBehaviour> cell =
                onOffer[static_cast<size_t>(_random.Next(static_cast<int>(onOffer.size())))];
            return DecorateAndDie(cell, cell == LastCellOfTheRoom() ? CutShort::Inside::RoomCompletion
                                                                    : CutShort::Inside::Placement);
        }
    }
    Kill();
}

/// After the relaunch: a cell that the kill cut short is paid once, with the room's bonus at most once, or not at all;
/// an order that the store had taken is credited once, and one that it had not, never.
void Monkey::CheckWhatWasCutShort(const CutShort& before) {
    if (before.inside == CutShort::Inside::Claim) {
        return CheckWhatAClaimLeft(before);
    }
    if (before.inside == CutShort::Inside::Purchase) {
        // The store hands over what it holds at the start, or when the shop opens.
        if (!_driver->TryWaitUntil([] { return !SandboxHoldsAnOrder(); }, kCreditPatience)) {
            AppController::CheckPendingPurchases();
            (void)_driver->TryWaitUntil([] { return !SandboxHoldsAnOrder(); }, kCreditPatience);
        }
        const size_t credited = CreditedSince(before.creditedOrders);
        if (credited != (before.moneyTaken ? 1u : 0u) && !SandboxHoldsAnOrder()) {
            Note(Format("a purchase killed {0} the store took the money was credited {1} times",
                        before.moneyTaken ? "after" : "before", credited));
        }
        return;
    }
    const std::set<int64_t> done = CellsDone(before.room);
    int due = 0;
    std::vector<std::string> bought;
    for (const int64_t id : done) {
        if (!before.cellsDone.contains(id)) {
            due += GetValueOrDefault(before.costs, id, 0);
            bought.push_back(std::to_string(id));
        }
    }
    // What the relaunched save was granted since, the room's bonus and a daily bonus collected on the way among it.
    int grantedCoins = 0;
    int grantedGems = 0;
    int roomBonuses = 0;
    std::multiset<GrantRecord> earlier = before.grants;
    for (const auto& grant : SavedGrants()) {
        if (const auto seen = earlier.find(grant); seen != earlier.end()) {
            earlier.erase(seen);
            continue;
        }
        grantedCoins += std::get<2>(grant);
        grantedGems += std::get<3>(grant);
        roomBonuses += std::get<1>(grant) == "Room Complete" ? 1 : 0;
    }
    const bool bonusNow = RoomBonusPaid(before.room);
    const int coins = UserWallet().Coins();
    const int gems = UserWallet().Gems();
    if (roomBonuses > 1 || (bonusNow && !before.bonusPaid && roomBonuses == 0)) {
        Note(Format("a kill inside the completion of room {0} paid its bonus {1} times", before.room, roomBonuses));
    }
    if (coins != before.coins - due + grantedCoins || gems != before.gems + grantedGems) {
        Note(Format("a kill inside the {0} of room {1} left {2} coins and {3} gems where {4} and {5} were due: {6} and "
                    "{7} before, cells {8} bought for {9}, {10} coins and {11} gems granted",
                    before.inside == CutShort::Inside::Placement ? "placement" : "completion", before.room, coins, gems,
                    before.coins - due + grantedCoins, before.gems + grantedGems, before.coins, before.gems,
                    bought.empty() ? "none" : Join(bought, ", "), due, grantedCoins, grantedGems));
    }
}

/// The grants that the player has been given lately, to tell which come during an action.
std::vector<Ptr<UserRewardEventMessage>> Monkey::Grants() {
    return App::State()->user->recentRewards;
}

/// The coins of the grants that were not among `before`.
int Monkey::CoinsGrantedSince(const std::vector<Ptr<UserRewardEventMessage>>& before) {
    int coins = 0;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        if (!grant || std::ranges::any_of(before, [&](const auto& old) { return old.Get() == grant.Get(); })) {
            continue;
        }
        coins += AmountsOf(*grant).coins;
    }
    return coins;
}

/// In a career room whose every cell is done, with another room after it and the HUD's way to the room list.
bool Monkey::InAFinishedRoom() const {
    if (!AtHomeAtRest()) {
        return false;
    }
    const Ref<GameObject> list = Driver::Find("EpisodeListButton");
    if (!list || !IsTappable(*list)) {
        return false;
    }
    const int64_t room = UserRooms().ExpansionID();
    return HomeController::Instance()->ActiveExpansionID() == room && UserRooms().IsExpansionDone(room) &&
           UserRooms().GetNextExpansionId(room) != room &&
           HomeController::Instance()->Downloads().ExpansionAssetsLoaded(UserRooms().GetNextExpansionId(room));
}

/// Moves on to the next room through the room list, as a player does once a room is finished.
void Monkey::EnterNextRoom() {
    try {
        _driver->Run(Concat("enter ", UserRooms().GetNextExpansionId(UserRooms().ExpansionID())));
    } catch (const DriverError& error) {
        // The press on the Rooms button can land on a popup that has just come in, as a player's would.
        if (!PopupCameMidAction(error, kRoomList)) {
            throw;
        }
        ++_report.counts["popups mid-action"];
        return;
    }
    ++_report.counts["rooms entered"];
    _driver->Advance(_random.Range(0.2f, 1.2f));
}

bool Monkey::HUDButtonShows() const {
    return AtHomeAtRest() && !PressableHUDButtons().empty();
}

/// Presses one of the HUD's buttons or the bottom menu's tabs; what it opens is left to the next actions.
void Monkey::PressHUDButton() {
    const std::vector<Ref<GameObject>> buttons = PressableHUDButtons();
    const Ref<GameObject> button = buttons[static_cast<size_t>(_random.Next(static_cast<int>(buttons.size())))];
    ++_report.counts[Concat("HUD button ", ReplaceAll(button->Name(), "(Clone)", ""))];
    _driver->TapAt(Driver::ScreenCentre(*button));
    _driver->Advance(_random.Range(0.5f, 1.5f));
}

bool Monkey::EventsTabShows() const {
    return AtHomeAtRest() && EventsTab();
}

void Monkey::OpenEventsTab() {
    _driver->TapAt(Driver::ScreenCentre(*EventsTab()));
    _driver->Advance(_random.Range(0.5f, 1.5f));
}

bool Monkey::JoinOffered() const {
    return GameState::IsInitialized() && !JoinButtons().empty();
}

/// Presses a button that joins an event or a race, or claims its prize, and counts the boards joined by it.
void Monkey::JoinEvent() {
    const std::vector<Ref<GameObject>> buttons = JoinButtons();
    const Ref<GameObject> button = buttons[static_cast<size_t>(_random.Next(static_cast<int>(buttons.size())))];
    const int joined = JoinedBoards();
    _driver->TapAt(Driver::ScreenCentre(*button));
    _driver->Advance(_random.Range(1.f, 3.f));
    _report.counts["boards joined"] += std::max(0, JoinedBoards() - joined);
}

bool Monkey::OfferOnSale() const {
    return AtHomeAtRest() && !OffersOnSale().empty();
}

/// Buys one of the offers through the platform's store, whose sheet the player confirms, or now and then cancels.
void Monkey::BuyOffer() {
    const std::vector<std::pair<const char*, const char*>> offers = OffersOnSale();
    const auto& [name, product] = offers[static_cast<size_t>(_random.Next(static_cast<int>(offers.size())))];
    ++_report.counts[Concat("buy ", name)];
    _driver->Run(Concat("buy ", product));
    if (!_driver->TryWaitUntil([] { return static_cast<bool>(Driver::Find(kSandboxBuy)); }, 3)) {
        return;
    }
    _driver->Advance(_random.Range(0.3f, 1.f));
    _driver->Tap(_random.Next(100) < kChangeOfMindPercent ? kSandboxCancel : kSandboxBuy);
    _driver->Advance(_random.Range(1.f, 3.f));
}

void Monkey::TapSomething() {
    std::vector<Ref<GameObject>> tappable = TappableObjects();
    if (tappable.empty()) {
        const Vec2 size = Screen::Size();
        _driver->TapAt({_random.Range(0.f, size.x), _random.Range(0.f, size.y)});
    } else {
        const Ref<GameObject>& target = tappable[_random.Next(static_cast<int>(tappable.size()))];
        Doing(Concat("tap on ", ReplaceAll(target->Name(), "(Clone)", ""),
                     target->ParentObject() ? Concat(" in ", target->ParentObject()->Name()) : ""));
        _driver->TapAt(Driver::ScreenCentre(*target));
    }
    _driver->Advance(_random.Range(0.1f, 0.8f));
}

/// Two or three presses a frame or two apart, on one button or on several: what an impatient player does.
void Monkey::TapRapidly() {
    for (int press = _random.Range(2, 4); press > 0; --press) {
        std::vector<Ref<GameObject>> tappable = TappableObjects();
        if (tappable.empty()) {
            break;
        }
        const int pick = _random.Next(2) == 0 ? static_cast<int>(tappable.size()) - 1
                                              : _random.Next(static_cast<int>(tappable.size()));
        const Vec2 point = Driver::ScreenCentre(*tappable[pick]);
        Input::InjectPointerDown(point);
        _driver->Step();
        Input::InjectPointerUp(point);
        _driver->Step(_random.Range(1, 3));
    }
    _driver->Advance(_random.Range(0.1f, 0.8f));
}

void Monkey::TapCell() {
    const PuzzleBoard& board = LevelBoard();
    const Vec2 cell = PuzzleDriver::ScreenPoint({_random.Next(board.Width()), _random.Next(board.Height())});
    _driver->TapAt(cell);
    _driver->Advance(_random.Range(0.1f, 1.5f));
}

void Monkey::DragOnBoard() {
    const PuzzleBoard& board = LevelBoard();
    const IntVector2 from{_random.Next(board.Width()), _random.Next(board.Height())};
    static constexpr std::array<IntVector2, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    IntVector2 to = from + kSteps[_random.Next(4)];
    if (_random.Next(5) == 0) {
        to = {_random.Range(-1, board.Width() + 1), _random.Range(-1, board.Height() + 1)};
    }
    _driver->Drag(PuzzleDriver::ScreenPoint(from), PuzzleDriver::ScreenPoint(to), kDragFrames);
    _driver->Advance(_random.Range(0.f, 2.f));
}

void Monkey::PlayHintedMove() {
    if (!PuzzleDriver::IsSettled() || PuzzleDriver::IsOver() || !ViewsOnTop().empty()) {
        _driver->Advance(0.5);
        return;
    }
    try {
        (void)PuzzleDriver(*_driver).PlaySuggestedMove();
    } catch (const DriverError& error) {
        if (!ContainsText(error.what(), "stuck")) {
            ++_report.counts["hints refused"];
            return;
        }
        // A dialog on its way as the move began, such as the pause that the last press asked for, holds the board
        // until the player closes it, which the way-out checks see to; a board that waits with nothing in front is
        // stuck.
        if (!IsInLevel() || !ViewsOnTop().empty()) {
            ++_report.counts["popups mid-action"];
            return;
        }
        throw;
    }
}

void Monkey::PressBack() {
    _driver->Back();
    _driver->Advance(_random.Range(0.1f, 0.8f));
}

void Monkey::PauseAndResume() {
    Application::SetPaused(true);
    _driver->Step(2);
    if (_random.Next(2) == 0) {
        JumpClock();
    }
    Application::SetPaused(false);
    _driver->Advance(_random.Range(0.2f, 1.f));
}

void Monkey::LeaveAndComeBack() {
    Application::SetFocused(false);
    _driver->Advance(_random.Range(0.5f, 3.f));
    Application::SetFocused(true);
    _driver->Advance(_random.Range(0.2f, 1.f));
}

/// A page that the game opened, such as a web checkout's, took the player to the browser; they look at it a while.
void Monkey::ComeBackFromTheBrowser() {
    _driver->Advance(_random.Range(1.f, 8.f));
    Application::SetFocused(true);
    _driver->Advance(_random.Range(0.2f, 1.f));
}

void Monkey::JumpClock() {
    const double seconds = kShortestJump * std::pow(kLongestJump / kShortestJump, _random.NextDouble());
    const int64_t jump = static_cast<int64_t>(seconds) * (_random.Next(100) < kBackwardJumpPercent ? -1 : 1);
    int64_t to = Clock::UnixSeconds() + jump;
    // A veteran who plays a tournament's round is back in the game before its day can no longer be played.
    if (const std::optional<int64_t> back = _options.everyFeature ? BackForTheTournamentsDay() : std::nullopt) {
        to = std::min(to, std::max(*back, Clock::UnixSeconds()));
    }
    Clock::Simulate(to);
    _driver->Step(2);
}

/// The device loses its connection, or gets it back.
void Monkey::ToggleNetwork() {
    Network::OverrideReachability(Network::IsCutOff() ? std::nullopt : std::optional(false));
    _driver->Step(2);
}

void Monkey::Wait() {
    _driver->Advance(_random.Range(0.2f, 5.f));
}

std::optional<Monkey::SavedPlayer> Monkey::ReadSavedPlayer() {
    const Ptr<AppStateMessage> state = SaveFile().Read();
    if (!state || !state->user) {
        return std::nullopt;
    }
    const UserStateMessage& user = *state->user;
    return SavedPlayer{user.level, user.coins, user.freeGems, user.paidGems, user.puzzleItems};
}

} // namespace velmora
