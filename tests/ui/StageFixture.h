#pragma once

#include "driver/Driver.h"
#include "engine/scene/Scene.h"
#include "support/TestEngine.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora::test {

/// An empty main canvas with the real content, ready to present views.
class StageFixture : public testing::Test {
protected:
    /// Long enough for a view to load and show, or to hide.
    static constexpr double kSettleSeconds = 0.7;

    void SetUp() override {
        driver.UseStage();
        Queue().Initialize();
    }

    static ViewPresentationManager& Queue() { return ViewPresentationManager::Instance(); }
    static void Settle() { Advance(kSettleSeconds); }

    Driver driver;
};

} // namespace velmora::test
