/*
 * Changes how the player appears and decides what they may use. A choice is checked against the
 * free numbers and the account's item lists before it is stored. beginDay() removes what has run
 * out and puts the player back to the plain look, and belongings() turns the account into the
 * fields that the login and purchase replies share.
 */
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
// Has to stay above the numbers of owned avatars, because mayWearAvatar() searches the item list
// only below it.
constexpr int kPhoto = 100;
/// The client adds one to a count of days, and reads -17 as unlimited.
constexpr int kUnlimitedDays = -18;
constexpr std::array<std::string_view, 6> kVoices{"man1", "man2", "man3", "woman1", "woman2", "woman3"};

bool owns(const std::vector<Item>& items, int number) {
    return std::ranges::find(items, number, &Item::number) != items.end();
}

/// Whoever was wearing an item that ran out goes back to `plain`.
void dropExpired(std::vector<Item>& items, Day today, int& worn, int plain) {
    // Asked before the erase, because a free avatar or the photo need not be in the list and would
    // otherwise be taken off too. A worn 18 that ran out yesterday becomes 1, while a free 5 stays
    // 5.
    const bool wasOwned = owns(items, worn);
    // An item lasts through its lastDay. kForever is tested apart so that it is not compared as a
    // date.
    std::erase_if(items, [=](const Item& item) { return item.lastDay != Item::kForever && item.lastDay < today; });
    if (wasOwned && !owns(items, worn)) worn = plain;
}

std::vector<Fields> itemRows(const std::vector<Item>& items, std::string_view key, Day today) {
    std::vector<Fields> rows;
    for (const Item& item : items) {
        // On the last day this is 0, which the client's added one turns into 1.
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
    // Stored even when the player is signed out; just the message is left out then.
    account().avatar = kPhoto;
    if (server().signedIn()) send(4021);
}

void Profile::rename(const Request& request) {
    Account& player = account();
    const std::string nickname = request.text("nickname");
    if (isTaken(nickname) || nickname == player.nickname) return send(4013);
    // charge() comes last, so a name that fails the checks costs nothing.
    if (!isValidNickname(nickname) || !charge(player.diamonds, kRenamePrice)) return send(4012);
    player.nickname = nickname;
    send(4011, {{"nickname", nickname}, {"cash", player.diamonds}});
}

void Profile::chooseAvatar(const Request& request) {
    // 0 is not a wearable avatar, so a request without a number changes nothing.
    const auto avatar = request.number("profile").value_or(0);
    if (mayWearAvatar(account(), avatar)) account().avatar = static_cast<int>(avatar);
}

void Profile::chooseCardBack(const Request& request) {
    // Here 0 is the plain back and would be accepted, so a missing number becomes -1 instead.
    const auto back = request.number("card_back").value_or(-1);
    if (mayUseCardBack(account(), back)) account().cardBack = static_cast<int>(back);
}

void Profile::chooseVoice(const Request& request) {
    const std::string voice = request.text("voice");
    if (isVoice(voice)) account().voice = voice;
    // Sends the voice now in use, so after an unknown one the client learns that nothing changed.
    send(9061, {{"voice", account().voice}});
}

void Profile::noteReview() {
    account().reviewed = true;
    send(9081, {{"review", 1}});
}

bool isVoice(std::string_view voice) {
    return std::ranges::find(kVoices, voice) != kVoices.end();
}

bool mayWearAvatar(const Account& account, std::int64_t avatar) {
    // The range is checked on the 64-bit number before the cast: 4'294'967'314 would narrow to 18
    // and could pass for an owned avatar.
    return (avatar >= 1 && avatar <= kLastFreeAvatar) || avatar == kPhoto ||
           (avatar > 0 && avatar < kPhoto && owns(account.avatars, static_cast<int>(avatar)));
}

bool mayUseCardBack(const Account& account, std::int64_t back) {
    // Has to cover the highest back handed out: the shop sells 8 to 19, and the mailbox gives 20.
    constexpr int kLastCardBack = 20;
    return back == 0 || (back > 0 && back <= kLastCardBack && owns(account.cardBacks, static_cast<int>(back)));
}

bool isValidNickname(std::string_view nickname) {
    // Decoded first so that the limit counts letters and not bytes: twelve Hangul syllables take
    // 36 bytes.
    const std::u32string letters = decodeUtf8(nickname);
    return !letters.empty() && letters.size() <= kLongestNickname && std::ranges::all_of(letters, [](char32_t letter) {
        const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
        // Hangul syllables, single Hangul letters, Latin letters and digits pass; spaces and
        // punctuation do not.
        return within(U'가', U'힣') || within(0x3131, 0x318e) || within('a', 'z') || within('A', 'Z') ||
               within('0', '9');
    });
}

Fields belongings(const Account& account, bool passIsNew) {
    // Stays empty for a Normal account and holds a single row otherwise.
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
