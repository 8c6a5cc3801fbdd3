/*
 * Runs non-blocking sockets on one background thread, with one mutex and one condition variable
 * for all the connections of a Sockets. Creating a connection starts the connect; each asio
 * completion then takes the mutex, runs the link's next step (open, read or write) and announces a
 * change. Other threads send and close through the same links under the same mutex. settle() and
 * awaitTraffic() sleep on the condition variable until the announced changes satisfy them or time
 * runs out.
 */
#include "platform/io/tcp.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <poll.h>

namespace darov {
namespace {

using State = TcpConnection::State;

// How long a scripted frame waits for a connect that gets no answer, or for a peer that never stops sending.
constexpr std::chrono::seconds kPatience{3};

}  // namespace

struct Sockets::Service {
    /// Guards every link, so that a chunk is either still in the kernel or fully received whenever someone looks.
    std::mutex mutex;
    std::condition_variable changed;
    unsigned long changes = 0;
    std::vector<Link*> links;

    asio::io_context io;
    // Without this, run() would return as soon as no operation was pending, for instance before
    // the first connection.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    // Declared last, because the thread starts at once and uses the members above.
    std::thread thread{[this] { io.run(); }};
};

// Every method is called with the service's mutex held.
struct Sockets::Link : std::enable_shared_from_this<Link> {
    Link(Service& owner, TcpConnection::Receiver onChunk) : service(owner), receiver(std::move(onChunk)) {}

    /// Wraps a step as a completion handler, which does nothing once the link has closed.
    auto then(void (Link::*step)()) {
        // The shared pointer keeps the link alive until the handler has run, even if its
        // TcpConnection is gone by then.
        return [self = shared_from_this(), step](const asio::error_code& error) {
            const std::lock_guard lock(self->service.mutex);
            if (self->state == State::Closed) return;
            if (error) {
                self->close(error.message());
            } else {
                (self.get()->*step)();
            }
            ++self->service.changes;
            self->service.changed.notify_all();
        };
    }

    void connect(const std::string& ip, int port) {
        asio::error_code error;
        const auto address = asio::ip::make_address_v4(ip, error);
        if (error || port < 1 || port > 65535) return close("not an IPv4 address and port");
        socket.async_connect({address, static_cast<unsigned short>(port)}, then(&Link::open));
    }

    void open() {
        asio::error_code error;
        // Reads and writes happen with the mutex held, so they must return at once.
        socket.non_blocking(true, error);
        if (!error) socket.set_option(asio::ip::tcp::no_delay(true), error);
        if (error) return close(error.message());
        // Set before the state, so that whoever sees Open without taking the mutex sees this as
        // well.
        established = true;
        state = State::Open;
        socket.async_wait(asio::socket_base::wait_read, then(&Link::read));
    }

    void read() {
        asio::error_code error;
        // Takes at most 4096 bytes per wait. If more has arrived, the next wait ends at once and
        // another step takes the following chunk. A peer's hang-up shows up here as an end-of-file
        // error.
        const std::size_t size = socket.read_some(asio::buffer(buffer), error);
        if (error && error != asio::error::would_block) return close(error.message());
        if (size > 0 && !receiver({buffer.data(), size})) return close("what arrived was refused");
        socket.async_wait(asio::socket_base::wait_read, then(&Link::read));
    }

    // Sends until nothing is left or the kernel has no more room. If 60 of 100 bytes are taken,
    // the other 40 move to the front and are tried again; when that would block, a wait for room
    // leads back here.
    void write() {
        while (!unsent.empty()) {
            asio::error_code error;
            unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
            if (error == asio::error::would_block) {
                socket.async_wait(asio::socket_base::wait_write, then(&Link::write));
                return;
            }
            if (error) return close(error.message());
        }
    }

    void close(std::string reason) {
        // The first reason is kept: closing a link that the peer has already dropped does not
        // overwrite why it failed.
        if (state == State::Closed) return;
        failure = std::move(reason);
        state = State::Closed;
        asio::error_code ignored;
        socket.shutdown(asio::socket_base::shutdown_both, ignored);
        // This cancels the pending waits. Their handlers still run, and find the link closed.
        socket.close(ignored);
    }

