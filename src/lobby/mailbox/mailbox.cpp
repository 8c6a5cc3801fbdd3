/*
 * Shows the player's mails and lets them be taken singly or all together. Taps send requests, and
 * the handlers for the replies replace MessageArray with the list they are given. Both list views
 * read their rows from this object's arrays through callbacks, so an array must be set before its
 * list is initialised or refreshed. Opening takes the lobby's touch lock, and the arrival of the
 * mails gives it back.
 */
#include "lobby/mailbox/mailbox.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"

namespace darov {
namespace {

/// With no more mails than this the list is back at its top.
constexpr std::size_t kFewMails = 3;

bool isLottery(const MessageData& mail) {
    return mail.item_code == kMailLotteryTicket;
}

}  // namespace

Mailbox::Mailbox(LobbyShell& shell, const Ref<Button>& button, Ref<Node> newIcon)
    : shell_(shell), MessageNewIcon(std::move(newIcon)), view_(buildMailbox(shell.popUps)) {
    // Replies find the mailbox through this pointer. The function set next lets other features
    // open it, as the greetings do.
    ParseCode::Instance().lobbyMailbox = this;
    shell_.ClickMessage = [this] { ClickMessage(); };
    hookLists();

    button.onTap(BIND(ClickMessage));
    view_.MessagePopUp->onClose(BIND(closeMessage));
    view_.takeOne.onTap(BIND(SendGetItemJustOne));
    view_.MessageGet_One->onClose(BIND(CloseMessageGetOnePopUp));
    view_.MessageAllGetBtn_GameObj.onTap(BIND(RequestGetMessage_All));
    view_.MessageAllGetTwoButtonPopUp->ok.onTap(BIND(OkayMessageAllGetTwoButtonPopUp));
    view_.MessageAllGetTwoButtonPopUp->onClose(BIND(CloseMessageAllGetTwoButtonPopUp));
    view_.closeResult.onTap(BIND(closeMessageGet_All_PopUp));
    view_.MessageGet_All->onClose(BIND(closeMessageGet_All_PopUp));
}

void Mailbox::hookLists() {
    auto& mails = *view_.MessageListView;
    mails.OnGetItemCount = [this] { return static_cast<int>(MessageArray.size()); };
    // The tap is bound to the cell, not to a row, so ClickItem has to ask the list which row the
    // cell stands for.
    mails.OnCreateItem = [this](Ref<Node> cell) { cell.onTap(BIND(ClickItem, cell)); };
    mails.OnUpdateItem = [this](int row, Message_Item& cell) {
        cell.fill(MessageArray[static_cast<std::size_t>(row)]);
    };

    auto& results = *view_.MessageGetAllListView;
    results.OnGetItemCount = [this] { return static_cast<int>(MessageGetAllArray.size()); };
    results.OnUpdateItem = [this](int row, MessageGetAllItem& cell) {
        cell.fill(MessageGetAllArray[static_cast<std::size_t>(row)]);
    };
}

void Mailbox::ClickMessage() {
    if (!shell_.takeTouch()) return;
    playButtonSound();
    send(MakeCode::RequestMessage());
}

void Mailbox::SuccessMailBox(const std::vector<MessageData>& mails) {
    setMails(mails);
    shell_.channel_touch = true;
    view_.MessageListView->Init();
    view_.MessagePopUp->open();
}

void Mailbox::setMails(const std::vector<MessageData>& mails) {
    MessageArray = mails;
    view_.Message_Count_Label->setText(std::to_string(mails.size()));
    // all_of is true for an empty list too, so the button is off both with no mails and with
    // nothing but lottery tickets.
    view_.MessageAllGetBtn_GameObj->setEnabled(!std::ranges::all_of(mails, isLottery));
    view_.Nothing_GameObj->show(mails.empty());
    // The icon is only ever hidden here; mails arriving do not bring it back.
    if (mails.empty()) MessageNewIcon->hide();
}

void Mailbox::MessageRefreshSuccess(const std::vector<MessageData>& mails) {
    setMails(mails);
    if (mails.size() <= kFewMails) return view_.MessageListView->Reset();
    view_.MessageListView->Refresh();
}

void Mailbox::closeMessage() {
    playButtonSound();
    putAway();
}

void Mailbox::putAway() {
    // A late reply must not free a lock that something else has taken since.
    if (!view_.MessagePopUp->isIn()) return;
    view_.MessagePopUp->close();
    shell_.channel_touch = true;
}

void Mailbox::ClickItem(Ref<Node> cell) {
    const int row = view_.MessageListView->indexOf(*cell);
    // A negative row means the cell stands for no mail at the moment.
    if (row < 0) return;
    playButtonSound();
    const MessageData& mail = MessageArray[static_cast<std::size_t>(row)];
    // Keeps the mail's own index, not its row, because the rows may change before the player
    // confirms.
    message_index_for_one = mail.index;
    // A ticket skips the offer pop-up: its panel is shown and the mail is requested at once.
    if (isLottery(mail)) {
        lottery_.ShowLottoPanel(mail.count);
        send(MakeCode::RequestGetMessage(message_index_for_one));
        return;
    }
    view_.showOffer(mail);
    view_.MessageGet_One->open();
}

void Mailbox::SendGetItemJustOne() {
    send(MakeCode::RequestGetMessage(message_index_for_one));
    CloseMessageGetOnePopUp();
}

void Mailbox::CloseMessageGetOnePopUp() {
    playButtonSound();
    view_.MessageGet_One->close();
}

void Mailbox::SuccessMailBoxRefresh(const std::vector<MessageData>& mails) {
    MessageRefreshSuccess(mails);
    // Must be read before moneyChanged() refreshes the wallet. While the lottery still hides its
    // prize, the old text is put back, so the new sum does not give the prize away.
    const std::string moneyBefore = shell_.wallet->gold->label->text();
    shell_.moneyChanged();
    if (lottery_.hidesPrize())
        shell_.wallet->gold->label->setText(moneyBefore);
    else
        sounds_.play("coin_shower");
    if (mails.empty()) putAway();
}

void Mailbox::RequestGetMessage_All() {
    playButtonSound();
    view_.MessageAllGetTwoButtonPopUp->show("수신함 모두 받기",
                                            "다이아 / 스타칩 / 금을\n한 번에 모두 받습니다.\n계속 진행하시겠습니까?");
}

void Mailbox::OkayMessageAllGetTwoButtonPopUp() {
    playButtonSound();
    view_.MessageAllGetTwoButtonPopUp->setIn(false);
    send(MakeCode::RequestGetMessage_All());
}

void Mailbox::CloseMessageAllGetTwoButtonPopUp() {
    playButtonSound();
    view_.MessageAllGetTwoButtonPopUp->close();
}

// The results open even when nothing was received, but without confetti and sound. The mailbox
// stays open behind them even if it is now empty.
void Mailbox::SussceeMailBoxAllGet(const std::vector<MessageData>& mails,
                                   const std::vector<MessageGetAllData>& received) {
    MessageRefreshSuccess(mails);
    shell_.moneyChanged();
    MessageGetAllArray = received;
    view_.centreResults(received.size());
    view_.MessageGetAllListView->Init();
    view_.MessageGet_All->open();
    if (received.empty()) return;
    view_.confetti->play();
    sounds_.play("fanfare_small");
}

void Mailbox::closeMessageGet_All_PopUp() {
    playButtonSound();
    view_.MessageGet_All->close();
    // An emptied mailbox is closed only here, once the player has put the results away.
    if (MessageArray.empty()) putAway();
}

}  // namespace darov
