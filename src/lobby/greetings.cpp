/*
 * Greets the player in a chain where the end of one step starts the next: the attendance board,
 * the tutorial or the expulsion message, then a pop-up chosen by priority from the user's state.
 * The expulsion message ends the chain. One-time flags are cleared in the same expression that
 * reads them, so they greet once. The offers lead on to the shop, the mailbox or the bank.
 */
#include "lobby/greetings.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/day_mark.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "platform/host/host.h"

namespace darov {
namespace {

constexpr std::int64_t kStartingMoney = 2'000'000;
constexpr std::int64_t kLeastToPlay = 20'000;
constexpr std::int64_t kLeastWithdrawal = 10'000;
// The least that the shop turns into money.
constexpr int kLeastStarChips = 10;
constexpr int kLeastDiamonds = 20;

// Infers a new account from the untouched starting money and the lack of any win or loss in both
// games.
bool isNewAccount(const User& user) {
    return user.asset == kStartingMoney && user.twoCard_win_count == 0 && user.twoCard_lose_count == 0 &&
           user.threeCard_win_count == 0 && user.threeCard_lose_count == 0;
}

std::function<void()> goShop(int tab) {
    return [tab] {
        Darov::Instance().whereGoShop = tab;
        loadScene(SceneId::Shop);
    };
}

}  // namespace

Greetings::Greetings(LobbyShell& shell, const LobbyView& lobby, ChannelChoice& channels)
    : shell_(shell), lobby_(lobby), channels_(channels), view_(buildGreetings(shell.popUps)) {
    view_.comeBack->onClose(BIND(CloseComeBackPopUp));
    view_.comeBackOk.onTap(BIND(CloseComeBackPopUp));
    view_.freeCharge->onClose(BIND(closeFreeChargePopUp));
    view_.existBalance->onClose(BIND(closeExistBalancePopUp));
    view_.existBalance->ok.onTap(BIND(OkayExistBalancePopUp));
}

void Greetings::start() {
    after(0.1, [this] { User::Instance().attend == 0 ? CheckTutorial() : ShowAttendPopUP(); });
}

void Greetings::ShowAttendPopUP() {
    // attend is cleared before the chain goes on, so a later start() would skip the board.
    attendance_.emplace(shell_.popUps, User::Instance().attend, [this] {
        User::Instance().attend = 0;
        User::Instance().reservation_attendPopUp = false;
        CheckTutorial();
    });
}

void Greetings::CheckTutorial() {
    User& user = User::Instance();
    // While the tutorial is chosen, the exchange below is not reached and forceOut stays set.
    if (!kShowTutorial.on() && isNewAccount(user)) {
        tutorial_.emplace(buildTutorial(host().stage(), lobby_), [this] { finish_tuto(); });
    } else if (std::exchange(user.forceOut, false)) {
        // finish_tuto() is not called on this path, so the flag has to be cleared here.
        shell_.isTutorial = false;
        shell_.ShowOneButtonPopUp("강제 퇴장", "기존 방 유저들의 투표로\n방에서 강제 퇴장 되었습니다.");
    } else {
        finish_tuto();
    }
}

void Greetings::finish_tuto() {
    shell_.isTutorial = false;
    run(Check_Review_And_FreeCharge());
}

// The first matching case wins. A one-time flag further down keeps its value, because its exchange
// is not evaluated.
Sequence Greetings::Check_Review_And_FreeCharge() {
    co_await wait(0.1);
    User& user = User::Instance();
    if (std::exchange(user.isComeBack, false)) {
        view_.comeBack->open();
    } else if (user.isBlock && !kNotToday.isToday()) {
        channels_.FailChannelIn60();
    } else if (std::exchange(user.isFreeChargeButNotEnoughMoney, false)) {
        view_.freeCharge->footnote->setText(fmt::format("남은 횟수 : {}", user.recharge));
        view_.freeCharge->open();
    } else if (user.asset < kLeastToPlay && user.balance >= kLeastWithdrawal) {
        // With 15,000 in hand and 10,000 in the vault, the vault is offered. With 9,999 there, the
        // next case decides, and it needs recharge to be 0.
        view_.existBalance->footnote->setText(convertHangul(user.balance));
        view_.existBalance->open();
    } else if (user.asset < kLeastToPlay && user.recharge == 0) {
        suggestMoney();
    }
}

// Checks in order what the player could still turn into money: 10 star chips win over 20 diamonds,
// and both over unread mail. With none of these, the diamond tab is suggested.
void Greetings::suggestMoney() {
    constexpr const char* kGoShop = "무료 충전 횟수가 모두 소진되었습니다.\n상점으로 이동하시겠습니까?";
    const User& user = User::Instance();
    if (user.coin >= kLeastStarChips) {
        shell_.ShowTwoButtonPopUp("알림",
                                  "무료 충전 횟수가 모두 소진되었습니다.\n남아있는 스타칩을 금으로 교환 가능합니다.\n"
                                  "상점으로 이동하시겠습니까?",
                                  goShop(kShopStarChipTab));
    } else if (user.cash >= kLeastDiamonds) {
        shell_.ShowTwoButtonPopUp("알림", kGoShop, goShop(kShopItemTab));
    } else if (user.isMessageNew) {
        shell_.ShowTwoButtonPopUp("알림", "수신함에 받지 않은 보상이 있습니다.\n수신함으로 이동하시겠습니까?",
                                  [this] { after(0.7, [this] { fire(shell_.ClickMessage); }); });
    } else {
        shell_.ShowTwoButtonPopUp("알림", kGoShop, goShop(kShopDiamondTab));
    }
}

void Greetings::CloseComeBackPopUp() {
    view_.comeBack->close();
}

void Greetings::closeFreeChargePopUp() {
    playButtonSound();
    view_.freeCharge->close();
}

void Greetings::closeExistBalancePopUp() {
    playButtonSound();
    view_.existBalance->close();
}

// Loads no scene itself: both flags are set before the request is sent.
void Greetings::OkayExistBalancePopUp() {
    view_.existBalance->close();
    Darov::Instance().Iswithdraw = true;
    Darov::Instance().goBank = true;
    send(MakeCode::RequestMissionAndAchieve());
}

}  // namespace darov
