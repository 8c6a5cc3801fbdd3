#pragma once

#include "core/screens/table_screen.h"
#include "table/view/widgets.h"

/// The panels that drop from the top edge, and those of the lower left corner.
namespace darov::table {

/// At the origin it is in view; `parkedY` above that it is not.
struct DropPanel {
    Ref<Node> node;
    float parkedY = 0;
};

struct NoticesView {
    DropPanel noticePopObj;
    Ref<Label> noticePopUpText;

    DropPanel shutDownPopObj;
    Ref<Label> timePopUpText;
    Ref<Label> timePopUpTimeText;

    DropPanel jackpotNoticePopObj;
    Ref<Label> jackpotNoticeMoneyText;
    Ref<Label> jackpotNoticeGameNameText;
    Ref<Label> jackpotNoticeNickText;

    DropPanel userInfoPopObj;
    Ref<Label> infoNickNameText;
    Ref<Label> infoTotalScoreText;
    Ref<Label> infoTotalScoreText2;
    Ref<Label> infoScoreText;
    Ref<Label> infoScoreText2;
    Ref<Label> infoMoneyChangeTitleText;
    Ref<Label> infoTodayMoneyChangeText;
    Ref<Label> infoAllinCountText;
};

NoticesView buildNotices(const Ref<Node>& front);

struct KickChooserView {
    struct Row {
        Ref<Node> node;
        Ref<Sprite> picture;
        Ref<Label> nickname;
    };

    static constexpr Vec2 kSize{560, 156};
    /// From the top edge: clear of the jackpot's counter.
    static constexpr float kTop = 66;
    /// The middle of what lies under the title and the buttons: the bar, or the players.
    static constexpr float kBodyY = -24;
    static constexpr Vec2 kCell{264, 42};

    DropPanel kickPopUpObj;
    Ref<Node> sheet;
    Ref<Label> note;
    /// The bar that shows who is chosen.
    Row kickSelectObj;
    Ref<Node> kickUnselectedSpriteObj;
    Ref<Node> kickListObj;
    std::array<Row, 4> kickUserListObj;
    Ref<Node> selectBarCloseCursor;
    Ref<TableButton> kickOkButton;
    Ref<TableButton> kickNoButton;

    /// In the bar's place. Call it once the rows to be listed are shown.
    void showList(bool shown) const;
};

KickChooserView buildKickChooser(const Ref<Node>& front);

struct QuestionView {
    Ref<Node> popUp;
    Ref<Label> text;
    Badge countdown;
    Ref<TableButton> yes;
    Ref<TableButton> no;
};

/// In the first the text is the whole question, in the second the fee.
QuestionView buildKickQuestion(const Ref<Node>& space);
QuestionView buildRegameQuestion(const Ref<Node>& space);

struct ChatView {
    Ref<Node> emoticonPopObj;
    Ref<TableButton> emoticonXButton;
    std::array<Ref<Sprite>, 2> textTabButton;
    std::array<Ref<Node>, 2> textTabObj;
    std::array<Ref<TableButton>, kChatPhrases> phrases;
};

/// The phrases are worded as `voice` says them.
ChatView buildChat(const Ref<Node>& space, std::string_view voice);

}  // namespace darov::table
