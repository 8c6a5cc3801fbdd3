/*
 * Fills one set of rows and one pot display from two independent choices, the large tab and the
 * small tab. The lists are copied from the reply parser once, in start, and every later tab change
 * reads those copies. The pot is animated by two named sequences: one alternates between the
 * games, the other counts a number up, and the first keeps restarting the second.
 */
#include "minigames/jackpot/jackpot_manager.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "platform/host/text.h"

namespace darov {
namespace {

constexpr const char* kCount = "setJackpot";
constexpr const char* kAlternation = "ChangeJackpotMoney_Co";
constexpr Color kOpenTabCaption = rgb(0x3a1c06);

// Takes its list by value, so the parser's own list keeps its order. Winners of equal amounts may
// come out in either order.
std::vector<JackpotData> largestFirst(std::vector<JackpotData> winners) {
    std::ranges::sort(winners, std::greater{}, &JackpotData::asset);
    return winners;
}

const char* gameText(std::string_view game) {
    if (game == kTwoCardGame) return "[F98958FF]2장 다로브";
    if (game == kThreeCardGame) return "[DDB75FFF]3장 다로브";
    return "";
}

}  // namespace

JackpotManager::JackpotManager() : view_(buildJackpot(content)) {
    ticker.moveToBottom();
    view_.bar.back.onTap(BIND(ClickOut_Btn));
    view_.largeTabs[Total].onTap(BIND(SelectTotalTab));
    view_.largeTabs[Week].onTap(BIND(SelectWeekTab));
    view_.largeTabs[Explain].onTap(BIND(SelectExplain));
    view_.smallTabs[TwoCard].onTap(BIND(Select_Poker));
    view_.smallTabs[ThreeCard].onTap(BIND(Select_Badugi));
    view_.smallTabs[Both].onTap(BIND(Select_Total));
}

void JackpotManager::start() {
    const ParseCode& lists = ParseCode::Instance();
    // The inner order has to match SmallTab: two cards, three cards, both. Only the combined list
    // is sorted here; the other two are shown in the order they have.
    rankings_[Total] = {lists.TotaltwoCardJackPot, lists.TotalthreeCardJackPot, largestFirst(lists.TotalTotalJackPot)};
    rankings_[Week] = {lists.WeektwoCardJackPot, lists.WeekthreeCardJackPot, largestFirst(lists.WeekTotalJackPot)};

    view_.smallTabs[smallTab]->setOn(true);
    showLargeTab();
    send(MakeCode::sendCode_Zero());
    notices.showHeld();
    after(0.1, [this] { isUpdate = true; });
}

void JackpotManager::selectLargeTab(LargeTab tab) {
    // Stores the new tab and compares the old one, so a tap on the open tab neither clicks nor
    // restarts the count.
    if (std::exchange(largeTab, tab) == tab) return;
    playButtonSound();
    showLargeTab();
}

void JackpotManager::selectSmallTab(SmallTab tab) {
    playButtonSound();
    smallTab = tab;
    showContent();
    showJackPotMoney(tab);
}

void JackpotManager::showLargeTab() {
    view_.highlight->moveTo(view_.largeTabs[largeTab]->position, 0.1f);
    for (std::size_t tab = 0; tab < view_.largeTabs.size(); ++tab)
        view_.largeTabs[tab]->caption()->tintTo(tab == largeTab ? kOpenTabCaption : palette::kMuted, 0.1f);
    view_.ranking->show(largeTab != Explain);
    view_.explanation->show(largeTab == Explain);
    showContent();
    // The explanation concerns both games, so it alternates the pots whatever the small tab is.
    // smallTab itself is not changed, and a return to a ranking finds the earlier choice.
    showJackPotMoney(largeTab == Explain ? Both : smallTab);
}

void JackpotManager::showContent() {
    // rankings_ has no entry for Explain, whose index would lie past its end.
    if (largeTab == Explain) return;
    const std::vector<JackpotData>& winners = rankings_[largeTab][smallTab];
    for (std::size_t index = 0; index < view_.rows.size(); ++index) {
        const RankingRow& row = view_.rows[index];
        // Rows without a winner are blanked, or they would keep the previous tab's text. With
        // three winners, rows 4 and 5 show just their rank icon.
        const JackpotData* winner = index < winners.size() ? &winners[index] : nullptr;
        row.icon.at(kRankIconAt[largeTab])
            ->setSprite(fmt::format("jackpot_icon_{}{}", largeTab == Total ? "high" : "rank", index + 1));
        row.nickname->setText(winner ? winner->nickname : "");
        row.game->setText(winner ? gameText(winner->game_name) : "");
        row.amount->setText(winner ? "[b]" + convertHangul(winner->asset) : "");
    }
}

void JackpotManager::showJackPotMoney(SmallTab game) {
    // An alternation left running would replace the chosen game's pot within 3 seconds.
    stop(kAlternation);
    if (game == Both)
        run(kAlternation, ChangeJackpotMoney_Co());
    else
        countUpPot(game);
}

Sequence JackpotManager::ChangeJackpotMoney_Co() {
    // Has no end of its own; it runs until showJackPotMoney stops it.
    for (SmallTab game = TwoCard;; game = game == TwoCard ? ThreeCard : TwoCard) {
        countUpPot(game);
        co_await wait(3);
    }
}

void JackpotManager::countUpPot(SmallTab game) {
    const Darov& darov = Darov::Instance();
    const std::string& pot = game == TwoCard ? darov.twoCard_jackpot_asset : darov.threeCard_jackpot_asset;
    view_.header->setText(game == TwoCard ? "[C05F34FF]- 2장 다로브" : "[C09434FF]- 3장 다로브");
    // A pot text that is not a number counts as 0. Restarting under one name keeps two counts from
    // writing to the same label.
    restart(kCount, setJackpot(parseInteger<std::int64_t>(pot).value_or(0)));
}

/// Faster with every frame, so that any pot is reached in about a second.
Sequence JackpotManager::setJackpot(std::int64_t target) {
    view_.pot->setText("0");
    // At 60 frames a second the first steps are about 166, 250 and 375. A target of 0 or less
    // skips the loop and leaves the "0".
    double perSecond = 10'000;
    for (std::int64_t shown = 0; shown < target; perSecond *= 1.5) {
        co_await nextFrame();
        const double step = host().deltaTime() * perSecond;
        const std::int64_t left = target - shown;
        // The step is compared as a double before it is cast, since it may outgrow a 64-bit
        // integer. The min covers a large remainder that rounds up as a double, so the count ends
        // exactly on the target.
        shown += step < static_cast<double>(left) ? std::min(left, static_cast<std::int64_t>(step)) : left;
        view_.pot->setText(withSeparators(shown));
    }
}

void JackpotManager::onBackWithoutPopUp() {
    if (isUpdate) ClickOut_Btn();
}

void JackpotManager::ClickOut_Btn() {
    playButtonSound();
    loadScene(SceneId::Lobby);
}

}  // namespace darov
