/*
 * Plays a level or a batch of levels over and over with automatic play on and counts the wins.
 * AutoPlay reads the panel's fields and either repeats the level held in `_puzzle` or turns the
 * text into a list of actions, looks up their puzzles and starts the first. Both ways meet in
 * PlayNextRun, and the game's completion event leads back to OnAutoPlayGameCompleted, which starts
 * another run, moves on to the next action or goes home. The counters and `actions` carry the
 * state from one event to the next, so they must be set before a run starts.
 */
#include "tools/debug/PuzzleEditorBehaviour.h"

#include "app/control/ApplicationController.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialComponentDialog.h"
#include "puzzle/tutorial/TutorialStep.h"
#include "services/device/DeviceUtils.h"
#include "tools/debug/DebugTools.h"
#include "ui/dialogs/Dialog.h"

namespace velmora {

namespace {

// The target frame rate while the runner is up. Start applies it and OnDestroy puts the earlier
// rate back.
constexpr int kRunnerFrameRate = 1000;
constexpr glm::ivec2 kPortraitTexture{664, 664};
constexpr glm::ivec2 kLandscapeTexture{624, 351};
// Where the portrait crop begins in the portrait texture. The crop must stay inside: 76 + 512 =
// 588 and 129 + 512 = 641, both within 664. A change to one of the three sizes needs this sum
// again.
constexpr glm::ivec2 kPortraitCorner{76, 129};
constexpr glm::ivec2 kPortraitPreview{512, 512};
constexpr int kPreviewAntiAliasing = 2;

// Set in Start and cleared in OnDestroy by the same panel, so Open can return the running panel
// instead of building a second one.
Global<Ref<PuzzleEditorBehaviour>> instance;

/// The boost items of each ruleset, in the order tried; a later match replaces an earlier one.
struct RulesetBoosts {
    // A plain function pointer, so a lambda in the table below cannot capture anything.
    bool (*applies)();
    std::vector<int> items;
};

// The candy row leaves out the garden and arctic rulesets by its own condition, and these have
// rows of their own further down.
const RulesetBoosts kBoostsByRuleset[] = {
    {PuzzleConfig::IsCollapse, {1040, 1150, 1160, 1170, 1180}},
    {[] { return PuzzleConfig::IsCandy() && !PuzzleConfig::IsGarden() && !PuzzleConfig::IsArctic(); },
     {1010, 1030, 1040, 1110, 1120, 1130, 1140, 1160, 1170, 1180}},
    {PuzzleConfig::IsGarden, {1010, 1030, 1040, 1050, 1610, 1620, 1630, 1640}},
    {PuzzleConfig::IsArctic, {1710, 1720, 1730, 1750, 1760, 1770, 1780}},
    {PuzzleConfig::IsAvalanche, {1750, 1760, 1770, 1780, 1710, 1720, 1730}},
};

std::string TextOf(const Ref<InputField>& field) {
    return field ? field->GetText() : std::string();
}

int64_t NowSeconds() {
    return Clock::UnixSeconds();
}

} // namespace

Ref<PuzzleEditorBehaviour> PuzzleEditorBehaviour::Instance() {
    return *instance;
}

Ref<PuzzleEditorBehaviour> PuzzleEditorBehaviour::Open() {
    if (*instance) {
        return *instance;
    }
    // OpenOverlay may give no panel, and then the caller gets none either.
    const Ref<GameObject> panel = DebugTools::OpenOverlay(kTemplatePath);
    return panel ? panel->GetComponentInChildren<PuzzleEditorBehaviour>() : nullptr;
}

void PuzzleEditorBehaviour::Awake() {
    if (DebugTools::KeepPanel(*this)) {
        // Read from the panel's first position, before KeepClearOf writes a new Y. Read later, it
        // could be the negative offset used at the top edge.
        _edgeMargin = RectTransform::Of(*this).Y();
    }
}

void PuzzleEditorBehaviour::Start() {
    *instance = this;
    // The old rate must be saved before the next line replaces it, or OnDestroy would restore the
    // runner's own rate.
    _frameRateBefore = Application::TargetFrameRate();
    Application::SetTargetFrameRate(kRunnerFrameRate);
    if (GameController::IsInstantiated() && GameController::Instance().Puzzle()) {
        // A deep copy, so the runner holds its own puzzle whatever happens to the one in the game.
        // Without a game on screen `_puzzle` stays empty and AutoPlay asks for a level number.
        _puzzle = GameController::Instance().Puzzle()->DeepClone<PuzzleMessage>();
    }
}

void PuzzleEditorBehaviour::OnEnable() {
    // Runs are counted only while the panel is enabled. OnDisable must pass the same object and
    // method to take this handler off again.
    GameController::OnAutoPlayGameCompleted() += Bind(this, &PuzzleEditorBehaviour::OnAutoPlayGameCompleted);
}

void PuzzleEditorBehaviour::OnDisable() {
    GameController::OnAutoPlayGameCompleted() -= Bind(this, &PuzzleEditorBehaviour::OnAutoPlayGameCompleted);
}

void PuzzleEditorBehaviour::OnDestroy() {
    // A panel that never became the instance changed neither the frame rate nor the shared
    // pointer, so it must not undo them for the one that did.
    if (*instance == this) {
        *instance = nullptr;
        PuzzleConfig::SetAutoPlay(false);
        Application::SetTargetFrameRate(_frameRateBefore);
    }
}

void PuzzleEditorBehaviour::Update() {
    const Ref<TutorialComponentDialog> tip = ShownTip();
    // Called with or without automatic play, and also without a tip, since a missing tip is what
    // sends the panel back to the bottom edge.
    KeepClearOf(tip);
    if (tip && PuzzleConfig::IsAutoPlay()) {
        PassTip(tip);
    }
    // A finished series keeps its result on the panel until the next begins.
    if (!PuzzleConfig::IsAutoPlay() && !_showingResult && statusText && GameController::IsInstantiated() &&
        ApplicationController::Instance().State() == ApplicationControllerState::Game) {
        statusText->SetText(GameController::Instance().GetBoardController().GetCurrentStateName());
    }
}

Ref<TutorialComponentDialog> PuzzleEditorBehaviour::ShownTip() {
    if (!GameController::IsInstantiated() ||
        ApplicationController::Instance().State() != ApplicationControllerState::Game) {
        return nullptr;
    }
    const Ref<Tutorial> tutorial = GameController::Instance().Game().GetTutorial();
    const Ref<TutorialStep> step = tutorial ? tutorial->CurrentStep() : nullptr;
    // A step can exist without a dialog, or with one that is hidden, so each link is tested before
    // the next is used. Callers may rely on `dialog->dialog` being there when the result is not
    // empty.
    if (!step || !step->dialog || !step->dialog->dialog ||
        !step->dialog->dialog->GetGameObject()->ActiveInHierarchy()) {
        return nullptr;
    }
    return step->dialog;
}

void PuzzleEditorBehaviour::KeepClearOf(const Ref<TutorialComponentDialog>& tip) {
    // Screen Y grows upwards, so a centre below half the height is in the lower half. On a screen
    // 1000 high, a tip centred at 300 sends the panel to the top and one centred at 700 leaves it
    // at the bottom.
    const bool top =
        tip && RectUtility::ScreenBounds(RectTransform::Of(*tip->dialog)).Center().y < Screen::Size().y / 2;
    // Update calls this each frame, and the layout is touched only when the side changes.
    if (top == _atTop) {
        return;
    }
    _atTop = top;
    const float edge = top ? 1 : 0;
    RectTransform& panel = RectTransform::Of(*this);
    panel.SetAnchors({0.5f, edge}, {0.5f, edge});
    panel.SetPivot({0.5f, edge});
    // The anchor and the pivot lie on the same edge, so Y is the offset from that edge and its
    // sign must point into the screen. With a margin of 20 the panel stands at Y 20 at the bottom
    // and at Y -20 at the top.
    panel.SetY(top ? -_edgeMargin : _edgeMargin);
}

void PuzzleEditorBehaviour::PassTip(const Ref<TutorialComponentDialog>& tip) {
    // Update calls this again on each frame, so a tip that comes up while the board still moves is
    // simply tried again later.
    if (tip->WaitsForOkay() && GameController::Instance().GetBoardController().IsAtRest()) {
        tip->okayButton->Click();
    }
}

void PuzzleEditorBehaviour::Report(const std::string& problem) {
    // Keeps Update from writing the board's state name over the message on the next frame.
    _showingResult = true;
    Log::Warning("Level runner: {0}", problem);
    if (statusText) {
        statusText->SetText(problem);
    }
}

// An empty field, text that is not a number, zero and a negative number all end here with a
// message and no value, so callers only have to stop.
std::optional<int> PuzzleEditorBehaviour::Trials() {
    const std::optional<int> trials = ParseInt(TextOf(autoPlayTrialsField));
    if (!trials || *trials <= 0) {
        Report(Format("\"{0}\" is not a number of runs", TextOf(autoPlayTrialsField)));
        return std::nullopt;
    }
    return trials;
}

void PuzzleEditorBehaviour::AutoPlay() {
    // Text in the levels field takes precedence over the level held in `_puzzle`. A bad count has
    // already been reported by Trials, so this branch has nothing more to say.
    if (!TextOf(autoPlayLevelsField).empty()) {
        if (const std::optional<int> trials = Trials()) {
            RunActions(TextOf(autoPlayLevelsField), *trials);
        }
        return;
    }
    PuzzleConfig::SetAutoPlay(true);
    if (!_puzzle) {
        Report("No level to run: enter its number");
        return;
    }
    StartAutoPlay();
}

void PuzzleEditorBehaviour::StartAutoPlay() {
    const std::optional<int> trials = Trials();
    if (!trials) {
        // AutoPlay has switched automatic play on before it comes here, so a bad count has to
        // switch it off again.
        PuzzleConfig::SetAutoPlay(false);
        return;
    }
    required = *trials;
    completed = 0;
    _showingResult = false;
    // A single-level series has no actions. An old batch left here would make
    // OnAutoPlayGameCompleted record this series in it and go on with its next level.
    actions.reset();
    // The flow has to be back at its entry state before a new game is started, here as before each
    // later run.
    GameController::Instance().Flow().JumpToEntryState();
    PlayNextRun();
    coinTotal = 0;
    startTime = NowSeconds();
}

void PuzzleEditorBehaviour::SeedRun(int seed) {
    GameController::Instance().Game().SetLevelSeed(seed);
    Random::Shared().Reseed(static_cast<uint64_t>(seed));
}

void PuzzleEditorBehaviour::PlayNextRun() {
    // Run k plays with seed k, as the win-rate tool's k-th game of a level does.
    SeedRun(completed + 1);
    // Each run gets a fresh copy, so nothing a game changes in its puzzle reaches the next run and
    // only the seed differs.
    ApplicationController::Instance().TransitionToGame(_puzzle->DeepClone<PuzzleMessage>());
}

void PuzzleEditorBehaviour::OnAutoPlayGameCompleted(bool isWon) {
    // `completed` counts towards `required` and picks the next seed, while `total` is the figure
    // shown beside the wins.
    ++completed;
    ++total;
    won += isWon;
    if (statusText) {
        statusText->SetText(Format("{0} / {1}", won, total));
    }
    // With `required` at 10, the first nine calls start another run and the tenth falls through to
    // the end of the series.
    if (completed < required) {
        GameController::Instance().Flow().JumpToEntryState();
        StartCoroutine(StartAgain());
        return;
    }
    // Switched off before the next action is tried, because the last test below reads this flag to
    // learn whether another action has begun.
    PuzzleConfig::SetAutoPlay(false);
    _showingResult = true;
    Log::Info("Time taken: {0}", NowSeconds() - startTime);
    if (coinTotal > 0 && completed > 0) {
        Log::Info("Average Coins: {0}", coinTotal / completed);
    }
    // Filled only for a batch. If another action is left, this call switches automatic play on
    // again and clears `_showingResult`; after the last one both stay as set above.
    if (actions) {
        OnAutoPlayActionCompleted(completed, won);
    }
    // The last game ended without its result screen, which holds the only way out of a finished level.
    if (!PuzzleConfig::IsAutoPlay()) {
        ApplicationController::Instance().TransitionToHome(0);
    }
}

Routine PuzzleEditorBehaviour::StartAgain() {
    // The next run starts from a coroutine, after the delay, and not inside the event that reports
    // the end of the last one.
    co_yield WaitForSeconds(kRestartDelay);
    PlayNextRun();
    ApplicationController::UnloadUnusedAssets();
}

PuzzleEditorBehaviour::Batch PuzzleEditorBehaviour::ParseBatch(const std::string& levels, int trials) {
    Batch batch;
    const auto add = [&](int level) { batch.actions.push_back({.level = level, .requested = trials}); };
    for (const std::string& entry : Split(levels, ',')) {
        // The dash is looked for first, so an entry with one is read as a range and never as a
        // single number.
        if (entry.find('-') != std::string::npos) {
            const std::vector<std::string> bounds = Split(entry, '-');
            const std::optional<int> from = ParseInt(bounds[0]);
            const std::optional<int> to = ParseInt(bounds[1]);
            if (!from || !to) {
                batch.problem = Format("\"{0}\" is not a range of levels", Trim(entry));
                return batch;
            }
            // The bounds are tested in the loop condition, so a range such as "9-7" or "0-5" adds
            // nothing and is not reported as a problem.
            for (int level = *from; *from > 0 && *to > 0 && level <= *to; ++level) {
                add(level);
            }
            continue;
        }
        const std::optional<int> level = ParseInt(entry);
        if (!level) {
            batch.problem = Format("\"{0}\" is not a level number", Trim(entry));
            return batch;
        }
        // Zero parses as a number but is no level, so it is left out without a message.
        if (*level > 0) {
            add(*level);
        }
    }
    return batch;
}

void PuzzleEditorBehaviour::RunActions(const std::string& levels, int trials) {
    // Nothing is reported here; AutoPlay has checked both values before it calls.
    if (levels.empty() || trials <= 0) {
        return;
    }
    // Actions before a bad entry stay in the list, and nothing starts.
    Batch batch = ParseBatch(levels, trials);
    actions = std::move(batch.actions);
    if (!batch.problem.empty()) {
        Report(batch.problem);
        return;
    }
    actionID = 0;
    FetchNextAction();
}

Ptr<PuzzleMessage> PuzzleEditorBehaviour::PuzzleForLevel(int level) {
    const std::vector<int> ids = PuzzleManager::PuzzleIdsInOrder(PuzzleManager::PlayerSchedule());
    // Level numbers start at 1 and the list at 0, so level 1 is `ids[0]`. With 50 ids, levels 1 to
    // 50 pass and 0 or 51 gives no puzzle.
    if (level < 1 || level > std::ssize(ids)) {
        return nullptr;
    }
    const Ptr<PuzzleMessage> shared = PuzzleManager::Instance().GetPuzzleByPuzzleId(ids[level - 1], 0, 0, -1);
    if (!shared) {
        return nullptr;
    }
    // The manager's puzzle is shared, so the level number is written into a copy.
    Ptr<PuzzleMessage> puzzle = shared->DeepClone<PuzzleMessage>();
    puzzle->level = level;
    return puzzle;
}

void PuzzleEditorBehaviour::FetchNextAction() {
    // The batch's levels are looked up at once, so that a number without a level stops it before anything is played.
    if (!actions || actions->empty()) {
        Report("No levels to run");
        return;
    }
    for (PuzzleEditorAction& action : *actions) {
        action.puzzle = PuzzleForLevel(action.level);
        if (!action.puzzle) {
            Report(Format("There is no level {0}", action.level));
            return;
        }
    }
    StartActions();
}

void PuzzleEditorBehaviour::StartActions() {
    actionID = 0;
    StartNextAction();
}

void PuzzleEditorBehaviour::StartNextAction() {
    // Reached with `actionID` equal to the size after the last action. Returning before automatic
    // play is switched on is what lets OnAutoPlayGameCompleted see that the batch is over.
    if (!actions || actionID >= std::ssize(*actions)) {
        return;
    }
    PuzzleConfig::SetAutoPlay(true);
    const PuzzleEditorAction& action = (*actions)[actionID];
    required = action.requested;
    _puzzle = action.puzzle;
    // Each action counts from zero, so its seeds begin at 1 again and the label shows the wins of
    // this level alone.
    completed = total = won = 0;
    _showingResult = false;
    GameController::Instance().Flow().JumpToEntryState();
    StartCoroutine(StartPlaying(_puzzle));
    startTime = NowSeconds();
}

// The argument is not read: PlayNextRun takes the puzzle from `_puzzle`, which StartNextAction
// sets before it starts this routine.
Routine PuzzleEditorBehaviour::StartPlaying(Ptr<PuzzleMessage> /*puzzle*/) {
    co_yield WaitForEndOfFrame();
    PlayNextRun();
    ApplicationController::UnloadUnusedAssets();
}

void PuzzleEditorBehaviour::OnAutoPlayActionCompleted(int completedRuns, int wonRuns) {
    // The results are stored before `actionID` moves on, and they stay in the list for Actions()
    // to show after the batch.
    PuzzleEditorAction& action = (*actions)[actionID];
    action.completed = completedRuns;
    action.won = wonRuns;
    Log::Info("Action: {0} Won: {1} / {2}", action.level, wonRuns, completedRuns);
    ++actionID;
    StartNextAction();
}

void PuzzleEditorBehaviour::AddExtraMoves() {
    // The player takes over from here, so automatic play ends before the moves are added and the
    // game goes on.
    PuzzleConfig::SetAutoPlay(false);
    GameController::Instance().Moves().AddMovesToGame(kExtraMoves);
    GameController::Instance().Flow().ContinuePlaying();
}

void PuzzleEditorBehaviour::ToggleBotDebug() {
    // A panel without the toggle counts as off.
    PuzzleConfig::SetBotDebug(botDebugToggle && botDebugToggle->IsOn());
}

void PuzzleEditorBehaviour::SlowDown() {
    // Works as a switch: any scale above 0.1 drops to 0.1, and at 0.1 or below the normal gameplay
    // scale comes back.
    Time::SetTimeScale(Time::TimeScale() > kSlowTimeScale ? kSlowTimeScale : PuzzleConfig::GameplayTimeScale());
}

std::string PuzzleEditorBehaviour::PreviewFileName(const PuzzleMessage& puzzle, bool portrait) {
    // Puzzle 42 gives "previewImages/preview42_portrait.png" in portrait and
    // "previewImages/preview42.png" in landscape.
    return Format(kPreviewFormat, puzzle.id, portrait ? "_portrait" : "");
}

void PuzzleEditorBehaviour::SavePreviewImage() {
    const Ref<Camera> camera = GameController::Instance().MainCamera();
    const Ptr<PuzzleMessage> puzzle = GameController::Instance().Puzzle();
    if (!camera || !puzzle) {
        Report("No level is on screen to preview");
        return;
    }
    // Without a window nothing has drawn yet, and the picture would be black.
    if (!Graphics::IsAvailable() && !Graphics::OpenOffscreen()) {
        Report("This machine cannot draw the preview");
        return;
    }
    const bool portrait = DeviceUtils::IsGamePortraitOrientation();
    const glm::ivec2 size = portrait ? kPortraitTexture : kLandscapeTexture;
    RenderTexture target(size.x, size.y, RenderTexture::kUsualDepthBits);
    target.SetAntiAliasing(kPreviewAntiAliasing);
    Graphics::DrawToTexture(*camera, target);
    // Portrait keeps only the 512 by 512 crop, while landscape keeps the whole picture.
    const auto preview = New<Texture>(portrait ? target.PixelsIn(kPortraitCorner, kPortraitPreview) : target.Pixels());
    StartCoroutine(WriteTexture(preview, PreviewFileName(*puzzle, DeviceUtils::IsGamePortraitOrientation())));
}

// The texture and the name are taken by value, because a coroutine keeps its own copies of such
// parameters, while references could outlive the caller's locals.
Routine PuzzleEditorBehaviour::WriteTexture(Ptr<Texture> texture, std::string fileName) {
    // The previews go into a folder that the developer has made; a missing one fails the write.
    std::error_code error;
    // The error code overload is used below, so a folder that cannot be examined counts as missing
    // instead of throwing.
    const Files::Path folder = Files::Path(fileName).parent_path();
    if (!std::filesystem::is_directory(folder, error) || !Files::Write(fileName, texture->Pixels().EncodePngRgb())) {
        Log::Error("Level runner: the preview {0} could not be written", fileName);
    } else {
        Log::Info("Level runner: wrote {0}", fileName);
    }
    co_return;
}

void PuzzleEditorBehaviour::SavePuzzleSetImagesTapped() {
    Log::Warning("SavePuzzleSetImages not supported on device.");
}

void PuzzleEditorBehaviour::GoToPuzzle(int /*delta*/) {}

void PuzzleEditorBehaviour::Close() {
    PuzzleConfig::SetAutoPlay(false);
    // Destroys the whole overlay from its root, not just this object. The frame rate is restored
    // in OnDestroy.
    Destroy(GetGameObject()->GetTransform()->Root()->GetGameObject());
}

void PuzzleEditorBehaviour::ParseLevel(int id, int& debugSandboxId, int& level) {
    debugSandboxId = 1;
    level = 1;
    // The largest range is tested first because the ranges overlap. 21005 gives 21 and 5, 10512
    // gives 105 and 12, 3007 gives 3 and 7, and an id below 1000 keeps 1 and 1.
    if (id >= 21000) {
        debugSandboxId = id / 1000;
        level = id % 1000;
    } else if (id >= 10000) {
        debugSandboxId = id / 100;
        level = id % 100;
    } else if (id >= 1000) {
        debugSandboxId = id / 1000;
        level = id % 1000;
    }
}

void PuzzleEditorBehaviour::UpdateBoosts(PuzzleMessage& puzzle) {
    // There is no early exit, which is what lets a later row win. When no row applies, the puzzle
    // keeps the items it came with.
    for (const RulesetBoosts& rule : kBoostsByRuleset) {
        if (rule.applies()) {
            puzzle.inGameItemIds = rule.items;
        }
    }
}

DESCRIBE(PuzzleEditorBehaviour) {
    OPTIONAL_FIELD(levelField);
    FIELD(autoPlayLevelsField);
    FIELD(autoPlayTrialsField);
    FIELD(statusText);
    OPTIONAL_FIELD(botDebugToggle);
    OPTIONAL_FIELD(_puzzleSetIdField);
    OPTIONAL_FIELD(_savePuzzleSetImagesId);
    HANDLER(AutoPlay);
    HANDLER(AddExtraMoves);
    HANDLER(ToggleBotDebug);
    HANDLER(SlowDown);
    HANDLER(SavePreviewImage);
    HANDLER(SavePuzzleSetImagesTapped);
    HANDLER(GoToPuzzle);
    HANDLER(Close);
}

} // namespace velmora
