/*
 * Carries newline-ended text between one loopback client and the caller, without waiting in any
 * call. While there is no client, receive accepts one; after that it collects lines, while queue
 * only appends to a buffer and flush sends as much of it as the socket takes. An ended connection
 * is only reported: the client stays until drop, which must come before another can be accepted.
 */
#include "standin/link.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace darov::standin {
namespace {

constexpr std::size_t kLongestLine = 64 * 1024;
constexpr std::size_t kMostUnsent = 16 * 1024 * 1024;
/// So that a flood cannot hold up the frame.
constexpr int kMostReadsPerPoll = 64;

void switchOn(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.get(), level, option, &on, sizeof on);
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Socket::~Socket() {
    if (*this) close(descriptor_);
}

Link::Link(int port) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (port != 0) switchOn(listener_, SOL_SOCKET, SO_REUSEADDR);
    if (bind(listener_.get(), generic, size) != 0 || listen(listener_.get(), 8) != 0 ||
        getsockname(listener_.get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot listen on port {}", port));
    }
    // For port 0, getsockname has by now put the port that the system picked into the address.
    port_ = ntohs(address.sin_port);
}

Link::Arrivals Link::receive() {
    Arrivals arrivals;
    // Without a client the descriptor is -1, which poll skips, leaving its revents at 0.
    std::array<pollfd, 2> watched{{{listener_.get(), POLLIN, 0}, {client_.get(), POLLIN, 0}}};
    if (poll(watched.data(), watched.size(), 0) <= 0) return arrivals;

    const bool newcomer = watched[0].revents != 0;
    if (client_) {
        // The old client is read first, so that its last lines still arrive. The newcomer waits in
        // the listen queue until a receive that follows drop.
        arrivals.ended = !read(arrivals.lines) || newcomer;
    } else if (newcomer) {
        client_ = Socket(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        switchOn(client_, IPPROTO_TCP, TCP_NODELAY);
        arrivals.ended = !read(arrivals.lines);
    }
    return arrivals;
}

bool Link::read(std::vector<std::string>& lines) {
    std::array<char, 4096> chunk;
    for (int reads = 0; reads < kMostReadsPerPoll; ++reads) {
        const ssize_t count = recv(client_.get(), chunk.data(), chunk.size(), 0);
        // A count of 0 means that the peer closed. A socket with nothing to read gives -1 and
        // EAGAIN, which counts as still connected.
        if (count <= 0) return count < 0 && wouldBlock();
        for (const char byte : std::string_view(chunk.data(), static_cast<std::size_t>(count))) {
            if (byte == '\n') {
                lines.push_back(std::exchange(incoming_, {}));
            } else if (incoming_.size() < kLongestLine) {
                // Past 65536 bytes the rest of a line is discarded up to its newline, so the
                // buffer stays bounded and the line arrives cut.
                incoming_ += byte;
            }
        }
    }
    return true;
}

void Link::queue(std::string_view bytes) {
    if (client_) outgoing_ += bytes;
}

void Link::flush() {
    if (outgoing_.empty()) return;
    const ssize_t count = send(client_.get(), outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    // What the socket did not take stays at the front for the next flush.
    if (count > 0) outgoing_.erase(0, static_cast<std::size_t>(count));
    if ((count < 0 && !wouldBlock()) || outgoing_.size() > kMostUnsent) {
        // The next read reports the end.
        shutdown(client_.get(), SHUT_RDWR);
        outgoing_.clear();
    }
}

void Link::drop() {
    flush();
    client_ = Socket();
    incoming_.clear();
    outgoing_.clear();
}

}  // namespace darov::standin
