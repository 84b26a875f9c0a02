/*
 * Runs HTTP transfers on one background thread with libcurl's multi interface. Starting a transfer
 * puts it in a locked queue and wakes the thread, which configures it, drives it along with the
 * others, and writes the outcome into the shared transfer object. The queue is guarded by the
 * mutex, while the list of running transfers belongs to the worker thread until that thread has
 * been joined. Abandoning only sets a flag, and the worker drops the transfer on its next pass.
 */
#include "engine/net/HttpTransport.h"

#include "engine/core/Files.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <cstdio>
#include <list>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;
constexpr int kPollMilliseconds = 1000;

// A connection that carries nothing for this long is given up, even when the request has no time-out of its own.
constexpr long kStallSeconds = 180;

// An empty text means success, which Finish relies on to decide whether a downloaded file may be
// put in place.
std::string ErrorText(CURLcode code) {
    switch (code) {
    case CURLE_OK: return {};
    case CURLE_OPERATION_TIMEDOUT: return WebRequest::kTimeoutError;
    case CURLE_COULDNT_RESOLVE_HOST: return WebRequest::kHostNotFoundError;
    default: return curl_easy_strerror(code);
    }
}

/// A transfer while libcurl works on it.
class RunningTransfer {
public:
    RunningTransfer(CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
        : _multi(multi), _transfer(std::move(transfer)) {
        ConfigureConnection();
        ConfigureRequest();
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_XFERINFODATA, _transfer.get());
        Set(CURLOPT_NOPROGRESS, 0L);
        if (!_transfer->downloadFile.empty()) {
            _partFile = _transfer->downloadFile + ".part";
            // Made afresh as the folder's own files are made: for its owner alone in the data folder.
            Files::Remove(_partFile);
            Files::CreateIfMissing(_partFile);
            // A failed open is not reported here: OnData refuses the first bytes when there is no
            // file, and FinishFile reports it when the body was empty.
            _file = std::fopen(_partFile.c_str(), "wbe");
        }
        // Comes last, when every option is set, because the handle takes part in the worker's next
        // perform call.
        curl_multi_add_handle(_multi, _handle);
    }

    // libcurl holds this object's address for its callbacks, so the object must stay where it was
    // built.
    RunningTransfer(const RunningTransfer&) = delete;

