#include <algorithm>

#include "core/replies/handlers.h"
#include "core/screens/mini_game_screens.h"
#include "core/state/darov.h"
#include "core/state/game_room.h"
#include "core/state/preference_keys.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/host/log.h"

namespace darov::replies {
namespace {

/// The client's clocks run this much longer, so that the server's time is up when the client asks again.
constexpr double kMiningMargin = 2;
constexpr double kRoundMargin = 1;

/// The jewel is gone, and the next one is being mined.
void startMining(int seconds) {
    User& user = User::Instance();
    user.Current_Jewel = 0;
    user.JewelRemainTime = now().plusSeconds(seconds);
    prefs::kNextJewelTime.set(formatLocal(user.JewelRemainTime, prefs::kNextJewelTimePattern));
}

void readCurrentBet(const Reply& reply) {
    User::Instance().this_game_my_result = reply.int32("this_my_select");
    User::Instance().this_game_my_starchip = reply.int32("this_my_starchip");
}

}  // namespace

void DDangMiniGameSuccess(const Reply& reply) {
    const CardOpenRound round{.card1_Num = reply.int32("card_1"),
                              .card2_Num = reply.int32("card_2"),
                              .regame_Count = reply.int32("recount"),
                              .reward_asset = reply.int64("reward_asset")};
    User::Instance().coin = reply.int64("coin");
    if (isCard(round.card1_Num) && isCard(round.card2_Num))
        return tell(&ParseCode::ddangController, &CardOpenScreen::GameStart, round);

    logWarning("a card-open round came with an unknown card");
    tell(&ParseCode::ddangController, &CardOpenScreen::DDangMiniGameFail);
}

void SuccessJewelEnter(const Reply& reply) {
    User& user = User::Instance();
    user.Current_Jewel = reply.int32("now_jewel");
    const int seconds = reply.int32("remain_time");
    user.JewelRemainTime = now().plusSeconds(seconds == 0 ? 0 : seconds + kMiningMargin);
    tell(&ParseCode::mini_game_main, &MiniGameHubScreen::SuccessGoJewelCatching);
    tell(&ParseCode::jewel_Manager, &JewelScreen::ShowMyJewel);
}

void SuccessJewelChange(const Reply& reply) {
    startMining(reply.int32("remain_time"));
    tell(&ParseCode::jewel_Manager, &JewelScreen::SuccessJewelChange);
}

void SuccessJewelLevelUp(const Reply& reply) {
    User::Instance().Current_Jewel = reply.int32("now_jewel");
    User::Instance().coin = reply.int64("coin");
    tell(&ParseCode::jewel_Manager, &JewelScreen::SuccessJewelLevelUp);
}

void FailJewelLevelUp(const Reply& reply) {
    User::Instance().coin = reply.int64("coin");
    const int seconds = reply.int32("remain_time");
    const bool jewelKept = seconds == 0;
    if (jewelKept)
        User::Instance().JewelRemainTime = now();
    else
        startMining(seconds);
    tell(&ParseCode::jewel_Manager, &JewelScreen::FailJewelLevelUp, jewelKept);
}

void SuccessRouletteResult(const Reply& reply) {
    const int slice = reply.int32("result");
    Darov::Instance().roulette_result = slice >= 0 && slice < kRouletteSlices ? slice : -1;
    User::Instance().coin = reply.int64("coin");
    User::Instance().roulette_coin = reply.int64("roulette_coin");
    tell(&ParseCode::rouletteController, &RouletteScreen::StartRoulette);
}

void SuccessSadariBetting(const Reply& reply) {
    User::Instance().coin = reply.int64("coin");
    readCurrentBet(reply);
    tell(&ParseCode::sadariController, &GwangSelectScreen::successBetting);
}

void SuccessSadariResult(const Reply& reply) {
    std::vector<SadariData> rounds;
    for (const Reply& row : reply.rows("game_reult")) rounds.push_back({row.int32("num"), row.int32("result")});
    std::ranges::sort(rounds, {}, &SadariData::game_num);
    ParseCode::Instance().sadaridataList = std::move(rounds);

    User& user = User::Instance();
    if (reply.has("now")) user.sadari_thisGameNum = reply.int32("now");
    user.sadari_my_num = reply.int32("my_num");
    user.sadari_my_result = reply.int32("my_select");
    user.sadari_result = reply.int32("my_result");
    user.sadari_my_starchip = reply.int32("my_starchip");
    user.thisGameResult = reply.int32("result");
    readCurrentBet(reply);
    user.sadari_endtime = now().plusSeconds(reply.int32("remain_time") + kRoundMargin);

    if (activeScene() == SceneId::GwangSelect)
        tell(&ParseCode::sadariController, &GwangSelectScreen::NewGameStart);
    else
        loadScene(SceneId::GwangSelect);
}

}  // namespace darov::replies
