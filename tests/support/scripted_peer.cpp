/*
 * Plays the server's end of one TCP connection on non-blocking sockets, in turns. A turn first
 * reads: bytes are cut into requests at CR LF, and a request whose code has a stored answer puts
 * that answer in the outbox. Then it sends from the outbox until a piece ends the turn or the
 * socket takes no more. A new connection replaces the old one, but the outbox is kept for it.
 */
#include "support/scripted_peer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/host/host.h"
#include "platform/host/text.h"

namespace darov {
namespace {

int checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "scripted peer");
    return result;
}

void enable(int socket, int level, int option) {
    const int on = 1;
    checked(setsockopt(socket, level, option, &on, sizeof on));
}

/// -1 for a request that is not JSON or has no code.
int codeOf(const std::string& request) {
    const auto json = nlohmann::json::parse(request, nullptr, false);
    return json.is_object() ? parseInteger<int>(json.value("code", "")).value_or(-1) : -1;
}

}  // namespace

ScriptedPeer::ScriptedPeer() {
    // Bound twice: a port asked for by number stays ours while refuse() has stopped the listening.
    bindPort();
    // The first bind passes port 0 and learns which port the kernel chose; the second asks for
    // that number while the first socket still holds it.
    const int reservation = listener_;
    bindPort();
    close(reservation);
    refuse(false);
    host().addPeer(lifetime_, [this] { poll(); });
}

ScriptedPeer::~ScriptedPeer() {
    hangUp();
    close(listener_);
}

void ScriptedPeer::reply(std::string_view json) {
    outbox_.push_back({.bytes = std::string(json) + '`'});
}

void ScriptedPeer::sendPieces(const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) outbox_.push_back({.bytes = piece, .endsFrame = true});
}

void ScriptedPeer::sendByteByByte(std::string_view bytes) {
    for (const char byte : bytes) sendPieces({std::string(1, byte)});
}

void ScriptedPeer::answer(int code, std::string json) {
    answers_[code] = std::move(json);
}

void ScriptedPeer::poll() {
    receive();
    transmit();
}

void ScriptedPeer::drop() {
    // An empty piece has nothing to send; it only carries the order to hang up, behind whatever
    // was queued before it.
    outbox_.push_back({.endsFrame = true, .hangsUp = true});
}

void ScriptedPeer::refuse(bool refusing) {
    // Connections already waiting are accepted first, since the shutdown would lose them. When the
    // constructor calls this, the socket is not listening yet, so accept fails and nothing is
    // read.
    receive();
    if (refusing) {
        shutdown(listener_, SHUT_RDWR);
    } else {
        checked(listen(listener_, SOMAXCONN));
    }
}

bool ScriptedPeer::connected() {
    receive();
    return link_ >= 0;
}

int ScriptedPeer::connections() {
    receive();
    return connections_;
}

const std::string& ScriptedPeer::bytes() {
    receive();
    return bytes_;
}

std::vector<std::string> ScriptedPeer::requests() {
    receive();
    return requests_;
}

std::vector<std::string> ScriptedPeer::requests(int code) {
    std::vector<std::string> matching = requests();
    std::erase_if(matching, [code](const std::string& request) { return codeOf(request) != code; });
    return matching;
}

std::vector<int> ScriptedPeer::codes() {
    std::vector<int> codes;
    std::ranges::transform(requests(), std::back_inserter(codes), codeOf);
    return codes;
}

void ScriptedPeer::clear() {
    // Reading first means that what has already arrived is forgotten too. A request that has come
    // only in part stays in unfinished_ and is listed once its end arrives.
    receive();
    bytes_.clear();
    requests_.clear();
}

void ScriptedPeer::bindPort() {
    listener_ = checked(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    enable(listener_, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    checked(bind(listener_, reinterpret_cast<sockaddr*>(&address), size));
    checked(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size));
    port_ = ntohs(address.sin_port);
}

void ScriptedPeer::receive() {
    // The old link is read out before a waiting connection replaces it, or its last requests would
    // be lost.
    readRequests();
    for (int next; (next = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        hangUp();
        link_ = next;
        enable(link_, IPPROTO_TCP, TCP_NODELAY);
        ++connections_;
        readRequests();
    }
}

void ScriptedPeer::readRequests() {
    std::array<char, 4096> buffer;
    while (link_ >= 0) {
        const ssize_t size = recv(link_, buffer.data(), buffer.size(), 0);
        if (size < 0 && errno == EAGAIN) return;
        if (size <= 0) return hangUp();

        bytes_.append(buffer.data(), size);
        unfinished_.append(buffer.data(), size);
        // A read may stop anywhere: after {"code":"7"}, CR LF and {"co, one request is stored,
        // answers_ is searched for 7, and {"co waits for the next read.
        for (std::size_t end; (end = unfinished_.find("\r\n")) != std::string::npos; unfinished_.erase(0, end + 2)) {
            requests_.push_back(unfinished_.substr(0, end));
            const auto answer = answers_.find(codeOf(requests_.back()));
            if (answer != answers_.end() && !answer->second.empty()) reply(answer->second);
        }
    }
}

void ScriptedPeer::transmit() {
    while (link_ >= 0 && !outbox_.empty()) {
        Piece& piece = outbox_.front();
        const ssize_t sent = ::send(link_, piece.bytes.data(), piece.bytes.size(), MSG_NOSIGNAL);
        // The socket may take part of a piece, or none (-1, counted as 0); the rest stays at the
        // front for the next turn.
        piece.bytes.erase(0, std::max<ssize_t>(sent, 0));
        if (!piece.bytes.empty()) return;

        // Copied, because pop_front destroys what the reference names.
        const Piece done = piece;
        outbox_.pop_front();
        if (done.hangsUp) hangUp();
        if (done.endsFrame) return;
    }
}

void ScriptedPeer::hangUp() {
    if (link_ >= 0) close(link_);
    link_ = -1;
    // Half a request goes with its link, so it cannot run into the first bytes of the next
    // connection.
    unfinished_.clear();
}

}  // namespace darov
