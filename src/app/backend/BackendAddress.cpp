#include "app/backend/BackendAddress.h"

#include "app/backend/WebstoreClient.h"
#include "backend/Backend.h"
#include "config/game/AppConfig.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/scene/FrameLoop.h"
#include "messages/store/WebstoreMessages.h"
#include "tools/context/ScheduleFile.h"

namespace velmora::BackendAddress {
namespace {

// The saved state holds content addresses, so the built-in backend has one name whichever port it gets.
constexpr char kBuiltInHost[] = "velmora.localhost";
constexpr char kSecureSocketPort[] = "8001";
/// A developer's setting for runs that must replay frame for frame on a stepped clock, such as the soak's: the built-in
/// backend does its timed work (its bots, pairings and rivals) at each second of the game's clock instead of the
/// machine's, and each frame that it pushes holds the clock until the game has read it.
constexpr char kOnGameTimeSetting[] = "backendOnGameTime";

class Peer {
public:
    std::string root = Concat("http://", kBuiltInHost);
    bool isOff = false;
    bool builtInFailed = false;
    const bool onGameTime = Clock::IsSimulated() && Settings::Flag(kOnGameTimeSetting);

    Peer() {
        const std::string& choice = Engine::Options().backend;
        if (choice == "off") {
            isOff = true;
        } else if (choice == "local") {
            StartBuiltIn();
        } else {
            root = choice.substr(0, choice.find_last_not_of('/') + 1);
        }
        Network::SetServersAreLocal(!isOff && Network::IsLoopback(Network::Routed(root)));
    }

    /// On the game's clock, the timed work follows each second of it.
    void RunTimedWorkIfDue() {
        const int64_t now = Clock::UnixSeconds();
        if (!onGameTime || !_builtIn || now == std::exchange(_lastTimedWork, now)) {
            return;
        }
        _builtIn->RunTimedWork();
    }

private:
    void StartBuiltIn() {
        try {
            _builtIn.emplace(backend::Backend::Options{
                .databaseFile = Application::DataPath() / kBuiltInFile,
                .contentFolder =
                    Settings::Text("remoteContentFolder", (Application::ContentPath() / "remote").string()),
                .publicAddress = root,
                .pagesAtListeningAddress = true,
                .webstorePurchaseFlow = WebstorePurchaseFlowSetting(),
                .scheduleWriter = ScheduleWriter(),
                // A developer's way to see a sweepstakes won: the player is drawn for this prize and those after it.
                .rivals = {.sweepstakesPlayersPrize =
                               static_cast<int>(Settings::Number("sweepstakesPlayersPrize", -1))},
                // The built-in store takes the uploads signed with the game's own storage key.
                .storageKeys = {.accessKeyId = Settings::Text("storageAccessKeyId"),
                                .secretAccessKey = Settings::Text("storageSecretAccessKey"),
                                .region = Settings::Text("storageRegion", "us-west-1")},
                .ticksOnItsOwn = !onGameTime,
                .holdsClientsClock = onGameTime});
            Network::RouteToLocalPort(kBuiltInHost, _builtIn->Port());
        } catch (const std::exception& error) {
            Log::Error("The local backend could not be started: {0}", error.what());
            isOff = builtInFailed = true;
        }
    }

    /// The developers' choice of how the shop offers the web store, as the login gives it to the shop; none leaves it
    /// to the backend.
    static std::optional<int32_t> WebstorePurchaseFlowSetting() {
        using Flow = WebstoreClient::StorePurchaseFlow;
        switch (AppConfig::DEBUG_WEBSTORE_PURCHASE_FLOW()) {
        case WebstorePurchaseFlow::Disabled: return static_cast<int32_t>(Flow::None);
        case WebstorePurchaseFlow::Intercept: return static_cast<int32_t>(Flow::Intercept);
        case WebstorePurchaseFlow::TwoButtons: return static_cast<int32_t>(Flow::TwoButtons);
        default: return std::nullopt;
        }
    }

    /// The built-in backend writes the schedule afresh each day from the rows packed with the game, so that a month
    /// of events lies ahead on whatever day the game is played.
    static backend::ContentFiles::ScheduleWriter ScheduleWriter() {
        const Ptr<ScheduleTables> tables = ScheduleFile::ReadPacked();
        if (!tables) {
            return {};
        }
        return [tables, protector = ByteProtector()](std::chrono::sys_days day) {
            return ScheduleFile::Write(*tables, day, protector);
        };
    }

    std::optional<backend::Backend> _builtIn;
    int64_t _lastTimedWork = 0;
};

Global<Peer> peer;

// At the end of the frame, so that what it pushes arrives on the next one, whatever the threads' timing.
void RunBuiltInBackendsTimedWork() {
    if (peer.Exists()) {
        peer->RunTimedWorkIfDue();
    }
}

FRAME_SYSTEM(Render, RunBuiltInBackendsTimedWork);

} // namespace

bool IsOff() {
    return peer->isOff;
}

bool BuiltInFailed() {
    return peer->builtInFailed;
}

bool IsBackend(std::string_view address) {
    return !peer->isOff && address.starts_with(peer->root) && address.substr(peer->root.size()).starts_with('/');
}

std::string Api(const std::string& path) {
    return peer->root + path;
}

std::string Socket() {
    const Url url = Url::Parse(peer->root).value_or(Url());
    const bool isSecure = url.scheme == "https";
    const std::string port = url.port.empty() && isSecure ? kSecureSocketPort : url.port;
    return Concat(isSecure ? "wss://" : "ws://", url.host, port.empty() ? "" : ":", port, "/api/3001/v1/ws");
}

std::string RemoteContextRoot() {
    return Settings::Text("remoteContextRoot", peer->root + "/content/3001");
}

std::string ContentNetworkRoot() {
    return Settings::Text("contentNetworkRoot", RemoteContextRoot());
}

} // namespace velmora::BackendAddress
