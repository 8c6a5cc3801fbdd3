/*
 * Turns the player's counters into marked-up text and puts them on the record page. All of it
 * happens while Record is constructed, from the global User, so later changes to User do not reach
 * the labels. The medal level is worked out once and handed to the labels, the medal stands and
 * the ladder pop-up, which keeps the three in agreement.
 */
#include "account/my_room/record.h"

#include <fmt/core.h>

#include "account/click_to_close.h"
#include "core/state/medals.h"
#include "core/state/user.h"
#include "core/text/money_text.h"
#include "platform/host/text.h"

namespace darov::my_room {
namespace {

void showUserinfo(const RecordView& view, const User& user, int medalLevel) {
    view.nicknameLabel->setText(user.nickname);
    view.TwoCard_Total_Count_Label->setText(recordText(user.twoCard_win_count, user.twoCard_lose_count));
    view.ThreeCard_Total_Count_Label->setText(recordText(user.threeCard_win_count, user.threeCard_lose_count));
    view.TodayGoldChange_Label->setText(goldChangeText(user.TodayGoldChange));
    view.JackpotGetCount_Label->setText(fmt::format("{}회", user.JackpotGetCount));
    view.FreeChargeCount_Label->setText(fmt::format("{}회/20회", user.recharge));
    view.AllInCount_Label->setText(fmt::format("{}회", user.madeAllinCount));
    view.NextMedalCount_Label->setText(medalLevel == kTopMedalLevel
                                           ? "최고 훈장레벨입니다"
                                           : fmt::format("{}회", getRemainNextMedal(user.madeAllinCount)));
    showMedals(view, medalLevel);
}

}  // namespace

std::string recordText(int wins, int losses) {
    // Widened before adding, because two large int counts could overflow an int.
    const std::int64_t games = std::int64_t{wins} + losses;
    // Also keeps a zero divisor out of the rate below.
    if (games < 1) return "[cbc3ae]전적없음";
    // Rounded to the nearest whole: 2 wins in 3 games give 66.67, shown as 67.
    const auto rate = std::llround(100.0 * wins / static_cast<double>(games));
    return fmt::format("[cbc3ae]{}전 {}승 {}패[-][c3ba29]({}%)", games, wins, losses, rate);
}

std::string goldChangeText(std::string_view change) {
    // Text that does not parse counts as 0, which gets no plus sign.
    const auto amount = parseInteger<std::int64_t>(change).value_or(0);
    return (amount > 0 ? "+" : "") + convertHangul(amount);
}

Record::Record(const Room& room, const RecordView& view) : room_(room) {
    const int level = getMedalLevel(User::Instance().madeAllinCount);
    showUserinfo(view, User::Instance(), level);
    medalPopUp_ = buildMedalPopUp(room.popUps, level);
    clickToClose(medalPopUp_, "CloseMedalPopUp");
    view.explainMedals.onTap(BIND(ShowMedalPopUp));
}

void Record::ShowMedalPopUp() {
    // The flag is read through the shared Room at each tap, so the Room has to outlive this
    // object.
    if (!room_.can_popup) return;
    playButtonSound();
    medalPopUp_->open();
}

}  // namespace darov::my_room
