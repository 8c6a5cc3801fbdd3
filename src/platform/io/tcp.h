#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace darov {

/// The thread on which every TcpConnection connects and receives. It outlives them all.
class Sockets {
public:
    Sockets();
    Sockets(const Sockets&) = delete;
    Sockets& operator=(const Sockets&) = delete;
    ~Sockets();

    /// For a scripted clock: waits until connects have ended and whatever has arrived has been received.
    void settle();
    /// Gives a peer in another process up to that much real time to send something or to hang up. Returns at once when
    /// no connection is open, and says whether anything happened.
    bool awaitTraffic(int milliseconds);

private:
    friend class TcpConnection;
    struct Service;
    struct Link;

    std::unique_ptr<Service> service_;
};

/// One IPv4 connection. None of its calls waits for the network.
class TcpConnection {
public:
    enum class State { Connecting, Open, Closed };

    /// Gets each chunk on the sockets' thread, and never after close(). Returning false drops the connection. It must
    /// not call back into a connection.
    using Receiver = std::function<bool(std::string_view chunk)>;

    /// Starts to connect. `ip` is numeric: no name is looked up.
    TcpConnection(Sockets& sockets, const std::string& ip, int port, Receiver receiver);
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection();

    State state() const;
    /// Whether the connect succeeded, whatever has happened since.
    bool established() const;
    /// Why it is closed.
    std::string failure() const;

    /// The bytes of all calls leave in order. False when the connection is not open or this write broke it.
    bool send(std::string_view bytes);
    void close();

private:
    std::shared_ptr<Sockets::Link> link_;
};

}  // namespace darov
