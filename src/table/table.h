#pragma once

#include "table/hand/bets.h"
#include "table/hand/betting_buttons.h"
#include "table/hand/cards.h"
#include "table/hand/deal.h"
#include "table/hand/final_pair.h"
#include "table/hand/hand_end.h"
#include "table/hand/hidden_card.h"
#include "table/hand/high_light.h"
#include "table/hand/jokbo_board.h"
#include "table/hand/open_card_pick.h"
#include "table/hand/pot.h"
#include "table/hand/regame.h"
#include "table/hand/showdown.h"
#include "table/hand/snapshot.h"
#include "table/hand/turns.h"
#include "table/room/jackpot.h"
#include "table/room/kick_vote.h"
#include "table/room/leaving.h"
#include "table/room/notices.h"
#include "table/room/quick_chat.h"
#include "table/room/screen_ratio.h"
#include "table/room/seat_panels.h"
#include "table/room/table_sound.h"
#include "table/rules/seat_rules.h"
#include "table/rules/table_money.h"
#include "table/view/table_view.h"

namespace darov::table {

/// Everything at the table, and the way its parts find each other.
struct Table {
    explicit Table(const Ref<Node>& stage) : view(buildTable(stage)) {}

    /// Ends every phase of the hand wherever it is and takes the hand off the table. The pot stays.
    void clearHand();

    TableView view;
    HandState hand;
    TableSound sound;
    /// 1 to 6, once the table has first been drawn.
    int ChannelNum = 0;

    // What a hand is played with
    Cards cards{*this};
    Pot pot{*this};
    HighLight highLight{*this};
    JokboBoard jokboBoard{*this};

    // Its phases
    Deal deal{*this};
    OpenCardPick openCardPick{*this};
    Turns turns{*this};
    BettingButtons buttons{*this};
    Bets bets{*this};
    HiddenCard hiddenCard{*this};
    FinalPair finalPair{*this};
    Showdown showdown{*this};
    HandEnd handEnd{*this};
    Regame regame{*this};
    Snapshot snapshot{*this};

    // What goes on whatever the hand does
    SeatPanels seats{*this};
    QuickChat chat{*this};
    KickVote kickVote{*this};
    Notices notices{*this};
    Jackpot jackpot{*this};
    Leaving leaving{*this};
    ScreenRatio screenRatio{*this};
};

}  // namespace darov::table
