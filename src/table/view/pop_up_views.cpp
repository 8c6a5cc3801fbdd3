/*
 * Builds the panels that drop from the top edge (notices, player information and the kick chooser)
 * and those of the lower left corner (two timed questions and the quick chat). Drop panels and
 * questions are built out of view and come into place when their outer node is moved to the
 * origin, so the sheets inside keep fixed positions. Texts that vary start empty and are filled
 * through the returned views. Only the kick chooser rearranges itself afterwards, in showList.
 */
#include "table/view/pop_up_views.h"

#include <fmt/core.h>

#include "core/ui/theme.h"
#include "table/rules/chat_phrases.h"
#include "table/view/layout.h"

namespace darov::table {
namespace {

constexpr Vec2 kCornerCentre{2.1f, 1.95f};
/// Between the hand board's button and the player's own panel, which both stay in sight.
constexpr Vec2 kQuestionSize{246, 186};
// The left edge is fixed at 1.04, so the centre is 1.04 + 1.23 = 2.27 and the right edge 3.5. A
// wider question grows to the right, towards the player's panel.
constexpr Vec2 kQuestionCentre{1.04f + kQuestionSize.x / 2 / kUnit, kCornerCentre.y};
// Leaves a margin of 14 pixels on either side.
constexpr float kQuestionWidth = kQuestionSize.x - 28;

// Markup is off, which matters because these labels also carry nicknames.
TextStyle boldInk(float size, Color color = palette::kInk, Align align = Align::Center) {
    return {.size = size, .color = color, .font = Font::Bold, .align = align, .markup = false};
}

/// Returns the sheet, whose children are placed in pixels from its centre.
Ref<Node> addDropPanel(DropPanel& panel, const Ref<Node>& front, std::string name, float parkedY, Vec2 size,
                       std::string_view picture = "panel_paper", float top = 4) {
    // The node starts hidden and raised by parkedY units. That distance must exceed the top gap
    // plus the sheet's height, or a strip would stay in view: the banner reaches 4 + 140 = 144
    // pixels down and is parked 200 up, and the kick chooser reaches 66 + 156 = 222 and is parked
    // 360 up.
    panel = {front->add().inUnits(kUnit).at(0, parkedY).named(std::move(name)).hidden(), parkedY};
    return panel.node->add<Sprite>(picture).sized(size).at(6.4f, (kDesignSize.y - top - size.y / 2) / kUnit);
}

void addBanner(NoticesView& view, const Ref<Node>& front) {
    const auto sheet = addDropPanel(view.noticePopObj, front, "noticePop", 2, {520, 140});
    TextStyle text = style::wrapped(boldInk(23));
    // Three lines of 23 at this height take about 86 of the label's 96 pixels; a fourth would not
    // fit.
    text.lineHeight = 1.25f;
    view.noticePopUpText = sheet->add<Label>("", text).sized(460, 96).named("noticePopUpText");
}

void addShutdown(NoticesView& view, const Ref<Node>& front) {
    const auto sheet = addDropPanel(view.shutDownPopObj, front, "shutDownPop", 2.4f, {520, 140});
    sheet->add<Sprite>("icon_warning").at(-200, 0);
    view.timePopUpText = sheet->add<Label>("", boldInk(21)).at(30, 18).sized(380, 0);
    view.timePopUpTimeText =
        sheet->add<Label>("", boldInk(23, palette::kRedInk)).at(30, -31).named("timePopUpTimeText");
}

void addJackpotNotice(NoticesView& view, const Ref<Node>& front) {
    const auto sheet =
        addDropPanel(view.jackpotNoticePopObj, front, "jackpotNoticePop", 2.16f, {520, 140}, "panel_dark");
    sheet->add<Sprite>("nav_jackpot").at(-184, 0);
    // The game's name and the winner's nickname come from outside, so both go through playerText,
    // unlike the fixed caption.
    view.jackpotNoticeGameNameText =
        sheet->add<Label>("", style::playerText(style::strong(19, palette::kMuted))).at(-40, 38).sized(190, 0);
    sheet->add<Label>("잭팟 당첨!", style::strong(21, rgb(0xff8a70))).at(124, 38);
    view.jackpotNoticeNickText = sheet->add<Label>("", style::playerText(style::strong(23))).at(50, 7).sized(350, 0);
    view.jackpotNoticeMoneyText = sheet->add<Label>("", style::amount(32)).at(50, -30).sized(350, 0);
}

void addUserInfo(NoticesView& view, const Ref<Node>& front) {
    const auto sheet = addDropPanel(view.userInfoPopObj, front, "userInfoPop", 2.6f, {520, 202});
    // For captions x is the left edge, and for the values below it is the right edge. A rate
    // ending at 199 therefore stays just before its "%" at 202, however many digits it has.
    const auto caption = [&](std::string text, float x, float y) {
        return sheet->add<Label>(std::move(text), boldInk(19, palette::kFadedInk, Align::Left)).at(x, y);
    };
    const auto value = [&](std::string name, float x, float y, float width, Color color = palette::kInk) {
        return sheet->add<Label>("", boldInk(20, color, Align::Right)).at(x, y).sized(width, 0).named(std::move(name));
    };

    view.infoNickNameText = sheet->add<Label>("", boldInk(24)).at(0, 66).sized(420, 0).named("infoNickNameText");
    sheet->add<Sprite>("divider").sized(440, 6).at(0, 44);
    // The two record lines share their captions. The values below repeat the heights 20 and -14
    // and must move with them.
    for (const float y : {20.f, -14.f}) {
        caption(y > 0 ? "전체 전적" : "이 방 전적", -218, y);
        caption("승률", 106, y);
        caption("%", 202, y);
    }
    view.infoTotalScoreText = value("infoTotalScoreText", 80, 20, 196);
    view.infoTotalScoreText2 = value("infoTotalScoreText2", 199, 20, 48, palette::kBlueInk);
    view.infoScoreText = value("infoScoreText", 80, -14, 196);
    view.infoScoreText2 = value("infoScoreText2", 199, -14, 48, palette::kBlueInk);
    // The one caption that is kept in the view, so that its wording can be changed along with the
    // amount.
    view.infoMoneyChangeTitleText = caption("금액 변화", -218, -48);
    view.infoTodayMoneyChangeText = value("infoTodayMoneyChangeText", 80, -48, 196);
    caption("올인", 106, -48);
    view.infoAllinCountText = value("infoAllinCountText", 219, -48, 70, palette::kRedInk);
}

// The picture is a square 10 pixels lower than the row: 40 in the 50-pixel bar, 32 in a 42-pixel
// cell. The nickname starts 56 pixels from the left edge and ends 14 before the right one, and its
// font drops from 22 to 20 in the lower rows.
KickChooserView::Row addPlayerRow(const Ref<Node>& parent, Vec2 size, Vec2 place, std::string name) {
    const auto row = parent->add<Sprite>("panel_paper_row").sized(size).at(place).named(std::move(name));
    const float left = -size.x / 2;
    const float picture = size.y - 10;
    return {row, row->add<Sprite>().sized(picture, picture).at(left + 28, 1),
            row->add<Label>("", boldInk(size.y > 48 ? 22 : 20, palette::kInk, Align::Left))
                .at(left + 56, 1)
                .sized(size.x - 70, 0)};
}

/// The buttons are named `name` followed by "Ok" and "No".
QuestionView addQuestion(const Ref<Node>& space, const std::string& name, std::string yes, std::string no) {
    QuestionView view;
    // Parked rather than hidden: the sheet's right edge at 3.5 moves to 3.5 - 5.71 = -2.21,
    // outside the table. At depth 6 it lies over the chat sheet but under a jackpot opening and
    // the card choices.
    view.popUp = space->add().inUnits(kUnit).at(kQuestionParked).atDepth(depth::kCorner + 1);
    const auto sheet = view.popUp->add<Sprite>("panel_paper")
                           .sized(kQuestionSize)
                           .at(kQuestionCentre)
                           .named(name + "Sheet")
                           .blocking();
    // Left without place, size or style, which each of the two builders sets for its own wording.
    view.text = sheet->add<Label>();
    // The time left lies between the answers, where it takes no room from the question.
    constexpr float kButtonsY = -48;
    // The buttons' inner edges lie at -31 and 31 and the 50-pixel badge reaches 25 each way, so
    // wider buttons would soon touch it.
    view.yes = addTextButton(sheet, name + "Ok", "button_gold", std::move(yes), {78, 54}).at(-70, kButtonsY);
    view.no = addTextButton(sheet, name + "No", "button_wood", std::move(no), {78, 54}).at(70, kButtonsY);
    view.countdown = addBadge(sheet, {0, kButtonsY}, 50, name + "Time");
    return view;
}

}  // namespace

// All four sheets hang at the same place under the top edge, so two that are down together
// overlap.
NoticesView buildNotices(const Ref<Node>& front) {
    NoticesView view;
    addShutdown(view, front);
    addBanner(view, front);
    addJackpotNotice(view, front);
    addUserInfo(view, front);
    return view;
}

KickChooserView buildKickChooser(const Ref<Node>& front) {
    using View = KickChooserView;
    View view;
    // Below the jackpot and above the pot, between the upper seats' cards, where it hides only the pile of chips.
    view.sheet = addDropPanel(view.kickPopUpObj, front, "kickPopUp", 3.6f, View::kSize, "panel_paper", View::kTop)
                     .named("kickSheet")
                     .blocking();
    // Shared by the title, the two buttons and the list's closing arrow, so that they stay on one
    // line.
    const float titleY = View::kSize.y / 2 - 29;
    view.sheet->add<Label>("강퇴 투표", boldInk(24, palette::kRedInk, Align::Left)).at(-View::kSize.x / 2 + 18, titleY);
    view.kickOkButton = addTextButton(view.sheet, "kickOkButton", "button_gold", "투표 시작", {132, 42}).at(96, titleY);
    view.kickNoButton = addTextButton(view.sheet, "kickNoButton", "button_wood", "취소", {100, 42}).at(220, titleY);

    view.kickSelectObj = addPlayerRow(view.sheet, {View::kSize.x - 24, 50}, {0, View::kBodyY + 22}, "kickSelectBar");
    // Takes the very place and size of the chosen player's picture: -280 + 40 here equals the
    // row's own -268 + 28, which is -240.
    view.kickUnselectedSpriteObj = view.kickSelectObj.node->add<Sprite>("icon_person")
                                       .sized(40, 40)
                                       .at(-View::kSize.x / 2 + 40, 1)
                                       .tinted(palette::kFadedInk);
    view.kickSelectObj.node->add<Sprite>("icon_arrow").sized(32, 32).at(View::kSize.x / 2 - 42, 1).turned(-90);
    view.note =
        view.sheet->add<Label>("모두가 동의하면 이번 판이 끝난 뒤 퇴장됩니다.", boldInk(16, palette::kFadedInk));
    view.note.at(0, View::kBodyY - 26);

    // Opened, the players take the bar's place, two to a line.
    view.kickListObj = view.sheet->add().hidden();
    // The rows are all made at the centre; showList gives them their places.
    for (int index = 0; auto& row : view.kickUserListObj) {
        row = addPlayerRow(view.kickListObj, View::kCell, {}, fmt::format("kickRow{}", index + 1));
        row.picture.named("selectBarPicSprite");
        ++index;
    }
    // A child of the list, so it comes and goes with it and needs no handling in showList.
    view.selectBarCloseCursor = view.kickListObj->add().sized(60, 42).at(-36, titleY).named("selectBarCloseCursor");
    view.selectBarCloseCursor->add<Sprite>("icon_arrow").sized(32, 32).turned(90);
    return view;
}

void KickChooserView::showList(bool shown) const {
    kickListObj->show(shown);
    kickSelectObj.node->show(!shown);
    note->show(!shown);
    // Closing leaves the rows where they are, as the next opening places them again.
    if (!shown) return;
    // Whoever is listed keeps together: one line for two players, two lines for more.
    const auto listed = std::ranges::count_if(kickUserListObj, [](const Row& row) { return row.node->visible; });
    // For two lines the first lies at -24 + 21 + 2 = -1 and the second 46 lower at -47, evenly
    // about the body's middle. A single line lies on the middle itself, at -24.
    const float firstLine = listed > 2 ? kBodyY + kCell.y / 2 + 2 : kBodyY;
    // Only visible rows advance the place, so hidden ones leave no gap. If rows 1, 3 and 4 are
    // visible they take places 0, 1 and 2: left and right at x -136 and 136, then left on the
    // second line. Two cells and the 8 pixels between them are 536 wide, the same as the bar.
    for (int place = 0; const Row& row : kickUserListObj) {
        if (!row.node->visible) continue;
        const float column = place % 2 == 0 ? -1 : 1;
        const float line = place < 2 ? 0 : 1;
        row.node.at(column * (kCell.x / 2 + 4), firstLine - line * (kCell.y + 4));
        ++place;
    }
}

QuestionView buildKickQuestion(const Ref<Node>& space) {
    const QuestionView view = addQuestion(space, "kickAgreeButton", "찬성", "반대");
    // A long nickname takes a third line rather than shrinking the question past reading.
    TextStyle text = style::wrapped(boldInk(22));
    text.lineHeight = 1.2f;
    view.text.at(0, 30).sized(kQuestionWidth, 76).named("kickAgreeText")->setStyle(text);
    return view;
}

QuestionView buildRegameQuestion(const Ref<Node>& space) {
    const QuestionView view = addQuestion(space, "regameButton", "참가", "포기");
    // The text's parent is the sheet, which addQuestion does not return; the title and the fee's
    // caption must go there to move with the question.
    Node& sheet = *view.text->parent();
    TextStyle title = style::wrapped(boldInk(22));
    title.lineHeight = 1.2f;
    sheet.add<Label>("재경기에 참가하시겠습니까?", title).at(0, 52).sized(kQuestionWidth, 0);
    sheet.add<Label>("참가비", boldInk(19, palette::kFadedInk, Align::Left)).at(6 - kQuestionWidth / 2, 4);
    view.text.at(30, 4).sized(162, 0).named("regameMoneyText")->setStyle(boldInk(26, palette::kRedInk));
    return view;
}

ChatView buildChat(const Ref<Node>& space, std::string_view voice) {
    // The phrases must be an even number: with an odd one the last index divided by kPerPage would
    // be 2, past the two pages.
    constexpr int kPerPage = kChatPhrases / 2;
    ChatView view;
    const auto sheet = space->add<Sprite>("ingame_img_chat").at(kCornerCentre).atDepth(depth::kCorner).blocking();
    view.emoticonPopObj = sheet.named("emoticonPop").hidden();
    view.textTabButton = {sheet->add<Sprite>("ingame_btn_phrase").at(-124, 68).named("textTabButton"),
                          sheet->add<Sprite>("ingame_btn_phrase2_off").at(14, 68).named("textTabButton2")};
    // Only the first page starts visible, to match the tabs above, where the second has the "off"
    // picture.
    view.textTabObj = {sheet->add(), sheet->add().hidden()};
    view.emoticonXButton = sheet->add<TableButton>("button_close").sized(44, 44).at(176, 69).named("emoticonXButton");

    for (int index = 0; index < kChatPhrases; ++index) {
        // Fills each page two to a line. With eight to a page, index 11 would go to page 1, row 1,
        // right column. The column comes from the whole index, so a page must hold an even number
        // or the second one would start on the right.
        const int row = index % kPerPage / 2;
        const auto button = view.textTabObj[index / kPerPage]->add<TableButton>("panel_paper_row");
        button.sized(192, 44).at(index % 2 == 0 ? -97 : 97, 24 - 44 * static_cast<float>(row));
        // The wording is taken from the voice once, here, so a later change of voice does not
        // reach these labels by itself. Phrase numbers start at 1, as do the button names.
        button->add<Label>(std::string(chatPhrase(index + 1, voice).text), boldInk(19)).at(0, 1).sized(176, 0);
        view.phrases[index] = button.named(fmt::format("textbutton{}", index + 1));
    }
    return view;
}

}  // namespace darov::table
