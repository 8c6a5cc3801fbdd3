/*
 * Runs the betting round: it counts down to the end time, takes a choice and a stake, sends the
 * bet, plays the draw and asks the server for the next round. Placed bets and results live in
 * User, and ShowThisGameMyBetting() redraws the board from them. When the clock runs out on a
 * placed bet, ShowLastGame() starts the draw, and endDraw() closes the circle with a new request.
 * isAnimation is set for that whole time and keeps the clock and NewGameStart() out.
 */
#include "minigames/gwang_select/sadari_manager.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/sound/sound_managers.h"
#include "core/state/preference_keys.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {
namespace {

constexpr const char* kClock = "SetTimeRemaining";
constexpr double kClosedSeconds = 60;

GwangBet placedBet() {
    return {User::Instance().this_game_my_result, User::Instance().this_game_my_starchip};
}

GwangBet lastParticipation() {
    return {User::Instance().sadari_my_result, User::Instance().sadari_my_starchip};
}

// Does nothing when the music preference is off, so the end of a draw cannot unmute music the
// player has switched off.
void muteMusic(bool muted) {
    if (prefs::kMusic.on()) BG_Manager::Instance().audio.setMuted(muted);
}

}  // namespace

SadariManager::SadariManager()
    : MiniGameScene("bg_gwang_select"),
      view_(buildGwangSelect(content, popUps)),
      board_(view_.board),
      AniManager(content, [this] { endDraw(); }) {
    ParseCode::Instance().sadariController = this;
    view_.board.choices[0].button.onTap(BIND(Select_3_Gwang));
    view_.board.choices[1].button.onTap(BIND(Select_8_Gwang));
    for (std::size_t i = 0; i < kGwangStakes.size(); ++i) {
        const int stake = kGwangStakes[i];
        view_.board.stakes[i].onTap({fmt::format("Select_betting_{}", stake), [=, this] { selectStake(stake); }});
    }
    view_.board.bet.button.onTap(BIND(TouchBetting_Btn));
    view_.history.onTap(BIND(showResultButtonPopUp));
    view_.frame.howTo.onTap(BIND(ShowHowToUsePopUp));
    view_.frame.starChip.onTap(BIND(TouchStarChip));

    // The back key closes the confirmation without a click.
    view_.confirmPopUp->onClose({"closeConfirmation", [this] { view_.confirmPopUp->close(); }});
    view_.confirmPopUp->ok.onTap(BIND(Confirm_OK_btn));
    view_.confirmPopUp->cancel.onTap(BIND(Confirm_NO_btn));
    view_.warningPopUp->onClose(BIND(CloseWarningPopUp));
    view_.donePopUp->onClose(BIND(CloseWarningPopUp2));
    view_.result.ok.onTap(BIND(CloseResultPopUp));
    view_.result.popUp->onClose(BIND(CloseResultPopUp));
    view_.historyPopUp->onClose(BIND(closeResultButtonPopUp));
    view_.howToPopUp->onClose(BIND(CloseHowtoUsePopUp));
}

void SadariManager::start() {
    showRound();
    AniManager.ShowAniTime();
    // A draw still to be shown goes before the clock: it sets isAnimation, so restartClock() does
    // nothing until the draw has ended.
    if (isGwang(User::Instance().sadari_my_result)) ShowLastGame();
    restartClock();
    ShowThisGameMyBetting();
    beginGame(
        view_.frame,
        {"광선택 게임은 스타칩을 사용합니다.", "3시간에 1회, 하루 8회(AM/PM 12시, 3시, 6시, 9시)가 진행됩니다.",
         "3광/8광 중 원하는 곳에 원하는 개수만큼 베팅합니다.", "남은 시간이 1분 이하일 경우에는 베팅할 수 없습니다.",
         "결과와 일치할 경우 건 스타칩의 2배를 획득합니다.", "획득한 스타칩은 수신함으로 지급됩니다."});
}

void SadariManager::onResume() {
    restartClock();
}

void SadariManager::showRound() {
    // The server need not name the round; once it has, its number stands, 0 included.
    const auto listed = static_cast<int>(ParseCode::Instance().sadaridataList.size());
    // With three results listed and no number from the server, this is round 4.
    view_.round->setText("[b]" + std::to_string(User::Instance().sadari_thisGameNum.value_or(listed + 1)));
}

