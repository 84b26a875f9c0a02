/*
 * Turns a ranked board into what the tracks of a race scene show. AssignRows picks an entry for
 * each track and joins it with the score and rank remembered from the last showing;
 * InitializeParts, PlaceAnchors and ScoreAt then work from the old and new figures to fill the
 * labels, place the token's path and count its score. StateChanged and AssignRows read the
 * remembered figures and RememberShown overwrites them, so it has to run after both. The functions
 * keep no state of their own; what lasts between showings is in the cached board.
 */
#include "leaderboards/races/RaceScene.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// An unknown racer counts as 0, so on a first showing a racer with 3 wins sets off from the start
// line and counts up from 0.
int Remembered(const OrderedMap<int, int>& seen, int userId) {
    const auto found = seen.find(userId);
    return found == seen.end() ? 0 : found->second;
}

/// The player's own name as the profile has it; else the board's name for the player, else a plain "You".
std::string PlayerName(const ScoreLeaderboardEntry& entry) {
    const Ptr<ProfileMessage> profile = Locate<ProfileManager>().Profile();
    if (profile && !profile->name.empty()) {
        return profile->name;
    }
    return entry.name.empty() ? Localize("RACE_VIEW:YOU") : entry.name;
}

// The clamp keeps the point between the two ends: a score of 12 in a race to 10 gives 1.2, which
// is taken as 1.
Vec3 PointOnTheWay(const Ref<Transform>& from, const Ref<Transform>& to, float fraction) {
    return Lerp(from->Position(), to->Position(), Clamp01(fraction));
}

} // namespace

// The player's entry is moved to the first track whatever its rank, and the rest keep their board
// order. For ids 7, 3, 9, 4 with player 9, three tracks show 9, 7, 3 and leave 4 out; five tracks
// show 9, 7, 3, 4 and one row without an entry.
std::vector<RaceScene::Row> RaceScene::AssignRows(const Entries& entries, const CachedLeaderboardMessage& cached,
                                                  int playerId, int trackCount) {
    const auto player = std::ranges::find_if(
        entries, [playerId](const Ptr<ScoreLeaderboardEntry>& entry) { return entry->NumericUserID() == playerId; });
    if (player == entries.end() || trackCount <= 0) {
        return {};
    }
    // Sized up front, so the result is either empty or has exactly one row per track, and callers
    // can index it by track. The check above also keeps a negative count from becoming a huge size
    // in the cast.
    std::vector<Row> rows(static_cast<size_t>(trackCount));
    const auto fill = [&cached](Row& row, const Ptr<ScoreLeaderboardEntry>& entry) {
        row.entry = entry;
        row.previousScore = Remembered(cached.lastSeenScores, entry->NumericUserID());
        row.previousRank = Remembered(cached.lastSeenRanks, entry->NumericUserID());
    };
    fill(rows[0], *player);
    size_t next = 1;
    for (const Ptr<ScoreLeaderboardEntry>& entry : entries) {
        if (entry == *player) {
            continue;
        }
        if (next >= rows.size()) {
            break;
        }
        fill(rows[next++], entry);
    }
    return rows;
}

// Rank is compared as well as score, because a racer can be overtaken without moving: a remembered
// score of 4 at rank 2 against 4 at rank 3 is a change.
bool RaceScene::StateChanged(const CachedLeaderboardMessage& cached, const Entries& entries) {
    if (cached.entries.empty() || cached.lastSeenScores.empty() || cached.lastSeenRanks.empty()) {
        return true;
    }
    return std::ranges::any_of(entries, [&cached](const Ptr<ScoreLeaderboardEntry>& entry) {
        const auto score = cached.lastSeenScores.find(entry->NumericUserID());
        const auto rank = cached.lastSeenRanks.find(entry->NumericUserID());
        return score == cached.lastSeenScores.end() || score->second != entry->score ||
               rank == cached.lastSeenRanks.end() || rank->second != entry->rank;
    });
}

// Rows hold their previous figures by value, so overwriting the maps does not disturb a move that
// is about to be played. Racers outside the rows keep whatever was remembered for them.
void RaceScene::RememberShown(CachedLeaderboardMessage& cached, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        if (row.entry) {
            cached.lastSeenScores[row.entry->NumericUserID()] = row.entry->score;
            cached.lastSeenRanks[row.entry->NumericUserID()] = row.entry->rank;
        }
    }
}

