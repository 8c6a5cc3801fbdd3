#include <algorithm>

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/account_reading.h"
#include "core/replies/handlers.h"
#include "core/screens/loading_screen.h"
#include "core/services/store.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/host/text.h"

namespace darov::replies {
namespace {

/// Two moments long past, so that the free spin is due.
constexpr std::int64_t kSpinTimeWhenAbsent = 1'490'767'397'925;
constexpr std::int64_t kSpinTimeWhenZero = 1'490'756'593'242;

/// Values of User::BanMessage.
constexpr int kBannedByDailyLoss = 8;
constexpr int kBannedBySelf = 9;

/// Handlers call this after their reading: when that fails, the watchdog runs on and the player is not left waiting.
template <class Method, class... Args>
void answer(Method method, const Args&... args) {
    tell(&ParseCode::loadingController, &LoadingScreen::stopWaiting);
    tell(&ParseCode::loadingController, method, args...);
}

void warn(int number) {
    answer(&LoadingScreen::ShowWarningPopUp, number);
}

void readProfile(const Reply& reply, User& user) {
    user.nickname = reply.text("nickname");
    user.asset = reply.int64("asset");
    user.balance = reply.int64("balance");
    user.cash = reply.int32("cash");
    user.review = reply.int32("review");
    user.attend = reply.int32("attend");
    user.coin = reply.int64("coin");
    user.roulette_coin = reply.int64("roulette_coin");
    user.avatar = reply.int32("profile");
    user.card_back = reply.int32("card_back");
    user.isComeBack = reply.boolean("comeback");
    readFirstPurchase(reply);
    readWinsAndLosses(reply);
    user.voice = reply.text("voice");
    user.reservation_attendPopUp = user.attend != 0;
    user.recharge = reply.int32("recharge");
    user.bank_deposit_normal = reply.int64("b_normal");
    user.bank_deposit_vip = reply.int64("b_vip");
    user.bank_deposit_rvip = reply.int64("b_rvip");
    user.month_cash = reply.int32("month_cash");
    user.max_purchase = reply.int32("max_purchase");
}

DateTime nextSpinTime(const Reply& reply) {
    if (!reply.has("slot_time")) return DateTime::fromEpochMilliseconds(kSpinTimeWhenAbsent);
    if (reply.text("slot_time") == "0") return DateTime::fromEpochMilliseconds(kSpinTimeWhenZero);
    return reply.time("slot_time");
}

int timedPopUp(int banMessage) {
    if (banMessage == kBannedByDailyLoss) return kTimedDailyLoss;
    return banMessage == kBannedBySelf ? kTimedSelfLimit : kTimedSuspension;
}

}  // namespace

void LoginSuccess(const Reply& reply) {
    User& user = User::Instance();
    Darov& darov = Darov::Instance();
    readProfile(reply, user);
    darov.banner_count = std::max(darov.banner_count, 0);
    readOwnedItems(reply, ItemSource::Login);
    for (int channel = 1; ChannelLimit & limit : user.channelLimits) {
        limit.minimum = reply.int64(fmt::format("c{}", channel));
        limit.maximum = reply.int64(fmt::format("c{}m", channel));
        ++channel;
    }
    prefs::kLastAccount.set(user.id);
    user.SpinUpdateTime = nextSpinTime(reply);
    darov.Notice = reply.textOr("notice", darov.Notice);

    reportUnsentPurchases();
    if (activeScene() == SceneId::Loading)
        answer(&LoadingScreen::LoginSuccess);
    else
        loadScene(SceneId::Lobby);
}

void LoginFail(const Reply&) {
    warn(kWarningLoginFailed);
}

void SignUpFail(const Reply&) {
    warn(kWarningSignUpFailed);
}

void NicknameOverlap(const Reply&) {
    warn(kWarningNicknameTaken);
}

void LackNickname(const Reply&) {
    answer(&LoadingScreen::LackNickname);
}

void BlackUser(const Reply& reply) {
    User& user = User::Instance();
    user.BanLastDate = reply.textOr("last_date", "");
    user.BanMessage = reply.has("message") ? reply.int32("message") : 0;
    user.BanDays = reply.textOr("days", "");
    user.block_login = reply.textOr("block_login", "");

    if (user.BanLastDate == "1")
        warn(kWarningPermanentBan);
    else if (parseInteger<int>(user.block_login))
        answer(&LoadingScreen::showShowWarningPopUp_Time, timedPopUp(user.BanMessage));
    else
        warn(kWarningLoginFailed);
}

void AdultCheck(const Reply&) {
    answer(&LoadingScreen::showAdultPopUp);
}

void LogOutAndAdultCheck(const Reply& reply) {
    send(MakeCode::RequestLogOut());
    AdultCheck(reply);
}

void ForceUpdate(const Reply&) {
    warn(kWarningUpdate);
}

void ForceUpdate_New(const Reply& reply) {
    const Deployment& deployment = Deployment::Instance();
    Darov& darov = Darov::Instance();
    const std::string& prefix = darov.IsGoogle ? deployment.googleMarketPrefix : deployment.oneStoreMarketPrefix;
    darov.market_url = prefix + reply.text("update_url");
    ForceUpdate(reply);
}

void Maintenance(const Reply& reply) {
    if (activeScene() == SceneId::Loading) return answer(&LoadingScreen::Reveice_1111, reply.text("time_text"));

    Network::Instance().StopNetworkCheck_15Second();
    Network::Instance().CloseNetWork();
    loadScene(SceneId::Splash);
}

}  // namespace darov::replies
