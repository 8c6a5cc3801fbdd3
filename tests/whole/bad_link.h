#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/io/tcp.h"
#include "standin/link.h"

namespace darov {

/// Sits between the client and a server on loopback, and mistreats what passes.
class BadLink {
public:
    explicit BadLink(int serverPort);

    int port() const { return clientSide_.port(); }
    /// Both ends see the other hang up.
    void cut();

    /// Nothing passes either way, and nothing is lost.
    bool stalled = false;
    /// The client reads each byte by itself.
    bool byteByByte = false;

private:
    void poll();
    void passRequests();
    void passReplies();

    int serverPort_;
    standin::Link clientSide_{0};
    std::string requests_;
    std::mutex mutex_;
    std::string replies_;
    std::unique_ptr<TcpConnection> serverSide_;
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

}  // namespace darov
