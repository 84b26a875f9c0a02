#include "driver/Monkey.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "app/state/SaveFile.h"
#include "config/player/AppUser.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkFaults.h"
#include "engine/scene/Scene.h"
#include "events/rewards/Rewards.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/RoomQueries.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleGame.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"

#include <cmath>
#include <ostream>

namespace velmora {

namespace {

constexpr double kLoadPatience = 60;
/// The way out of a screen: Escape, its close buttons or its own way on must reach home or a level within this much
/// game time.
constexpr double kWayOutPatience = 30;
constexpr double kWayOutPressGap = 1.5;
/// On average, one action in so many ends with the search for the way out.
constexpr int kWayOutEvery = 25;
constexpr int kProgressEvery = 1000;
constexpr double kShortestJump = 60;
constexpr double kLongestJump = 3 * 24 * 3600;
constexpr int kBackwardJumpPercent = 15;
constexpr int kDragFrames = 4;
constexpr int kKeenHintFactor = 6;
constexpr std::array kLocales{"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"};
/// The names of the buttons that close what they are on, in the kit and in older templates.
constexpr std::array kCloseButtons{"ViewCloseButton", "CloseButton", "Close", "Exit"};
/// The buttons of a screen's own that take the player on and out of it, where it has no close button: a reward's
/// Next, the daily bonus's Collect, a story's Skip.
constexpr std::array kLeaveButtons{"Next", "Collect", "Skip", "Continue", "Claim"};
/// The views that the home and a level stand on.
constexpr std::array kBaseViews{"world_map/WorldMapRootView", "puzzle_ui/PuzzleRootView"};
/// A tutorial on the board shows the move to make, which is its way on.
constexpr std::string_view kLevelTutorial = "puzzle_ui/Dialogs/TutorialDialog";

bool IsTappable(const GameObject& object) {
    Ref<Selectable> control = object.GetComponent<Selectable>();
    return control && control->Enabled() && control->IsInteractable() && Driver::CanBeTapped(object);
}

std::vector<Ref<GameObject>> TappableObjects() {
    std::vector<Ref<GameObject>> found;
    auto visit = [&](auto& self, GameObject& object) -> void {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (IsTappable(object)) {
            found.emplace_back(&object);
        }
        for (const Ptr<GameObject>& child : object.ChildObjects()) {
            self(self, *child);
        }
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        visit(visit, *root);
    }
    return found;
}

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

/// The buttons that should take the player out of what is on screen: its close buttons, or else its own way on.
std::vector<Ref<GameObject>> WayOutButtons() {
    std::vector<Ref<GameObject>> tappable = TappableObjects();
    std::vector<Ref<GameObject>> exits;
    std::ranges::copy_if(tappable, std::back_inserter(exits),
                         [](const Ref<GameObject>& object) { return IsCloseButton(*object); });
    if (exits.empty()) {
        std::ranges::copy_if(tappable, std::back_inserter(exits),
                             [](const Ref<GameObject>& object) { return IsNamedOneOf(*object, kLeaveButtons); });
    }
    return exits;
}

ApplicationControllerState AppState() {
    return ApplicationController::IsInstantiated() ? ApplicationController::Instance().State()
                                                   : ApplicationControllerState::Init;
}

bool IsInLevel() {
    return AppState() == ApplicationControllerState::Game && GameController::IsInstantiated() &&
           GameController::Instance().Game().GetGoal();
}

/// "A", or its other layout "A-Landscape" or "A_Portrait".
bool IsVariantOf(const std::string& name, std::string_view base) {
    return name.starts_with(base) &&
           (name.size() == base.size() || name[base.size()] == '-' || name[base.size()] == '_');
}

/// The views that the main canvas shows over the home or the board.
std::vector<std::string> ViewsOnTop() {
    std::vector<std::string> names;
    if (Ref<ViewManager> main = ViewManager::Main()) {
        for (const Ref<GameObject>& view : main->GetAttachedViews()) {
            const std::string name = ReplaceAll(view->Name(), "(Clone)", "");
            if (std::ranges::none_of(kBaseViews, [&](const char* base) { return IsVariantOf(name, base); })) {
                names.push_back(name);
            }
        }
    }
    return names;
}

/// A boost that was pressed waits for its cell, and says so; the board takes no moves meanwhile.
bool IsBoostWaitingForCell() {
    return static_cast<bool>(Driver::Find("BoostInstructionView"));
}

/// At home or on a board that takes moves, with nothing in front.
bool IsAtRest() {
    if (PreGameLoginScreenView::Instance()) {
        return false;
    }
    if (AppState() == ApplicationControllerState::Home) {
        return ViewsOnTop().empty() &&
               !(ViewPresentationManager::IsInstantiated() && ViewPresentationManager::Instance().IsPresenting());
    }
    std::vector<std::string> views = ViewsOnTop();
    std::erase_if(views, [](const std::string& view) { return IsVariantOf(view, kLevelTutorial); });
    return IsInLevel() && (PuzzleDriver::IsSettled() || IsBoostWaitingForCell()) && views.empty();
}

constexpr std::array<std::pair<const char*, NetworkFaults::Fault>, 4> kFaultNames{{
    {"replies dropped", NetworkFaults::Fault::Drop},
    {"replies delayed", NetworkFaults::Fault::Delay},
    {"replies garbled", NetworkFaults::Fault::Garble},
    {"replies cut", NetworkFaults::Fault::Cut},
}};

std::string Whereabouts() {
    std::vector<std::string> views = ViewsOnTop();
    if (PreGameLoginScreenView::Instance()) {
        views.insert(views.begin(), "the title screen");
    }
    const std::string board = IsInLevel() ? " " + PuzzleDriver::Describe() : "";
    if (IsInLevel() && !PuzzleDriver::IsSettled()) {
        views.emplace_back("a board in motion");
    }
    return Concat(AppState(), board, views.empty() ? "" : " under ", Join(views, ", "));
}

} // namespace

const std::vector<Monkey::Action>& Monkey::Actions() {
    static const std::vector<Action> actions{
        {"tap", 40, &Monkey::Always, &Monkey::TapSomething},
        {"rapid taps", 5, &Monkey::Always, &Monkey::TapRapidly},
        {"cell", 8, &Monkey::InLevel, &Monkey::TapCell},
        {"drag", 25, &Monkey::InLevel, &Monkey::DragOnBoard},
        {"hint", 10, &Monkey::InLevel, &Monkey::PlayHintedMove},
        {"back", 8, &Monkey::Always, &Monkey::PressBack},
        {"pause", 3, &Monkey::Always, &Monkey::PauseAndResume},
        {"clock", 3, &Monkey::Always, &Monkey::JumpClock},
        {"wait", 6, &Monkey::Always, &Monkey::Wait},
        {"network", 2, &Monkey::Always, &Monkey::ToggleNetwork},
        {"decorate", 12, &Monkey::AtHomeAtRest, &Monkey::Decorate},
        {"next room", 4, &Monkey::InAFinishedRoom, &Monkey::EnterNextRoom},
    };
    return actions;
}

Monkey::Monkey(Options options) : _options(std::move(options)), _random(_options.seed) {}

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
        try {
            if (std::ranges::binary_search(killPoints, _action)) {
                Kill();
            } else {
                TakeAction();
            }
            Check();
            if (_random.Next(kWayOutEvery) == 0) {
                CheckWayOut();
            }
        } catch (const std::exception& error) {
            Note(Concat("the driver gave up: ", error.what()));
            Kill();
        }
        if (_options.progress && _action % kProgressEvery == 0) {
            *_options.progress << Format("seed {0}: {1} of {2} actions, {3} kills, {4} findings\n", _options.seed,
                                         _action, _options.actions, _report.counts["kills"], _report.findings.size())
                               << std::flush;
        }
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
    Engine::Start(launch);
    _driverOutput.str({});
    _driver.emplace(_driverOutput);
    _driver->Launch();
    if (!_driver->TryWaitUntil([] { return GameState::IsInitialized() && App::State() && App::State()->user; },
                               kLoadPatience)) {
        Note("the saved player never loaded");
        return;
    }
    const std::optional<SavedPlayer> saved = std::exchange(_savedBeforeKill, std::nullopt);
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
    // The writes under way finish, as the file system would finish them.
    TaskBase::JoinAll();
    _savedBeforeKill = ReadSavedPlayer();
    CountNetworkFaults();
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
        _driver.reset();
        Engine::Shutdown();
        Launch();
        return;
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
}

