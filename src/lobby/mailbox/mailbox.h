/*
 * Declares the lobby's mailbox, which joins the server's mail lists to the pop-ups of a
 * MailboxView and to a ScratchCard for lottery tickets. The three overrides each take a list of
 * mails, and the one for taking all mail gets the result lines as well. Mails, result lines and
 * the index of a single mail are members, so they outlive the call that sets them.
 */
#pragma once

#include "core/screens/lobby_screen.h"
#include "lobby/mailbox/mailbox_view.h"
#include "lobby/mailbox/scratch_card.h"

namespace darov {

/// The rewards that the server keeps until the player takes them.
class Mailbox : public Behaviour, public LobbyMailboxScreen {
public:
    Mailbox(LobbyShell& shell, const Ref<Button>& button, Ref<Node> newIcon);

    void SuccessMailBox(const std::vector<MessageData>& mails) override;
    void SuccessMailBoxRefresh(const std::vector<MessageData>& mails) override;
    void SussceeMailBoxAllGet(const std::vector<MessageData>& mails,
                              const std::vector<MessageGetAllData>& received) override;

private:
    void hookLists();
    void ClickMessage();
    void setMails(const std::vector<MessageData>& mails);
    void MessageRefreshSuccess(const std::vector<MessageData>& mails);
    void closeMessage();
    void putAway();

    void ClickItem(Ref<Node> cell);
    void SendGetItemJustOne();
    void CloseMessageGetOnePopUp();

    void RequestGetMessage_All();
    void OkayMessageAllGetTwoButtonPopUp();
    void CloseMessageAllGetTwoButtonPopUp();
    void closeMessageGet_All_PopUp();

    // Stays above lottery_, whose initializer uses it: members are built in the order of their
    // declaration.
    LobbyShell& shell_;
    Ref<Node> MessageNewIcon;
    MailboxView view_;
    ScratchCard lottery_{shell_};
    EffectPlayer sounds_;

    std::vector<MessageData> MessageArray;
    std::vector<MessageGetAllData> MessageGetAllArray;
    std::int64_t message_index_for_one = 0;
};

}  // namespace darov
