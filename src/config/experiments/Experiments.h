#pragma once

#include "config/experiments/Experiment.h"
#include "config/game/ConfigEnums.h"
#include "messages/puzzle/LevelEnums.h"

namespace velmora {

/// Brought in the new puzzle engine. Nobody joins any more, but its records still count.
class Experiment648_NewPuzzleEngineAndEconomy : public ExperimentOf<Experiment648_NewPuzzleEngineAndEconomy> {
public:
    static constexpr int kControlVariant = 118;
    static constexpr int kNewEngineVariant = 502;

    Experiment648_NewPuzzleEngineAndEconomy()
        : ExperimentOf({.id = 648,
                        .activeVariants = {kControlVariant, kNewEngineVariant},
                        .round = 4,
                        .excludeRevenue1000Users = true}) {}
    bool IsUserQualified() const override { return false; }

    /// The answer is `AppUser::IsNewPuzzleEngineAndEconomy`.
    static bool Enabled() = delete;
    bool IsPrerelease() const { return round == 1; }
    /// How many puzzle sets a prerelease player skips.
    int PrereleaseFastForwardOffset() const { return GetInt(Parameter::V6); }
    static Ruleset DefaultRuleset();
    static bool BoostsConvertedAndDuplicated();
    static void SetBoostsConvertedAndDuplicated(bool converted);
    /// Gives the player, once, a new boost for each old one. The old ones stay.
    static void ConvertBoostsIfNeeded();
    static bool DisableBoostsInTeamContestLevels();

protected:
    void OnCreate(ExperimentMessage& record) override;
};

/// Draws objects with depth.
class Experiment754_DepthRenderingObjects : public EnrollingExperimentOf<Experiment754_DepthRenderingObjects> {
public:
    Experiment754_DepthRenderingObjects() : EnrollingExperimentOf({.id = 754}) {}
    bool IsUserQualified() const override { return false; }
};

/// Trades effects for frame rate.
class Experiment771_FpsPerformanceModes : public EnrollingExperimentOf<Experiment771_FpsPerformanceModes> {
public:
    Experiment771_FpsPerformanceModes() : EnrollingExperimentOf({.id = 771}) {}
};

/// Plays richer haptic patterns.
class Experiment780_RichHaptics : public EnrollingExperimentOf<Experiment780_RichHaptics> {
public:
    Experiment780_RichHaptics() : EnrollingExperimentOf({.id = 780}) {}
    bool IsUserQualified() const override;
};

/// Shows the haptics setting.
class Experiment781_EnableHaptics : public EnrollingExperimentOf<Experiment781_EnableHaptics> {
public:
    Experiment781_EnableHaptics() : EnrollingExperimentOf({.id = 781}) {}
    bool IsUserQualified() const override { return false; }
};

/// Adds a few gems to many rewards.
class Experiment792_ArcticGemDrip : public ExperimentOf<Experiment792_ArcticGemDrip> {
public:
    Experiment792_ArcticGemDrip() : ExperimentOf({.id = 792}) {}
    bool IsUserQualified() const override;
};

/// Starts with the second room order.
class Experiment795_First12Rooms : public ExperimentOf<Experiment795_First12Rooms> {
public:
    Experiment795_First12Rooms() : ExperimentOf({.id = 795}) {}
    bool IsUserQualified() const override { return false; }
    /// Goes by the saved room order, not by the record.
    static bool Enabled();
};

/// Skips most of the story in career rooms.
class Experiment796_LessCareerNarrative : public ExperimentOf<Experiment796_LessCareerNarrative> {
public:
    Experiment796_LessCareerNarrative() : ExperimentOf({.id = 796}) {}
    bool IsUserQualified() const override;
};

/// Decides between the upright and the sideways game.
class Experiment797_Portrait : public ExperimentOf<Experiment797_Portrait> {
public:
    Experiment797_Portrait() : ExperimentOf({.id = 797, .activeVariants = {1, 3}, .round = 5}) {}
    bool IsUserQualified() const override { return false; }
    /// The answer is `GetPortraitMode`.
    static bool Enabled() = delete;
    PortraitMode GetPortraitMode() const;
    /// Whether a phone of the upright layouts is held on its side. It then plays the landscape layout, as a screen on
    /// its side has room for what the upright layouts leave out. The game sets it where a change of layout is safe.
    bool HeldOnItsSide() const { return _heldOnItsSide; }
    void SetHeldOnItsSide(bool held) { _heldOnItsSide = held; }

private:
    bool _heldOnItsSide = false;
};

/// Chooses the total-wins races on the new engine.
class Experiment798_TotalWinsRaceSecondIterationArctic
    : public ExperimentOf<Experiment798_TotalWinsRaceSecondIterationArctic> {
public:
    Experiment798_TotalWinsRaceSecondIterationArctic() : ExperimentOf({.id = 798, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Chooses the total-wins races on the old engine.
class Experiment799_TotalWinsRaceSecondIterationCandy
    : public EnrollingExperimentOf<Experiment799_TotalWinsRaceSecondIterationCandy> {
public:
    Experiment799_TotalWinsRaceSecondIterationCandy()
        : EnrollingExperimentOf({.id = 799, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Chooses the infinite-energy races on the new engine.
class Experiment800_InfiniteEnergyBoostSecondIterationArctic
    : public ExperimentOf<Experiment800_InfiniteEnergyBoostSecondIterationArctic> {
public:
    Experiment800_InfiniteEnergyBoostSecondIterationArctic()
        : ExperimentOf({.id = 800, .round = 2, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Chooses the infinite-energy races on the old engine.
class Experiment801_InfiniteEnergyBoostSecondIterationCandy
    : public ExperimentOf<Experiment801_InfiniteEnergyBoostSecondIterationCandy> {
public:
    Experiment801_InfiniteEnergyBoostSecondIterationCandy()
        : ExperimentOf({.id = 801, .round = 2, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Chooses the three-round races on the new engine.
class Experiment802_ThreeRoundStreakArctic : public ExperimentOf<Experiment802_ThreeRoundStreakArctic> {
public:
    Experiment802_ThreeRoundStreakArctic() : ExperimentOf({.id = 802, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Chooses the three-round races on the old engine.
class Experiment803_ThreeRoundStreakCandy : public EnrollingExperimentOf<Experiment803_ThreeRoundStreakCandy> {
public:
    Experiment803_ThreeRoundStreakCandy() : EnrollingExperimentOf({.id = 803, .noTrackingOnCreate = true}) {}
    bool IsUserQualified() const override;
};

/// Offers the season pass when a level is lost.
class Experiment807_LevelLoseUpsellSeasonPass : public ExperimentOf<Experiment807_LevelLoseUpsellSeasonPass> {
public:
    Experiment807_LevelLoseUpsellSeasonPass() : ExperimentOf({.id = 807}) {}
    bool IsUserQualified() const override;
};

/// Offers more extra moves after many attempts.
class Experiment808_LevelLoseUpsellMoreExtraMoves : public ExperimentOf<Experiment808_LevelLoseUpsellMoreExtraMoves> {
public:
    Experiment808_LevelLoseUpsellMoreExtraMoves() : ExperimentOf({.id = 808}) {}
    bool IsUserQualified() const override;
};

/// Counts gems in tens, and coins in units of 750. Every amount of either passes through it.
class Experiment809_NewGemEconomy : public ExperimentOf<Experiment809_NewGemEconomy> {
public:
    Experiment809_NewGemEconomy() : ExperimentOf({.id = 809}) {}
    bool IsUserQualified() const override;

    static int GetModifiedGems(int gems);
    /// A positive amount gives at least 1, or with `roundToEven` an even number of at least 2.
    static int GetModifiedCoins(int coins, bool roundToEven = false);

protected:
    void OnCreate(ExperimentMessage& record) override;
};

/// Takes level seeds from the pool of the player's cohort.
class Experiment810_DynamicPuzzleTuning : public ExperimentOf<Experiment810_DynamicPuzzleTuning> {
public:
    Experiment810_DynamicPuzzleTuning() : ExperimentOf({.id = 810}) {}
    bool IsUserQualified() const override;
};

/// Lets room costs grow more slowly.
class Experiment811_MoreGradualExpansionCost : public ExperimentOf<Experiment811_MoreGradualExpansionCost> {
public:
    Experiment811_MoreGradualExpansionCost() : ExperimentOf({.id = 811}) {}
    bool IsUserQualified() const override;
};

} // namespace velmora