void Monkey::CheckWayOut() {
    ++_report.counts["way-out checks"];
    const std::string start = Whereabouts();
    for (double waited = 0; waited < kWayOutPatience; waited += kWayOutPressGap) {
        if (_driver->TryWaitUntil([] { return IsAtRest() || Application::IsQuitting(); }, kWayOutPressGap)) {
            return;
        }
        const std::vector<Ref<GameObject>> exits = WayOutButtons();
        if (!exits.empty()) {
            _driver->TapAt(Driver::ScreenCentre(*exits.back()));
        } else if (!ViewsOnTop().empty()) {
            _driver->Back();
        }
    }
    std::vector<std::string> tappable;
    for (const Ref<GameObject>& object : TappableObjects()) {
        tappable.push_back(object->Name());
    }
    Note(Concat("no way out of ", start, ": Escape, the close buttons and its own ways on left it at ", Whereabouts(),
                ", where ", tappable.empty() ? "nothing" : Join(tappable, ", "), " can be tapped"));
    if (_options.stopAfter != _action) {
        Kill();
    }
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

bool Monkey::AtHomeAtRest() const {
    const Ref<HomeController> home = HomeController::Instance();
    return AppState() == ApplicationControllerState::Home && IsAtRest() && home && home->Loaded() && !home->Loading();
}

/// Buys one of the cells on offer, or swaps the option of a finished one, as a player would, and checks that what
/// was paid is the cell's cost, or nothing for a swap.
void Monkey::Decorate() {
    const Ref<HomeController> home = HomeController::Instance();
    std::vector<Ref<CellBehaviour>> choices;
    for (const Ref<CellBehaviour>& cell : home->Cells()) {
        if (cell && cell->Cell() &&
            (cell->CTAShowing() ||
             (Completed(*cell->Cell()) && cell->Customizable() && cell->AvailableOptionsCount() > 1))) {
            choices.push_back(cell);
        }
    }
    if (choices.empty()) {
        _driver->Advance(0.5);
        return;
    }
    const Ref<CellBehaviour> cell = choices[static_cast<size_t>(_random.Next(static_cast<int>(choices.size())))];
    const Ptr<CellMessage> message = cell->Cell();
    const bool wasDone = Completed(*message);
    const int option = cell->OptionIdForIndex(_random.Next(std::max(1, cell->AvailableOptionsCount())));
    const int coins = App::User().Coins();
    const std::set<const UserRewardEventMessage*> grants = Grants();
    std::vector<int64_t> openBefore;
    for (const Ref<CellBehaviour>& other : home->Cells()) {
        if (other && other->Cell() && !Completed(*other->Cell())) {
            openBefore.push_back(other->Cell()->id);
        }
    }
    ++_report.counts["decorations tried"];
    _driver->Run(Concat("decorate ", message->id, " ", std::max(option, 1)));
    // On the way the player may collect the day's bonus, and the last cell of a room pays the room's.
    const int paid = coins - App::User().Coins() + CoinsGrantedSince(grants);
    const bool bought = !wasDone && Completed(*message);
    if (bought) {
        ++_report.counts["cells bought"];
    }
    const int expected = bought ? message->cost : 0;
    if (paid != expected) {
        std::vector<std::string> boughtInstead;
        for (const int64_t id : openBefore) {
            const Ref<CellBehaviour> other = home->GetCellForId(id);
            if (id != message->id && other && other->Cell() && Completed(*other->Cell())) {
                boughtInstead.push_back(std::to_string(id));
            }
        }
        Note(Format("cell {0} cost {1} coins where {2} were due{3}", message->id, paid, expected,
                    boughtInstead.empty() ? "" : Concat(", and cell ", Join(boughtInstead, ", "), " was bought")));
    }
    if (!bought && !wasDone && home->ActiveDecurseView()) {
        // A player who cannot pay puts the dialog away, or keeps trying; the way-out check covers the first cell.
        _driver->TapAt({2, 2});
    }
    _driver->Advance(_random.Range(0.2f, 1.2f));
}

/// The grants that the player has been given lately, to tell which come during an action.
std::set<const UserRewardEventMessage*> Monkey::Grants() {
    std::set<const UserRewardEventMessage*> grants;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        grants.insert(grant.Get());
    }
    return grants;
}

