/*
 * Builds the record page as three columns and leaves its figures blank for the caller to fill.
 * buildRecordView() has to run first, since showMedals() hangs its pictures on the empty node made
 * there. The ladder pop-up is built separately under the pop-up layer. Both medal functions take
 * the player's level, where 0 means that no medal is held yet.
 */
#include "account/my_room/record_view.h"

#include "account/tab_strip.h"
#include "core/state/medals.h"
#include "core/text/money_text.h"
#include "core/ui/effects.h"
#include "platform/scene/animator.h"
#include "platform/ui/grid.h"

namespace darov::my_room {
namespace {

constexpr float kHeight = TabStrip::kPageSize.y;

std::string medalPicture(int level) {
    return "icon_medal" + std::to_string(level);
}

void buildProfile(RecordView& view, const Ref<Node>& card) {
    oscillate(card->add<Sprite>("fx_glow").sized(300, 300).at(0, 104).tinted(palette::kGold).glowing(),
              Property::Opacity, 0.5f, 1, 3.2f);
    view.avatar_texture = addPortrait(card, 184).named("avatar_texture").at(0, 104);
    // Created empty; the width of 250 keeps the name within the 284 of the card.
    view.nicknameLabel =
        card->add<Label>("", style::playerText(style::strong(32))).named("nicknameLabel").at(0, -34).sized(250, 0);
    view.changeAvatar = addButton(card, "프로필 변경", ButtonLook::Gold, {236, 60}).at(0, -106);
    view.changeNickname = addButton(card, "닉네임 변경", ButtonLook::Wood, {236, 60}).at(0, -176);
}

void buildFigures(RecordView& view, const Ref<Node>& column) {
    constexpr Vec2 kRow{520, 84};
    // Shared by the calls of addRow, so the order of those calls is the order of the rows from the
    // grid's first place on. The grid is laid out for 5 rows; another row needs that number raised
    // too.
    int index = 0;
    const auto addRow = [&](std::string_view icon, std::string title, std::string labelName) {
        const auto row = column->add<Sprite>("panel_dark_row").sized(kRow).at(gridPlace(index++, 5, 1, {0, 94}));
        row->add<Sprite>(icon).sized(60, 60).at(-216, 1);
        row->add<Label>(std::move(title), style::strong(23, palette::kCream, Align::Left)).at(-174, 1);
        // The row is 520 wide, so its right edge is at 260; the figure is aligned right at 240 and
        // keeps a margin of 20.
        return row->add<Label>("", style::strong(25, palette::kGold, Align::Right))
            .named(std::move(labelName))
            .at(240, 1)
            .sized(284, 0);
    };
    view.TwoCard_Total_Count_Label = addRow("myroom_icon_two", "2장방 전적", "TwoCard_Total_Count_Label");
    view.ThreeCard_Total_Count_Label = addRow("myroom_icon_three", "3장방 전적", "ThreeCard_Total_Count_Label");
    view.TodayGoldChange_Label = addRow("icon_gold", "오늘의 손익", "TodayGoldChange_Label");
    view.JackpotGetCount_Label = addRow("nav_jackpot", "잭팟 당첨", "JackpotGetCount_Label");
    view.FreeChargeCount_Label = addRow("nav_shop", "무료 충전", "FreeChargeCount_Label");
}

void buildMedalCard(RecordView& view, const Ref<Node>& card) {
    card->add<Label>("올인 훈장", style::title(50)).at(0, 182);
    // An empty anchor. The level is not known while the page is built, so showMedals() adds the
    // stands later.
    view.medals = card->add().at(0, 72);
    const auto addLine = [&](std::string title, float y) {
        const auto line = card->add<Sprite>("panel_dark_inset").sized(300, 46).at(0, y);
        line->add<Label>(std::move(title), style::body(19, Align::Left)).at(-138, 1);
        // Returned unnamed, so that each caller can give its label the name it is looked up by.
        return line->add<Label>("", style::amount(23, Align::Right)).at(138, 1).sized(180, 0);
    };
    view.AllInCount_Label = addLine("올인 횟수", -60).named("AllInCount_Label");
    view.NextMedalCount_Label = addLine("다음 훈장", -112).named("NextMedalCount_Label");
    view.explainMedals = addButton(card, "훈장 안내", ButtonLook::Wood, {200, 56}).at(0, -176);
}

// The stand is returned for the caller to add a picture to. The caption's depth of 1 keeps it in
// front of pictures that are added after it.
Ref<Node> addMedalStand(const Ref<Node>& parent, float x, std::string caption) {
    const auto stand = parent->add().at(x, 0);
    stand->add<Label>(std::move(caption), style::strong(20)).at(0, -78).atDepth(1);
    return stand;
}

}  // namespace

RecordView buildRecordView(const Ref<Node>& page) {
    RecordView view;
    buildProfile(view, page->add<Sprite>("panel_dark_inset").sized(284, kHeight).at(-448, 0));
    buildFigures(view, page->add().at(-34, 0));
    buildMedalCard(view, page->add<Sprite>("panel_mat").sized(352, kHeight + 2).at(414, -1));
    // A child of the page, but placed by the height of the tabs, outside the three columns.
    view.signOut = addButton(page, "로그아웃", ButtonLook::Grey, {160, 52}).at(526, TabStrip::kTabsY + 4);
    return view;
}

// Adds nodes and removes none, so it is meant to be called once for a built view. Levels from 0 to
// kTopMedalLevel are expected, since the picture names are derived from the level.
void showMedals(const RecordView& view, int level) {
    constexpr float kApart = 88;
    constexpr float kSide = 120;
    const bool top = level == kTopMedalLevel;

    // The held medal moves left to make room for the next one; at the top there is no next one,
    // and it takes the centre.
    const auto current = addMedalStand(view.medals, top ? 0 : -kApart, top ? "최고 훈장" : "현재 훈장");
    if (level == 0) {
        // Level 0 has no picture of its own, so the first medal stands in as a dark, faint shape
        // with a "none" label over it.
        current->add<Sprite>(medalPicture(1)).sized(kSide, kSide).tinted(palette::kBlack.withAlpha(0.35f));
        current->add<Label>("없음", style::strong(22, palette::kMuted)).named("Nothing").at(0, 8);
    } else {
        effects::addRays(current, 170).at(0, 6);
        current->add<Sprite>(medalPicture(level)).named("currentMedal").sized(kSide, kSide);
        current->add<Particles>(effects::twinkle({kSide, kSide}, 3))->play();
    }
    // Leaving here keeps level + 1 below from naming a picture past the last medal.
    if (top) return;

    oscillate(view.medals->add<Sprite>("icon_arrow").sized(40, 40).at(0, 6), Property::X, -4, 6, 1.2f);
    const auto next = addMedalStand(view.medals, kApart, "다음 훈장");
    next->add<Sprite>(medalPicture(level + 1)).named("nextMedal").sized(kSide, kSide).tinted(grey(0.8f));
}

Ref<PopUp> buildMedalPopUp(const Ref<Node>& popUps, int level) {
    const auto popUp = popUps->add<PopUp>(PopUpStyle{.title = "올인 훈장", .size = {980, 590}}).at(0, -14);
    const auto body = popUp->body();
    body->add<Label>("상대를 올인시킨 횟수에 따라 훈장이 올라가고, 보상은 수신함으로 지급됩니다.", style::ink(23))
        .at(0, 222);

    // Running total of all-ins needed for the step. Asking for the remainder at each threshold
    // gives the distance to the following one. If the first medal took 10 and the second 30, the
    // loop would add 10, then 20, and print 10 and 30. It relies on a count that exactly meets a
    // threshold being treated as holding that medal.
    int allIns = 0;
    for (int step = 1; step <= kTopMedalLevel; ++step) {
        allIns += getRemainNextMedal(allIns);
        // Steps count from 1 and grid places from 0, hence step - 1; the offset lowers the grid to
        // clear the sentence above it.
        const auto cell = body->add<Sprite>("panel_paper_row")
                              .sized(140, 140)
                              .at(gridPlace(step - 1, kTopMedalLevel, 6, {150, 150}) + Vec2{0, -34});
        cell->add<Sprite>(medalPicture(step)).sized(92, 92).at(0, 18);
        cell->add<Label>(withSeparators(allIns) + "회 이상", style::ink(19, Align::Center, Font::Bold)).at(0, -46);
        // At level 0 no step matches, and the ladder shows no mark.
        if (step == level) cell->add<Sprite>("frame_glow").sized(160, 160);
    }
    return popUp;
}

}  // namespace darov::my_room
