/*
 * Takes a ticket or chips, picks a slice by weight and mails its prize.
 */
#include "standin/features/roulette.h"

#include <array>

#include "standin/features/missions.h"

namespace darov::standin {
namespace {

struct Slice {
    std::int64_t prize;
    int perThousand;
};

constexpr int kPrice = 100;
// The weights add up to 1000. A row's position is the result sent to the client.
constexpr std::array<Slice, 8> kWheel{{
    {5'000'000, 120},
    {300'000, 230},
    {500'000'000, 6},
    {1'000'000, 250},
    {300'000'000, 12},
    {2'500'000, 200},
    {1'000'000'000, 2},
    {100'000, 180},
}};

}  // namespace

Roulette::Roulette(Server& server) : Feature(server) {
    on(6010, &Roulette::spin);
}

void Roulette::spin() {
    Account& player = account();
    if (!charge(player.rouletteTickets, 1) && !charge(player.starChips, kPrice)) return send(6012);

    const int slice = fixedOr(server().luck().rouletteSlice, drawSlice());
    const std::int64_t prize = kWheel.at(static_cast<std::size_t>(slice)).prize;
    post(player, Reward::Money, player.rouletteEvent ? 2 * prize : prize, "행운의 룰렛 당첨금");
    advanceMission(player, Goal::RouletteSpin);
    send(6011, {{"result", slice}, {"coin", player.starChips}, {"roulette_coin", player.rouletteTickets}});
}

int Roulette::drawSlice() {
    // Uses the number up weight by weight: 120 stays on slice 0, 121 reaches slice 1, 351 reaches
    // slice 2. The last slice gets the rest, 821 to 1000.
    int left = random().between(1, 1000);
    std::size_t slice = 0;
    while (slice + 1 < kWheel.size() && (left -= kWheel[slice].perThousand) > 0) ++slice;
    return static_cast<int>(slice);
}

}  // namespace darov::standin
