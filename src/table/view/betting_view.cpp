/*
 * Builds the bottom bar of betting buttons with a hidden layer of reservation buttons and ticks
 * over it, and returns their handles in a BettingView. The six bets take their places in the given
 * order, and check is added on call's place. Later, printAmount changes a button's picture and its
 * amount together.
 */
#include "table/view/betting_view.h"

#include <fmt/core.h>

#include "core/ui/theme.h"

namespace darov::table {
namespace {

std::string face(Bet bet, bool priced = false) {
    return fmt::format("ingame_btn_bet_{}{}", betWord(bet), priced ? "_priced" : "");
}

void addBettingButton(BettingView& view, const Ref<Node>& row, Bet bet, Vec2 place) {
    view.bettingButtonObj[bet] =
        row->add<TableButton>(face(bet)).at(place).named(fmt::format("{}Button", betWord(bet)));
}

void addReservation(BettingView& view, Bet bet, Vec2 place) {
    // The layer must already exist, so buildBettingButtons makes it before its loop.
    const auto bar = view.bettingResvButtonObj;
    view.resvButton[bet] = bar->add<TableButton>(fmt::format("ingame_btn_resv_{}", betWord(bet)))
                               .at(place)
                               .named(fmt::format("{}ButtonResv", betWord(bet)));
    view.resvCheckObj[bet] = bar->add<Sprite>("icon_check")
                                 .at(place + Vec2{-0.62f, 0.06f})
                                 .sized(52, 52)
                                 .named(fmt::format("{}ResvCheck", betWord(bet)))
                                 .hidden();
}

Ref<Label> addAmount(const Ref<Node>& button, std::string name) {
    return button->add<Label>("", style::strong(19, rgb(0xfff2b8))).at(0, -19).sized(180, 0).named(std::move(name));
}

}  // namespace

BettingView buildBettingButtons(const Ref<Node>& row, const std::array<Bet, 6>& order) {
    BettingView view;
    row->add<Sprite>("panel_bar_bottom").sized(kDesignSize.x, 100).pivoted(0.5f, 0);
    view.bettingResvButtonObj = row->add().inUnits(row->unit).atDepth(0.5f).hidden();
    for (int position = 0; const Bet bet : order) {
        // Places step by 2.13 from -5.34, so the sixth lies at 5.31 and the row is almost centred.
        const Vec2 place{2.13f * static_cast<float>(position++) - 5.34f, 0.48f};
        addBettingButton(view, row, bet, place);
        if (bet == kCall) addBettingButton(view, row, kCheck, place);
        if (std::ranges::count(kReservableBets, bet) > 0) addReservation(view, bet, place);
    }
    // The order must hold kCall, which brings check with it, and also kHalf and kQuarter, whose
    // buttons are used below without a test.
    view.bettingButtonObj[kCheck]->hide();
    view.halfMoneyText = addAmount(view.bettingButtonObj[kHalf], "halfMoneyText");
    view.quarterMoneyText = addAmount(view.bettingButtonObj[kQuarter], "quarterMoneyText");
    return view;
}

void BettingView::printAmount(Bet bet, std::string amount) const {
    // The picture is chosen before the amount is moved away. A bet other than kHalf writes to the
    // quarter's label.
    bettingButtonObj[bet]->setSprite(face(bet, !amount.empty()));
    (bet == kHalf ? halfMoneyText : quarterMoneyText)->setText(std::move(amount));
}

}  // namespace darov::table
