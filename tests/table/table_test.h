#pragma once

#include "core/state/game_room.h"
#include "standin/table/tables.h"
#include "support/game_test.h"
#include "support/table_player.h"

namespace darov {

/// A player at the stand-in's table. Unless the test changes the script, they sit in seat 0 and bet first, and two
/// computer players who always call sit in slots 1 and 0.
class TableTest : public GameTest {
protected:
    using Bet = standin::Bet;
    using Deal = standin::PerSeat<std::vector<int>>;

    standin::TableScript& script();
    /// Returns once the table takes replies.
    void sit(std::string_view channel, std::vector<Deal> deals = {});

    /// Plays steadily until then.
    void playUntil(const std::function<bool()>& condition, std::string_view what = "the condition");
    void playUntilVisible(std::string_view name);
    void untilVisible(std::string_view name, double seconds = Driver::kPatience);
    void untilGone(std::string_view name);
    void untilMyTurn();
    /// Until the player can tap it.
    void untilOffered(std::string_view name);
    /// How long it takes until the stand-in has one more request with this code.
    double secondsUntilRequest(int code);
    /// Sends a reply written by hand, and lets the client handle it.
    void push(std::string_view reply);

    /// The words of the lit betting buttons, by Bet: "half die".
    std::string litButtons();
    /// The cards of a slot from left to right, 0 for one that is face down.
    std::vector<int> cardsOf(int slot);
    std::string spriteOf(std::string_view name) { return drive().find(name).sprite; }
    bool visible(std::string_view name) { return drive().isVisible(name); }
    int chipsOnTable() const;
    /// Some sound whose name contains this has been played.
    bool heardLike(std::string_view part) const;

    static User& my() { return User::Instance(); }
    static GameRoom& room() { return GameRoom::Instance(); }

private:
    bool scripted_ = false;
};

}  // namespace darov
