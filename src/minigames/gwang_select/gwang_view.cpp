/*
 * Builds the layout of the gwang screen and returns references to the nodes that change later. No
 * taps are wired here: SadariManager attaches the handlers and fills in the round, the time and
 * the popups, while BetBoard sets the prompt, the bet label, the markers and the covers. The board
 * goes under `content` and the popups under `popUps`.
 */
#include "minigames/gwang_select/gwang_view.h"

#include <fmt/core.h>

#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr float kHeadY = 228;

BetBoardView::Choice addChoice(const Ref<Node>& parent, int value, float x) {
    const auto place = parent->add().at(x, 4);
    // The marker is added before the button, so that its rays and glow lie behind the card.
    BetBoardView::Choice choice{.marker = place->add().named(fmt::format("marker{}", value))};
    effects::addRays(choice.marker, 560);
    choice.button = place->add<Button>(gwangPicture(value));
    oscillate(choice.marker->add<Sprite>("frame_glow").sized(choice.button->size + 18.f), Property::Opacity, 1, 0.6f,
              1);
    // The card's own picture in translucent black, so that the darkening keeps to its outline.
    choice.cover = choice.button->add<Sprite>(gwangPicture(value)).tinted(palette::kBlack.withAlpha(0.62f));
    choice.cover.named(fmt::format("cover{}", value));
    return choice;
}

BetBoardView addBoard(const Ref<Node>& parent) {
    BetBoardView board{.choices = {addChoice(parent, k3Gwang, -350), addChoice(parent, k8Gwang, 350)}};
    board.prompt = parent->add<Label>("", style::amount(30)).at(0, -100).sized(440, 0).named("prompt");

    const auto tray = parent->add<Sprite>("panel_dark").sized(940, 132).at(0, -240);
    for (std::size_t i = 0; i < board.stakes.size(); ++i) {
        // Centres run from -386 to 78 in steps of 116. The bet button at 300 is 260 wide and
        // begins at 170, so a sixth stake, centred at 194, would collide with it.
        board.stakes[i] = tray->add<Button>("select_btn_bet_off").at(-386 + 116 * static_cast<float>(i), -4);
        board.stakes[i]->pressScale = 1.1f;
        board.stakes[i]->addCaption(std::to_string(kGwangStakes[i]), {.size = 23, .font = Font::Heavy});
    }
    board.bet = addGlowingButton(tray, "베팅하기", ButtonLook::Gold, {260, 80}, {300, 0});
    const auto pill = parent->add<Sprite>("panel_pill").sized(340, 44).at(0, -160);
    board.myBet = pill->add<Label>("", TextStyle{.size = 23, .font = Font::Bold}).sized(304, 0).named("myBet");
    return board;
}

// The cards, the verdict and the two lines of text stay blank until
// SadariManager::ShowLastGameResultPopUp() fills them. There is no close button, but the popup can
// still be asked to close, so its onClose needs a handler as well as `ok`.
GwangResultView addResultPopUp(const Ref<Node>& popUps) {
    GwangResultView view{.popUp = popUps->add<PopUp>(
                             PopUpStyle{.title = "지난 참가내역 추첨결과", .size = {720, 560}, .closeButton = false})};
    const auto body = view.popUp->body();
    const auto addCard = [&](std::string caption, float x) {
        body->add<Label>(std::move(caption), style::ink(24, Align::Center, Font::Bold)).at(x, 208);
        return body->add<Sprite>().sized(150, 225).at(x, 72);
    };
    view.choice = addCard("내 선택", -190).named("resultChoice");
    view.result = addCard("추첨 결과", 190).named("resultDrawn");
    view.verdict = body->add<Sprite>().at(0, 76).named("verdict");
    view.reward = body->add<Label>("", style::ink(29, Align::Center, Font::Bold)).at(0, -90).sized(630, 0);
    view.note = body->add<Label>("", style::ink(21)).tinted(palette::kFadedInk).at(0, -134);
    view.ok = addButton(body, "확인").at(0, -212);
    return view;
}

void addHistoryPopUp(GwangView& view, const Ref<Node>& popUps) {
    view.historyPopUp = popUps->add<PopUp>(PopUpStyle{.title = "이전 회차 결과", .size = {780, 570}});
    for (int i = 0; i < kGwangRoundsPerDay; ++i) {
        const auto cell = view.historyPopUp->body()->add<Sprite>("panel_paper_inset").sized(164, 232);
        // Four cells to a row: i = 5 gives column 1 of the lower row, so round 6 sits at (-88,
        // -130). The slot index is the round number minus one.
        cell.at(-264 + 176 * static_cast<float>(i % 4), i < 4 ? 112 : -130);
        cell->add<Label>(fmt::format("{}회차", i + 1), style::ink(22, Align::Center, Font::Bold)).at(0, 92);
        view.historySlots[static_cast<std::size_t>(i)] =
            cell->add<Sprite>(gwangPicture(kNoGwang)).sized(116, 174).at(0, -18).named(fmt::format("history{}", i + 1));
    }
}

}  // namespace

GwangView buildGwangSelect(const Ref<Node>& content, const Ref<Node>& popUps) {
    GwangView view{.frame = addGameFrame(content, "광선택 게임")};
    content->add<Particles>(effects::petals())->play();
    view.board = addBoard(content);

    const auto roundPlate = content->add<Sprite>("panel_title").sized(220, 64).at(-500, kHeadY);
    // Right-aligned, so that a longer number grows to the left, away from the suffix.
    view.round = roundPlate->add<Label>("", style::amount(32, Align::Right)).at(-14, 1).sized(50, 0).named("round");
    roundPlate->add<Label>("회차", style::strong(26, palette::kCream, Align::Left)).at(-8, 1);
    const auto timePlate = content->add<Sprite>("panel_notice").sized(560, 60).at(0, kHeadY);
    // Left-aligned, so that the text keeps its start as the digits change.
    view.time = timePlate->add<Label>("", style::strong(30, palette::kCream, Align::Left)).at(-150, 0).named("time");
    view.history = addButton(content, "이전 회차 결과", ButtonLook::Blue, {210, 56}).at(506, kHeadY);

    view.warningPopUp = popUps->add<MessagePopUp>();
    view.confirmPopUp = popUps->add<MessagePopUp>(MessageStyle{.cancel = "취소"});
    view.confirmPopUp->moveOutSeconds = kQuestionCloseSeconds;
    view.donePopUp = popUps->add<MessagePopUp>();
    view.result = addResultPopUp(popUps);
    addHistoryPopUp(view, popUps);
    // These texts repeat rules that the code sets elsewhere: eight rounds in kGwangRoundsPerDay,
    // the closing minute in kClosedSeconds and the doubled stake in ShowLastGameResultPopUp().
    // They have to change together.
    view.howToPopUp = addHowToPopUp(
        popUps, {{"icon_clock", "[003dc9]3시간에 1회[-], 하루 8회 추첨합니다. (오전/오후 12시, 3시, 6시, 9시)"},
                 {"card_3", "[d80000]3광[-]과 [d80000]8광[-] 중 하나를 고르고, 베팅할 스타칩 개수를 정합니다."},
                 {"icon_lock", "베팅은 회차마다 한 번이며, 남은 시간이 [003dc9]1분 이하[-]이면 할 수 없습니다."},
                 {"icon_starchip", "추첨 결과와 일치하면 건 스타칩의 [d80000]2배[-]를 획득합니다."},
                 {"icon_mail", "획득한 스타칩은 [003dc9]수신함[-]으로 지급됩니다."}});
    return view;
}

}  // namespace darov
