#pragma once

#include "core/state/rows.h"
#include "core/ui/list_view.h"
#include "core/ui/pop_up.h"
#include "platform/scene/particles.h"

namespace darov {

/// One mail in the list.
class Message_Item : public Button {
public:
    Message_Item();

    void fill(const MessageData& mail);

private:
    Ref<Sprite> reward_sprite;
    Ref<Label> Title_label;
    Ref<Label> Day_Label;
    Ref<Label> deed_;
};

/// One kind of reward in the result of taking all mail.
class MessageGetAllItem : public Sprite {
public:
    MessageGetAllItem();

    void fill(const MessageGetAllData& line);

private:
    Ref<Sprite> item_sprite;
    Ref<Label> item_text_label;
};

struct MailboxView {
    Ref<PopUp> MessagePopUp;
    Ref<CUIListView<Message_Item>> MessageListView;
    Ref<Label> Message_Count_Label;
    Ref<Node> Nothing_GameObj;
    Ref<Button> MessageAllGetBtn_GameObj;

    Ref<PopUp> MessageGet_One;
    Ref<Label> takeOneTitle;
    Ref<Sprite> message_one_sprite;
    Ref<Label> message_one_label;
    Ref<Button> takeOne;

    Ref<darov::MessagePopUp> MessageAllGetTwoButtonPopUp;

    Ref<PopUp> MessageGet_All;
    Ref<CUIListView<MessageGetAllItem>> MessageGetAllListView;
    Ref<Particles> confetti;
    Ref<Button> closeResult;

    void showOffer(const MessageData& mail) const;
    /// Keeps that many result cards in the middle of their panel.
    void centreResults(std::size_t count) const;
};

MailboxView buildMailbox(const Ref<PopUpLayer>& popUps);

}  // namespace darov
