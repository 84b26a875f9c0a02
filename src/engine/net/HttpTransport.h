#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"

#include <atomic>
#include <memory>

namespace velmora {

enum class HttpMethod { Get, Head, Put, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What a `WebRequest` shares with the transport's thread.
struct HttpTransfer {
    struct Outcome {
        std::string error;
        int status = 0;
        HttpHeaders headers;
        Bytes body;
    };

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    Bytes body;
    /// When set, a successful reply's body ends up in this file, written as it arrives, and not in the outcome.
    std::string downloadFile;

    /// Belongs to the transport until `finished` is set.
    Outcome outcome;
    std::atomic<bool> finished = false;
    std::optional<PendingWork> pending;

    std::atomic<uint64_t> downloadedBytes = 0;
    std::atomic<uint64_t> expectedBytes = 0;
    std::atomic<uint64_t> uploadedBytes = 0;
    std::atomic<bool> abandoned = false;
};

/// Runs every HTTP transfer on one background thread, over shared connections. Game code uses `WebRequest`.
class HttpTransport {
public:
    /// A reply held in memory, such as the API's, which are kilobytes: the largest carries a player as large as the
    /// backend takes, in Base64 twice.
    static constexpr size_t kMaxResponseSize = 16 << 20;
    /// A reply that goes to a file.
    static constexpr size_t kMaxDownloadSize = 512 << 20;

    HttpTransport();
    ~HttpTransport();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abandon(HttpTransfer& transfer);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace velmora
