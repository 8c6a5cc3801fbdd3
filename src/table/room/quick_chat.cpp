/*
 * Lets the player pick a phrase and shows phrases in balloons beside the seats. The two halves do
 * not call each other: say() only sends the phrase number and rests the chat button, while
 * showChat() plays the voice and draws the balloon for a given seat. The phrase pop-up and the
 * corner buttons take turns, so opening one hides the other.
 */
#include "table/room/quick_chat.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "table/rules/voice_lines.h"
#include "table/table.h"

namespace darov::table {
namespace {

/// Laughter has four takes.
constexpr int kLaughPhrase = 4;

}  // namespace

QuickChat::QuickChat(Table& owner) : TableFeature(owner), view_(buildChat(table.view.space, my.voice)) {
    table.view.emoticonButtonObj.onTap(BIND(showEmoticonPop));
    view_.emoticonXButton.onTap(BIND(removeEmoticonPop));
    for (const int page : {0, 1}) view_.textTabButton[page].onPress(BIND(selectPage, page));
    // Phrases are numbered from 1 and their buttons from 0, so phrase 12 sits at index 11.
    for (int phrase = 1; phrase <= kChatPhrases; ++phrase) view_.phrases[phrase - 1].onTap(BIND(say, phrase));
}

void QuickChat::showCornerButtons() const {
    table.view.emoticonButtonObj->show();
    table.view.kickButtonObj->show(my.kickVoteRemainCount > 0);
}

void QuickChat::hideCornerButtons() const {
    table.view.emoticonButtonObj->hide();
    table.view.kickButtonObj->hide();
}

void QuickChat::showEmoticonPop() const {
    if (table.finalPair.isOpen()) return;
    view_.emoticonPopObj->show();
    hideCornerButtons();
}

bool QuickChat::removeEmoticonPop() const {
    // Only a pop-up that was open gives the corner buttons back; otherwise a call would uncover
    // buttons hidden for something else.
    if (!std::exchange(view_.emoticonPopObj->visible, false)) return false;
    showCornerButtons();
    return true;
}

void QuickChat::selectPage(int page) const {
    view_.textTabObj[0]->show(page == 0);
    view_.textTabObj[1]->show(page == 1);
    view_.textTabButton[0]->setSprite(page == 0 ? "ingame_btn_phrase" : "ingame_btn_phrase_off");
    view_.textTabButton[1]->setSprite(page == 1 ? "ingame_btn_phrase2" : "ingame_btn_phrase2_off");
    table.sound.playSound("sound_button");
}

void QuickChat::say(int phrase) {
    send(MakeCode::sendEmoticon(phrase));
    // Shows the chat button again, which the sequence below then keeps dimmed for five seconds.
    removeEmoticonPop();
    run(setEmoticonButton());
}

Sequence QuickChat::setEmoticonButton() {
    const Ref<TableButton>& button = table.view.emoticonButtonObj;
    button->lit = false;
    button->brightness = 0.5f;
    co_await wait(5);
    button->lit = true;
    button->brightness = 1;
}

void QuickChat::showChat(int seat, int phrase) {
    const std::string line = "/emo/emo" + std::to_string(phrase);
    // Phrase 7 plays /emo/emo7, while phrase 4 picks among the takes that begin with /emo/emo4_.
    table.sound.playVoice(phrase == kLaughPhrase ? oneOf(line + "_", 4, ran) : line, seat);
    // The seat must be taken, as the voice is read from its player. The balloon's name is the key,
    // so a new phrase at a seat replaces the one running there.
    restart(seatView(seat).chatBackSprite->name, showBalloon(seat, chatPhrase(phrase, room.users[seat]->voice)));
}

Sequence QuickChat::showBalloon(int seat, Phrase phrase) {
    const Ref<Sprite>& balloon = seatView(seat).chatBackSprite;
    balloon->hide();
    co_await wait(0.1);
    // The player may have left during the short wait; the balloon then stays hidden.
    if (!room.users[seat]) co_return;

    const Vec2 rest = chatPosition[slotOf(seat)];
    // A phrase of width 100 gets a balloon of 100 by 57 at the player's own seat and 85 by 47
    // elsewhere.
    balloon.sized(seat == my.seat ? Vec2{phrase.width, 57} : Vec2{0.85f * phrase.width, 47});
    // The scale is set back to 1 because the previous balloon ended by shrinking to 0.
    balloon.at(rest + Vec2{0, 0.1f}).scaled(1)->show();
    // Clear of the tail, which is part of the picture.
    const Ref<Label>& text = seatView(seat).chatText;
    // Needs the balloon's final size and its position from above: a width of 100 leaves 78 for the
    // text.
    text.at(balloon->bounds().centre() + Vec2{0, 4}).sized(balloon->size.x - 22, 0)->setText(std::string(phrase.text));
    runAction(CCMoveToLocal::action(balloon, rest, 0.25f));
    co_await wait(2);
    runAction(CCScaleTo::action(balloon, 0.f, 0.15f));
}

}  // namespace darov::table
