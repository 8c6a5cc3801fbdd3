#include "app/application.h"

#include <fmt/core.h>

#include "app/scenes.h"
#include "standin/stand_in.h"

namespace darov {
namespace {

/// Heard once, until the account can be written again: what the player does meanwhile may not be there next time.
void tellOfLoss(Toasts& notices, const std::string& folder) {
    notices.show({"icon_warning", "게임 기록을 저장하지 못했습니다",
                  fmt::format("{}에 쓸 수 없습니다.\n쓸 수 있게 되면 다시 저장합니다.", folder), 12});
}

/// Also points at it every address that was not given.
std::shared_ptr<standin::StandIn> startStandIn(Host& host, Toasts& notices, Options& options) {
    Deployment& deployment = options.deployment;
    // Its draws must not mirror the client's.
    const standin::Options settings{
        .dataDirectory = options.host.dataDir,
        .seed = Random(options.host.seed).next(),
        .utcOffsetSeconds = host.utcOffsetSeconds(),
        .assetDirectory = options.host.assetDir,
        .oneStoreProductIds = deployment.oneStoreProductIds,
        .onSaveFailed = [&notices, folder = options.host.dataDir](const std::string&) { tellOfLoss(notices, folder); }};
    auto standIn = std::make_shared<standin::StandIn>(settings, [&host] { return host.now(); });
    host.addPeer(standIn, [peer = standIn.get()] { peer->poll(); });

    const standin::Addresses& at = standIn->addresses();
    deployment.serverIp = at.serverIp;
    deployment.serverPort = at.serverPort;
    if (!options.given.contains("web-host")) deployment.webHost = at.webHost;
    if (!options.given.contains("photo-base")) deployment.photoBase = at.photoBase;
    if (!options.given.contains("status-url")) deployment.statusUrl = at.statusUrl;
    if (!options.given.contains("relay-base")) deployment.relayBase = at.relayBase;
    return standIn;
}

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)),
      lock_(options_.host.dataDir),
      host_(options_.host),
      standIn_(options_.usesStandIn() ? startStandIn(host_, notices_, options_) : nullptr),
      client_(options_.deployment) {
    addScenes(host_);
    host_.loadScene("IntroScene");
}

Application::~Application() = default;

}  // namespace darov
