#pragma once

#include "app/App.h"
#include "app/state/GameState.h"
#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"
#include "engine/core/NamedEnum.h"
#include "messages/app/AppStateMessage.h"
#include "services/time/TimeUtils.h"
#include "support/SaveAccess.h"
#include "support/TestEngine.h"

#include <filesystem>

#include <array>

namespace velmora {

class AppUser;

}

namespace velmora::test {

/// The three shapes a player holds: a phone upright, a tablet, and a phone on its side (the HUD's second portrait
/// mode).
NAMED_ENUM(HeldShape, Phone, Tablet, PhoneOnItsSide);
inline constexpr std::array kHeldShapes{HeldShape::Phone, HeldShape::Tablet, HeldShape::PhoneOnItsSide};

/// The real game with its real content, and a new player at home. The experiments that draw lots are pinned to their
/// control groups, unless the options pin them otherwise.
class GameFixture : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    /// Quits the game, starts it again on the same data folder unless the options name another, and goes home.
    void Launch(const LaunchOptions& options = DefaultOptions()) {
        Start(options);
        readsStoriesOnTheWayHome = !skipOpeningStory;
        GoHome(driver);
        TakeTodaysDailyBonus();
        readsStoriesOnTheWayHome = false;
        if (skipHomeIntroductions) {
            SkipHomeIntroductions(driver);
        }
    }

    /// Runs `body` once for each screen shape, each time in a game launched afresh from `launch` on that shape with a
    /// data folder of its own, the shape named in any failure.
    template <typename Body>
    void OnEachShape(Body&& body, const LaunchOptions& launch = DefaultOptions()) {
        for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
            SCOPED_TRACE(EnumName(shape));
            LaunchOptions options = launch;
            options.device = shape;
            options.dataFolder /= EnumName(shape);
            Launch(options);
            body(shape);
        }
    }

    /// Launches the game afresh from `launch` held in that shape, with a data folder of the shape's own.
    void LaunchHeld(HeldShape held, const LaunchOptions& launch = DefaultOptions()) {
        LaunchOptions options = launch;
        options.device = held == HeldShape::Tablet ? DeviceShape::Tablet : DeviceShape::Phone;
        options.dataFolder /= EnumName(held);
        if (held == HeldShape::PhoneOnItsSide) {
            options.settings["DEBUG_PORTRAIT_MODE"] = "2";
        }
        Launch(options);
    }

    /// The same as `OnEachShape` on the three shapes a player holds; `body` is told the shape and whether the phone
    /// lies on its side.
    template <typename Body>
    void OnEveryShape(Body&& body, const LaunchOptions& launch = DefaultOptions()) {
        for (const HeldShape held : kHeldShapes) {
            SCOPED_TRACE(EnumName(held));
            LaunchHeld(held, launch);
            body(held == HeldShape::Tablet ? DeviceShape::Tablet : DeviceShape::Phone,
                 held == HeldShape::PhoneOnItsSide);
        }
    }

    /// The next launch follows a kill: nothing is saved on the way out. A harsh kill also loses the writes that other
    /// threads have under way, as a process killed before their bytes reach the disk does.
    void Kill(Engine::WritesUnderWay writes = Engine::WritesUnderWay::Finish) {
        _killed = true;
        _writesUnderWay = writes;
    }

    /// The next launch starts on a copy of another data folder, taken once the game before it has ended: as a relaunch
    /// finds that folder, without the way that led to it.
    void LaunchOnACopyOf(const std::filesystem::path& folder, const LaunchOptions& options) {
        _copyFrom = folder;
        Launch(options);
    }

    /// The same, but stops at the first frame.
    void Start(LaunchOptions options) {
        for (const int experiment : {771, 780, 792, 796, 807, 808, 809, 810, 811}) {
            options.settings.emplace(Concat("EXPERIMENT_", experiment), "1");
        }
        if (std::exchange(_killed, false)) {
            Engine::Abandon(_writesUnderWay);
        } else {
            Engine::Shutdown();
        }
        if (const std::filesystem::path from = std::exchange(_copyFrom, {}); !from.empty()) {
            std::filesystem::remove_all(options.dataFolder);
            std::filesystem::copy(from, options.dataFolder, std::filesystem::copy_options::recursive);
        }
        Engine::Start(options);
        std::destroy_at(&driver);
        std::construct_at(&driver)->Launch();
        TakeTodaysDailyBonus();
    }

    /// The day's bonus counts as collected, so that no test but its own meets it at home.
    void TakeTodaysDailyBonus() const {
        if (takesTodaysDailyBonus && GameState::IsInitialized()) {
            SetSavedDailyBonusCollected(static_cast<int>(TimeUtils::ServerTimeNow()));
        }
    }

    static AppUser& Player() { return App::User(); }
    /// The save itself, for a test that includes its header to read its own fields.
    static UserStateMessage& Saved() { return *App::State()->user; }

    Driver driver;
    /// Most tests begin where a new player stands once the home's first steps are behind them: the first cell
    /// finished and the home's tour read. A test of those steps clears this before it launches.
    bool skipHomeIntroductions = true;
    /// The room's opening story would cover the room; most tests are about something else.
    bool skipOpeningStory = true;
    /// Each launch counts the day's bonus as collected; a test of the bonus clears this.
    bool takesTodaysDailyBonus = true;

private:
    bool _killed = false;
    Engine::WritesUnderWay _writesUnderWay = Engine::WritesUnderWay::Finish;
    std::filesystem::path _copyFrom;
};

} // namespace velmora::test
