#pragma once

#include <string_view>

#include "core/state/game_room.h"

namespace darov::table {

/// A slot is a place on the screen: 0 upper left, 1 lower left, 2 the player's own, 3 lower right, 4 upper right.
inline constexpr int kOwnSlot = 2;

/// The slot of a seat: the seats go clockwise from the player's own.
constexpr int returnPlayer(int seat, int mySeat) {
    return (kOwnSlot + kSeatCount + mySeat - seat) % kSeatCount;
}

/// Dealt in and not folded. False for nobody.
constexpr bool isInHand(const User* player) {
    return player && player->isPlaying && !player->isDie;
}

/// No hand runs, though a snapshot may still draw the last one's cards.
constexpr bool isBetweenHands(const GameRoom& room) {
    return room.roomState == kRoomIdle || room.roomState == kRoomHandOver;
}

/// The seats still in the hand, going round from `firstSeat`.
std::vector<int> seatsInHand(const Seats& seats, int firstSeat = 0);

/// Nobody is left who could answer a raise.
bool otherMoneyZero(const Seats& seats, const User& my);

/// In whole per cent.
int winRate(int wins, int losses);

/// Instead of asking for another hand.
bool mustLeave(const GameRoom& room, const User& my, bool shutdownShown);

/// A free recharge is too little to play on with in that channel.
constexpr bool rechargeEndsStay(int channel) {
    return channel >= 2 && channel <= 5;
}

/// Why the player's money does not let them change tables in that channel; empty when it does.
std::string_view roomChangeRefusal(int channel, const User& my);

}  // namespace darov::table
