/*
 * Moves the panels at the top edge in and out. Each show method fills its texts first, then calls
 * dropIn(), which clears away the other panels and the kick chooser, and the passing ones finish
 * with slideOutAfter(). The shutdown panel gets no such timer and is not among those dropIn()
 * hides, so it stays visible, and isShowTimePopUp() can read its state from the node itself.
 */
#include "table/room/notices.h"

#include <fmt/core.h>

#include "core/ui/timed_text.h"
#include "table/table.h"

namespace darov::table {
namespace {

constexpr const char* kCountdown = "SetTimeRemain_ServerDown";
constexpr const char* kServerDown = "서버가 종료 됩니다.";
constexpr float kSlideSeconds = 0.49f;

// The flag is global to the program and does not depend on this table's shutdown panel having been
// shown.
bool shutdownAnnounced() {
    return Darov::Instance().ServerOutOhMyGod;
}

void showScore(const Ref<Label>& score, const Ref<Label>& rate, int wins, int losses) {
    score->setText(fmt::format("{}승 {}패", wins, losses));
    rate->setText(std::to_string(winRate(wins, losses)));
}

}  // namespace

Notices::Notices(Table& owner) : TableFeature(owner), view_(buildNotices(table.view.front)) {
    if (room.isStarChipGame) view_.infoMoneyChangeTitleText->setText("갯수 변화");
}

void Notices::dropIn(const DropPanel& panel) {
    // The panel being dropped may be in this list too; it is shown again below.
    for (const DropPanel& other : {view_.noticePopObj, view_.jackpotNoticePopObj, view_.userInfoPopObj})
        other.node->hide();
    // The chooser keeps its own open flag, so it is closed through its owner and not by hiding its
    // node. KickVote sets that flag again after its own call to dropIn().
    table.kickVote.hideChooser();
    // Starting from the parked height gives a full slide even if the panel was already down or
    // halfway.
    panel.node.at(0, panel.parkedY)->show();
    runAction(CCEaseOut::action(CCMoveToLocal::action(panel.node, {0, 0}, kSlideSeconds), 3));
}

void Notices::slideOut(const DropPanel& panel) {
    runAction(CCEaseIn::action(CCMoveToLocal::action(panel.node, {0, panel.parkedY}, kSlideSeconds), 3));
}

void Notices::slideOutAfter(const DropPanel& panel, float seconds) {
    // Drops the timer of the panel's previous showing. With a three second banner at 0 s and
    // another at 2 s, the second stays until 5 s instead of leaving at 3 s.
    stop(panel.node->name);
    // The panel is captured by value, since the reference may be gone when the timer fires.
    after(panel.node->name, seconds, [=, this] { slideOut(panel); });
}

void Notices::showPopUp(std::string text, bool isForever) {
    if (shutdownAnnounced()) return;
    view_.noticePopUpText->setText(std::move(text));
    dropIn(view_.noticePopObj);
    if (!isForever) slideOutAfter(view_.noticePopObj, kBannerSeconds);
}

// Does not ask shutdownAnnounced(), so it appears even after the announcement.
void Notices::showTimedPopUp(std::string text, float time) {
    table.sound.playSound("sound_noticeBell");
    view_.noticePopUpText->setText(std::move(text));
    dropIn(view_.noticePopObj);
    slideOutAfter(view_.noticePopObj, time);
}

void Notices::showUserInfo(const User& player) {
    if (shutdownAnnounced()) return;
    view_.infoNickNameText->setText(player.nickname + "님의 정보");
    showScore(view_.infoTotalScoreText, view_.infoTotalScoreText2, player.totalScoreWin, player.totalScoreLose);
    showScore(view_.infoScoreText, view_.infoScoreText2, player.scoreWin, player.scoreLose);
    // Only a gain gets a plus sign here; zero and losses show just what moneyText() returns.
    view_.infoTodayMoneyChangeText->setText((player.todayMoneyChange > 0 ? "+" : "") +
                                            moneyText(player.todayMoneyChange));
    view_.infoAllinCountText->setText(fmt::format("{}회", player.madeAllinCount));
    dropIn(view_.userInfoPopObj);
    slideOutAfter(view_.userInfoPopObj, kBannerSeconds);
}

// The shutdown check is made by the caller, Jackpot::showJackpotOther().
void Notices::showJackpotNotice(std::int64_t money, std::string gameName, std::string nickName) {
    view_.jackpotNoticeMoneyText->setText(setMoneyText2(money));
    view_.jackpotNoticeGameNameText->setText(std::move(gameName));
    view_.jackpotNoticeNickText->setText(std::move(nickName));
    dropIn(view_.jackpotNoticePopObj);
    slideOutAfter(view_.jackpotNoticePopObj, kBannerSeconds);
}

void Notices::showShutDownPopUp() {
    table.sound.playSound("sound_noticeBell");
    view_.timePopUpText->setText("서비스 점검을 위해 서버가 종료됩니다.\n게임을 종료해주세요!");
    view_.timePopUpTimeText->setText(kServerDown);
    restart(kCountdown, SetTimeRemain_ServerDown(view_.timePopUpTimeText, "", kServerDown));
    dropIn(view_.shutDownPopObj);
}

}  // namespace darov::table
