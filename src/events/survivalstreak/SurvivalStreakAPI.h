#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace velmora {

class StartStreakResponseJson;

/// How a survival streak is started at the backend, which matches the player with the others.
class ISurvivalStreakAPI : public Interface {
public:
    /// None when the request could not be made.
    using Handler = Action<Ptr<StartStreakResponseJson>>;

    /// The backend's, unless the switch ENABLE_SURVIVAL_STREAK_API is off; made on first use and kept.
    static ISurvivalStreakAPI& Instance();

    virtual bool IsEnabled() const = 0;
    virtual void Init() = 0;
    virtual void StartStreak(int eventId, int level, int puzzleScheduleId, int puzzleSetId, int puzzleIndex,
                             Handler handler) = 0;
};

/// The backend's start of a streak.
class SurvivalStreakAPI final : public Object, public ISurvivalStreakAPI {
public:
    static constexpr const char* kStartPath = "/api/3001/v1/survivalstreak/start";

    /// A client that may post, with a session and some network.
    bool IsEnabled() const override;
    void Init() override {}
    void StartStreak(int eventId, int level, int puzzleScheduleId, int puzzleSetId, int puzzleIndex,
                     Handler handler) override;
};

/// A match made on the device, for a game without the backend's: the usual falling counts of survivors, a little
/// shaken, and 99 players with random avatars.
class MockSurvivalStreakAPI final : public Object, public ISurvivalStreakAPI {
public:
    bool IsEnabled() const override { return true; }
    void Init() override {}
    void StartStreak(int eventId, int level, int puzzleScheduleId, int puzzleSetId, int puzzleIndex,
                     Handler handler) override;
};

} // namespace velmora
