/*
 * Keeps rewards as mail until the player claims them, then moves them into the account. Mail
 * arrives through post(); takeOne() and takeAll() both hand it to pay(), remove it and answer with
 * the wallet and the list as they stand afterwards. Since that answer carries the whole state, a
 * claim for mail that is already gone still brings the client up to date.
 */
#include "standin/features/mailbox.h"

#include <algorithm>

namespace darov::standin {
namespace {

constexpr int kDiamondCardBack = 20;
constexpr int kMoneyPerPoint = 10'000;
constexpr int kLargestOfferReward = 1'000'000'000;

}  // namespace

Mailbox::Mailbox(Server& server) : Feature(server) {
    server.on(7010, [this](const Request&) { send(7011, listing()); });
    on(7020, &Mailbox::takeOne);
    on(7030, &Mailbox::takeAll);
    on(100, &Mailbox::postOfferReward);
}

void Mailbox::beginDay(Day) {
    // Mail can still be taken on its lastDay, which listing() shows as 0 days left.
    std::erase_if(account().mailbox, [this](const Mail& mail) { return mail.lastDay < today(); });
}

void Mailbox::takeOne(const Request& request) {
    auto& mailbox = account().mailbox;
    const auto mail = std::ranges::find(mailbox, request.number("i").value_or(-1), &Mail::index);
    // Noted before the erase below, which invalidates the iterator.
    const bool cardBack = mail != mailbox.end() && mail->reward == Reward::DiamondCardBack;
    if (mail != mailbox.end()) {
        pay(*mail);
        mailbox.erase(mail);
    }
    send(7021, walletAndListing().add("card", cardBack));
}

void Mailbox::takeAll() {
    std::map<Reward, std::int64_t> taken;
    // Lottery tickets stay, to be scratched one by one.
    const auto isTaken = [](const Mail& mail) { return mail.reward != Reward::Lottery; };
    for (const Mail& mail : account().mailbox) {
        if (!isTaken(mail)) continue;
        // The sums hold what pay() reports as credited, which can be less than the mails' counts.
        // A card back adds 0, but the lookup still creates its map entry, and the contains() below
        // relies on that.
        credit(taken[mail.reward], pay(mail));
    }
    // Uses the loop's own test, so that what was paid and what is removed cannot differ.
    std::erase_if(account().mailbox, isTaken);
    send(7031, walletAndListing().add({{"card", taken.contains(Reward::DiamondCardBack)},
                                       {"receive_asset", taken[Reward::Money]},
                                       {"receive_cash", taken[Reward::Diamonds]},
                                       {"receive_coin", taken[Reward::StarChips]},
                                       {"receive_roulette_coin", taken[Reward::RouletteTickets]}}));
}

void Mailbox::postOfferReward(const Request& request) {
    const auto money = request.numberIn("asset", kMoneyPerPoint, kLargestOfferReward);
    // The amount has to be a multiple of 10'000: 30'000 is posted, 25'000 is refused.
    if (!money || *money % kMoneyPerPoint != 0) return send(102);
    post(account(), Reward::Money, *money, "무료 머니");
    send(101);
}

std::int64_t Mailbox::pay(const Mail& mail) {
    Account& player = account();
    switch (mail.reward) {
        case Reward::Money:
        case Reward::Lottery: return credit(player.money, mail.count);
        case Reward::Diamonds: return credit(player.diamonds, mail.count, kMostDiamonds);
        case Reward::StarChips: return credit(player.starChips, mail.count);
        case Reward::RouletteTickets: return credit(player.rouletteTickets, mail.count);
        case Reward::DiamondCardBack:
            // A copy already held goes first, so the list keeps one entry for this number and a
            // timed one becomes permanent.
            std::erase_if(player.cardBacks, [](const Item& item) { return item.number == kDiamondCardBack; });
            player.cardBacks.push_back({kDiamondCardBack, Item::kForever});
    }
    // Reached for the card back, which is no amount in a wallet.
    return 0;
}

Fields Mailbox::listing() const {
    std::vector<Fields> rows;
    for (const Mail& mail : account().mailbox) {
        rows.push_back({{"i", mail.index},
                        {"i_c", static_cast<int>(mail.reward)},
                        {"c", mail.count},
                        {"msg", mail.title},
                        {"date", mail.lastDay - today()}});
    }
    return Fields().add("mailboxList", rows);
}

Fields Mailbox::walletAndListing() const {
    const Account& player = account();
    return listing().add({{"asset", player.money},
                          {"cash", player.diamonds},
                          {"coin", player.starChips},
                          {"roulette_coin", player.rouletteTickets}});
}

}  // namespace darov::standin
