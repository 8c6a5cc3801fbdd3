#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace darov {

/// A game server on a loopback socket that says only what a test tells it to. It acts between frames, so it is made
/// after the Host, and what it is told to send arrives with the next frame.
class ScriptedPeer {
public:
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    static constexpr const char* kIp = "127.0.0.1";
    int port() const { return port_; }

    /// Sends one reply and its backquote.
    void reply(std::string_view json);
    /// Sends each piece as it stands, one a frame, so that the client reads each by itself.
    void sendPieces(const std::vector<std::string>& pieces);
    void sendByteByByte(std::string_view bytes);
    /// From now on replies to every request with this code. An empty text ends that.
    void answer(int code, std::string json);
    bool sending() const { return !outbox_.empty(); }
    /// Takes its turn now instead of before the next frame.
    void poll();

    /// Hangs up once everything above has been sent.
    void drop();
    /// Turns new connections away, or takes them again.
    void refuse(bool refusing = true);
    bool connected();
    /// How many connections it has accepted.
    int connections();

    /// Every byte received, over all connections.
    const std::string& bytes();
    /// The complete requests, without their CR LF.
    std::vector<std::string> requests();
    std::vector<std::string> requests(int code);
    std::vector<int> codes();
    /// Forgets the requests so far.
    void clear();

private:
    struct Piece {
        std::string bytes;
        bool endsFrame = false;
        bool hangsUp = false;
    };

    void bindPort();
    void receive();
    void readRequests();
    void transmit();
    void hangUp();

    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
    int listener_ = -1;
    int link_ = -1;
    int port_ = 0;
    int connections_ = 0;
    std::string bytes_;
    std::string unfinished_;
    std::vector<std::string> requests_;
    std::map<int, std::string> answers_;
    std::deque<Piece> outbox_;
};

}  // namespace darov
