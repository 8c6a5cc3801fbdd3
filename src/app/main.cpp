#include <random>

#include <fmt/core.h>

#include "app/application.h"
#include "platform/host/alert.h"
#include "platform/host/window.h"

int main(int argc, char** argv) try {
    darov::Options options;
    options.host.seed = std::random_device{}();
    if (const auto status = darov::parseOptions(argc, argv, options)) return *status;
    darov::useRealTime(options.host);

    darov::Application application(std::move(options));
    darov::runInWindow(application.host(), "다로브", "icon_gold");
    return 0;
} catch (const darov::FolderInUse& inUse) {
    fmt::print(stderr, "darov: {}\n", inUse.what());
    // Started from a desktop, the player sees no terminal.
    darov::showAlert("다로브", fmt::format("다로브가 이미 실행 중입니다.\n같은 데이터 폴더를 두 게임이 함께 쓸 수는 "
                                           "없습니다.\n\n{}\n\n실행 중인 게임을 닫고 다시 시작해 주세요.",
                                           inUse.folder));
    return 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "darov: {}\n", failure.what());
    return 1;
}
