#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class Theme;

/// One match of a round: how many days it lasts and the worst rank that still advances from it. The day it starts on
/// is worked out when the table loads.
struct GDTMatchInfo {
    DESCRIBED_RECORD(GDTMatchInfo)

    int days = 1;
    int howManyAdvance = 0;

    /// Not written: filled when the table loads.
    int RoundIndex = 0;
    int MatchIndex = 0;
    int StartDayIndex = 0;
};

/// One round of the tournament: its look and its matches in order. Its days are worked out when the table loads.
struct GDTRoundInfo {
    DESCRIBED_RECORD(GDTRoundInfo)

    /// The look of the round wherever it shows: its cards, its cell in the events tab and its boards.
    Ptr<Theme> theme;
    std::vector<GDTMatchInfo> matchInfos;

    /// Not written: filled when the table loads.
    int RoundIndex = 0;
    int TotalDays = 0;
    int StartDayIndex = 0;
};

/// The tournament's rounds, written in content as "events/gdt/GDTRoundInfos". The rounds and their matches tile the
/// tournament's days from day 0 without gaps; the last round is the finals.
class GDTRoundInfos : public DataAsset {
    DESCRIBED(GDTRoundInfos, DataAsset)

public:
    static constexpr char kAssetName[] = "events/gdt/GDTRoundInfos";

    /// Loaded once for the process; empty when the asset is missing.
    static const std::vector<GDTRoundInfo>& RoundInfos();
    /// Puts these rounds in place of the content's, until the next `Reload`.
    static void Replace(std::vector<GDTRoundInfo> rounds);
    static void Reload();

    /// Fills the rounds' and matches' indexes and days in table order.
    static void Complete(std::vector<GDTRoundInfo>& rounds);
    /// The round at the index, or none.
    static const GDTRoundInfo* Round(int roundIndex);
    /// The match at the indexes, or none.
    static const GDTMatchInfo* Match(int roundIndex, int matchIndex);
    /// The round whose days hold the day, or none.
    static const GDTRoundInfo* GetRoundInfoForDayIndex(int dayIndex);
    /// The look of the round whose days hold the day; none outside the rounds.
    static Ptr<Theme> RoundThemeForDayIndex(int dayIndex);
    /// The match whose days hold the day, or none.
    static const GDTMatchInfo* GetMatchInfoForDayIndex(int dayIndex);
    static int RoundCount();
    /// The sum of every round's days.
    static int TotalDays();

private:
    std::vector<GDTRoundInfo> _roundInfos;
};

} // namespace velmora
