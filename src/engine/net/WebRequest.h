#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "engine/core/Ptr.h"
#include "engine/net/NetworkFaults.h"
#include "engine/net/WebForm.h"

#include <memory>

namespace velmora {

class HttpTransport;
struct HttpTransfer;
enum class HttpMethod;

/// One HTTP request, or the read of a "file://" address. Make it, `Send` it, and ask `IsDone` once a frame; it never
/// finishes in the frame that sent it. Dropping it aborts it. Main thread only.
class WebRequest : public Object {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static constexpr char kTimeoutError[] = "Request timeout";
    static constexpr char kHostNotFoundError[] = "Cannot resolve destination host";
    static constexpr char kAbortedError[] = "Request aborted";

    /// Its reply is held in memory, up to `HttpTransport::kMaxResponseSize`.
    static Ptr<WebRequest> Get(std::string url);
    /// Streams the reply into the file, up to `HttpTransport::kMaxDownloadSize`: the file appears, whole, only when the
    /// request succeeds, and `Data` stays empty.
    static Ptr<WebRequest> Download(std::string url, const Files::Path& file);
    static Ptr<WebRequest> Head(std::string url);
    static Ptr<WebRequest> Put(std::string url, Bytes body);
    static Ptr<WebRequest> Post(std::string url, const WebForm& form);

    WebRequest(HttpMethod method, std::string url, Bytes body = {});
    ~WebRequest() override;

    /// In seconds of real time from `Send`; 0, the default, is none.
    void SetTimeout(double seconds) { _timeout = seconds; }
    /// Before `Send` only.
    void SetRequestHeader(std::string name, std::string value);

    void Send();
    void Abort();
    bool IsDone();

    const std::string& GetUrl() const { return _url; }
    Result GetResult() const { return _result; }
    bool Succeeded() const { return _result == Result::Success; }
    /// Why the connection failed. An HTTP error status has no text: see `ResponseCode`.
    const std::string& Error() const { return _error; }
    /// `Error`, or "HTTP 404" and the like.
    std::string FailureText() const;
    int ResponseCode() const { return _responseCode; }
    /// Empty when the reply has no such header. Case is ignored.
    std::string GetResponseHeader(std::string_view name) const;
    const Bytes& Data() const { return _data; }
    std::string Text() const { return std::string(AsText(_data)); }

    uint64_t DownloadedBytes() const;
    /// From 0 to 1; 0 while the size is unknown.
    float DownloadProgress() const;
    float UploadProgress() const;

private:
    /// Whether a delaying fault still holds a finished reply back.
    bool IsHeldBack();
    void TakeOutcome();
    void ApplyFault(HttpTransfer::Outcome& outcome);
    void Fail(std::string error);

    std::string _url;
    std::shared_ptr<HttpTransfer> _transfer;
    Ptr<HttpTransport> _transport;
    double _timeout = 0;
    double _sentTime = 0;
    std::optional<int> _sentFrame;
    NetworkFaults::Plan _fault;
    std::optional<double> _heldUntil;

    Result _result = Result::InProgress;
    std::string _error;
    int _responseCode = 0;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
    Bytes _data;
};

} // namespace velmora
