/*
 * Opens a second, separate host whose one scene shows a message naming the taken folder. Control
 * goes from showFolderInUse through the registered scene factory to runInWindow, and both the
 * message's button and Back end in host().quit().
 */
#include "app/folder_in_use.h"

#include <fmt/core.h>

#include "core/ui/pop_up.h"
#include "core/ui/pop_up_scene.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/window.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

class FolderInUseScene : public PopUpScene {
public:
    explicit FolderInUseScene(const std::string& folder) {
        host().stage()->add<Sprite>("bg_wood").atDepth(-1).spanning(Span::Cover);
        const auto message = popUps->add<MessagePopUp>(MessageStyle{.size = {760, 400}});
        message->onClose({"Quit", [] { host().quit(); }});
        message->show("이미 실행 중입니다", fmt::format("다로브가 같은 데이터 폴더로 이미 실행 중입니다.\n{}\n\n"
                                                        "실행 중인 게임을 닫고 다시 시작해 주세요.",
                                                        folder));
    }

private:
    void onBackWithoutPopUp() override { host().quit(); }
};

}  // namespace

void showFolderInUse(const HostOptions& options, const std::string& folder) {
    // Only this copy loses its data folder; the caller's options stay as they are.
    HostOptions alone = options;
    // It must not touch the folder that the other copy is using.
    alone.dataDir.clear();
    Host host(alone);
    host.addScene("FolderInUse", [folder] { return std::make_unique<FolderInUseScene>(folder); });
    host.loadScene("FolderInUse");
    // A missing window is logged and not passed on: main has already printed the reason to stderr
    // and still has its exit status to return.
    try {
        runInWindow(host, "다로브", "icon_gold");
    } catch (const std::exception& failure) {
        logInfo("no window to say so in: {}", failure.what());
    }
}

}  // namespace darov
