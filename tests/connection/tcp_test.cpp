/*
 * Exercises TcpConnection directly, without the Network layer above it: which thread receives, how
 * waiting for traffic ends, and destruction in the middle of a transfer. Received bytes reach a
 * callback on another thread, so whatever a callback captures must outlive its connection.
 */
#include "platform/io/tcp.h"

#include <atomic>
#include <thread>

#include "connection/connection_test.h"

namespace darov {
namespace {

using Tcp = ConnectionTest;

TEST_F(Tcp, ReceivesOffTheMainThread) {
    // Starts as the id of no thread, so the first check proves that the callback ran at all.
    std::atomic<std::thread::id> receivedOn;
    TcpConnection link(host().sockets(), ScriptedPeer::kIp, peer.port(), [&](std::string_view) {
        receivedOn = std::this_thread::get_id();
        return true;
    });
    peer.reply("{}");
    drive.frame();
    EXPECT_NE(receivedOn.load(), std::thread::id());
    EXPECT_NE(receivedOn.load(), std::this_thread::get_id());
}

TEST_F(Tcp, AwaitingTrafficEndsWhenSomethingArrives) {
    EXPECT_FALSE(host().sockets().awaitTraffic(600'000)) << "nothing is open";
    TcpConnection link(host().sockets(), ScriptedPeer::kIp, peer.port(), [](std::string_view) { return true; });
    drive.frame();
    EXPECT_FALSE(host().sockets().awaitTraffic(1));

    // Repeats its reply because a single one could be consumed before the wait begins. Declared
    // after the link, it is stopped and joined before the link goes.
    const std::jthread talker([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            peer.reply("{}");
            peer.poll();
        }
    });
    EXPECT_TRUE(host().sockets().awaitTraffic(600'000));
}

// The sanitizers are the judges here: no frame settles anything, so the two threads really overlap.
TEST_F(Tcp, MayBeDestroyedAtAnyMoment) {
    for (int round = 0; round < 300; ++round) {
        // Declared before the link, so it is destroyed after it.
        std::string received;
        TcpConnection link(host().sockets(), ScriptedPeer::kIp, peer.port(), [&](std::string_view chunk) {
            received += chunk;
            return true;
        });
        if (round % 2 == 0) {
            peer.reply("{}");
            peer.poll();
        }
        link.send("{}\r\n");
        peer.connected();
    }
    drive.frame();
    EXPECT_FALSE(peer.connected());
}

}  // namespace
}  // namespace darov
