#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::test {

/// A loopback port that lets clients connect and, left to itself, never answers.
class SilentPort {
public:
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
            getsockname(_socket, generic, &size) != 0) {
            throw std::runtime_error("No loopback port is free");
        }
        port = ntohs(address.sin_port);
    }
    SilentPort(const SilentPort&) = delete;
    ~SilentPort() { close(_socket); }

    /// Waits for a client. The caller closes the result.
    int Accept() const { return accept(_socket, nullptr, nullptr); }

    uint16_t port = 0;

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

} // namespace velmora::test
