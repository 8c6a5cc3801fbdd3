/*
 * Runs the mining scene. The time left in User decides between the clock with its two miners and
 * the finished jewel with its buttons. Touches send requests; the Success and Fail methods then
 * bring the scene up to date, and enchant outcomes go to JewelEnchant, which calls ShowMyJewel
 * back when the result may be seen. The clock and the miners run as named sequences, stopped by
 * name before they are started again.
 */
#include "minigames/jewel_mine/jewel_catch_manager.h"

#include <utility>

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/services/reminders.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {
namespace {

constexpr const char* kClock = "SetTimeRemain_SpinTime";
constexpr const char* kMiners = "ShowAnimation";

}  // namespace

// The order of the members matters: event_ is read first because view_ is built from it, and
// enchant_ and alarm_ take their parts out of the finished view_.
JewelCatchManager::JewelCatchManager()
    : MiniGameScene("bg_jewel_mine"),
      event_(Darov::Instance().IsJewel_Event),
      view_(buildJewelMine(content, popUps, event_)),
      enchant_(popUps, view_.oneButtonPopUp, [this] { ShowMyJewel(); }),
      alarm_(view_.alarm) {
    ParseCode::Instance().jewel_Manager = this;
    view_.exchange.button.onTap(BIND(RequestJewelChange));
    view_.enchant.button.onTap(BIND(RequestJewelLevelUp));
    view_.grades.onTap(BIND(ShowJewelGradePopUp_Select));
    view_.frame.howTo.onTap(BIND(ShowHowToUswPopUp));
    view_.frame.starChip.onTap(BIND(TouchStarChip));
    view_.twoButtonPopUp->ok.onTap(BIND(OkayTwoButtonPopUp));
    view_.twoButtonPopUp->onClose(BIND(CloseTwoButtonPopUP));
    view_.oneButtonPopUp->onClose(BIND(CloseOneButtonPopUP));
    view_.gradePopUp->onClose(event_ ? BIND(CloseJewelGradePopUp_Event) : BIND(CloseJewelGradePopUp));
    view_.howToPopUp->onClose(BIND(CloseHowToUsePopUp));
    for (const Miner& miner : view_.miners) {
        // The sound joins the state at the same 0.62 seconds at which the view throws its chips,
        // so both come with the blow.
        miner.animator->addEvent("dig", {Miner::kStroke, [this] { audio_.play("jewel_pick"); }});
    }
}

void JewelCatchManager::start() {
    alarm_.showJewel_Alarm();
    view_.eventBadge->show(event_);
    ShowMyJewel();
    beginGame(view_.frame, {"최초 가입 시 채굴 완료 상태로 시작됩니다. 교환이나 강화를 눌러보세요!",
                            "보석이 없을 경우 30분의 채굴시간이 지나면 에메랄드가 생성됩니다.",
                            "보석이 있을 경우에는 추가로 채굴되지 않습니다.",
                            "보석은 각 단계별로 정해진 스타칩을 사용하여 강화할 수 있으며 실패할 경우 사라집니다.",
                            "강화를 원하지 않을 경우 해당 보석등급에 맞는 게임 머니로 교환 하실 수 있습니다.",
                            "획득한 게임머니는 수신함으로 지급됩니다."});
}

// The clock stood still meanwhile.
void JewelCatchManager::onResume() {
    send(MakeCode::RequestEnterJewelGame());
}

void JewelCatchManager::ShowMyJewel() {
    const int grade = User::Instance().Current_Jewel;
    view_.jewel->setSprite(jewelPicture(grade));
    view_.jewel->show(isJewel(grade));
    view_.name->setText(getJewelName(grade));
    view_.value->setText(getJewelReward(grade, event_));
    checkRemainTime();
}

void JewelCatchManager::checkRemainTime() {
    const double left = secondsUntil(User::Instance().JewelRemainTime);
    // Every redraw comes through here, so the old countdown has to end first or two would write to
    // the same label.
    stop(kClock);
    showMining(left > 0);
    if (left > 0) run(kClock, SetTimeRemain_SpinTime(std::llrint(left)));
}

void JewelCatchManager::showMining(bool mining) {
    view_.mining->show(mining);
    view_.finished->show(!mining);
    view_.name->show(!mining);
    view_.value->show(!mining);
    StopAnimation();
    if (mining) run(kMiners, ShowAnimation());

    // Without a jewel too: what the mine holds once mining has ended is for the server to say.
    view_.exchange.setEnabled(!mining);
    // The best grade, 6, has no further step, so its button stays off even when mining is over.
    view_.enchant.setEnabled(!mining && User::Instance().Current_Jewel != kBestJewel);
}

Sequence JewelCatchManager::SetTimeRemain_SpinTime(std::int64_t seconds) {
    co_await countDown(seconds, [this](std::int64_t left) {
        // With 90 seconds left the clock reads 01 : 30.
        const TimeParts parts(left);
        view_.clock->setText(fmt::format(" {:02} : {:02}", parts.minutes, parts.seconds));
    });
    // This calls showMining directly, because checkRemainTime would stop the very sequence that is
    // running here.
    showMining(false);
    send(MakeCode::RequestEnterJewelGame());
}

Sequence JewelCatchManager::ShowAnimation() {
    // The flag is a member and flips only after a full turn, so a loop stopped midway begins again
    // with the same miner.
    for (;; isLeft = !isLeft) {
        const Miner& miner = view_.miners[isLeft ? 0 : 1];
        miner.start();
        co_await wait(3);
        miner.stop();
    }
}

void JewelCatchManager::StopAnimation() {
    stop(kMiners);
    // Stopping the sequence can cut a turn short before its own stop(), so both miners are put to
    // rest here.
    for (const Miner& miner : view_.miners) miner.stop();
}

void JewelCatchManager::RequestJewelChange() {
    playButtonSound();
    const int grade = User::Instance().Current_Jewel;
    view_.twoButtonPopUp->show(
        getJewelName(grade) + " 교환",
        "[d80000]" + getJewelReward(grade, event_) +
            "[-][1e1c18]으로 교환하시겠습니까?\n교환금은 수신함으로 지급되며\n교환한 보석은 소멸됩니다.");
}

void JewelCatchManager::OkayTwoButtonPopUp() {
    // Only the first touch sends a request; further ones do nothing until CloseTwoButtonPopUP
    // clears the flag.
    if (!std::exchange(isExchanging, true)) send(MakeCode::RequestChangeJewel());
}

void JewelCatchManager::CloseTwoButtonPopUP() {
    isExchanging = false;
    closeWithClick(view_.twoButtonPopUp);
}

void JewelCatchManager::CloseOneButtonPopUP() {
    // Not before it has opened: a touch meant for the pop-up it replaced must not close it.
    if (!view_.oneButtonPopUp->moving()) closeWithClick(view_.oneButtonPopUp);
}

void JewelCatchManager::SuccessJewelChange() {
    ShowMyJewel();
    CloseTwoButtonPopUP();
    reminders::renewJewelNoti();
}

// ShowMyJewel is not called here: the new jewel behind the overlay would give the outcome away.
// JewelEnchant redraws later.
void JewelCatchManager::SuccessJewelLevelUp() {
    view_.frame.showStarChips();
    enchant_.ShowLevelUpPopUp(JewelEnchant::Outcome::Success);
}

void JewelCatchManager::FailJewelLevelUp(bool jewelKept) {
    view_.frame.showStarChips();
    enchant_.ShowLevelUpPopUp(jewelKept ? JewelEnchant::Outcome::Kept : JewelEnchant::Outcome::Broken);
    // A broken jewel changes what the reminder is about; a kept one leaves it as it was.
    if (!jewelKept) reminders::renewJewelNoti();
}

void JewelCatchManager::FailJewel_NotEnoughChip() {
    enchant_.closeAtOnce();
    showNotEnoughStarChips(*view_.oneButtonPopUp);
}

}  // namespace darov
