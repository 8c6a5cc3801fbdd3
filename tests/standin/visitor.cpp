#include "standin/visitor.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace darov::standin {

void Visitor::restart() {
    standIn.reset();
    standIn = std::make_unique<StandIn>(options, [this] { return time; });
    standIn->luck().noNews = true;
    connect();
}

void Visitor::connect() {
    socket_ = Socket(socket(AF_INET, SOCK_STREAM, 0));
    // Bytes left from the old link would otherwise be read as the first reply on the new one.
    unread_.clear();
    loggedIn_ = false;
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(standIn->addresses().serverPort)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

Account& Visitor::enter() {
    standIn->makeReturningPlayer();
    EXPECT_EQ(logIn()["code"], 1011);
    return account();
}

Json Visitor::logIn() {
    // A client logs in once on a connection.
    if (loggedIn_) connect();
    loggedIn_ = true;
    return ask(20, {{"id", "player"}, {"ver", "301"}, {"adult", "True"}});
}

void Visitor::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Must not block: when the buffers are full, only the poll below can empty them, and it
        // runs on this same thread.
        const ssize_t sent = send(socket_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ASSERT_TRUE(sent > 0 || errno == EAGAIN);
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
        standIn->poll();
    }
}

std::string Visitor::line(int code, const Members& members) {
    // As the client writes it: "code" first.
    nlohmann::ordered_json request{{"code", std::to_string(code)}};
    for (const auto& [key, value] : members) request[key] = value;
    return request.dump() + "\r\n";
}

void Visitor::tell(int code, const Members& members) {
    write(line(code, members));
}

Json Visitor::hear() {
    for (int waits = 0; unread_.find('`') == std::string::npos; ++waits) {
        // Each wait lasts at most 10 ms, so this gives up after about five seconds of real time,
        // whatever the test's clock says.
        if (waits == 500) throw std::runtime_error("the stand-in is silent");
        standIn->poll();
        pollfd watched{socket_.get(), POLLIN, 0};
        if (::poll(&watched, 1, 10) <= 0) continue;
        char chunk[4096];
        const ssize_t count = recv(socket_.get(), chunk, sizeof chunk, 0);
        if (count <= 0) return nullptr;
        unread_.append(chunk, static_cast<std::size_t>(count));
    }
    const std::size_t end = unread_.find('`');
    Json message = Json::parse(unread_.substr(0, end));
    // One read can bring several messages, so whatever follows the backquote is kept for the next
    // call.
    unread_.erase(0, end + 1);
    return message;
}

Json Visitor::ask(int code, const Members& members) {
    tell(code, members);
    return hear();
}

void Visitor::pass(double seconds) {
    // The clock moves first, so that the poll finds everything that has fallen due by the new
    // time.
    time = time.plusSeconds(seconds);
    standIn->poll();
}

std::int64_t Visitor::mailed(Reward reward) {
    std::int64_t sum = 0;
    // Takes the whole mailbox, so mail with other rewards is dropped too and can't be summed by a
    // later call.
    for (const Mail& mail : std::exchange(account().mailbox, {})) sum += mail.reward == reward ? mail.count : 0;
    return sum;
}

}  // namespace darov::standin
