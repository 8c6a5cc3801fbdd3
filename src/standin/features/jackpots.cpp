/*
 * Keeps two jackpots and a list of wins in memory, and brings them to life with invented news. At
 * random intervals tick() has both pots grow and announces either a jewel or a win by one of the
 * townsfolk. A win goes through award(), which lowers the pot and records the winner but pays
 * nobody. The rankings are drawn from the same list of wins.
 */
#include "standin/features/jackpots.h"

#include <algorithm>

#include "standin/features/townsfolk.h"

namespace darov::standin {
namespace {

constexpr std::int64_t kOpensAt = 50'000'000'000;
// Indexed by channel less one, in the order of kChannels.
constexpr std::array kPercentByChannel{1, 2, 5, 10, 30, 1};
constexpr double kDay = 86'400;
constexpr std::size_t kRanked = 5;
constexpr std::size_t kMostWinsKept = 200;

}  // namespace

Jackpots::Jackpots(Server& server) : Feature(server) {
    on(5010, &Jackpots::sendRankings);

    // The bigger wins are too old for the week's ranking.
    for (std::size_t index = 0; index < 20; ++index) {
        // Indexes 0 and 1 of every four are old, and odd ones are three-card wins. Twenty entries
        // thus give each game five old and five recent wins, enough to fill both of its rankings.
        const bool old = index % 4 < 2;
        // The smallest old win, 20 * 1,230,000,000 = 24.6 billion, exceeds the largest recent one,
        // 99 * 170,000,000 = 16.83 billion.
        const std::int64_t money = std::int64_t{random().between(20, 99)} * (old ? 1'230'000'000 : 170'000'000);
        wins_.push_back({std::string(kTownsfolk[index % kTownsfolk.size()]),
                         index % 2 ? Game::ThreeCard : Game::TwoCard, money,
                         now().plusSeconds(old ? -30 * kDay : -kDay)});
    }
}

void Jackpots::tick() {
    if (server().luck().noNews || now() < nextNews_) return;
    // The first tick finds the default time and just sets the clock, so no news comes at once.
    if (nextNews_ != DateTime{}) spreadNews();
    nextNews_ = now().plusSeconds(random().between(120, 300));
}

void Jackpots::spreadNews() {
    twoCardPot_ += std::int64_t{random().between(50, 150)} * 10'000'000;
    threeCardPot_ += std::int64_t{random().between(50, 150)} * 10'000'000;

    const std::string winner(random().pick(kTownsfolk));
    const Game game = random().chance(0.5f) ? Game::TwoCard : Game::ThreeCard;
    // A pot that is still closed cannot be won, so its news is always about a jewel.
    if (!isOpen(game) || random().chance(0.3f)) {
        send(333, {{"nickname", winner}, {"now_jewel", random().between(5, 6)}});
        return;
    }
    const std::int64_t money = award(game, random().between(1, 3), winner);
    send(
        5021,
        Fields{{"win", true}, {"win_asset", money}, {"win_game", static_cast<int>(game)}, {"win_nickname", winner}}.add(
            watchedPot()));
}

void Jackpots::sendPot() {
    send(5021, Fields{{"win", false}, {"win_asset", 0}, {"win_game", 0}, {"win_nickname", ""}}.add(watchedPot()));
}

Fields Jackpots::watchedPot() const {
    return {{"jackpot", isOpen(watched_)}, {"jackpot_asset", pot(watched_)}};
}

bool Jackpots::isOpen(Game game) const {
    return pot(game) >= kOpensAt;
}

std::int64_t Jackpots::award(Game game, int channel, const std::string& nickname) {
    const std::int64_t share = pot(game) / 100 * kPercentByChannel.at(static_cast<std::size_t>(channel - 1));
    // Rounded down to a multiple of 10,000, and the remainder stays in the pot. From
    // 50,001,230,000 the second channel's 2 percent is 1,000,024,600, so 1,000,020,000 is taken.
    const std::int64_t money = share - share % 10'000;
    setPot(game, pot(game) - money);
    if (nickname == account().nickname) ++account().jackpots;

    // The smallest win makes room, so the biggest stay for the all-time ranking.
    if (wins_.size() == kMostWinsKept) wins_.erase(std::ranges::min_element(wins_, {}, &Win::money));
    wins_.push_back({nickname, game, money, now()});
    return money;
}

void Jackpots::sendRankings() {
    // ranking() takes the first wins that match, so the list has to be in descending order by
    // then.
    std::ranges::sort(wins_, std::greater{}, &Win::money);
    send(5011, {{"twoCard_jackpot_asset", twoCardPot_},
                {"threeCard_jackpot_asset", threeCardPot_},
                {"total", ranking({})},
                {"week", ranking(now().plusSeconds(-7 * kDay))}});
}

std::vector<Fields> Jackpots::ranking(DateTime since) const {
    const auto best = [&](Game game) {
        std::vector<Fields> rows;
        for (const Win& win : wins_) {
            // The default time that "total" passes is meant to let wins of any age through.
            if (win.game != game || win.time < since || rows.size() == kRanked) continue;
            rows.push_back({{"nick", win.nickname}, {"rank", rows.size() + 1}, {"asset", win.money}});
        }
        return rows;
    };
    return {Fields().add("twoCard", best(Game::TwoCard)), Fields().add("threeCard", best(Game::ThreeCard))};
}

}  // namespace darov::standin
