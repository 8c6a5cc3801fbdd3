#include <algorithm>

#include <fmt/core.h>

#include "core/replies/handlers.h"
#include "core/screens/lobby_screen.h"
#include "core/state/user.h"
#include "core/text/money_text.h"

namespace darov::replies {
namespace {

/// A mail's title.
std::string getItemName(int item_code, const std::string& msg) {
    switch (item_code) {
        case kMailMoney: return msg + " (금)";
        case kMailDiamonds: return msg + " (다이아)";
        case kMailStarChips: return msg + " (스타칩)";
        case kMailRouletteTickets: return msg + " (룰렛 무료이용권)";
        case kMailLotteryTicket: return msg + " (자르벡 복권)";
        case kMailDiamondCardBack: return msg;
        default: return {};
    }
}

std::vector<MessageData> readMails(const Reply& reply) {
    std::vector<MessageData> mails;
    for (const Reply& row : reply.rows("mailboxList")) {
        MessageData& mail = mails.emplace_back();
        mail.index = row.int64("i");
        mail.item_code = row.int32("i_c");
        mail.count = row.int64("c");
        mail.title = getItemName(mail.item_code, row.text("msg"));
        mail.date = row.int32("date");
        mail.date_string = mail.date == 0 ? "남은 기간 : 오늘까지" : fmt::format("남은 기간 : {}일", mail.date);
    }
    std::ranges::sort(mails, {}, &MessageData::date);
    return mails;
}

void readWallet(const Reply& reply) {
    User& user = User::Instance();
    user.asset = reply.int64("asset");
    user.cash = reply.int32("cash");
    user.coin = reply.int64("coin");
    user.roulette_coin = reply.int64("roulette_coin");
}

void AddDia_Card() {
    ParseCode& lists = ParseCode::Instance();
    if (std::ranges::count(lists.CardItemList, kDiamondCardBack, &ItemData::item_num) > 0) return;
    lists.CardItemList.push_back({kItemCardBack, kDiamondCardBack, kUnlimitedCardBack});
    lists.rebuildItemList();
}

std::vector<MessageGetAllData> readReceived(const Reply& reply) {
    std::vector<MessageGetAllData> lines;
    if (const std::int64_t money = reply.int64("receive_asset"); money > 0)
        lines.push_back({kMailMoney, convertHangul(money) + " 획득"});
    if (const int diamonds = reply.int32("receive_cash"); diamonds > 0)
        lines.push_back({kMailDiamonds, fmt::format("{}개 획득", diamonds)});
    if (const int chips = reply.int32("receive_coin"); chips > 0)
        lines.push_back({kMailStarChips, fmt::format("{}개 획득", chips)});
    if (const int tickets = reply.int32("receive_roulette_coin"); tickets > 0)
        lines.push_back({kMailRouletteTickets, fmt::format("룰렛 무료이용권 {}개 획득", tickets)});
    if (reply.boolean("card")) lines.push_back({kMailDiamondCardBack, "다이아몬드 화투패 획득"});
    return lines;
}

}  // namespace

void SuccessMailBox(const Reply& reply) {
    tell(&ParseCode::lobbyMailbox, &LobbyMailboxScreen::SuccessMailBox, readMails(reply));
}

void SuccessMailBoxRefresh(const Reply& reply) {
    readWallet(reply);
    const auto mails = readMails(reply);
    if (reply.boolean("card")) AddDia_Card();
    tell(&ParseCode::lobbyMailbox, &LobbyMailboxScreen::SuccessMailBoxRefresh, mails);
}

void SuccessMailBoxAllGet(const Reply& reply) {
    readWallet(reply);
    const auto mails = readMails(reply);
    const auto received = readReceived(reply);
    if (reply.boolean("card")) AddDia_Card();
    tell(&ParseCode::lobbyMailbox, &LobbyMailboxScreen::SussceeMailBoxAllGet, mails, received);
}

}  // namespace darov::replies
