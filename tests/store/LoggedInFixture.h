#pragma once

#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "backend/Backend.h"
#include "backend/store/Database.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "store/StoreManagerCombined.h"
#include "support/GameFixture.h"

namespace velmora::test {

/// The real game logged in to a backend of its own, with the store's products fetched.
class LoggedInFixture : public GameFixture {
protected:
    void SetUp() override {
        // The web store's own buttons, which the server gives a player in the US, change the shop: a test of them
        // switches them on.
        _backend.emplace(ServerOptions());
        Launch(Options());
        WaitForStore();
    }

    /// What the backend starts with; a test whose server must differ adds to it.
    virtual backend::Backend::Options ServerOptions() const {
        return {.databaseFile = DefaultOptions().dataFolder / "server.sqlite", .webstorePurchaseFlow = 0};
    }

    LaunchOptions Options() const {
        LaunchOptions options = DefaultOptions();
        options.backend = Concat("http://127.0.0.1:", _backend->Port());
        return options;
    }

    void WaitForStore() {
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        driver.WaitUntil([] { return !App::Store().Products().empty(); }, "the store's products");
        WithoutServerOffers();
    }

    /// The server's configuration without the offers that it makes of its own: no special pack, no suggested price,
    /// no gem sale and no offer of no forced ads. A test of one of them sets it.
    static void WithoutServerOffers() {
        if (const Ptr<UserConfigMessage> config = App::State()->userConfig) {
            config->specialPack = 0;
            config->suggestedIapPrice = 0;
            config->gemSale = nullptr;
            config->noForcedAds = nullptr;
        }
    }

    /// Saves at once, and answers the rows of the player's snapshot that the backend has stored from it, as it got
    /// them.
    std::string AnalyticsEntriesAfterASave() {
        const auto saved = New<std::optional<bool>>();
        AppController::Instance().SaveNowWithHandler([saved](bool ok) { *saved = ok; });
        driver.WaitUntil([&] { return saved->has_value(); }, "the save");
        EXPECT_TRUE(**saved) << "the save reached the backend";
        backend::Database database(DefaultOptions().dataFolder / "server.sqlite");
        std::string entries;
        for (backend::Rows rows = database.Query("SELECT entries FROM analytics_latest"); rows.Next();) {
            entries += rows.Text(0);
        }
        return entries;
    }

    /// The backend, to run its timed work at once.
    backend::Backend& Server() { return *_backend; }

private:
    std::optional<backend::Backend> _backend;
};

} // namespace velmora::test
