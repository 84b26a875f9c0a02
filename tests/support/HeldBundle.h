#pragma once

#include "backend/server/HttpServer.h"
#include "engine/assets/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/ContentCopy.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace velmora::test {

/// Makes `content` a content folder like the program's own but for `bundle`, which it leaves out, as a player's would
/// be before that bundle's download.
inline Files::Path ContentWithoutBundle(const Files::Path& content, std::string_view bundle) {
    const Files::Path bundles = std::filesystem::path(Package::kBundleFolder);
    for (const auto& entry : std::filesystem::directory_iterator(ContentWithItsOwnBundles(content))) {
        if (entry.path().filename() != bundle) {
            std::filesystem::create_symlink(entry.path(), content / bundles / entry.path().filename());
        }
    }
    return content;
}

/// A content network of the test's own that serves one bundle, taken from the program's content, and holds every ask
/// for it back until the test lets it go, or refuses it. Anything else it does not have.
class HeldBundleNetwork {
public:
    explicit HeldBundleNetwork(std::string_view bundle) : _bundle(bundle) {}

    ~HeldBundleNetwork() { Release(); }

    HeldBundleNetwork(const HeldBundleNetwork&) = delete;
    HeldBundleNetwork& operator=(const HeldBundleNetwork&) = delete;

    /// What the game's bundle address setting takes to download from this network.
    std::string Url() const { return Concat("http://127.0.0.1:", _server.Port(), "/"); }

    /// Lets the held asks through, and every one after them.
    void Release() {
        {
            const std::lock_guard lock(_mutex);
            _released = true;
        }
        _releasedChanged.notify_all();
    }

    /// How often the bundle was asked for, refused asks with them.
    int Requests() const { return _requests; }

    /// Whether an ask for the bundle is answered as for one the network does not have.
    std::atomic<bool> refuse = false;

private:
    backend::HttpReply Serve(const backend::HttpRequest& request) {
        if (request.path != Concat("/android/rooms/", _bundle)) {
            return {.status = backend::HttpStatus::NotFound};
        }
        ++_requests;
        if (refuse) {
            return {.status = backend::HttpStatus::NotFound};
        }
        // Held until the test lets it go, however long the way there takes: a limit of the network's own, reached on a
        // slow machine, would bring the bundle in before the test is ready for it. The network's end lets it go at the
        // latest.
        std::unique_lock lock(_mutex);
        _releasedChanged.wait(lock, [this] { return _released; });
        const Files::Path file = Files::ProgramFolder() / "content" / Package::kBundleFolder / _bundle;
        return {.contentType = "application/octet-stream", .body = std::string(AsText(Files::Read(file).value()))};
    }

    const std::string _bundle;
    std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
    std::atomic<int> _requests = 0;
    backend::HttpServer _server{"127.0.0.1", 0, {.request = [this](const auto& request) { return Serve(request); }}};
};

} // namespace velmora::test
