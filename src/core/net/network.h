#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host/behaviour.h"
#include "platform/host/host.h"

namespace darov {

class TcpConnection;

/// The one connection to the game server. It hands ParseCode one reply a frame and tells the active scene when the link
/// is lost. The socket and the queued replies outlive scenes; the probe and the watchdog belong to one.
class Network : public Behaviour {
public:
    static Network& Instance();

    Network();
    ~Network() override;

    /// Replaces the connection. Await it, then send: it ends when the attempt has succeeded or failed. A failure leads
    /// to the loading scene.
    Sequence connect(std::string ip, int port);
    /// `space` keeps the request's blanks. Without a connection the request is logged as lost and not kept.
    void SendJson(std::string_view text, bool space = false);
    /// Also gives up a connect that is under way.
    void CloseNetWork();
    bool isConnected() const;

    /// Remembers the reachability that IsNetWorkStatusChange compares with.
    bool PossibleNetwork();
    bool IsNetWorkStatusChange() const;

    /// Logs in again over a new connection, and goes to the splash scene when there is no network or no answer. At the
    /// table, which tries many times, a failed connect has no consequence.
    void RequestLogin();
    /// Await this after RequestLogin before asking isConnected.
    Wait connectEnded() const;
    void StopNetworkCheck_15Second();
    void ShowNetworkClosePopUp(int scene_num);

private:
    class Inbox;

    void onFrame() override;
    void onResume() override;
    void onSceneEnd() override;
    void onSceneStart() override;

    Sequence open(std::string ip, int port);
    Sequence openOrLeave(std::string ip, int port);
    void leaveForLoadingScene();
    Sequence logInAgain(SequenceHandle watchdog);
    Sequence CheckNetWork();
    Sequence check_LoginHttp_WaitTime();
    Sequence loseTable();

    std::unique_ptr<Inbox> NetworkQ;
    std::unique_ptr<TcpConnection> socket_;
    Reachability CurrentNetworkStatus;
    /// Set and cleared by frames, so that game code never sees a connect end in the middle of one.
    bool connecting_ = false;
    /// The start-up scenes get no replies before they have used the connection.
    bool sceneListens_ = false;
};

/// Short for Network::Instance().SendJson(request).
void send(std::string_view request);

}  // namespace darov
