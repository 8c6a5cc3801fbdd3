#include "core/net/network.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "core/net/framing.h"
#include "core/net/make_code.h"
#include "core/replies/parse_code.h"
#include "core/screens/notice_screen.h"
#include "core/screens/table_screen.h"
#include "core/sound/sound_managers.h"
#include "core/state/all_object.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/host/log.h"
#include "platform/io/tcp.h"

namespace darov {
namespace {

constexpr const char* kConnect = "connect";
constexpr const char* kProbe = "CheckNetWork";
constexpr const char* kWatchdog = "check_LoginHttp_WaitTime";
constexpr const char* kTableLoss = "loseTable";

// Shorter than the watchdog, so that an attempt has failed by itself before that gives up on it.
constexpr double kConnectSeconds = 10;
constexpr double kWatchdogSeconds = 15;

bool atTable() {
    return activeScene() == SceneId::Table;
}

bool pastStartUp() {
    return activeScene() >= SceneId::Lobby;
}

void tellScreenOfLoss() {
    if (const auto screen = ParseCode::Instance().notices) screen->ShowNetWorkClosePopUp();
}

// The table plays music of its own.
void stopMusic() {
    if (!atTable()) BG_Manager::Instance().StopBGSound();
}

}  // namespace

/// Carries replies from the sockets' thread to the main one.
class Network::Inbox {
public:
    void push(std::string reply) {
        const std::lock_guard lock(mutex_);
        replies_.push_back(std::move(reply));
    }

