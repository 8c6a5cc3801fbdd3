/*
 * Takes a client from its first message to a signed-in session. Login and sign-up both end in
 * admit(), which mails the gifts due that day, signs the server in and sends one reply with what
 * the client starts from. The gifts and the free recharge come before that reply is built, so it
 * reports the account as they leave it. lastLoginDay, where 0 stands for no login yet, decides
 * which gifts are due.
 */
#include "standin/features/login.h"

#include <fmt/core.h>

#include "standin/channels.h"
#include "standin/features/career.h"
#include "standin/features/profile.h"
#include "standin/features/townsfolk.h"
#include "standin/features/vault.h"

namespace darov::standin {
namespace {

constexpr int kSelfExclusion = 9;
constexpr int kDaysAwayForComeback = 14;
constexpr std::int64_t kComebackMoney = 100'000'000;
constexpr std::int64_t kVipDailyMoney = 3'000'000'000;
constexpr std::int64_t kRvipDailyMoney = 9'000'000'000;

// Indexed by the attendance day minus one. The length has to match the 7 in greetForToday(): with
// a shorter table at() would throw, and the extra rows of a longer one would never be reached.
constexpr std::array<std::pair<Reward, std::int64_t>, 7> kAttendanceRewards{{
    {Reward::Money, 1'000'000},
    {Reward::StarChips, 30},
    {Reward::Money, 3'000'000},
    {Reward::RouletteTickets, 1},
    {Reward::Money, 5'000'000},
    {Reward::StarChips, 100},
    {Reward::Diamonds, 10},
}};

void postWelcomeGifts(Account& account, Random& random) {
    post(account, Reward::Money, 6'000'000'000, "가입 축하 선물");
    post(account, Reward::Diamonds, 500, "가입 축하 선물");
    post(account, Reward::StarChips, 3'000, "가입 축하 선물");
    post(account, Reward::RouletteTickets, 3, "가입 축하 선물");
    // The ticket's worth is drawn here and not when it is scratched: 1'000'000 to 9'990'000, in
    // steps of 10'000.
    post(account, Reward::Lottery, std::int64_t{random.between(100, 999)} * 10'000, "가입 축하 선물");
    post(account, Reward::DiamondCardBack, 1, "다이아몬드 화투패");
}

Fields channelLimits() {
    Fields limits;
    // The keys follow the order of kChannels: c1 and c1m for the first channel, c2 and c2m for the
    // second. Reordering the channels changes which limits go out under a number.
    for (int number = 1; const Channel& channel : kChannels) {
        limits.add(fmt::format("c{}", number), channel.minimum).add(fmt::format("c{}m", number), channel.maximum);
        ++number;
    }
    return limits;
}

}  // namespace

Login::Login(Server& server) : Feature(server) {
    server.onBeforeLogin(0, [](const Request&) {});
    server.onBeforeLogin(10, [this](const Request& request) { signUp(request); });
    server.onBeforeLogin(20, [this](const Request& request) { logIn(request); });
    server.onBeforeLogin(1020, [&server](const Request&) { server.signOut(); });
}

void Login::logIn(const Request& request) {
    // An attempt refused further down must not leave an earlier session open.
    server().signOut();
    if (request.text("id").empty()) return send(1012);

    Account& player = account();
    player.id = request.text("id");
    // The days are whole ones, rounded down: 90'000 seconds left go out as days 1 and block_login
    // 90'000.
    if (const std::int64_t left = server().secondsUntil(player.exclusionEnd); left > 0) {
        return send(1015,
                    {{"last_date", ""}, {"message", kSelfExclusion}, {"days", left / 86'400}, {"block_login", left}});
    }
    // The request's "adult" is only the client's word; the relay's answer decides.
    if (player.needsVerification) return send(1007);
    // No nickname means no sign-up yet. signUp() sets it and admits the player itself, without a
    // second login.
    if (player.nickname.empty()) return send(1014);
    admit();
}

void Login::signUp(const Request& request) {
    Account& player = account();
    const std::string nickname = request.text("nickname");
    // An account that has a nickname is already signed up, so a repeated request can neither
    // change the name nor bring the welcome gifts again.
    if (!player.nickname.empty() || player.needsVerification || !isValidNickname(nickname)) return send(1002);
    if (isTaken(nickname)) return send(1004);

    player.id = request.text("id");
    player.nickname = nickname;
    postWelcomeGifts(player, random());
    send(1001);
    admit();
}

int Login::greetForToday() {
    Account& player = account();
    // Has to be worked out before lastLoginDay is overwritten below. An unbroken run counts from 1
    // to 7 and starts over: after 3 comes 3 % 7 + 1 = 4, after 7 comes 1. A missed day also leads
    // back to 1.
    const bool inARow = player.lastLoginDay == today() - 1;
    player.attendance = inARow ? player.attendance % 7 + 1 : 1;
    player.lastLoginDay = today();

    const auto& [reward, count] = kAttendanceRewards.at(static_cast<std::size_t>(player.attendance - 1));
    post(player, reward, count, fmt::format("출석 {}일차 보상", player.attendance));
    if (player.grade == Grade::Vip) post(player, Reward::Money, kVipDailyMoney, "VIP 접속 보상");
    if (player.grade == Grade::Rvip) post(player, Reward::Money, kRvipDailyMoney, "RVIP 접속 보상");
    // Whoever ran out of money and of recharges yesterday could not reach a table to be recharged at.
    rechargeForFree(player);
    return player.attendance;
}

void Login::admit() {
    Account& player = account();
    // Read before greetForToday() sets lastLoginDay to today. A player last seen on day 100 is
    // welcomed back from day 114 on.
    const bool comeback = player.lastLoginDay != 0 && today() - player.lastLoginDay >= kDaysAwayForComeback;
    if (comeback) post(player, Reward::Money, kComebackMoney, "복귀 환영 선물");
    // Stays 0 when an earlier login today has already taken the attendance reward.
    const int attendance = player.lastLoginDay < today() ? greetForToday() : 0;

    Fields reply{{"nickname", player.nickname},
                 {"balance", player.vault},
                 {"review", player.reviewed ? 1 : 0},
                 {"attend", attendance},
                 {"roulette_coin", player.rouletteTickets},
                 {"profile", player.avatar},
                 {"card_back", player.cardBack},
                 {"comeback", comeback},
                 {"two_win", player.twoCard.wins},
                 {"two_lose", player.twoCard.losses},
                 {"three_win", player.threeCard.wins},
                 {"three_lose", player.threeCard.losses},
                 {"voice", player.voice},
                 {"recharge", player.recharges},
                 {"b_normal", vaultCap(Grade::Normal)},
                 {"b_vip", vaultCap(Grade::Vip)},
                 {"b_rvip", vaultCap(Grade::Rvip)},
                 {"max_purchase", player.purchaseLimit},
                 {"slot_time", player.nextSpin.epochMilliseconds()}};
    // The exchange empties the stored notice, so it goes out with one login and is not repeated.
    if (!player.notice.empty()) reply.add("notice", std::exchange(player.notice, {}));
    server().signIn();
    send(1011, reply.add(belongings(player)).add(channelLimits()));
}

}  // namespace darov::standin
