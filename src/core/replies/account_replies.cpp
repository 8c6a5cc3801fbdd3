/*
 * Handles the replies about the player's own account: missions, nickname, vault, purchases and
 * settings. A handler copies the server's values into User, and into ParseCode's lists where there
 * are items, before it loads a scene or tells an open screen. That order matters because what is
 * shown next works from this shared state. Values are assigned, not added up, so the server's
 * figures replace whatever was there.
 */
#include <algorithm>

#include "core/replies/account_reading.h"
#include "core/replies/handlers.h"
#include "core/screens/my_room_screen.h"
#include "core/screens/purchase_screen.h"
#include "core/screens/settings_screen.h"
#include "core/services/reminders.h"
#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"

namespace darov::replies {
namespace {

std::vector<TodayMission_Data> readMissions(const Reply& reply) {
    std::vector<TodayMission_Data> missions;
    for (const Reply& row : reply.rows("mission")) {
        missions.push_back({.num = row.int32("num"),
                            .max_count = row.int32("count"),
                            .now_count = row.int32("now"),
                            .reward_count = row.int32("rew"),
                            .reward_type = row.int32("type")});
    }
    // Equal numbers may come out in either order, as this sort is not stable.
    std::ranges::sort(missions, {}, &TodayMission_Data::num);
    return missions;
}

// Shared by deposits and withdrawals, since both replies carry the resulting amounts and differ
// only in which screen method follows.
void readVault(const Reply& reply) {
    User::Instance().asset = reply.int64("asset");
    User::Instance().balance = reply.int64("balance");
}

// The limit in force and the reserved one arrive together, both when the settings open and after a
// change, so the four fields stay in step.
void readDailyLossLimits(const Reply& reply) {
    User& user = User::Instance();
    user.daylostmoney = reply.int64("limit_money");
    user.daylostmoney_time = reply.int64("limit_time");
    user.daylostmoney_reservation = reply.int64("limit_money_res");
    user.daylostmoney_time_reservation = reply.int64("limit_time_res");
}

}  // namespace

void SuccessMission(const Reply& reply) {
    User& user = User::Instance();
    user.recharge = reply.int32("recharge");
    readWinsAndLosses(reply);
    user.TodayGoldChange = reply.text("gold_change");
    user.JackpotGetCount = reply.int32("jackpot_count");
    user.madeAllinCount = reply.int32("allin_count");
    ParseCode::Instance().TodayMissionList = readMissions(reply);
    // The vault can be asked for while a seat is on its way, and the seat comes first.
    if (activeScene() == SceneId::Table) {
        // The reply's data is kept, but the player stays at the table and the pending request for
        // the vault is dropped.
        Darov::Instance().goBank = false;
        return;
    }
    loadScene(SceneId::MyRoom);
}

void SuccessChangeNickname(const Reply& reply) {
    User::Instance().nickname = reply.text("nickname");
    User::Instance().cash = reply.int32("cash");
    tell(&ParseCode::myroomNickname, &NicknameScreen::SuccessNicknameChange);
}

void SuccessDeposit(const Reply& reply) {
    readVault(reply);
    tell(&ParseCode::myroomVault, &VaultScreen::SuccessDeposit);
}

void SuccessWithdaw(const Reply& reply) {
    readVault(reply);
    tell(&ParseCode::myroomVault, &VaultScreen::SuccessWithdaw);
}

void SuccessPurchase(const Reply& reply) {
    User& user = User::Instance();
    user.asset = reply.int64("asset");
    user.cash = reply.int32("cash");
    user.coin = reply.int64("coin");
    user.month_cash = reply.int32("month_cash");
    readFirstPurchase(reply);
    readLimitedOffers(reply);
    readOwnedItems(reply, ItemSource::Purchase);
    // Runs after readOwnedItems, when the membership days of this purchase are already in User.
    reminders::checkVipnoti();
    tell(&ParseCode::purchase, &PurchaseScreen::SuccessPurchase);
}

void SuccessGoSetting(const Reply& reply) {
    // The limits are stored before the scene is loaded, so the settings start with current values.
    readDailyLossLimits(reply);
    loadScene(SceneId::Settings);
}

void SuccessChangeVoice(const Reply& reply) {
    User::Instance().voice = reply.text("voice");
}

void SuccessMaxPurchase(const Reply& reply) {
    User::Instance().max_purchase = reply.int32("max_purchase");
    tell(&ParseCode::settingController, &SettingsScreen::SuccessMaxPurchase);
}

void SuccessDayLossMoney(const Reply& reply) {
    // Unlike SuccessGoSetting this stays in the scene and tells the settings screen, if it is
    // still there.
    readDailyLossLimits(reply);
    tell(&ParseCode::settingController, &SettingsScreen::Success_DayLostMoney);
}

void SuccessReview(const Reply& reply) {
    User::Instance().review = reply.int32("review");
}

}  // namespace darov::replies
