/*
 * Builds the mailbox's pop-ups and fills their rows and cards from the server's data.
 * buildMailbox() passes one MailboxView through the helpers, each of which sets its own handles,
 * and then returns it. No taps are bound here; the owner of the view does that through the
 * handles. Mail rows, the offer of a single mail and the result cards share showReward(), so a
 * reward code has the same picture in all three places.
 */
#include "lobby/mailbox/mailbox_view.h"

#include "core/text/money_text.h"
#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr Vec2 kMailSize{740, 88};
constexpr Vec2 kResultSize{168, 216};
// From the left edge of one card to that of the next: 168 + 8 = 176.
constexpr float kResultPitch = kResultSize.x + 8;
/// Every kind of reward but the lottery ticket.
constexpr float kMostResults = 5;

// A code without a case of its own gets the gift picture, so a row is never left without an icon.
std::string_view rewardIcon(int code) {
    switch (code) {
        case kMailMoney: return "icon_money_big";
        case kMailDiamonds: return "icon_dia_big";
        case kMailStarChips: return "icon_chip_big";
        case kMailRouletteTickets: return "icon_roulette_big";
        case kMailLotteryTicket: return "icon_dia_lotto";
        case kMailDiamondCardBack: return "icon_diacard_big";
        default: return "icon_gift";
    }
}

/// In proportion to its picture.
Vec2 rewardIconSize(int code) {
    if (code == kMailRouletteTickets) return {70, 83};
    return {code == kMailDiamondCardBack ? 82 : 70, 70};
}

// The zoom scales both sides alike: at 1.7, the usual 70 by 70 becomes 119 by 119, and the
// roulette ticket's 70 by 83 becomes 119 by 141.1.
void showReward(const Ref<Sprite>& icon, int code, float zoom = 1) {
    icon.sized(rewardIconSize(code) * zoom)->setSprite(rewardIcon(code));
}

std::string amountText(const MessageData& mail) {
    if (mail.item_code == kMailMoney) return convertHangul(mail.count);
    // Rests on the numeric order of the codes: those after money, up to and including the diamond
    // card back, are counted in pieces. A code outside that range gives an empty text.
    const bool known = mail.item_code > kMailMoney && mail.item_code <= kMailDiamondCardBack;
    return known ? std::to_string(mail.count) + "개" : "";
}

void addMailList(const Ref<PopUpLayer>& popUps, MailboxView& view) {
    // Low enough that its title plate leaves the wallet bar readable; the tray holds four whole mails.
    view.MessagePopUp = popUps->add<PopUp>(PopUpStyle{.title = "수신함", .size = {850, 560}});
    const auto body = view.MessagePopUp.named("MessagePopUp").at(0, -32)->body();

    // This makes 776 by 384. The list inside gets 766 by 368, and 368 is four rows of 88 with a
    // padding of 4 each.
    const auto tray =
        body->add<Sprite>("panel_paper_inset").sized(kMailSize.x + 36, 4 * (kMailSize.y + 4) + 16).at(0, 34);
    view.MessageListView = tray->add<CUIListView<Message_Item>>(tray->size - Vec2{10, 16}).named("mailList");
    view.MessageListView->m_ItemPadding = {0, 4};
    view.MessageListView->thumb().tinted(palette::kFadedInk);

    // A bare node that holds both the picture and the text, so that one call shows or hides them
    // together.
    view.Nothing_GameObj = tray->add();
    view.Nothing_GameObj->add<Sprite>("mail_img_empty").at(0, 44);
    view.Nothing_GameObj->add<Label>("받을 보상이 없습니다.", style::ink(28)).tinted(palette::kFadedInk).at(0, -118);

    // The tray ends at 34 - 192 = -158, and the button, 68 high, begins at -204 + 34 = -170, which
    // leaves a gap of 12.
    constexpr float kFooterY = -204;
    body->add<Sprite>("icon_mail").sized(52, 52).at(-352, kFooterY);
    body->add<Label>("받은 우편", style::ink(24, Align::Left, Font::Bold)).at(-316, kFooterY);
    view.Message_Count_Label = body->add<Label>("", style::ink(30, Align::Left, Font::Heavy));
    view.Message_Count_Label.named("Message_Count_Label").tinted(palette::kRedInk).at(-206, kFooterY);
    view.MessageAllGetBtn_GameObj = addButton(body, "모두 받기", ButtonLook::Gold, {230, 68}).at(268, kFooterY);
}

