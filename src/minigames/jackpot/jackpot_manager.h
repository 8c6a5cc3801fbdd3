/*
 * Holds the two tab choices, which change independently, and the rankings they pick from.
 */
#pragma once

#include "core/state/rows.h"
#include "core/ui/menu_scene.h"
#include "minigames/jackpot/jackpot_view.h"

namespace darov {

/// The two jackpot pots and those who won the most from them.
class JackpotManager : public MenuScene {
public:
    JackpotManager();

private:
    // The values are indexes into the view's tabs, and Total and Week also into rankings_. Explain
    // has no ranking, so it has to stay last.
    enum LargeTab : std::size_t { Total, Week, Explain };
    // Indexes the small tabs and the inner lists; Both has a list of its own.
    enum SmallTab : std::size_t { TwoCard, ThreeCard, Both };

    void start() override;
    void onBackWithoutPopUp() override;

    void SelectTotalTab() { selectLargeTab(Total); }
    void SelectWeekTab() { selectLargeTab(Week); }
    void SelectExplain() { selectLargeTab(Explain); }
    void Select_Poker() { selectSmallTab(TwoCard); }
    void Select_Badugi() { selectSmallTab(ThreeCard); }
    void Select_Total() { selectSmallTab(Both); }
    void ClickOut_Btn();

    void selectLargeTab(LargeTab tab);
    void selectSmallTab(SmallTab tab);
    void showLargeTab();
    void showContent();
    void showJackPotMoney(SmallTab game);
    void countUpPot(SmallTab game);
    Sequence ChangeJackpotMoney_Co();
    Sequence setJackpot(std::int64_t target);

    JackpotView view_;
    /// By large and small tab.
    std::array<std::array<std::vector<JackpotData>, 3>, 2> rankings_;
    LargeTab largeTab = Total;
    SmallTab smallTab = Both;
    // Becomes true 0.1 s after start; until then the back key is ignored, though not the back
    // button on the bar.
    bool isUpdate = false;
};

}  // namespace darov
