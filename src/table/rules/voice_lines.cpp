/*
 * Chooses the spoken line for a first card, a bet, a hand shown in a showdown and the result of a
 * hand. Lines are built as paths, often with a random number at the end to vary them. Announcer
 * remembers earlier hands, so the order of its calls changes what is said, while the other
 * functions depend only on their arguments and the random source.
 */
#include "table/rules/voice_lines.h"

#include <algorithm>

#include <fmt/core.h>

#include "table/rules/betting_rules.h"
#include "table/rules/jokbo_grade.h"

namespace darov::table {

using namespace JokboGrade;

std::string oneOf(std::string_view line, int count, Random& random) {
    return fmt::format("{}{}", line, random.between(1, count));
}

std::string firstCardVoice(int card, Random& random) {
    if (isBrightCard(card)) return oneOf("/etc/gwang", 2, random);
    const int month = cardMonth(card);
    // Month 1 can only mean card 101 here, because card 1 is bright and has already returned.
    return month == 1 || month == 4 || month >= 9 ? oneOf("/etc/goodcard", 2, random) : "";
}

std::string bettingVoice(const User& bettor, bool isSecondCard, Random& random) {
    // Calling with the last money is not a raise and keeps its call line.
    if (isRaise(bettor.bettingState) && bettor.asset == 0) return oneOf("/betting/allin", 2, random);
    // Late in a hand the plain lines give way to livelier ones now and then.
    const bool lively = random.between(1, 3) == 1 && isSecondCard;
    switch (betOfState(bettor.bettingState)) {
        case kPping: return "/betting/bbing";
        case kTadang: return "/betting/ddadang";
        // Without the lively draw the count is 1, so the line is always number 1; with it, any of
        // 1 to 3.
        case kHalf: return oneOf("/betting/half", lively ? 3 : 1, random);
        case kQuarter: return oneOf("/betting/quarter", 2, random);
        case kCall: return oneOf("/betting/call", lively ? 3 : 1, random);
        case kDie: return oneOf("/betting/die", 3, random);
        default: return oneOf("/betting/check", lively ? 2 : 1, random);
    }
}

Announcer::Announcement Announcer::announce(int grade, int winPoint, Random& random) {
    Glow glow = Glow::None;
    // A hand that only equals the best so far gets no glow. The best and both flags are updated
    // before suffix runs, so a hand is judged with itself included.
    if (winPoint >= kOnePair && winPoint > mostPoint_) {
        glow = winPoint > kTenPair ? Glow::BrightPair : Glow::Pair;
        mostPoint_ = winPoint;
    }
    is37_ = is37_ || grade == kPairCatcher;
    is47_ = is47_ || grade == kInspector;
    return {glow, fmt::format("/jokbo/point{}{}", grade, suffix(grade, random))};
}

std::string Announcer::suffix(int grade, Random& random) const {
    if (grade == kBright38 || (grade == kTenPair && mostPoint_ == kTenPair)) return oneOf("_", 2, random);
    if (grade > kTenPair) return is47_ ? "_lose" : "";
    // A pair loses to a better hand already shown or to a pair catcher, but the ten pair is exempt
    // from the catcher. A 300 after a 500 gets "_lose".
    if (grade >= kOnePair) return mostPoint_ > grade || (grade != kTenPair && is37_) ? "_lose" : "";
    if (grade == kInspector) return mostPoint_ == kBright18 || mostPoint_ == kBright13 ? "_win" : "";
    // Against a best of 300 the catcher wins, and against 1000 or more it loses. With no pair
    // shown yet it gets no suffix.
    if (grade == kPairCatcher && mostPoint_ >= kOnePair) return mostPoint_ < kTenPair ? "_win" : "_lose";
    return "";
}

SpokenLine resultVoice(const GameRoom& room, const User& my, int variant) {
    const auto bySize = [&](std::string_view outcome, std::int64_t amount, int small, int big) {
        const std::int64_t seed = room.seedMoney;
        // The bounds are multiples of the seed money. For a win with a seed of 1,000, below 5,000
        // gives "swin", above 100,000 "bwin", and anything between, bounds included, plain "win".
        const std::string_view size = amount > big * seed ? "b" : amount < small * seed ? "s" : "";
        return fmt::format("/etc/{}{}{}", size, outcome, variant);
    };

    // The first matching case decides, so paying this bonus is mentioned before any win or loss.
    if (my.ddaengMoney >= 1) return {"/etc/ddangmoneylose", my.seat};
    if (room.winnerSeat == my.seat) {
        const auto paidBonus = [](const User* player) { return player->ddaengMoney != 0; };
        if (std::ranges::any_of(room.users.taken(), paidBonus)) return {"/etc/ddangmoneywin", my.seat};
        if (room.isAllDie) return {"/etc/dwin", my.seat};
        return {my.isPlaying ? bySize("win", my.bettingMoneyForSound, 5, 100) : "", my.seat};
    }

    if (my.asset == 0) return {fmt::format("/etc/allinlose{}", variant), my.seat};
    // The winner's seat may be empty by now, hence the null test.
    const User* winner = room.users[room.winnerSeat];
    if (winner && winner->winPoint >= kTenPair && !room.isAllDie && my.isDie) {
        return {"/betting/dieResultOtherGood", my.seat};
    }
    if (my.isPlaying && !my.isDie) return {bySize("lose", my.bettingMoneyForSound, 10, 50), my.seat};
    // Left for those who folded or were not dealt in: they hear the winner's voice, sized by the
    // whole pot.
    return {bySize("win", room.totalMoney, 25, 500), room.winnerSeat};
}

}  // namespace darov::table
