#pragma once

#include "engine/core/Task.h"

#include <chrono>
#include <string>

/// The state of the device's connection.
namespace velmora::Network {

/// A stepped clock waits this long for a peer; then it runs on, so that silence ends in a time-out.
constexpr std::chrono::seconds kClockPatience{4};

/// Whether requests are worth sending: a network interface is up, or the servers run on this machine.
bool IsReachable();

/// Says that the game's servers run on this machine, so that it needs no interface to reach them.
void SetServersAreLocal(bool local);

/// Sends what is addressed to a host name to a port of this machine. Stored addresses can then outlast the port.
void RouteToLocalPort(std::string host, uint16_t port);
/// The address that a connection to `url` really goes to.
std::string Routed(const std::string& url);

/// Fixes the answer of `IsReachable`, until it is given nothing. While it is false, every connection fails.
void OverrideReachability(std::optional<bool> reachable);
bool IsCutOff();

/// Whether the address names this machine.
bool IsLoopback(const std::string& url);

/// Looks a name up off the main thread. The result says whether it has an address.
Ptr<Task<bool>> ResolveHostAsync(std::string host);

/// A frame that a server inside this process sends to a socket inside it holds a stepped clock, as a request does, so
/// that the frame on which it arrives does not depend on the threads' timing. A frame is held from `HoldForFrame`
/// until a socket has read one (`FrameRead`), its server gives one up or ends (`ReleaseFrames`), or `kClockPatience`
/// has passed (`ReleaseLateFrames`). Frames are told apart by their server alone: any socket's read releases the
/// oldest.
void HoldForFrame(const void* server);
void FrameRead();
/// With `all`, every frame of the server; otherwise its oldest.
void ReleaseFrames(const void* server, bool all);
void ReleaseLateFrames();

} // namespace velmora::Network
