/*
 * Shows the draw banner, marks on the seats who is in the re-game, and puts the offer to join to
 * the player. User::drawJoinAsset drives the offer: a positive value is the fee, kFeeAboveCap
 * brings a refusal in a 49 draw, and zero asks nothing. The player's reply goes to the server
 * through answer, while showAnswer displays a reply with its mark and, for a yes, its chips.
 */
#include "table/hand/regame.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "table/table.h"

namespace darov::table {
namespace {

/// The value of User::drawJoinAsset when the fee would be more than the law lets anyone bet.
constexpr std::int64_t kFeeAboveCap = -1;

constexpr const char* kJoined = "ingame_img_enter";
constexpr const char* kDeciding = "ingame_img_selecting";
constexpr const char* kStaysOut = "ingame_img_enter_no";

}  // namespace

Regame::Regame(Table& owner)
    : TableFeature(owner),
      banner_(buildDrawBanner(table.view.space)),
      joinPop_(owner, buildRegameQuestion(table.view.space),
               {.deafSeconds = 0.7f, .answered = [this](bool yes) { answer(yes); }, .silenceMeansNo = true}) {}

void Regame::showDrawBanner() {
    banner_.drawTextSprite->setSprite(room.isDraw49 ? "ingame_txt_94re" : "ingame_txt_draw");
    for (const Ref<Node>& part : {banner_.drawBackSprite, Ref<Node>(banner_.drawTextSprite)}) {
        part.faded(0)->show();
        runAction(CCFadeIn::action(part, 0.2f));
    }
}

void Regame::hideDrawBanner() {
    // A fade-in still under way would work against the fade-out.
    halt();
    runAction(CCFadeOut::action(banner_.drawBackSprite, 0.2f));
    runAction(CCFadeOut::action(banner_.drawTextSprite, 0.2f));
}

void Regame::offer() {
    if (!my.isNextDrawJoin) table.leaving.isCanExit = true;
    if (room.isDraw49) {
        // The order of the tests matters: a player already in the re-game is marked as joined
        // whatever their fee says. A player who matches no case gets no mark.
        for (const User* player : room.users.taken()) {
            if (player->isNextDrawJoin) {
                showUserRegameJoin(player->seat, kJoined);
            } else if (player->drawJoinAsset > 0) {
                showUserRegameJoin(player->seat, kDeciding);
            } else if (player == &my && my.drawJoinAsset == kFeeAboveCap && my.isPlaying) {
                refuse("구사 재경기 참가비가\n게임법 시행령이 정한 최대 베팅금액을 초과하여\n참여하실 수 없습니다.");
            }
        }
    }

    // Zero and kFeeAboveCap both end here, so the refusal above is not followed by a question.
    if (my.drawJoinAsset <= 0) return;
    // A fee equal to the whole balance is refused too: with 1000 in hand, a fee of 999 is offered
    // and one of 1000 is not.
    if (my.drawJoinAsset >= my.asset) return refuse("보유금액이 부족하여\n구사 재경기에 참여할 수 없습니다.");
    // Nothing under the question may still be answered or sent.
    table.kickVote.removeKickAgreePopup();
    table.kickVote.removeKickopup();
    table.chat.removeEmoticonPop();
    joinPop_.ask(moneyText(my.drawJoinAsset));
    // Readiness is scheduled without waiting for the reply; a yes schedules it again with one
    // second.
    table.leaving.sendReadyAfter(3);
}

void Regame::refuse(std::string reason) {
    showUserRegameJoin(my.seat, kStaysOut);
    table.notices.showPopUp(std::move(reason));
}

void Regame::answer(bool isJoin) {
    send(MakeCode::sendRegameJoin(isJoin));
    if (isJoin) table.leaving.sendReadyAfter(1);
}

void Regame::declineOpenOffer() {
    // With no question open nothing is sent, so a player who has already replied does not send a
    // second answer.
    if (!joinPop_.isOpen()) return;
    joinPop_.close();
    answer(false);
}

void Regame::showAnswer(const User& player, bool isJoin) {
    showUserRegameJoin(player.seat, isJoin ? kJoined : kStaysOut);
    if (!isJoin) return;
    // The amounts are drawn as they stand in player and room, so the fee must be booked there
    // before this call.
    table.seats.showMoney(player);
    table.pot.showMovingChip(player.seat, player.drawJoinAsset, true);
    table.pot.showTotalMoney();
}

void Regame::restoreMark(int seat) {
    showUserRegameJoin(seat, kJoined);
}

void Regame::showUserRegameJoin(int seat, std::string_view picture) {
    const Ref<Sprite>& mark = seatView(seat).regameJoinSpriteObj;
    mark->setSprite(picture);
    mark.faded(0)->show();
    runAction(CCFadeIn::action(mark, 0.25f));
    // The mark turns edge-on and back, 0.2 seconds each way, while it fades in.
    runAction(std::vector{CCEaseIn::action(CCRotateTo::action(mark, Vec3{0, 90, 0}, 0.2f), 3),
                          CCEaseOut::action(CCRotateTo::action(mark, Vec3{0}, 0.2f), 3)});
}

}  // namespace darov::table
