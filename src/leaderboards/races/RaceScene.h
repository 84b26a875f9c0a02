#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class CachedLeaderboardMessage;
class FontController;
class ProfileAvatarView;
class ScoreLeaderboardEntry;
class Transform;

/// The parts that a racer has in every race scene: its name beside the track, the token that travels along it, the
/// track's points, and what the view worked out about the racer's move since it was last seen. Each race's own racer
/// adds its rank label and whatever else its scene has.
struct RaceRacer {
    struct RacerNameLabel {
        DESCRIBED_RECORD(RacerNameLabel)
        Ref<GameObject> container;
        std::vector<Ref<FontController>> nameTexts;
        Ref<ProfileAvatarView> avatarView;
    };

    struct RacerToken {
        DESCRIBED_RECORD(RacerToken)
        Ref<GameObject> container;
        Ref<GameObject> scoreContainer;
        Ref<FontController> scoreText;
        std::vector<Ref<GameObject>> movingContainers;
        std::vector<Ref<GameObject>> notMovingContainers;
    };

    /// The points of the way: the start, the finish line, the spot past it where a winner rests, and the two anchors
    /// between which the timeline moves the token.
    struct RacerTrack {
        DESCRIBED_RECORD(RacerTrack)
        Ref<Transform> start;
        Ref<Transform> end;
        Ref<Transform> win;
        Ref<Transform> animatingStart;
        Ref<Transform> animatingEnd;
    };

    struct RacerPerformance {
        int previousScore = 0;
        int newScore = 0;
        int previousRank = 0;
        int newRank = 0;
    };

    RacerNameLabel nameLabel;
    RacerToken token;
    RacerTrack track;
    /// Made when the racer is shown, never on the template.
    std::optional<RacerPerformance> Performance;
};

/// The rules that the race scenes share: which board entry each track shows, whether anything moved since the player
/// last looked, where the tokens start and stop, and how their scores count up on the way.
class RaceScene {
public:
    using Entries = std::vector<Ptr<ScoreLeaderboardEntry>>;

    /// What one track shows: the entry, and its score and rank when the player last saw it (0 when never).
    struct Row {
        Ptr<ScoreLeaderboardEntry> entry;
        int previousScore = 0;
        int previousRank = 0;
    };

    /// The rows of `trackCount` tracks: the player's entry on the first, the others in board order after it, and
    /// rows without an entry past them. Empty when the player is not on the board.
    static std::vector<Row> AssignRows(const Entries& entries, const CachedLeaderboardMessage& cached, int playerId,
                                       int trackCount);
    /// Whether any racer moved or changed place since the last showing, or the showing is the first.
    static bool StateChanged(const CachedLeaderboardMessage& cached, const Entries& entries);
    /// Remembers each entry's score and rank as shown now, making the maps when missing.
    static void RememberShown(CachedLeaderboardMessage& cached, const std::vector<Row>& rows);
    /// The track of the leader whose prize tooltip a first showing opens.
    static int LeaderRow(const std::vector<Row>& rows);

    /// Puts the track's two anchors where the token starts and stops for a race to `maxScore`.
    static void PlaceAnchors(const RaceRacer::RacerTrack& track, const RaceRacer::RacerPerformance& performance,
                             int maxScore);
    /// The score that the token shows at `progress` of the move.
    static int ScoreAt(const RaceRacer::RacerPerformance& performance, float progress);

    /// The name shown for an entry: the player's own, or a plain "You" where the player has none, else the entry's.
    static std::string DisplayName(const ScoreLeaderboardEntry& entry, bool isPlayer);
    /// Fills the parts that every race's racer has, for a row.
    static void InitializeParts(RaceRacer::RacerNameLabel& nameLabel, RaceRacer::RacerToken& token, const Row& row,
                                bool isPlayer);
    static void DisableParts(RaceRacer::RacerNameLabel& nameLabel, RaceRacer::RacerToken& token);
};

} // namespace velmora
