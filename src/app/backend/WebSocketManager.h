#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Signal.h"

namespace velmora {

class Routine;
class SocketMessage;
class WebSocket;

/// Keeps the realtime socket open while a feature's kind of message wants it (`SocketMessageKinds`), and publishes what
/// the backend pushes.
class WebSocketManager : public Object {
public:
    Signal<> Connected;
    Signal<Ptr<SocketMessage>> MessageReceived;
    Signal<> Disconnected;

    static WebSocketManager& Instance();

    /// Connects, and from then on reconnects by itself.
    void Init();
    /// An unforced attempt waits for the back-off.
    void ReconnectIfNeeded(bool forceAttempt);
    bool IsConnected() const;

private:
    Routine ReconnectTimer();
    Routine Listen(Ptr<WebSocket> socket);
    bool IsBackOffOver() const;
    void ClearSocket();
    void InitSocket();

    void OnOpen();
    void OnBinaryMessage(const Bytes& frame);
    void OnClosed(int code, const std::string& message);
    void OnError(const std::string& error);

    Ptr<WebSocket> _webSocket;
    int _reconnectAttemptCount = 0;
    int64_t _lastReconnectAttemptTime = 0;
    bool _timerStarted = false;
};

} // namespace velmora
