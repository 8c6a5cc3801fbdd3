#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace darov {

/// Builds the text of every request, for Network::SendJson. Arguments are not checked here: that is the screens' job.
class MakeCode {
public:
    MakeCode() = delete;

    // Signing in and out
    static std::string sendCode_Zero();
    static std::string sendZero() { return sendCode_Zero(); }
    static std::string RequestSignUp(std::string_view nickname, std::string_view email);
    static std::string RequestLogin();
    static std::string RequestLogOut();

    // Lobby
    static std::string RequestETC();
    static std::string RequestSetGameForRoomList(std::string_view game);
    static std::string RequestSpinResult(std::string_view asset);
    static std::string RequestChannelGo(std::string_view channel);
    static std::string RequestJackpotInfo();
    static std::string RequestMessage();
    static std::string RequestGetMessage(std::int64_t index);
    static std::string RequestGetMessage_All();
    static std::string SendReviewOkay();

    // User-made rooms
    static std::string RequestRoomList();
    /// The one request that is sent with `space`, so that the name keeps its blanks.
    static std::string RequestMakeGameRoom(std::string_view roomname, std::string_view password, std::string_view type);
    static std::string GoGameListTouch(std::string_view password, std::string_view hash, std::string_view channel);

    // Table
    static std::string RequestUserInfo(int seat);
    static std::string sendRoomOut();
    static std::string sendRoomChange();
    static std::string sendEmoticon(int emoticonNum);
    static std::string RequestRoomState();
    static std::string RequestStopJson();
    static std::string RequestStartJson();
    static std::string RequestKick(int seat);
    static std::string RequestKickAgree(bool vote);
    static std::string sendReady();
    static std::string SendOpenCard(int cardNum);
    static std::string SendResultCard(int cardNum1, int cardNum2);
    /// 0 check, 1 삥, 2 따당, 3 half, 4 quarter, 5 call, 6 die.
    static std::string sendBetting(int bettingNum);
    static std::string sendRegameJoin(bool isJoin);
    /// Empty away from the table; an empty request is not sent.
    static std::string RequestGameRoomJackpotInfo();

    // Own room
    static std::string RequestMissionAndAchieve();
    static std::string RequestChangeNickname(std::string_view nickname);
    static std::string RequestChangeProfile_Cash(int profile);
    static std::string RequestChangeCardBack(int card_back);
    static std::string RequestDeposit(std::int64_t deposit_asset);
    static std::string RequestWithdrawn(std::int64_t withdrawn_asset);

    // Shop
    /// `asset` is the game money earned: the offer's points followed by "0000".
    static std::string RequestTnkAsset(std::string_view asset);
    static std::string SendPurchaseCash(std::string_view pid, bool vip_event, std::string_view purchaseToken);
    static std::string SendPurchaseCash_IOS(std::string_view pid, bool vip_event, std::string_view Payload);
    static std::string SendPurchaseItem(std::string_view pid, std::string_view item, bool vip_event);

    // Settings
    static std::string SendGoSetting();
    static std::string SendChangeVoice(std::string_view voice);
    static std::string SendMaxPurchase(std::string_view price);
    static std::string SendDayLostMoney(std::string_view money, std::string_view time);
    static std::string SendSelfLimit(int day);

    // Mini-games
    static std::string RequestDDangMiniGame();
    static std::string RequestDDangMiniGame_End();
    static std::string RequestEnterJewelGame();
    static std::string RequestChangeJewel();
    static std::string RequestLevelUpJewel(std::string_view method);
    static std::string RequestRouletteResult();
    static std::string SendMySadari_betting(int result, std::int64_t star_chip);
    static std::string RequestSadariResult();
};

}  // namespace darov