// If there are rows, the first must have an entry, as AssignRows ensures. Rows with ranks 3, 1, 2
// give 1; when nobody on the tracks has rank 1, the player's track 0 is the answer.
int RaceScene::LeaderRow(const std::vector<Row>& rows) {
    if (rows.empty() || rows[0].entry->rank == 1) {
        return 0;
    }
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].entry && rows[i].entry->rank == 1) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void RaceScene::PlaceAnchors(const RaceRacer::RacerTrack& track, const RaceRacer::RacerPerformance& performance,
                             int maxScore) {
    // Any of the points may be missing from a scene, and the anchors then stay where they are. The
    // score check guards the divisions below.
    if (!track.start || !track.end || !track.win || !track.animatingStart || !track.animatingEnd || maxScore <= 0) {
        return;
    }
    const float previous = static_cast<float>(performance.previousScore) / static_cast<float>(maxScore);
    const float now = static_cast<float>(performance.newScore) / static_cast<float>(maxScore);
    const Ref<Transform>& finish = performance.newScore >= maxScore ? track.win : track.end;
    track.animatingEnd->SetPosition(PointOnTheWay(track.start, finish, now));
    // A token that stays put rests where it stopped; one that moves leaves from its place on the way to the line.
    const bool resting = Approximately(Clamp01(previous), Clamp01(now));
    // In a race to 10, a move from 8 to 10 starts at 0.8 of the way to the line and stops at the
    // winner's spot. From 10 to 10 both anchors are on the winner's spot, so a past winner does
    // not step back to the line.
    track.animatingStart->SetPosition(PointOnTheWay(track.start, resting ? finish : track.end, previous));
}

// The fraction is cut off, so the count reaches the new score only at the end of the move: from 3
// to 8, progress 0.5 gives 5.5 and shows 5, and progress 1 shows 8.
int RaceScene::ScoreAt(const RaceRacer::RacerPerformance& performance, float progress) {
    const float t = Clamp01(progress);
    const float score = static_cast<float>(performance.previousScore) +
                        static_cast<float>(performance.newScore - performance.previousScore) * t;
    return static_cast<int>(score);
}

std::string RaceScene::DisplayName(const ScoreLeaderboardEntry& entry, bool isPlayer) {
    return isPlayer ? PlayerName(entry) : entry.name;
}

// Needs a row with an entry; rows without one go to DisableParts. The score text begins at the
// previous score and is counted up later through ScoreAt, while the visibility of its container
// follows the new score, so a racer going from 0 to 2 shows a 0 at first.
void RaceScene::InitializeParts(RaceRacer::RacerNameLabel& nameLabel, RaceRacer::RacerToken& token, const Row& row,
                                bool isPlayer) {
    const ScoreLeaderboardEntry& entry = *row.entry;
    const std::string name = DisplayName(entry, isPlayer);
    for (const Ref<FontController>& text : nameLabel.nameTexts) {
        if (text) {
            text->SetLiteralText(name);
        }
    }
    SetActiveIfNotNull(nameLabel.container, true);
    SetActiveIfNotNull(token.scoreContainer, entry.score > 0);
    if (token.scoreText) {
        token.scoreText->SetText(Concat(row.previousScore));
    }
    SetActiveIfNotNull(token.container, true);
    if (nameLabel.avatarView) {
        if (isPlayer) {
            nameLabel.avatarView->Configure(ProfileFocus::General);
        } else {
            nameLabel.avatarView->Configure(entry, ProfileFocus::General);
        }
    }
    // An equal or lower score counts as standing still and gets the resting parts.
    const bool moving = row.previousScore < entry.score;
    SetActiveIfNotNull(token.movingContainers, moving);
    SetActiveIfNotNull(token.notMovingContainers, !moving);
}

void RaceScene::DisableParts(RaceRacer::RacerNameLabel& nameLabel, RaceRacer::RacerToken& token) {
    SetActiveIfNotNull(nameLabel.container, false);
    SetActiveIfNotNull(token.container, false);
}

DESCRIBE(RaceRacer::RacerNameLabel) {
    OPTIONAL_FIELD(container);
    OPTIONAL_FIELD(nameTexts);
    OPTIONAL_FIELD(avatarView);
}

DESCRIBE(RaceRacer::RacerToken) {
    OPTIONAL_FIELD(container);
    OPTIONAL_FIELD(scoreContainer);
    OPTIONAL_FIELD(scoreText);
    OPTIONAL_FIELD(movingContainers);
    OPTIONAL_FIELD(notMovingContainers);
}

DESCRIBE(RaceRacer::RacerTrack) {
    OPTIONAL_FIELD(start);
    OPTIONAL_FIELD(end);
    OPTIONAL_FIELD(win);
    OPTIONAL_FIELD(animatingStart);
    OPTIONAL_FIELD(animatingEnd);
}

} // namespace velmora
