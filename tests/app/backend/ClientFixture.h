#pragma once

#include "app/backend/Tracker.h"
#include "app/startup/AppHooks.h"
#include "app/state/GameState.h"
#include "backend/Backend.h"
#include "messages/app/AppStateMessage.h"
#include "support/TestEngine.h"

namespace velmora::test {

/// Runs the game's client on one device after another, against a backend that outlasts them.
class ClientFixture : public testing::Test {
protected:
    /// Starts the game on the device of that name, and lets its first login finish.
    void Launch(const std::string& device, uint16_t port = 0) {
        LaunchOptions options = DefaultOptions();
        options.dataFolder = folder / device;
        options.backend = Concat("http://127.0.0.1:", port ? port : server->Port());
        Launch(options);
    }

    static void Launch(const LaunchOptions& options) {
        Restart(options);
        InstallAppHooks();
        GameState::CreateInstanceIfNeeded();
        ASSERT_TRUE(StepUntil(&GameState::IsInitialized));
        GameState::Instance().SaveSync();
        Advance(0.5);
    }

    /// Calls an operation of the client, and gives what its callback was told.
    template <class... Answers, class Operation>
    static std::tuple<Answers...> Await(Operation operation) {
        const auto answer = New<std::optional<std::tuple<Answers...>>>();
        operation(Action<Answers...>([answer](Answers... values) { answer->emplace(values...); }));
        EXPECT_TRUE(StepUntil([&] { return answer->has_value(); }));
        return answer->value();
    }

    static bool Login() {
        return get<0>(Await<bool>([](auto callback) { Client().Login(callback); }));
    }

    struct SyncResult {
        bool success = false;
        bool conflict = false;
        bool accountTransfer = false;
    };

    static SyncResult Sync() {
        const auto [success, conflict, accountTransfer] =
            Await<bool, bool, bool>([](auto callback) { Client().SendUserData(true, callback); });
        return {success, conflict, accountTransfer};
    }

    static Tracker& Client() { return Tracker::Instance(); }

    /// The backend goes away, as in an outage: requests fail and open sockets close.
    void StopServer() {
        _port = server->Port();
        server.reset();
    }

    /// The backend comes back on the port that the clients know, with what it had stored.
    void RestartServer() { server.emplace(ServerOptions(_port)); }

    const Files::Path folder = DefaultOptions().dataFolder;
    std::optional<backend::Backend> server{std::in_place, ServerOptions(0)};

private:
    // The game runs in this process on a stepped clock, which the server's pushes hold until they are read, so that a
    // push comes on the next frame whatever the machine's load.
    backend::Backend::Options ServerOptions(uint16_t port) const {
        return {.port = port,
                .databaseFile = folder / "server.sqlite",
                .contentFolder = folder / "remote",
                .holdsClientsClock = true};
    }

    uint16_t _port = 0;
};

} // namespace velmora::test
