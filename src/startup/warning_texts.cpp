/*
 * Maps warning numbers to the title and message of a pop-up, with one function for general
 * warnings and one for timed limits. Fixed texts are returned as they are; ban texts are put
 * together from a table of reasons and the signed-in user's data. User, deployment and notice
 * values are read at the moment of the call, so they must be filled in before it. A number that a
 * function does not know yields nothing.
 */
#include "startup/warning_texts.h"

#include <array>

#include <fmt/core.h>

#include "core/screens/loading_screen.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/user.h"
#include "core/ui/pop_up.h"

namespace darov {
namespace {

// The two phrases are not interchangeable. The suspension sentence adds the particle 로 itself,
// while the permanent phrase already ends in it, so each must be written for its own template.
struct BanReason {
    const char* suspension;
    const char* permanent;
};

/// By User::BanMessage, from 1.
constexpr std::array<BanReason, 7> kBanReasons{{
    {"타 회원에게 불쾌감, 모욕감을 주는 행위", "비매너 행위로"},
    {"원활한 게임 진행 및 운영 방해 행위", "게임 진행 및 운영 방해로"},
    {"불법 프로그램 사용 및 유포 행위", "불법 프로그램 사용 및 유포로"},
    {"게임 내 시스템 악용 및 어뷰징 행위", "시스템 악용 및 어뷰징으로"},
    {"현금거래 행위 및 상업 광고 행위", "현금거래 및 광고로"},
    {"계정 도용 및 개인정보 유출 행위", "계정 도용 및 개인 정보 유출로"},
    {"게임 내 명칭 정책 위반 행위", "비정상적인 닉네임으로"},
}};

constexpr char kDailyLossText[] =
    "게임산업진흥법 웹보드게임 관련 시행령에 따라\n하루 게임머니 60조 이상 손실 시 24시간 동안\n"
    "게임 이용이 제한됩니다. 이점 양해 부탁드립니다.";

const BanReason* banReason(int message) {
    // Numbers count from 1, so 1 picks element 0 and 7 the last, while 0 and 8 give null.
    // std::ssize is signed, which keeps the comparison with an int free of conversion surprises.
    if (message < 1 || message > std::ssize(kBanReasons)) return nullptr;
    return &kBanReasons[static_cast<std::size_t>(message - 1)];
}

std::string Ban_Text(int message) {
    const BanReason* reason = banReason(message);
    // A number without a reason gives an empty string, as it does for the permanent ban, and ban()
    // then adds its contact line to that.
    if (!reason) return {};
    return fmt::format("{}로 인해\n{}  까지 게임 이용이 정지됩니다.", reason->suspension, User::Instance().BanLastDate);
}

std::string Ban_Text_GameOut(int message) {
    const BanReason* reason = banReason(message);
    return reason ? fmt::format("{} 인해\n영구 정지되었습니다.", reason->permanent) : std::string();
}

// Shared by both kinds of ban: the reason comes first and the support contact on the next line.
TitledText ban(const std::string& reason) {
    return {"계정정지",
            fmt::format("{}\n자세한 사항은 {}로 문의 바랍니다.", reason, Deployment::Instance().supportAddress)};
}

// `remedy` becomes the second line; title and first line are the same for each Google sign-in
// problem.
TitledText signInFailure(const std::string& remedy) {
    return {"구글 로그인 실패", "구글Play에 로그인 하는데 문제가 발생했습니다.\n" + remedy};
}

}  // namespace

void TitledText::showIn(MessagePopUp& popUp) const {
    popUp.show(title, text);
}

// `maintenanceText` is used for the maintenance number alone; for the others its value does not
// matter.
std::optional<TitledText> warningText(int number, const std::string& maintenanceText) {
    switch (number) {
        case kWarningTermsRefused: return TitledText{"약관 미동의", "약관에 동의하여야만 게임 이용이 가능합니다."};
        case kWarningUpdate:
            return TitledText{"업데이트", "새 버전이 나왔습니다.\n마켓에서 업데이트하고 이용바랍니다."};
        // A permanent ban names no date; the suspension in timedWarningText() also gives the last
        // day from the user's data.
        case kWarningPermanentBan: return ban(Ban_Text_GameOut(User::Instance().BanMessage));
        case kWarningNicknameTaken: return TitledText{"닉네임 중복", "이미 사용중인 닉네임입니다."};
        case kWarningNoNetwork:
            return TitledText{"네트워크 오류",
                              "연결가능한 네트워크가 없습니다.\n네트워크 확인 후 다시 시도해 주시길 바랍니다."};
        case kWarningLoginFailed:
            return TitledText{"로그인 실패", "지금은 서버에 접속할 수 없습니다.\n잠시 후 다시 시도해 주시길 바랍니다."};
        case kWarningSignUpFailed:
            return TitledText{"회원가입 실패", fmt::format("회원가입에 실패했습니다.\n{}으로 문의 하시길 바랍니다.",
                                                           Deployment::Instance().supportAddress)};
        case kWarningMaintenance: return TitledText{"점검중", maintenanceText};
        case kWarningNoAccount: return signInFailure("Google 계정에 로그인해야 합니다.");
        case kWarningServicesUpdate: return signInFailure("Play서비스 업데이트가 필요합니다.");
        case kWarningNotice: return TitledText{"공지사항", Darov::Instance().Notice};
        default: return std::nullopt;
    }
}

std::optional<TitledText> timedWarningText(int number) {
    switch (number) {
        case kTimedSuspension: return ban(Ban_Text(User::Instance().BanMessage));
        case kTimedDailyLoss: return TitledText{"접속제한", kDailyLossText};
        case kTimedSelfLimit:
            return TitledText{
                "이용제한",
                "자가 이용 제한 설정으로 로그인이 불가합니다.\n남은 이용 제한 시간을 확인 하시길 바랍니다."};
        default: return std::nullopt;
    }
}

}  // namespace darov
