/*
 * Carries one HTTP exchange to a shared transport and turns what comes back into a result. Send
 * draws a possible network fault and hands over the transfer, which both sides share; IsDone polls
 * its finished flag and settles the result through TakeOutcome or Fail. Until IsDone gives true,
 * the response code, headers and data stay empty, so a caller has to keep asking.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Network.h"

namespace velmora {
namespace {

constexpr int kFirstErrorStatus = 400;

// Requests share its ownership, since one may outlive the engine's shutdown.
struct SharedTransport {
    Ptr<HttpTransport> transport = New<HttpTransport>();
};

Global<SharedTransport> shared;

float Fraction(uint64_t done, uint64_t total) {
    // A total of 0 stands for an unknown size or an empty body. The min holds the ratio at 1
    // should more bytes pass than the total names.
    return total == 0 ? 0 : std::min(1.f, static_cast<float>(done) / static_cast<float>(total));
}

} // namespace

Ptr<WebRequest> WebRequest::Get(std::string url) {
    return New<WebRequest>(HttpMethod::Get, std::move(url));
}

Ptr<WebRequest> WebRequest::Download(std::string url, const Files::Path& file) {
    Ptr<WebRequest> request = Get(std::move(url));
    request->_transfer->downloadFile = file.string();
    return request;
}

Ptr<WebRequest> WebRequest::Head(std::string url) {
    return New<WebRequest>(HttpMethod::Head, std::move(url));
}

Ptr<WebRequest> WebRequest::Put(std::string url, Bytes body) {
    return New<WebRequest>(HttpMethod::Put, std::move(url), std::move(body));
}

Ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return New<WebRequest>(HttpMethod::Post, std::move(url), ToBytes(form.Encoded()));
}

WebRequest::WebRequest(HttpMethod method, std::string url, Bytes body)
    : _url(std::move(url)), _transfer(std::make_shared<HttpTransfer>()) {
    _transfer->method = method;
    _transfer->body = std::move(body);
}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (_sentFrame) {
        throw std::logic_error("The request has already been sent");
    }
    // A line break would end the header early, and the rest would be read as further headers or as
    // the body.
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("A header cannot hold a line break");
    }
    _transfer->headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Send() {
    if (_sentFrame) {
        throw std::logic_error("The request has already been sent");
    }
    _sentFrame = Time::FrameCount();
    _sentTime = Time::PreciseRealTime();
    // Drawn once a request, from the address as the caller gave it, before any routing.
    _fault = NetworkFaults::Draw(_url);
    if (Network::IsCutOff() && !GetUrl().starts_with("file:")) {
        _transfer->outcome.error = kHostNotFoundError;
        // Finished without a transport: IsDone reports the failure from the next frame on, as it
        // does any other outcome.
        _transfer->finished = true;
        return;
    }
    _transfer->url = Network::Routed(_url);
    _transport = shared->transport;
    _transport->Start(_transfer);
}

void WebRequest::Abort() {
    // A settled request keeps its result, so the destructor's call changes nothing once the reply
    // has been taken.
    if (_result == Result::InProgress) {
        Fail(kAbortedError);
    }
}

bool WebRequest::IsDone() {
    // Nothing is settled in the frame of Send, even when the transfer has already finished. A
    // reply that a fault holds back can still time out: with a delay of 5 seconds and a timeout of
    // 3, the request fails at 3.
    if (_result == Result::InProgress && _sentFrame && *_sentFrame != Time::FrameCount()) {
        if (_transfer->finished && !IsHeldBack()) {
            TakeOutcome();
        } else if (_timeout > 0 && Time::PreciseRealTime() - _sentTime >= _timeout) {
            Fail(kTimeoutError);
        }
    }
    return _result != Result::InProgress;
}

std::string WebRequest::FailureText() const {
    return _result == Result::ProtocolError ? Concat("HTTP ", _responseCode) : _error;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : _responseHeaders) {
        if (EqualsIgnoreCase(headerName, name)) {
            return value;
        }
    }
    return {};
}

uint64_t WebRequest::DownloadedBytes() const {
    return _transfer->downloadedBytes;
}

float WebRequest::DownloadProgress() const {
    return Succeeded() ? 1 : Fraction(_transfer->downloadedBytes, _transfer->expectedBytes);
}

float WebRequest::UploadProgress() const {
    return Succeeded() ? 1 : Fraction(_transfer->uploadedBytes, _transfer->body.size());
}

bool WebRequest::IsHeldBack() {
    if (_fault.fault != NetworkFaults::Fault::Delay) {
        return false;
    }
    // The delay counts from the first check that finds the reply finished, not from Send.
    if (!_heldUntil) {
        _heldUntil = Time::PreciseRealTime() + _fault.delaySeconds;
    }
    return Time::PreciseRealTime() < *_heldUntil;
}

void WebRequest::TakeOutcome() {
    HttpTransfer::Outcome& outcome = _transfer->outcome;
    // Has to come first, since it works on the outcome that the lines below read out.
    ApplyFault(outcome);
    _responseCode = outcome.status;
    _responseHeaders = std::move(outcome.headers);
    if (!outcome.error.empty()) {
        // The code and headers taken above stay readable after a failed connection; the body is
        // not taken.
        return Fail(outcome.error);
    }
    _data = std::move(outcome.body);
    // A 404 is a ProtocolError, yet its body is still there in Data.
    _result = _responseCode >= kFirstErrorStatus ? Result::ProtocolError : Result::Success;
}

void WebRequest::ApplyFault(HttpTransfer::Outcome& outcome) {
    const std::string& file = _transfer->downloadFile;
    const bool changesBody = _fault.fault == NetworkFaults::Fault::Garble || _fault.fault == NetworkFaults::Fault::Cut;
    if (file.empty() || !changesBody || !outcome.error.empty()) {
        return NetworkFaults::Apply(_fault, outcome);
    }
    // A downloaded file is damaged where it lies, as the body would have been.
    outcome.body = Files::Read(file).value_or(Bytes());
    NetworkFaults::Apply(_fault, outcome);
    // The exchange empties the body again, so that Data stays empty for a download.
    if (!Files::WriteUnflushed(file, std::exchange(outcome.body, {}))) {
        outcome.error = "The download could not be written";
    }
}

void WebRequest::Fail(std::string error) {
    _result = Result::ConnectionError;
    _error = std::move(error);
    // Null when the request was never sent, or was sent while the network was cut off.
    if (_transport) {
        _transport->Abandon(*_transfer);
    }
}

} // namespace velmora
