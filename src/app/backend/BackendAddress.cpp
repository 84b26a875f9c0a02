#include "app/backend/BackendAddress.h"

#include "app/backend/WebstoreClient.h"
#include "backend/Backend.h"
#include "config/game/AppConfig.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/SetAsideFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/scene/FrameLoop.h"
#include "messages/store/WebstoreMessages.h"
#include "tools/context/ScheduleFile.h"

#include <unistd.h>

#include <fstream>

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
    std::error_code builtInProblem;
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
        const Files::Path file = Application::DataPath() / kBuiltInFile;
        const bool existed = Files::Exists(file);
        const BuiltInFile readied = ReadyTheFile(file);
        if (TryToStart(file, !existed)) {
            return NoteSetAside(readied);
        }
        // A file that the backend cannot open is damaged, where a fresh one opens in its place.
        const BuiltInFile tried = readied.aside || !existed ? readied : SetAside(file, SetAsideFiles::Outcome::Lost);
        if (tried.aside && TryToStart(file, true)) {
            return NoteSetAside(tried);
        }
        // Nor does a fresh one: the file was not to blame (a full disk, a folder that cannot be written), and it
        // stays as it was.
        Files::Remove(file);
        if (tried.aside) {
            MoveJournals(*tried.aside, file);
            std::error_code error;
            std::filesystem::rename(*tried.aside, file, error);
        }
        isOff = builtInFailed = true;
        builtInProblem = ProbeTheFolder(file.parent_path());
    }

    /// Writes a little beside the database, as the backend would, to tell a folder that takes no more from a file.
    static std::error_code ProbeTheFolder(const Files::Path& folder) {
        constexpr size_t kProbeSize = 64 * 1024;
        const Files::Path probe = folder / ".write-probe";
        const std::error_code error = Files::TryWrite(probe, Bytes(kProbeSize));
        Files::Remove(probe);
        return error;
    }

    /// What was done to the database's file before the backend opened it.
    struct BuiltInFile {
        std::optional<Files::Path> aside;
        SetAsideFiles::Outcome outcome = SetAsideFiles::Outcome::Lost;
    };

    /// Moves the file aside with the journal files that belong to it, which a new file must not take for its own.
    static BuiltInFile SetAside(const Files::Path& file, SetAsideFiles::Outcome outcome) {
        std::error_code error;
        BuiltInFile set{.aside = Files::SetAside(file, ".unreadable", error), .outcome = outcome};
        if (!set.aside) {
            Log::Warning("The damaged {0} could not be set aside: {1}", file.string(), error.message());
            return set;
        }
        MoveJournals(file, *set.aside);
        Log::Warning("The damaged {0} was set aside as {1}", file.string(), set.aside->string());
        return set;
    }

    static void MoveJournals(const Files::Path& from, const Files::Path& to) {
        for (const char* journal : {"-wal", "-shm"}) {
            std::error_code error;
            if (const Files::Path beside = from.string() + journal; Files::Exists(beside)) {
                std::filesystem::rename(beside, to.string() + journal, error);
            }
        }
    }

    /// A file that holds no database (empty, or not SQLite's) is set aside before it is taken for a new one; one that
    /// cannot be written is set aside and copied, so that what it holds carries on.
    static BuiltInFile ReadyTheFile(const Files::Path& file) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
        if (!std::filesystem::exists(status)) {
            return {};
        }
        if (!std::filesystem::is_regular_file(status) || !HoldsADatabase(file)) {
            return SetAside(file, SetAsideFiles::Outcome::Lost);
        }
        if (access(file.c_str(), W_OK) == 0) {
            return {};
        }
        BuiltInFile set = SetAside(file, SetAsideFiles::Outcome::Kept);
        if (!set.aside) {
            return set;
        }
        for (const char* part : {"", "-wal"}) {
            const Files::Path from = set.aside->string() + part;
            const Files::Path to = file.string() + part;
            if (Files::Exists(from) && !CopyForTheOwner(from, to)) {
                // A copy that cannot be made leaves the file where it was, as it was.
                Files::Remove(file);
                Files::Remove(file.string() + "-wal");
                MoveJournals(*set.aside, file);
                std::filesystem::rename(*set.aside, file, error);
                return {};
            }
        }
        return set;
    }

    static bool CopyForTheOwner(const Files::Path& from, const Files::Path& to) {
        std::error_code error;
        std::filesystem::copy_file(from, to, error);
        if (!error) {
            std::filesystem::permissions(to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         error);
        }
        return !error;
    }

    static bool HoldsADatabase(const Files::Path& file) {
        static constexpr std::string_view kHeader("SQLite format 3\0", 16);
        std::ifstream in(file, std::ios::binary);
        std::string start(kHeader.size(), '\0');
        return in.read(start.data(), std::ssize(start)) && start == kHeader;
    }

    static void NoteSetAside(const BuiltInFile& set) {
        if (set.aside) {
            SetAsideFiles::Add({.file = kBuiltInFile, .aside = set.aside->filename().string(), .outcome = set.outcome});
        }
    }

    /// Answers whether the backend started; the last try's failure is the game's to report.
    bool TryToStart(const Files::Path& file, bool lastTry) {
        try {
            _builtIn.emplace(backend::Backend::Options{
                .databaseFile = file,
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
            return true;
        } catch (const std::exception& error) {
            _builtIn.reset();
            if (lastTry) {
                Log::Error("The local backend could not be started: {0}", error.what());
            } else {
                Log::Warning("The local backend could not open {0}: {1}", file.string(), error.what());
            }
            return false;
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

std::error_code BuiltInProblem() {
    return peer->builtInProblem;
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
