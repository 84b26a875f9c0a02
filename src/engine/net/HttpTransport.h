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
    static constexpr size_t kMaxResponseSize = 512 << 20;

    HttpTransport();
    ~HttpTransport();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abandon(HttpTransfer& transfer);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace velmora