    /// The sockets' thread has work to do on this link without any help from the peer.
    bool busy() {
        if (state != State::Open) return state == State::Connecting && !outOfPatience;
        // Room to write matters only while bytes are waiting. An idle socket nearly always has
        // room, and would otherwise never count as quiet.
        const short events = unsent.empty() ? POLLIN : POLLIN | POLLOUT;
        pollfd watched{.fd = socket.native_handle(), .events = events};
        // With a time-out of 0 this only looks. Hang-ups and errors count as well, since read()
        // has yet to receive them.
        return ::poll(&watched, 1, 0) != 0;
    }

    Service& service;
    TcpConnection::Receiver receiver;
    asio::ip::tcp::socket socket{service.io};
    std::array<char, 4096> buffer{};
    std::string unsent;
    std::string failure;
    std::atomic<State> state = State::Connecting;
    std::atomic<bool> established = false;
    // Set once settle() has given up; a connect still unanswered then no longer holds up later
    // calls. An open link ignores it.
    bool outOfPatience = false;
};

Sockets::Sockets() : service_(std::make_unique<Service>()) {}

Sockets::~Sockets() {
    // Stopping makes run() return even with waits pending. The thread must be joined before the
    // members it uses are destroyed.
    service_->io.stop();
    service_->thread.join();
}

void Sockets::settle() {
    std::unique_lock lock(service_->mutex);
    const auto quiet = [this] { return std::ranges::none_of(service_->links, &Link::busy); };
    // Waiting releases the mutex, which lets the handlers in; the test is repeated after each
    // change they announce.
    if (service_->changed.wait_for(lock, kPatience, quiet)) return;
    for (Link* link : service_->links) link->outOfPatience = true;
}

bool Sockets::awaitTraffic(int milliseconds) {
    std::unique_lock lock(service_->mutex);
    if (std::ranges::all_of(service_->links, [](Link* link) { return link->state == State::Closed; })) return false;
    // Comparing the count tells a real change from a spurious wake-up.
    const unsigned long seen = service_->changes;
    return service_->changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                      [&] { return service_->changes != seen; });
}

TcpConnection::TcpConnection(Sockets& sockets, const std::string& ip, int port, Receiver receiver)
    : link_(std::make_shared<Sockets::Link>(*sockets.service_, std::move(receiver))) {
    // Held until the link is listed, so no handler can run on it earlier. The connect starts here
    // and not in Link's constructor because shared_from_this() needs the finished shared pointer.
    const std::lock_guard lock(link_->service.mutex);
    link_->connect(ip, port);
    link_->service.links.push_back(link_.get());
}

TcpConnection::~TcpConnection() {
    // close() takes the mutex itself, so it comes before the lock. The list holds bare pointers,
    // so the link must leave it before link_ lets go.
    close();
    const std::lock_guard lock(link_->service.mutex);
    std::erase(link_->service.links, link_.get());
}

State TcpConnection::state() const {
    return link_->state;
}

bool TcpConnection::established() const {
    return link_->established;
}

std::string TcpConnection::failure() const {
    const std::lock_guard lock(link_->service.mutex);
    return link_->failure;
}

bool TcpConnection::send(std::string_view bytes) {
    const std::lock_guard lock(link_->service.mutex);
    if (link_->state != State::Open) return false;
    // Left-over bytes mean that a wait for room is already pending. It will send the new ones too,
    // behind the old.
    const bool waitingForRoom = !link_->unsent.empty();
    link_->unsent += bytes;
    if (!waitingForRoom) link_->write();
    return link_->state == State::Open;
}

void TcpConnection::close() {
    const std::lock_guard lock(link_->service.mutex);
    link_->close("closed by this side");
    // Done under the mutex, so never in the middle of a call to the receiver. It also frees
    // whatever the receiver had captured.
    link_->receiver = nullptr;
}

}  // namespace darov
