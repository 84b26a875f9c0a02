/*
 * Holds one socket to the backend and turns its binary frames into messages for SocketMessageKinds
 * and for subscribers. A timer routine checks every second whether a connection is wanted and
 * missing, and a back-off that grows with each attempt spaces the tries. Every socket gets its own
 * listening routine, which dispatches its events and ends once the manager has let go of that
 * socket. Closing, errors and reconnecting all go through ClearSocket.
 */
#include "app/backend/WebSocketManager.h"

#include "app/backend/BackendAddress.h"
#include "app/backend/SocketMessageKinds.h"
#include "app/backend/Tracker.h"
#include "app/state/GameState.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/net/WebSocket.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "services/native/RoRaz.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

constexpr int kBackOffStepSeconds = 5;
constexpr int kMaxBackOffSeconds = 40;
constexpr std::chrono::milliseconds kPingInterval{45000};

Global<WebSocketManager> webSocketManager;

bool IsSocketWanted() {
    return SocketMessageKinds::AnyWanted() && !GameState::IsDeletedUser() && !GameState::IsPendingDeletion() &&
           !Tracker::SessionToken().empty() && !BackendAddress::IsOff();
}

/// Null for a frame that is damaged or malformed.
Ptr<SocketMessage> ReadFrame(const Bytes& frame) {
    // An empty frame is never unprocessed, and an empty result is treated like a damaged frame:
    // the caller gets null.
    const Bytes bytes = frame.empty() ? Bytes() : RoRaz::Unprocess(frame);
    try {
        return bytes.empty() ? nullptr : ProtobufMessage::Deserialize<SocketMessage>(bytes);
    } catch (const ProtobufError& error) {
        Log::Warning("WebSocket frame dropped: {0}", error.what());
        return nullptr;
    }
}

} // namespace

WebSocketManager& WebSocketManager::Instance() {
    return *webSocketManager;
}

void WebSocketManager::Init() {
    ReconnectIfNeeded(true);
    // The exchange lets the timer start only once, however often Init is called. Each call still
    // forces an attempt.
    if (!std::exchange(_timerStarted, true)) {
        CoroutineHelper::StartCoroutine(ReconnectTimer());
    }
}

Routine WebSocketManager::ReconnectTimer() {
    for (;;) {
        co_yield WaitForSeconds(1);
        Guarded([this] { ReconnectIfNeeded(false); }, "WebSocketManager");
    }
}

void WebSocketManager::ReconnectIfNeeded(bool forceAttempt) {
    if (IsConnected() || !IsSocketWanted() || !(forceAttempt || IsBackOffOver())) {
        return;
    }
    // Counted before the socket is made, so an attempt that stops for want of a credential also
    // lengthens the back-off.
    ++_reconnectAttemptCount;
    _lastReconnectAttemptTime = TimeUtils::Now();
    ClearSocket();
    InitSocket();
}

bool WebSocketManager::IsConnected() const {
    return _webSocket && _webSocket->IsOpen();
}

bool WebSocketManager::IsBackOffOver() const {
    return TimeUtils::Now() - _lastReconnectAttemptTime >
           std::min(kBackOffStepSeconds * _reconnectAttemptCount, kMaxBackOffSeconds);
}

void WebSocketManager::ClearSocket() {
    // The member is emptied before Close, so if closing leads back here through OnClosed, nothing
    // is left to clear and Disconnected is raised only once.
    if (const Ptr<WebSocket> old = std::exchange(_webSocket, nullptr)) {
        old->Close();
        Disconnected.Invoke();
    }
}

void WebSocketManager::InitSocket() {
    const std::string credential = Tracker::SessionCredential();
    if (_webSocket || credential.empty()) {
        return;
    }

    _webSocket = New<WebSocket>(BackendAddress::Socket(),
                                std::vector<std::pair<std::string, std::string>>{{"Authorization", credential}});
    _webSocket->opened += Bind(this, &WebSocketManager::OnOpen);
    _webSocket->binaryReceived += Bind(this, &WebSocketManager::OnBinaryMessage);
    _webSocket->closed += Bind(this, &WebSocketManager::OnClosed);
    _webSocket->failed += Bind(this, &WebSocketManager::OnError);
    _webSocket->Open(kPingInterval);
    CoroutineHelper::StartCoroutine(Listen(_webSocket));
}

Routine WebSocketManager::Listen(Ptr<WebSocket> socket) {
    // The routine holds its own pointer, so the socket stays alive during dispatch even if a
    // handler clears the member.
    while (socket == _webSocket) {
        co_yield NextFrame();
        socket->DispatchEvents();
    }
}

void WebSocketManager::OnOpen() {
    Log::Info("WebSocket Open!");
    // With the count at zero the back-off is zero too, so after a drop the timer can reconnect
    // almost at once.
    _reconnectAttemptCount = 0;
    Connected.Invoke();
}

void WebSocketManager::OnBinaryMessage(const Bytes& frame) {
    Log::Info("WebSocket Text Message received from server: {0}", frame.size());
    // An unreadable frame is skipped and the socket stays open. For a good one, SocketMessageKinds
    // gets the message before the subscribers do.
    if (const Ptr<SocketMessage> message = ReadFrame(frame)) {
        Log::Info("Rx: " + Json::ToJson(message));
        SocketMessageKinds::Deliver(*message);
        MessageReceived.Invoke(message);
    }
}

void WebSocketManager::OnClosed(int code, const std::string& message) {
    Log::Info("WebSocket Closed! Code:{0} Message:{1}", code, message);
    ClearSocket();
}

void WebSocketManager::OnError(const std::string& error) {
    Log::Info("WebSocket Error: " + error);
    ClearSocket();
}

} // namespace velmora