/// The coins of the grants that were not among `before`.
int Monkey::CoinsGrantedSince(const std::set<const UserRewardEventMessage*>& before) {
    int coins = 0;
    for (const Ptr<UserRewardEventMessage>& grant : App::State()->user->recentRewards) {
        if (!grant || before.contains(grant.Get())) {
            continue;
        }
        for (const Ptr<RewardItemMessage>& item : grant->rewards) {
            coins += item ? Coins(*item) : 0;
        }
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
    AppUser& user = App::User();
    const int64_t room = user.ExpansionID();
    return HomeController::Instance()->ActiveExpansionID() == room && user.IsExpansionDone(room) &&
           user.GetNextExpansionId(room) != room &&
           HomeController::Instance()->ExpansionAssetsLoaded(user.GetNextExpansionId(room));
}

/// Moves on to the next room through the room list, as a player does once a room is finished.
void Monkey::EnterNextRoom() {
    AppUser& user = App::User();
    _driver->Run(Concat("enter ", user.GetNextExpansionId(user.ExpansionID())));
    ++_report.counts["rooms entered"];
    _driver->Advance(_random.Range(0.2f, 1.2f));
}

void Monkey::TapSomething() {
    std::vector<Ref<GameObject>> tappable = TappableObjects();
    if (tappable.empty()) {
        const Vec2 size = Screen::Size();
        _driver->TapAt({_random.Range(0.f, size.x), _random.Range(0.f, size.y)});
    } else {
        _driver->TapAt(Driver::ScreenCentre(*tappable[_random.Next(static_cast<int>(tappable.size()))]));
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
    const PuzzleBoard& board = GameController::Instance().Board();
    const Vec2 cell = PuzzleDriver::ScreenPoint({_random.Next(board.Width()), _random.Next(board.Height())});
    _driver->TapAt(cell);
    _driver->Advance(_random.Range(0.1f, 1.5f));
}

void Monkey::DragOnBoard() {
    const PuzzleBoard& board = GameController::Instance().Board();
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
        if (ContainsText(error.what(), "stuck")) {
            throw;
        }
        ++_report.counts["hints refused"];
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

void Monkey::JumpClock() {
    const double seconds = kShortestJump * std::pow(kLongestJump / kShortestJump, _random.NextDouble());
    const int64_t jump = static_cast<int64_t>(seconds) * (_random.Next(100) < kBackwardJumpPercent ? -1 : 1);
    Clock::Simulate(Clock::UnixSeconds() + jump);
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