void SadariManager::restartClock() {
    if (!isAnimation) restart(kClock, SetTimeRemaining());
}

Sequence SadariManager::SetTimeRemaining() {
    User& user = User::Instance();
    view_.time->fadeTo(1, 0.1f);
    // The round was already over when the clock started, so new data is requested instead of
    // counting.
    if (user.sadari_endtime <= now()) {
        send(MakeCode::RequestSadariResult());
        co_return;
    }
    for (;;) {
        // Worked out from the end time on each pass, so delays do not add up. The display drops
        // fractions: 60.4 s reads 00 : 01 : 00 while betting is still open, and the next pass
        // closes it.
        const double left = secondsUntil(user.sadari_endtime);
        const TimeParts parts(static_cast<std::int64_t>(left));
        view_.time->setText(fmt::format("남은시간  {:02} : {:02} : {:02}", parts.hours, parts.minutes, parts.seconds));
        if (left <= 0) break;
        nobetting_time = left <= kClosedSeconds;
        if (nobetting_time) resultSeen_ = false;
        ShowThisGameMyBetting();
        co_await wait(1);
    }

    // Without a bet there is no draw to show, only a short pause before the request.
    if (!placedBet()) {
        co_await wait(0.5);
        send(MakeCode::RequestSadariResult());
        co_return;
    }
    // The bet moves from the running round to the last one, where ShowLastGame() reads it.
    // Clearing the choice is enough to make placedBet() false, whatever stake remains.
    user.sadari_my_result = std::exchange(user.this_game_my_result, kNoGwang);
    user.sadari_my_starchip = user.this_game_my_starchip;
    user.sadari_result = user.thisGameResult;
    ShowLastGame();
}

void SadariManager::ShowThisGameMyBetting() {
    using enum BetBoard::Phase;
    // The order of these tests counts: a draw goes first, and a placed bet goes before the closing
    // minute, so a player who has bet does not see the refusal.
    if (isAnimation) return board_.show(Drawing, drawnBet_, drawnBet_);
    if (placedBet()) return board_.show(Placed, placedBet(), placedBet());
    board_.show(nobetting_time ? Closed : Open, {selected_value, bettingAmount},
                resultSeen_ ? GwangBet{} : lastParticipation());
}

void SadariManager::NewGameStart() {
    // The draw asks again when it ends.
    if (isAnimation) return;
    selected_value = kNoGwang;
    bettingAmount = 0;
    // Its OK button would send the choice and the stake, which have just been reset to 0.
    view_.confirmPopUp->close();
    showRound();
    restartClock();
    ShowThisGameMyBetting();
}

// Needs no check for a placed bet, unlike selectStake(), because BetBoard lets the two cards be
// tapped only in its Open phase.
void SadariManager::selectGwang(int choice) {
    playButtonSound();
    selected_value = choice;
    ShowThisGameMyBetting();
}

void SadariManager::selectStake(int stake) {
    playButtonSound();
    if (placedBet()) return AlreadyBetting();
    bettingAmount = stake;
    ShowThisGameMyBetting();
}

void SadariManager::TouchBetting_Btn() {
    playButtonSound();
    if (placedBet()) return AlreadyBetting();
    if (selected_value == kNoGwang) return ShowWarningPopUp("광 선택 게임", "광을 선택해 주세요.");
    if (User::Instance().coin < bettingAmount) return showNotEnoughStarChips(*view_.warningPopUp);
    if (bettingAmount == 0) return ShowWarningPopUp("광 선택 게임", "베팅액을 선택해 주세요.");
    view_.confirmPopUp->show("베팅 확인", fmt::format("[d80000]{}[-][1e1c18]에 {}개를 베팅 하시겠습니까?[-]",
                                                      gwangName(selected_value), bettingAmount));
}

void SadariManager::Confirm_OK_btn() {
    playButtonSound();
    view_.confirmPopUp->setIn(false);
    // Tested again because the closing minute may have begun since the question was asked, say at
    // 65 s, and answered at 55 s.
    if (nobetting_time) return ShowWarningPopUp("베팅 오류", "남은 시간이 1분 이하일 경우에는\n베팅할 수 없습니다.");
    send(MakeCode::SendMySadari_betting(selected_value, bettingAmount));
}