    std::optional<std::string> pop() {
        const std::lock_guard lock(mutex_);
        if (replies_.empty()) return std::nullopt;
        std::string oldest = std::move(replies_.front());
        replies_.pop_front();
        return oldest;
    }

private:
    std::mutex mutex_;
    std::deque<std::string> replies_;
};

Network::Network() : NetworkQ(std::make_unique<Inbox>()), CurrentNetworkStatus(host().reachability()) {}

Network::~Network() = default;

Sequence Network::connect(std::string ip, int port) {
    // The attempt is ours and not the caller's, so that it ends properly even if the caller is stopped.
    restart(kConnect, openOrLeave(std::move(ip), port));
    co_await connectEnded();
}

Wait Network::connectEnded() const {
    return until([this] { return !connecting_; });
}

Sequence Network::open(std::string ip, int port) {
    // The framer belongs to this socket: half a reply is lost with it.
    auto receive = [inbox = NetworkQ.get(), framer = ReplyFramer()](std::string_view chunk) mutable {
        for (std::string& reply : framer.feed(chunk)) inbox->push(std::move(reply));
        return !framer.overflowed();
    };
    socket_.reset();
    socket_ = std::make_unique<TcpConnection>(host().sockets(), ip, port, std::move(receive));
    connecting_ = true;
    sceneListens_ = true;

    const double deadline = host().time() + kConnectSeconds;
    do {
        co_await nextFrame();
    } while (socket_->state() == TcpConnection::State::Connecting && host().time() < deadline);
    connecting_ = false;
    if (socket_->established()) co_return;

    const std::string failure = socket_->failure();
    logWarning("cannot connect to {}:{}: {}", ip, port, failure.empty() ? "no answer" : failure);
    socket_->close();
}

Sequence Network::openOrLeave(std::string ip, int port) {
    co_await open(std::move(ip), port);
    if (!socket_->established()) leaveForLoadingScene();
}

void Network::leaveForLoadingScene() {
    stopMusic();
    if (activeScene() == SceneId::Loading) return;
    User::Instance().NotConnectServer = true;
    loadScene(SceneId::Loading);
}

void Network::SendJson(std::string_view text, bool space) {
    sceneListens_ = true;
    if (text.empty()) return;
    // A request may hold a password or a purchase token, so the log never quotes it.
    if (!isConnected()) {
        logWarning("전송 중 오류 발생!\n메세지: not connected");
    } else if (!socket_->send(frameRequest(text, space))) {
        logWarning("자료 송신 도중 오류 발생! 메세지: {}", socket_->failure());
    }
}

void Network::CloseNetWork() {
    if (!isConnected() && !connecting_) return;
    stop(kConnect);
    stop(kProbe);
    connecting_ = false;
    socket_->close();
}

bool Network::isConnected() const {
    return socket_ && !connecting_ && socket_->state() == TcpConnection::State::Open;
}

bool Network::PossibleNetwork() {
    CurrentNetworkStatus = host().reachability();
    return CurrentNetworkStatus != Reachability::NotReachable;
}

bool Network::IsNetWorkStatusChange() const {
    return host().reachability() != CurrentNetworkStatus;
}

void Network::RequestLogin() {
    if (!PossibleNetwork()) {
        stopMusic();
        loadScene(SceneId::Splash);
        return;
    }
    User::Instance().isReConnect = true;
    restart(kConnect, logInAgain(run(kWatchdog, check_LoginHttp_WaitTime())));
}

Sequence Network::logInAgain(SequenceHandle watchdog) {
    co_await open(Darov::Instance().login_server_ip, Darov::Instance().Login_Server_Port);
    if (socket_->established()) {
        SendJson(MakeCode::RequestLogin());
    } else if (atTable()) {
        watchdog.stop();
    } else {
        leaveForLoadingScene();
    }
}

Sequence Network::check_LoginHttp_WaitTime() {
    co_await wait(kWatchdogSeconds);
    if (atTable()) logInfo("게임씬이다");
    stopMusic();
    CloseNetWork();
    loadScene(SceneId::Splash);
}

void Network::StopNetworkCheck_15Second() {
    stop(kWatchdog);
}

// A read is always outstanding, so the socket notices its own end and nothing has to be sent to find out.
Sequence Network::CheckNetWork() {
    co_await nextFrame();
    while (!socket_ || connecting_ || (isConnected() && !IsNetWorkStatusChange())) co_await wait(1);
    if (pastStartUp()) logWarning("Disconnected: {}", isConnected() ? "the network changed" : socket_->failure());
    ShowNetworkClosePopUp(host().sceneIndex());
}

void Network::ShowNetworkClosePopUp(int scene_num) {
    const auto scene = static_cast<SceneId>(scene_num);
    if (scene == SceneId::Table) {
        restart(kTableLoss, loseTable());
    } else if (scene >= SceneId::Lobby) {
        tellScreenOfLoss();
    }
}

Sequence Network::loseTable() {
    if (const auto table = AllObject::Instance().GM) {
        table->showPopUp("네트워크 연결이 끊어졌습니다.\n다시 로그인합니다.", false);
    }
    co_await wait(1);
    if (std::exchange(Darov::Instance().ServerOutOhMyGod, false)) {
        loadScene(SceneId::Splash);
    } else {
        tellScreenOfLoss();
    }
}

void Network::onFrame() {
    if (!sceneListens_ || ParseCode::Instance().isGameRoomMaking || running(kTableLoss)) return;
    if (const auto reply = NetworkQ->pop()) ParseCode::Instance().PacketHandler(*reply);
}

void Network::onResume() {
    if (pastStartUp() && !atTable()) SendJson(MakeCode::sendCode_Zero());
}

void Network::onSceneEnd() {
    for (const char* name : {kProbe, kWatchdog, kTableLoss}) stop(name);
    sceneListens_ = false;
}

void Network::onSceneStart() {
    if (pastStartUp()) sceneListens_ = true;
    // Only a table lowers the gate, and it may have ended before it could. This is not done at a table's end, because
    // a change of tables raises the gate for the next one.
    if (!atTable()) ParseCode::Instance().isGameRoomMaking = false;
    CurrentNetworkStatus = host().reachability();
    restart(kProbe, CheckNetWork());
}

void send(std::string_view request) {
    Network::Instance().SendJson(request);
}

}  // namespace darov
