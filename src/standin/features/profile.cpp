#include "standin/features/profile.h"

#include <algorithm>
#include <array>

#include "platform/host/text.h"
#include "standin/features/townsfolk.h"

namespace darov::standin {
namespace {

constexpr int kRenamePrice = 20;
constexpr std::size_t kLongestNickname = 12;
constexpr int kLastFreeAvatar = 17;
constexpr int kPhoto = 100;
/// The client adds one to a count of days, and reads -17 as unlimited.
constexpr int kUnlimitedDays = -18;
constexpr std::array<std::string_view, 6> kVoices{"man1", "man2", "man3", "woman1", "woman2", "woman3"};

bool owns(const std::vector<Item>& items, int number) {
    return std::ranges::find(items, number, &Item::number) != items.end();
}

/// Whoever was wearing an item that ran out goes back to `plain`.
void dropExpired(std::vector<Item>& items, Day today, int& worn, int plain) {
    const bool wasOwned = owns(items, worn);
    std::erase_if(items, [=](const Item& item) { return item.lastDay != Item::kForever && item.lastDay < today; });
    if (wasOwned && !owns(items, worn)) worn = plain;
}

std::vector<Fields> itemRows(const std::vector<Item>& items, std::string_view key, Day today) {
    std::vector<Fields> rows;
    for (const Item& item : items) {
        const int days = item.lastDay == Item::kForever ? kUnlimitedDays : item.lastDay - today;
        rows.push_back({{key, item.number}, {"date", days}});
    }
    return rows;
}

}  // namespace

Profile::Profile(Server& server) : Feature(server) {
    on(4010, &Profile::rename);
    on(4030, &Profile::chooseAvatar);
    on(4040, &Profile::chooseCardBack);
    on(9060, &Profile::chooseVoice);
    on(9080, &Profile::noteReview);
}

void Profile::beginDay(Day) {
    Account& player = account();
    dropExpired(player.cardBacks, today(), player.cardBack, 0);
    dropExpired(player.avatars, today(), player.avatar, 1);
    if (player.gradeLastDay < today()) player.grade = Grade::Normal;
}

void Profile::photoUploaded(const std::string& id) {
    if (id != account().id) return;
    account().avatar = kPhoto;
    if (server().signedIn()) send(4021);
}

void Profile::rename(const Request& request) {
    Account& player = account();
    const std::string nickname = request.text("nickname");
    if (isTaken(nickname) || nickname == player.nickname) return send(4013);
    if (!isValidNickname(nickname) || !charge(player.diamonds, kRenamePrice)) return send(4012);
    player.nickname = nickname;
    send(4011, {{"nickname", nickname}, {"cash", player.diamonds}});
}

void Profile::chooseAvatar(const Request& request) {
    const auto avatar = request.numberIn("profile", 1, kPhoto);
    if (!avatar) return;
    if (*avatar <= kLastFreeAvatar || *avatar == kPhoto || owns(account().avatars, *avatar)) account().avatar = *avatar;
}

void Profile::chooseCardBack(const Request& request) {
    const auto back = request.numberIn("card_back", 0, 20);
    if (back && (*back == 0 || owns(account().cardBacks, *back))) account().cardBack = *back;
}

void Profile::chooseVoice(const Request& request) {
    const std::string voice = request.text("voice");
    if (std::ranges::find(kVoices, voice) != kVoices.end()) account().voice = voice;
    send(9061, {{"voice", account().voice}});
}

void Profile::noteReview() {
    account().reviewed = true;
    send(9081, {{"review", 1}});
}

bool isValidNickname(std::string_view nickname) {
    const std::u32string letters = decodeUtf8(nickname);
    return !letters.empty() && letters.size() <= kLongestNickname && std::ranges::all_of(letters, [](char32_t letter) {
        const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
        return within(U'가', U'힣') || within(0x3131, 0x318e) || within('a', 'z') || within('A', 'Z') ||
               within('0', '9');
    });
}

Fields belongings(const Account& account, bool passIsNew) {
    std::vector<Fields> passes;
    if (account.grade != Grade::Normal) {
        passes.push_back({{"vip", account.grade == Grade::Vip ? "vip" : "rvip"},
                          {"date", account.gradeLastDay - account.day},
                          {"new", passIsNew}});
    }
    return {{"asset", account.money},
            {"cash", account.diamonds},
            {"coin", account.starChips},
            {"month_cash", account.spentThisMonth},
            {"first_purchase", account.hasPurchased ? 1 : 0},
            {"card_list", itemRows(account.cardBacks, "card", account.day)},
            {"profile_list", itemRows(account.avatars, "profile", account.day)},
            {"vip_list", passes}};
}

}  // namespace darov::standin