// The new bet must be in User before this is called, since it is not stored here and the board
// would otherwise stay open.
void SadariManager::successBetting() {
    view_.frame.showStarChips();
    ShowThisGameMyBetting();
    view_.donePopUp->show("베팅 완료", "베팅이 완료 되었습니다.");
}

void SadariManager::AlreadyBetting() {
    ShowWarningPopUp("베팅 횟수 초과", "이번 회차에는 이미 베팅 한 상태입니다.\n다음 베팅 시간을 기다려 주세요.");
}

void SadariManager::ShowWarningPopUp(std::string title, std::string text) {
    view_.warningPopUp->show(std::move(title), std::move(text));
}

void SadariManager::ShowLastGame() {
    User& user = User::Instance();
    isAnimation = user.IsLastShowTime = true;
    // Copied, so that the board and the result popup keep to one bet and one result even if User
    // changes during the draw.
    drawnBet_ = {user.sadari_my_result, user.sadari_my_starchip};
    drawnResult_ = user.sadari_result;
    ShowThisGameMyBetting();
    run(beginDraw());
}

Sequence SadariManager::beginDraw() {
    muteMusic(true);
    co_await wait(0.3);
    audio_.play("gwang_start");
    audio_.play("gwang_draw_background");
    view_.time->fadeTo(0, 0.4f);
    AniManager.showShuffleStartBack(drawnResult_);
    // The captions take 2 s, so this sound starts with the first shuffle pass.
    co_await wait(2);
    audio_.play("gwang_draw");
}

void SadariManager::endDraw() {
    if (std::exchange(User::Instance().IsLastShowTime, false)) ShowLastGameResultPopUp();
    EndAnimationAndRequestNew();
    muteMusic(false);
}

void SadariManager::ShowLastGameResultPopUp() {
    const GwangResultView& view = view_.result;
    const bool won = drawnBet_.choice == drawnResult_;
    view.choice->setSprite(gwangPicture(drawnBet_.choice));
    view.result->setSprite(gwangPicture(drawnResult_));
    view.verdict->setSprite(won ? "select_btn_pick_good" : "select_btn_pick_fail");
    view.verdict.scaled(2.2f)->scaleTo(1, 0.45f, Ease::InCubic);
    // Twice the stake, so 250 is announced as 500. This is text alone; no chips are credited here.
    view.reward->setText(won ? fmt::format("스타칩 {}개를 획득하셨습니다.", std::int64_t{2} * drawnBet_.stake)
                             : "보상을 획득하지 못하였습니다.");
    view.note->setText(won ? "*보상은 수신함으로 지급되었습니다." : "*다음 기회를 노려주세요");
    view.popUp->open();
}

void SadariManager::CloseResultPopUp() {
    closeWithClick(view_.result.popUp);
    resultSeen_ = true;
    ShowThisGameMyBetting();
}

void SadariManager::EndAnimationAndRequestNew() {
    // Cleared before the board is redrawn and the request is sent, since NewGameStart() returns at
    // once during a draw.
    isAnimation = false;
    selected_value = kNoGwang;
    bettingAmount = 0;
    ShowThisGameMyBetting();
    send(MakeCode::RequestSadariResult());
}

void SadariManager::showResultButtonPopUp() {
    // Yesterday's results must not stand in for rounds that today has not had yet.
    for (const auto& slot : view_.historySlots) slot->setSprite(gwangPicture(kNoGwang));
    const auto& rounds = ParseCode::Instance().sadaridataList;
    for (const SadariData& row : std::span(rounds).first(std::min(rounds.size(), view_.historySlots.size()))) {
        // Rows are placed by their own number, so their order does not matter: round 3 goes to
        // slot 2. Numbers outside 1 to 8 would index outside the array and are skipped.
        if (row.game_num < 1 || row.game_num > kGwangRoundsPerDay) continue;
        view_.historySlots[static_cast<std::size_t>(row.game_num - 1)]->setSprite(gwangPicture(row.game_result));
    }
    openWithClick(view_.historyPopUp);
}

}  // namespace darov