void addTakeOne(const Ref<PopUpLayer>& popUps, MailboxView& view) {
    view.MessageGet_One = popUps->add<PopUp>(PopUpStyle{.title = "보상 받기", .size = {560, 460}});
    const auto body = view.MessageGet_One->body();
    view.takeOneTitle = body->add<Label>("", style::playerText(style::ink(24))).at(0, 162).sized(470, 34);

    const auto stage = body->add<Sprite>("panel_mat").sized(470, 240).at(0, 16);
    // The rays are larger than the stage is high, 420 against 240, so they hang in a clipping node
    // that stays 8 inside each edge of the mat.
    const auto light = stage->add().sized(stage->size - 16.f).clipping();
    effects::addRays(light, 420).at(0, 26);
    view.message_one_sprite = stage->add<Sprite>().named("message_one_sprite");
    oscillate(view.message_one_sprite, Property::Y, 24, 32, 2);
    view.message_one_label =
        stage->add<Label>("", style::amount(36)).named("message_one_label").at(0, -76).sized(410, 0);
    view.takeOne = addButton(body, "받기").at(0, -158);
}

void addResults(const Ref<PopUpLayer>& popUps, MailboxView& view) {
    // There is no close button in the frame, so closeResult below is the button that dismisses the
    // result.
    view.MessageGet_All =
        popUps->add<PopUp>(PopUpStyle{.title = "획득한 보상", .size = {970, 410}, .closeButton = false});
    const auto body = view.MessageGet_All->body();
    // Room for five cards: 5 * 176 = 880, within the panel's width of 970.
    const Vec2 strip{kMostResults * kResultPitch, kResultSize.y};
    view.MessageGetAllListView = body->add<CUIListView<MessageGetAllItem>>(strip, Axis::Horizontal).at(0, 36);
    view.MessageGetAllListView->m_ItemPadding = {kResultPitch - kResultSize.x, 0};
    view.closeResult = addButton(body, "확인").at(0, -132);
    view.confetti = body->add<Particles>(effects::confetti()).atDepth(20);
}

}  // namespace

Message_Item::Message_Item() : Button("panel_paper_row") {
    Button::resize(kMailSize);
    pressScale = 1.015f;
    reward_sprite = add<Sprite>().at(-316, 1);
    Title_label =
        add<Label>("", style::playerText(style::ink(25, Align::Left, Font::Bold))).at(-258, 17).sized(470, 36);
    Day_Label = add<Label>("", style::ink(19, Align::Left)).at(-258, -18);
    // The whole row takes the tap; this only looks like the place for it.
    const auto pill = addButton(this, "", ButtonLook::Green, {124, 54}).at(290, 0);
    pill->touchable = false;
    // Kept because fill() changes the wording with the kind of mail.
    deed_ = pill->caption();
}

// Sets every part that differs between mails, so a row can be filled again without a trace of the
// mail before. A date of 0 turns the day text red, and a lottery ticket offers to scratch where
// other mails offer to take.
void Message_Item::fill(const MessageData& mail) {
    showReward(reward_sprite, mail.item_code);
    Title_label->setText(mail.title);
    Day_Label.tinted(mail.date == 0 ? palette::kRedInk : palette::kFadedInk)->setText(mail.date_string);
    deed_->setText(mail.item_code == kMailLotteryTicket ? "긁기" : "받기");
}

MessageGetAllItem::MessageGetAllItem() : Sprite("panel_mat") {
    Sprite::resize(kResultSize);
    effects::addRays(this, 160).at(0, 32);
    item_sprite = add<Sprite>().at(0, 32);
    item_text_label = add<Label>("", style::wrapped(style::strong(21))).at(0, -54).sized(kResultSize.x - 32, 60);
}

void MessageGetAllItem::fill(const MessageGetAllData& line) {
    showReward(item_sprite, line.item_type);
    item_text_label->setText(line.item_text);
}

void MailboxView::showOffer(const MessageData& mail) const {
    takeOneTitle->setText(mail.title);
    showReward(message_one_sprite, mail.item_code, 1.7f);
    message_one_label->setText(amountText(mail));
}

void MailboxView::centreResults(std::size_t count) const {
    // Moves the whole strip right by half of the space that the missing cards leave. Two cards use
    // 352 of 880, so the shift is (5 - 2) * 176 / 2 = 264; five cards need none. Only x is set, so
    // the height given in addResults() stays.
    MessageGetAllListView->position.x = (kMostResults - static_cast<float>(count)) * kResultPitch / 2;
}

// The handles are complete only once all the steps have run, so nothing may use the view before it
// is returned.
MailboxView buildMailbox(const Ref<PopUpLayer>& popUps) {
    MailboxView view;
    addMailList(popUps, view);
    addTakeOne(popUps, view);
    view.MessageAllGetTwoButtonPopUp = popUps->add<MessagePopUp>(MessageStyle{.cancel = "취소"});
    addResults(popUps, view);
    return view;
}

}  // namespace darov
