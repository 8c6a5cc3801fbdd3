/*
 * Passes requests and replies between the client and a real server connection, holding them back
 * or splitting them up on demand. The host calls poll(), which collects requests and then, unless
 * stalled, sends on what both buffers hold.
 */
#include "whole/bad_link.h"

#include "platform/host/host.h"

namespace darov {

BadLink::BadLink(int serverPort) : serverPort_(serverPort) {
    host().addPeer(lifetime_, [this] { poll(); });
}

void BadLink::cut() {
    clientSide_.drop();
    serverSide_.reset();
    requests_.clear();
    replies_.clear();
}

void BadLink::poll() {
    const standin::Link::Arrivals arrivals = clientSide_.receive();
    for (const std::string& line : arrivals.lines) requests_ += line + "\r\n";
    // Checked before the stall, so a client that hangs up is noticed even while nothing passes.
    if (arrivals.ended) return cut();
    if (stalled) return;
    passRequests();
    passReplies();
}

void BadLink::passRequests() {
    if (requests_.empty()) return;
    if (!serverSide_) {
        serverSide_ =
            std::make_unique<TcpConnection>(host().sockets(), "127.0.0.1", serverPort_, [this](std::string_view chunk) {
                // The connection's callback and passReplies() both change replies_, so each takes
                // the lock.
                const std::scoped_lock lock(mutex_);
                replies_ += chunk;
                return true;
            });
    }
    // Requests that could not be sent stay in the buffer for the next poll.
    if (serverSide_->send(requests_)) requests_.clear();
}

void BadLink::passReplies() {
    std::string bytes;
    {
        const std::scoped_lock lock(mutex_);
        bytes.swap(replies_);
    }
    // With no bytes the step is 0, but then the loop does not run.
    const std::size_t step = byteByByte ? 1 : bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        clientSide_.queue(bytes.substr(at, step));
        clientSide_.flush();
        host().sockets().settle();
    }
}

}  // namespace darov
