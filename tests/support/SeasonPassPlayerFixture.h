#pragma once

#include "seasonpass/SeasonPassManager.h"
#include "store/StoreManager.h"
#include "support/GameFixture.h"

namespace velmora::test {

/// A level-45 player at home in a running season of the pass, the deluxe one unless a test says another time.
class SeasonPassPlayerFixture : public GameFixture {
protected:
    /// Within a season of the content's schedule, which follows the day of the game's clock.
    static constexpr int64_t kInASeason = 1810000000;

    virtual int64_t Now() const { return kInASeason; }
    virtual DeviceShape Device() const { return DeviceShape::Phone; }
    virtual void Configure(LaunchOptions&) const {}

    void SetUp() override {
        LaunchOptions options = DefaultOptions();
        options.now = Now();
        options.device = Device();
        options.backend = "local";
        Configure(options);
        Launch(options);
        SetSavedLevel(45);
        driver.WaitUntil(
            [] { return StoreManager::Instance().GetProduct("in.dovo.velmoraplus.seasonpass.5") != nullptr; },
            "the products");
        season = SeasonPassManager::Instance().StartNextEvent();
        ASSERT_TRUE(season);
    }

    Ptr<SeasonPassEventMessage> season;
};

} // namespace velmora::test
