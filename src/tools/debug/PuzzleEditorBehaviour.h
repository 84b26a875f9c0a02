#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class InputField;
class PuzzleMessage;
class Text;
class Texture;
class Toggle;
class TutorialComponentDialog;

/// One level of a batch, and how its runs went.
struct PuzzleEditorAction {
    int level = 0;
    int requested = 0;
    Ptr<PuzzleMessage> puzzle;
    int completed = 0;
    int won = 0;
};

/// The level runner: plays one level, or a batch such as "3,7-9", a number of times each by the game's own suggested
/// moves, and shows the wins over the runs. The moves are the board's: this only switches automatic play on and starts
/// each game as a player's would start, closes a level's tips as the win-rate tool does, and goes home when the last
/// game is over. Its panel lies over the
/// home and the level alike, and only with the debug tools on; it stands at the top edge while a tip is in the lower
/// half of the screen, so that a tip and its button are never under it.
class PuzzleEditorBehaviour : public Component {
    DESCRIBED(PuzzleEditorBehaviour, Component)
public:
    static constexpr char kTemplatePath[] = "tools/LevelRunnerPanel";
    static constexpr int kExtraMoves = 5;
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kRestartDelay = 0.1f;
    static constexpr char kPreviewFormat[] = "previewImages/preview{0}{1}.png";

    /// The panel on screen, opened when it is not; absent with the tools off.
    static Ref<PuzzleEditorBehaviour> Open();
    static Ref<PuzzleEditorBehaviour> Instance();

    void AutoPlay();
    void StartAutoPlay();
    void OnAutoPlayGameCompleted(bool isWon);
    void RunActions(const std::string& levels, int trials);
    void FetchNextAction();
    void StartActions();
    void StartNextAction();
    void OnAutoPlayActionCompleted(int completedRuns, int wonRuns);

    void AddExtraMoves();
    void ToggleBotDebug();
    void SlowDown();
    void SavePreviewImage();
    void SavePuzzleSetImagesTapped();
    void GoToPuzzle(int delta);
    void Close();

    struct Batch {
        std::vector<PuzzleEditorAction> actions;
        /// Why the text stops being a list of levels; empty when it is one.
        std::string problem;
    };
    /// "3,7-9" with 10 trials: levels 3, 7, 8 and 9, each asked for 10 runs. A range runs upwards, its bounds above 0,
    /// and a third bound is ignored.
    static Batch ParseBatch(const std::string& levels, int trials);
    static void ParseLevel(int id, int& debugSandboxId, int& level);
    /// Fixes what a game about to start draws: the level's seed and the game's shared random source, both from the
    /// run's number. The win-rate tool does the same before each game, so that a run and its game agree.
    static void SeedRun(int seed);
    static void UpdateBoosts(PuzzleMessage& puzzle);
    /// The path of a level's preview, relative to the working folder.
    static std::string PreviewFileName(const PuzzleMessage& puzzle, bool portrait);

    void SetPuzzle(const Ptr<PuzzleMessage>& puzzle) { _puzzle = puzzle; }
    /// Absent until a batch is built.
    const std::optional<std::vector<PuzzleEditorAction>>& Actions() const { return actions; }
    int Won() const { return won; }
    int Total() const { return total; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// The dialog of the level's tip on the screen; absent when none is.
    static Ref<TutorialComponentDialog> ShownTip();
    void KeepClearOf(const Ref<TutorialComponentDialog>& tip);
    /// Closes a tip that waits for its button once the board has come to rest, as a player who reads it would.
    static void PassTip(const Ref<TutorialComponentDialog>& tip);
    /// Shows the reason on the panel and in the log.
    void Report(const std::string& problem);
    std::optional<int> Trials();
    /// The level that a player of the same schedule meets at that number; absent when there is none.
    static Ptr<PuzzleMessage> PuzzleForLevel(int level);
    void PlayNextRun();
    Routine StartAgain();
    Routine StartPlaying(Ptr<PuzzleMessage> puzzle);
    static Routine WriteTexture(Ptr<Texture> texture, std::string fileName);

    Ref<InputField> levelField;
    Ref<InputField> autoPlayLevelsField;
    Ref<InputField> autoPlayTrialsField;
    Ref<Text> statusText;
    Ref<Toggle> botDebugToggle;
    Ref<InputField> _puzzleSetIdField;
    Ref<Text> _savePuzzleSetImagesId;

    std::optional<std::vector<PuzzleEditorAction>> actions;
    int actionID = 0;
    Ptr<PuzzleMessage> _puzzle;
    int required = 0;
    int completed = 0;
    int total = 0;
    int won = 0;
    int64_t startTime = 0;
    int coinTotal = 0;
    int _frameRateBefore = 0;
    bool _showingResult = false;
    bool _atTop = false;
    /// The panel's distance from the edge it stands at.
    float _edgeMargin = 0;
};

} // namespace velmora
