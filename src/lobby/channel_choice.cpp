/*
 * Lets the player choose a game and a channel and explains a refusal. showGame stores the choice
 * of game, restarts the repeated request for its rooms and calls CheckChannelInto, which locks or
 * opens the cards. A tap on a card goes to RequestChannelGo, which tests the block, the shutdown
 * and the money in that order, then enters or opens a pop-up. A block's remaining time counts down
 * in blockPopUp_ and ends in liftBlock, which updates the locks. The locks and the taps read the
 * same state in User and Darov.
 */
#include "lobby/channel_choice.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/day_mark.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "core/text/money_text.h"
#include "core/ui/timed_text.h"
#include "lobby/channel_rules.h"

namespace darov {
namespace {

/// With more diamonds than this, money can be bought on the item tab.
constexpr int kFewDiamonds = 20;

}  // namespace

ChannelChoice::ChannelChoice(LobbyShell& shell, ChannelsView view)
    : shell_(shell),
      view_(std::move(view)),
      moneyWarning_(shell.popUps->add<MessagePopUp>(MessageStyle{.ok = "상점 가기", .cancel = "닫기"})),
      blockPopUp_(shell.popUps->add<MessagePopUp>(MessageStyle{.size = {720, 420}, .footnote = true})) {
    ParseCode::Instance().lobbyChannels = this;
    shell_.CheckChannelInto = [this] { CheckChannelInto(); };
    // Takes the function set just above, so the two lines must keep this order.
    shell_.notices.beforeShutdownPanel = shell_.CheckChannelInto;

    view_.twoCard.onTap({"Select_2_Card", [this] { selectGame(2); }});
    view_.threeCard.onTap({"Select_3_Card", [this] { selectGame(3); }});
    for (int channel = 1; const ChannelCard& card : view_.cards) {
        card.button.onTap(BIND(RequestChannelGo, channel));
        const ChannelLimit& limit = User::Instance().channelLimits[static_cast<std::size_t>(channel - 1)];
        card.moneyRange->setText(channel == kUserRoomChannel ? "방 만들기 · 찾기" : moneyRangeText(limit));
        ++channel;
    }
    moneyWarning_->ok.onTap(BIND(goShopToMoney));
    moneyWarning_->onClose(BIND(closeWarningGoGame));
    blockPopUp_->onClose(BIND(CloseOneButtonPopUPWithTime));
}

void ChannelChoice::GameInit() {
    showChannelCount();
    // Not through selectGame: current_game starts at 2, so a stored 2 would be taken for no change
    // and nothing would be shown. Any stored value but 2 gives the three-card game.
    showGame(prefs::kCardCount.get() == 2 ? 2 : 3);
}

void ChannelChoice::selectGame(int cards) {
    if (cards == current_game) return;
    playButtonSound();
    showGame(cards);
}

void ChannelChoice::showGame(int cards) {
    current_game = cards;
    prefs::kCardCount.set(cards);
    view_.twoCard->setOn(cards == 2);
    view_.threeCard->setOn(cards == 3);
    // Replaces the loop of the game before, so only one keeps asking.
    restart("SendChannelCount", SendChannelCount());
    view_.panel->moveIn();
    CheckChannelInto();
}

const char* ChannelChoice::gameName() const {
    return current_game == 2 ? kTwoCardGame : kThreeCardGame;
}

Sequence ChannelChoice::SendChannelCount() {
    for (;;) {
        // Switching games again within this wait restarts the loop before it has sent anything, so
        // a game merely passed through is not asked for.
        co_await wait(0.15);
        send(MakeCode::RequestSetGameForRoomList(gameName()));
        co_await wait(10);
    }
}

void ChannelChoice::showChannelCount() {
    for (std::size_t index = 0; index < view_.cards.size(); ++index)
        view_.cards[index].Channel_Count->setText(Darov::Instance().channelCount[index]);
}

void ChannelChoice::CheckChannelInto() {
    const User& user = User::Instance();
    const bool barred = user.isBlock || Darov::Instance().ServerOutOhMyGod;
    for (int channel = 1; const ChannelCard& card : view_.cards) {
        // A block or an announced shutdown closes every card, whatever the money allows.
        const bool open = admission(user, channel++) == Admission::Open && !barred;
        card.LockGameObj->show(!open);
        card.Lock->show(!open);
        card.ChannelAni->play(open ? "open" : "locked");
    }
}

void ChannelChoice::RequestChannelGo(int channel) {
    playButtonSound();
    if (!shell_.takeTouch()) return shell_.changeTouchTrue();

    const User& user = User::Instance();
    if (user.isBlock) return FailChannelIn60();
    if (Darov::Instance().ServerOutOhMyGod) {
        shell_.notices.shutdownPanel()->moveOut();
        shell_.ShowOneButtonPopUp("점검", "서버 점검 공지중에는 입장할 수 없습니다.\n이용에 불편을 드려 죄송합니다.",
                                  true);
        return;
    }

    // Set before entering: enter sends this name half a second later and reads it only then.
    Darov::Instance().currentChannelName = fmt::format("{}_{}", gameName(), channel);
    const ChannelLimit& limit = user.channelLimits[static_cast<std::size_t>(channel - 1)];
    switch (admission(user, channel)) {
        case Admission::Open: return enter(channel);
        case Admission::TooPoor: return showWarningGoGame(convertHangul(limit.minimum));
        case Admission::TooRich:
            return shell_.ShowOneButtonPopUp("보유 금액 초과", "보유 금액이 " + convertHangul(limit.maximum) +
                                                                   " 이하이어야 \n입장 가능한 채널입니다.");
    }
}

void ChannelChoice::enter(int channel) {
    if (channel == kUserRoomChannel) return loadScene(SceneId::RoomList);
    stop("sendJsonToGame");
    after("sendJsonToGame", 0.5, [] { send(MakeCode::RequestChannelGo(Darov::Instance().currentChannelName)); });
}

void ChannelChoice::showWarningGoGame(const std::string& money_text) {
    moneyWarning_->show("보유 금액 부족", "보유 금액이 " + money_text + " 이상이어야 \n입장 가능한 채널입니다.");
}

void ChannelChoice::closeWarningGoGame() {
    playButtonSound();
    moneyWarning_->close();
    shell_.channel_touch = true;
}

void ChannelChoice::goShopToMoney() {
    moneyWarning_->close();
    // 20 diamonds lead to the diamond tab, 21 to the item tab.
    Darov::Instance().whereGoShop = User::Instance().cash <= kFewDiamonds ? kShopDiamondTab : kShopItemTab;
    loadScene(SceneId::Shop);
}

void ChannelChoice::FailChannelIn60() {
    shell_.channel_touch = true;
    const DateTime end = User::Instance().block_time_60Jo;
    // A block that has already ended is lifted without a countdown; the player has to tap the
    // channel again to enter.
    if (end <= now()) return liftBlock();
    ShowOneButtonPopUPWithTime(end,
                               "게임산업진흥법 웹보드게임 관련 시행령에 따라\n"
                               "하루 게임머니 300억 이상 손실 시 24시간 동안\n"
                               "게임 이용이 제한됩니다. 이점 양해 부탁드립니다.");
}

void ChannelChoice::FailChannelIn_Self() {
    shell_.channel_touch = true;
    const DateTime end = User::Instance().block_time_daylost;
    // A limit whose time is over passes in silence.
    if (end > now())
        ShowOneButtonPopUPWithTime(end, "설정하신 일일 한도 금액을 초과하여\n게임방에 입장할 수 없습니다!");
}

// A remaining 0.4 seconds rounds to 0 and is raised to 1. A new call replaces the running
// countdown, so one alone writes the footnote.
void ChannelChoice::ShowOneButtonPopUPWithTime(DateTime end, std::string text) {
    blockPopUp_->show("입장제한", std::move(text));
    // At least a second, or a block that is all but over would never be seen to end.
    restart("SetTimeRemainToLogin", SetTimeRemainToLogin(std::max<std::int64_t>(1, std::llround(secondsUntil(end)))));
}

// Leaves the countdown running, so the block is still lifted on time with the pop-up closed.
void ChannelChoice::CloseOneButtonPopUPWithTime() {
    kNotToday.setToday();
    playButtonSound();
    blockPopUp_->close();
}

Sequence ChannelChoice::SetTimeRemainToLogin(std::int64_t remainTime) {
    co_await countDown(remainTime,
                       [this](std::int64_t left) { blockPopUp_->footnote->setText("[b]" + remainingTimeText(left)); });
    liftBlock();
}

void ChannelChoice::liftBlock() {
    // Only an open pop-up is closed, or the sound would play and the day be marked with nothing on
    // the screen.
    if (blockPopUp_->isIn()) CloseOneButtonPopUPWithTime();
    // Must come before CheckChannelInto, which reads it.
    User::Instance().isBlock = false;
    CheckChannelInto();
}

}  // namespace darov
