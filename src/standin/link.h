#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace darov::standin {

/// Owns a file descriptor.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Socket();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

/// The loopback game port and its one client, whom a newcomer replaces. Nothing here blocks.
class Link {
public:
    struct Arrivals {
        std::vector<std::string> lines;
        /// The client is gone, or has been replaced, after sending those lines.
        bool ended = false;
    };

    /// Throws if the port is taken. Port 0 picks a free one.
    explicit Link(int port);

    int port() const { return port_; }
    bool connected() const { return static_cast<bool>(client_); }

    Arrivals receive();
    void queue(std::string_view bytes);
    void flush();
    void drop();

private:
    /// False once the client has hung up.
    bool read(std::vector<std::string>& lines);

    Socket listener_;
    Socket client_;
    int port_ = 0;
    std::string incoming_;
    std::string outgoing_;
};

}  // namespace darov::standin
