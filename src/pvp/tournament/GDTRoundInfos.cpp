/*
 * Loads the table of rounds and matches on first use, works out where each one starts in days from
 * the tournament's start, and answers lookups by index or by day. The readers all go through
 * RoundInfos and its shared cache. Replace and Reload change that cache, so pointers and
 * references handed out earlier must not be kept across either call.
 */
#include "pvp/tournament/GDTRoundInfos.h"

#include "core/themes/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"

#include <optional>

namespace velmora {

namespace {

Global<std::optional<std::vector<GDTRoundInfo>>> table;

} // namespace

// Matches of 2 and 3 days followed by a round with one 1-day match give round 0 start 0 and total
// 5, its matches starting at 0 and 2, and round 1 start 5. Totals restart from 0, so completing a
// table twice gives the same result.
void GDTRoundInfos::Complete(std::vector<GDTRoundInfo>& rounds) {
    int roundStart = 0;
    for (int i = 0; i < std::ssize(rounds); ++i) {
        GDTRoundInfo& round = rounds[i];
        round.RoundIndex = i;
        round.StartDayIndex = roundStart;
        round.TotalDays = 0;
        int matchStart = roundStart;
        for (int j = 0; j < std::ssize(round.matchInfos); ++j) {
            GDTMatchInfo& match = round.matchInfos[j];
            match.RoundIndex = i;
            match.MatchIndex = j;
            match.StartDayIndex = matchStart;
            matchStart += match.days;
            round.TotalDays += match.days;
        }
        roundStart += round.TotalDays;
    }
}

const std::vector<GDTRoundInfo>& GDTRoundInfos::RoundInfos() {
    std::optional<std::vector<GDTRoundInfo>>& cached = *table;
    if (!cached) {
        const Ptr<GDTRoundInfos> asset = Assets::Load<GDTRoundInfos>(kAssetName);
        // The rounds are copied, so Complete does not write into the asset. A missing asset is
        // cached as an empty table and not looked for again until Reload.
        cached = asset ? asset->_roundInfos : std::vector<GDTRoundInfo>();
        Complete(*cached);
    }
    return *cached;
}

void GDTRoundInfos::Replace(std::vector<GDTRoundInfo> rounds) {
    Complete(rounds);
    *table = std::move(rounds);
}

// Only drops the cache; the next reader loads the table again.
void GDTRoundInfos::Reload() {
    table->reset();
}

const GDTRoundInfo* GDTRoundInfos::Round(int roundIndex) {
    const std::vector<GDTRoundInfo>& rounds = RoundInfos();
    return roundIndex >= 0 && roundIndex < std::ssize(rounds) ? &rounds[roundIndex] : nullptr;
}

const GDTMatchInfo* GDTRoundInfos::Match(int roundIndex, int matchIndex) {
    const GDTRoundInfo* round = Round(roundIndex);
    if (!round || matchIndex < 0 || matchIndex >= std::ssize(round->matchInfos)) {
        return nullptr;
    }
    return &round->matchInfos[matchIndex];
}

const GDTRoundInfo* GDTRoundInfos::GetRoundInfoForDayIndex(int dayIndex) {
    for (const GDTRoundInfo& round : RoundInfos()) {
        // The end is exclusive, so a boundary day belongs to the later round and a round without
        // days is never found.
        if (round.StartDayIndex <= dayIndex && dayIndex < round.StartDayIndex + round.TotalDays) {
            return &round;
        }
    }
    return nullptr;
}

Ptr<Theme> GDTRoundInfos::RoundThemeForDayIndex(int dayIndex) {
    const GDTRoundInfo* round = GetRoundInfoForDayIndex(dayIndex);
    return round ? round->theme : nullptr;
}

const GDTMatchInfo* GDTRoundInfos::GetMatchInfoForDayIndex(int dayIndex) {
    const GDTRoundInfo* round = GetRoundInfoForDayIndex(dayIndex);
    if (!round) {
        return nullptr;
    }
    for (const GDTMatchInfo& match : round->matchInfos) {
        if (match.StartDayIndex <= dayIndex && dayIndex < match.StartDayIndex + match.days) {
            return &match;
        }
    }
    return nullptr;
}

int GDTRoundInfos::RoundCount() {
    return static_cast<int>(RoundInfos().size());
}

int GDTRoundInfos::TotalDays() {
    int days = 0;
    for (const GDTRoundInfo& round : RoundInfos()) {
        days += round.TotalDays;
    }
    return days;
}

DESCRIBE(GDTMatchInfo) {
    FIELD(days);
    FIELD(howManyAdvance);
}

DESCRIBE(GDTRoundInfo) {
    OPTIONAL_FIELD(theme);
    FIELD(matchInfos);
}

DESCRIBE(GDTRoundInfos) {
    FIELD(_roundInfos);
}

} // namespace velmora
