/*
 * Draws the jackpot counter, the chest that opens with it and the celebrations of a winning hand.
 * showJackpotMoney() reads the amount and the open flag from the room, then starts the count and,
 * on a new opening, the chest as separate sequences, so neither waits for the other. The counter
 * lights up late in the chest's sequence. Dimming waits until a win here, or the notice of one
 * elsewhere, has had its time on screen.
 */
#include "table/room/jackpot.h"

#include <fmt/core.h>

#include "core/state/money.h"
#include "core/text/money_text.h"
#include "platform/host/host.h"
#include "table/table.h"

namespace darov::table {

Jackpot::Jackpot(Table& owner)
    : TableFeature(owner),
      view_(buildJackpot(table.view.space, table.view.shows)),
      bright38_(buildBright38(table.view.shows)) {}

void Jackpot::showLook(bool open) const {
    const char* suffix = open ? "_on" : "";
    view_.jackpotMoneyBackSprite->setSprite(fmt::format("ingame_img_bg1{}", suffix));
    // An open jackpot in the three-card game gives ingame_txt_jackpot3_on, a closed one in another
    // game ingame_txt_jackpot2.
    view_.jackpotCardCountTextSprite->setSprite(
        fmt::format("ingame_txt_jackpot{}{}", my.gameName == kThreeCardGame ? 3 : 2, suffix));
    open ? view_.jackpotOpenObj->play() : view_.jackpotOpenObj->stop();
}

void Jackpot::dimIfClosed() const {
    if (!room.isJackpot) showLook(false);
}

void Jackpot::showJackpotMoney() {
    // No pot holds less than nothing, whatever the server says.
    restart("setJackpotMoney", setJackpotMoney(std::max<std::int64_t>(room.jackpotMoney, 0)));
    // The flag takes the room's new state on each call, so the chest plays only on a change from
    // closed to open. A closed jackpot resets it, and the next opening is announced again.
    if (!std::exchange(isShowJackpot_, room.isJackpot) && room.isJackpot)
        restart("showJackpotStart", showJackpotStart());
}

// The step grows by a quarter each frame, so any amount takes a second or two.
Sequence Jackpot::setJackpotMoney(std::int64_t target) {
    // An int64 ends near 9.2e18, and casting a larger float to it is undefined, so the step stops
    // growing here.
    constexpr float kLargestStep = 1e18f;
    std::int64_t shown = 0;
    for (float factor = 1;; factor *= 1.25f) {
        const float step = std::min(kLargestStep, host().deltaTime() * 10'000 * factor);
        // At 60 frames a second the first steps are 166, 208 and 260, showing 166, 374 and 634.
        // The min makes the last step land exactly on the target; a target of 0 ends in the first
        // pass.
        shown = std::min(target, saturatingAdd(shown, static_cast<std::int64_t>(step)));
        view_.jackpotText->setText(withSeparators(shown));
        if (shown == target) break;
        co_await nextFrame();
    }
}

Sequence Jackpot::showJackpotStart() {
    const Ref<Sprite>& chest = view_.jackpotOpenAni;
    view_.jackpotOpenAni2->stop();
    co_await wait(0.2);

    chest->setSprite("ingame_img_chest1");
    chest.scaled(1.1f)->show();
    table.sound.playSound("sound_jackpotOpen");
    co_await wait(0.2);
    runAction(CCEaseIn::action(CCScaleTo::action(chest, 1.f, 0.2f), 3));
    co_await wait(0.2);

    chest->playFrames({"ingame_img_chest2", "ingame_img_chest1", "ingame_img_chest2", "ingame_img_chest1",
                       "ingame_img_chest2", "ingame_img_chest3", "ingame_img_chest4"},
                      8, false);
    co_await wait(0.91);
    view_.jackpotOpenAni2->play();
    co_await wait(2.5);

    runAction(CCEaseIn::action(CCScaleTo::action(chest, 0.f, 1), 10));
    // Read again after some four seconds of animation, because the jackpot may have closed
    // meanwhile.
    showLook(room.isJackpot);
    co_await wait(1);
    chest->hide();
}

Sequence Jackpot::showWin(std::int64_t wonMoney) {
    view_.jackpotWinMoneyText->setText(moneyText(wonMoney));
    co_await wait(0.5);
    co_await celebrate(view_.jackpotResult, "sound_jackpotWin", 0);
    dimIfClosed();
}

// The arguments are taken by value because the sequence runs on after its caller's temporaries are
// gone.
Sequence Jackpot::celebrate(CelebrationView show, std::string sound, float soundDelay) {
    show.blackBackSprite.faded(0)->show();
    show.picture.scaled(0.9f)->show();
    runAction(CCFadeIn::action(show.blackBackSprite, 0.2f));
    runAction(CCEaseOut::action(CCScaleTo::action(show.picture, 1.f, 0.2f), 3));
    if (soundDelay > 0) co_await wait(soundDelay);

    table.sound.playSound(sound);
    show.particles->play();
    co_await wait(4);
    runAction(CCEaseIn::action(CCScaleTo::action(show.picture, 0.8f, 0.3f), 3));
    // Shorter than the 0.3 second shrink, so the picture vanishes while still moving.
    co_await wait(0.2);

    show.blackBackSprite->hide();
    show.picture->hide();
    show.particles->stop();
}

void Jackpot::showJackpotOther(std::int64_t money, const std::string& gameName, const std::string& nickName) {
    // A win at this table is shown at the end of its hand.
    const bool wonHere = std::ranges::count(room.users.taken(), nickName, &User::nickname) > 0;
    // For a win at this table the dimming is left to showWin().
    if (wonHere || Darov::Instance().ServerOutOhMyGod) return;
    table.notices.showJackpotNotice(money, gameName, nickName);
    after(kBannerSeconds, [this] { dimIfClosed(); });
}

}  // namespace darov::table
