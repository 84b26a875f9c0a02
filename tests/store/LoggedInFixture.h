#pragma once

#include "app/backend/Tracker.h"
#include "backend/Backend.h"
#include "store/StoreManagerCombined.h"
#include "support/GameFixture.h"

namespace velmora::test {

/// The real game logged in to a backend of its own, with the store's products fetched.
class LoggedInFixture : public GameFixture {
protected:
    void SetUp() override {
        _backend.emplace(backend::Backend::Options{.databaseFile = DefaultOptions().dataFolder / "server.sqlite"});
        Launch(Options());
        WaitForStore();
    }

    LaunchOptions Options() const {
        LaunchOptions options = DefaultOptions();
        options.backend = Concat("http://127.0.0.1:", _backend->Port());
        return options;
    }

    void WaitForStore() {
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        driver.WaitUntil([] { return !App::Store().Products().empty(); }, "the store's products");
    }

private:
    std::optional<backend::Backend> _backend;
};

} // namespace velmora::test