    ~RunningTransfer() {
        // The file is still open only if FinishFile never ran, as when the transfer was abandoned
        // or failed. The partial file is then removed.
        if (_file) {
            std::fclose(_file);
            std::remove(_partFile.c_str());
        }
        // The handle leaves the multi handle before it is destroyed, and the header list is freed
        // last because libcurl uses it without copying it.
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headerLines);
        _transfer->pending.reset();
    }

    CURL* Handle() const { return _handle; }
    bool IsAbandoned() const { return _transfer->abandoned; }

    void Finish(CURLcode code) {
        long status = 0;
        // Stays 0 when no HTTP response came, as for a file address. FinishFile does not count
        // that as an error status.
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        HttpHeaders headers;
        // The -1 selects the last request of the transfer, so headers of redirects on the way are
        // left out. A header sent twice gives two entries.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_handle, CURLH_HEADER, -1, header));) {
            headers.emplace_back(header->name, header->value);
        }
        std::string error = ErrorText(code);
        if (error.empty() && !_transfer->downloadFile.empty()) {
            error = FinishFile(status);
        }
        _transfer->outcome = {std::move(error), static_cast<int>(status), std::move(headers), std::move(_received)};
        // Set after the outcome, so that code which tests the flag first finds the outcome filled
        // in.
        _transfer->finished = true;
    }

    // The time runs from when the worker admitted the transfer. Only the pending hold is released;
    // the transfer itself goes on.
    void StopHoldingClockIfSlow() {
        if (std::chrono::steady_clock::now() - _startTime > Network::kClockPatience) {
            _transfer->pending.reset();
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle, option, value);
    }

    void ConfigureConnection() {
        Set(CURLOPT_URL, _transfer->url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, _transfer->method == HttpMethod::Put ? "http,https" : "http,https,file");
        // A transfer begun over https cannot be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _transfer->url.starts_with("https:") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        _origin = Url::OriginOf(_transfer->url);
        Set(CURLOPT_PREREQFUNCTION, &OnRequestReady);
        Set(CURLOPT_PREREQDATA, this);
        // Keeps libcurl from using signals for its time-outs, which does not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Less than one byte a second over the whole stall time ends the transfer with libcurl's
        // time-out code, which ErrorText turns into the time-out error.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        if (Network::IsLoopback(_transfer->url)) {
            // The asterisk matches every host, so loopback requests go past any proxy, including
            // one set in the environment.
            Set(CURLOPT_NOPROXY, "*");
        }
    }

    void ConfigureRequest() {
        const HttpMethod method = _transfer->method;
        if (method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        }
        if (method == HttpMethod::Put) {
            // The body options below make the request a POST; this changes only the method name
            // that is sent.
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
        }
        if (method == HttpMethod::Put || method == HttpMethod::Post) {
            const Bytes& body = _transfer->body;
            // The explicit size lets the body contain zero bytes. libcurl does not copy the body,
            // which lives as long as this object holds the transfer.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            // An empty body's data pointer may be null, and libcurl would then ask a read callback
            // for the body, so it gets a pointer that is not null.
            Set(CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
        }

        // Without this, a large body waits a second for a "100 Continue" that few servers send.
        _headerLines = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : _transfer->headers) {
            // The list copies the text, so the temporary string may end with this statement.
            _headerLines = curl_slist_append(_headerLines, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headerLines);
    }

    /// Puts the whole body in its place, unless it is an error page. Answers what went wrong.
    std::string FinishFile(long status) {
        // Closing flushes the last buffered bytes, so a full disk may show up only here. The
        // pointer is cleared next, to keep the destructor from closing the file again.
        const bool written = _file && std::fclose(_file) == 0;
        _file = nullptr;
        if (!written) {
            std::remove(_partFile.c_str());
            return "The download could not be written";
        }
        // An error page is dropped without an error text: the caller sees the status, such as 404,
        // and a file already at the destination stays as it was.
        if (status >= kFirstErrorStatus) {
            std::remove(_partFile.c_str());
            return {};
        }
        // The partial file lies beside its destination, so the rename need not cross file systems,
        // and the final name never stands for a half-written body.
        if (std::rename(_partFile.c_str(), _transfer->downloadFile.c_str()) != 0) {
            std::remove(_partFile.c_str());
            return "The download could not be written";
        }
        return {};
    }

    static size_t OnData(char* data, size_t, size_t size, void* context) {
        auto& self = *static_cast<RunningTransfer*>(context);
        const bool toFile = !self._transfer->downloadFile.empty();
        const size_t limit = toFile ? HttpTransport::kMaxDownloadSize : HttpTransport::kMaxResponseSize;
        // Tested before anything is stored. With a limit of 100 and 90 bytes received, 10 more
        // pass and 11 end the transfer; a body that is too long fails and is not cut short.
        if (self._transfer->downloadedBytes + size > limit) {
            return CURL_WRITEFUNC_ERROR;
        }
        if (toFile) {
            if (!self._file || std::fwrite(data, 1, size, self._file) != size) {
                return CURL_WRITEFUNC_ERROR;
            }
        } else {
            self._received.insert(self._received.end(), data, data + size);
        }
        self._transfer->downloadedBytes += size;
        return size;
    }

    /// Before each request that a transfer sends, redirects included: a redirect to another origin would carry the
    /// request's body and headers (a session, the player) there, so it ends the transfer instead.
    static int OnRequestReady(void* context, char*, char*, int, int) {
        auto& self = *static_cast<RunningTransfer*>(context);
        char* address = nullptr;
        curl_easy_getinfo(self._handle, CURLINFO_EFFECTIVE_URL, &address);
        // A missing address also ends the transfer.
        return address && Url::OriginOf(address) == self._origin ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static int OnProgress(void* context, curl_off_t expected, curl_off_t, curl_off_t, curl_off_t uploaded) {
        auto& transfer = *static_cast<HttpTransfer*>(context);
        // libcurl gives 0 for as long as it does not know the size.
        transfer.expectedBytes = static_cast<uint64_t>(expected);
        transfer.uploadedBytes = static_cast<uint64_t>(uploaded);
        return 0;
    }

    CURLM* _multi;
    std::shared_ptr<HttpTransfer> _transfer;
    CURL* _handle = curl_easy_init();
    curl_slist* _headerLines = nullptr;
    Bytes _received;
    std::string _partFile;
    /// Of the address asked for; empty for a file's, which has no origin and no redirects.
    std::string _origin;
    FILE* _file = nullptr;
    std::chrono::steady_clock::time_point _startTime = std::chrono::steady_clock::now();
};

CURLM* CreateMultiHandle() {
    // A static local is initialised once even if several threads arrive together, so libcurl's
    // global set-up always precedes the first multi handle.
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

class HttpTransport::Worker {
public:
    // The flag is set before waking, so the thread sees it when its poll returns. After the join
    // no other thread touches the running transfers, and they must be cleared while the multi
    // handle they detach from still exists.
    ~Worker() {
        _stopping = true;
        Wake();
        _thread.join();
        _running.clear();
        curl_multi_cleanup(_multi);
    }

    void Start(std::shared_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(_multi); }

private:
    void Run() {
        while (!_stopping) {
            // Admitting comes before the sweep, so a transfer abandoned while it was still waiting
            // is dropped before libcurl performs any of it.
            AdmitWaiting();
            _running.remove_if([](const RunningTransfer& transfer) { return transfer.IsAbandoned(); });
            int unfinished = 0;
            curl_multi_perform(_multi, &unfinished);
            ReportFinished();
            std::ranges::for_each(_running, &RunningTransfer::StopHoldingClockIfSlow);
            // Sleeps until there is network activity, a wake-up or a second has passed. The limit
            // also makes sure that slow transfers are looked at again when nothing arrives.
            curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void AdmitWaiting() {
        const std::lock_guard lock(_mutex);
        for (auto& transfer : std::exchange(_waiting, {})) {
            // Built in place in a list, whose elements keep their addresses when others come and
            // go.
            _running.emplace_back(_multi, std::move(transfer));
        }
    }

    void ReportFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            const auto transfer = std::ranges::find(_running, message->easy_handle, &RunningTransfer::Handle);
            // The result is read before the erase, because removing the handle makes the message
            // invalid.
            transfer->Finish(message->data.result);
            _running.erase(transfer);
        }
    }

    CURLM* _multi = CreateMultiHandle();
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _waiting;
    std::list<RunningTransfer> _running;
    std::atomic<bool> _stopping = false;
    // Declared last, because the thread starts running at once and uses all the members above.
    std::thread _thread{&Worker::Run, this};
};

HttpTransport::HttpTransport() : _worker(std::make_unique<Worker>()) {}

// Defined here, where Worker is a complete type, as its owning pointer needs for deletion.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    // Set before the worker can see the transfer, so its later reset cannot come first.
    transfer->pending.emplace();
    _worker->Start(std::move(transfer));
}

// Returns without waiting, so the transfer may still receive data until the worker's next pass
// removes it.
void HttpTransport::Abandon(HttpTransfer& transfer) {
    transfer.abandoned = true;
    _worker->Wake();
}

} // namespace velmora
