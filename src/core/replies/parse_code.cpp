#include "core/replies/parse_code.h"

#include <algorithm>
#include <functional>

#include "core/replies/handlers.h"
#include "core/screens/loading_screen.h"
#include "core/screens/lobby_screen.h"
#include "core/screens/mini_game_screens.h"
#include "core/screens/my_room_screen.h"
#include "core/screens/room_list_screen.h"
#include "core/screens/settings_screen.h"
#include "core/screens/shop_screen.h"
#include "platform/host/log.h"

namespace darov {
namespace {

using namespace replies;

/// The handler of a reply that carries nothing but its code.
template <auto field, auto method, auto... args>
void pass(const Reply&) {
    tell(field, method, args...);
}

template <int number>
constexpr auto roomListPopUp = pass<&ParseCode::choiceController, &RoomListScreen::setPopUpText, number>;

struct Route {
    int code;
    void (*handler)(const Reply&);
};

constexpr Route kRoutes[] = {
    // Rewarded offers
    {101, pass<&ParseCode::shopcontroller, &ShopScreen::SuccessTnkPoint>},
    {102, pass<&ParseCode::shopcontroller, &ShopScreen::FailTnkPoint>},
    // Card-open game
    {201, DDangMiniGameSuccess},
    {202, pass<&ParseCode::ddangController, &CardOpenScreen::DDangMiniGameFail>},
    {203, pass<&ParseCode::ddangController, &CardOpenScreen::NotEnoughStarChip>},
    {211, pass<&ParseCode::ddangController, &CardOpenScreen::ReceviceSelect2Card>},
    {212, pass<&ParseCode::ddangController, &CardOpenScreen::ReceviceSelect2Card_regame>},
    // Jewel mining
    {301, SuccessJewelEnter},
    {302, pass<&ParseCode::mini_game_main, &MiniGameHubScreen::FailGoJewelCatching>},
    {311, SuccessJewelChange},
    {321, SuccessJewelLevelUp},
    {322, FailJewelLevelUp},
    {323, pass<&ParseCode::jewel_Manager, &JewelScreen::FailJewel_NotEnoughChip>},
    {324, pass<&ParseCode::jewel_Manager, &JewelScreen::Jewel_NotTime>},
    {333, ShowGoodJewelToAllUser},
    // Login. Servers answer from either of two families of codes.
    {1001, pass<&ParseCode::loadingController, &LoadingScreen::stopWaiting>},
    {1002, SignUpFail},
    {1003, LackNickname},
    {1004, NicknameOverlap},
    {1005, LoginFail},
    {1006, BlackUser},
    {1007, AdultCheck},
    {1008, ForceUpdate_New},
    {1009, LackNickname},
    {1011, LoginSuccess},
    {1012, LoginFail},
    {1013, NicknameOverlap},
    {1014, LackNickname},
    {1015, BlackUser},
    {1016, LogOutAndAdultCheck},
    {1017, ForceUpdate},
    {1111, Maintenance},
    // Lobby
    {2001, GetETC},
    {2011, SuccessChannelCount},
    {2021, SuccessRoomList},
    {2031, SuccessSpinResult},
    // Table
    {3011, SuccessChannelIn},
    {3012, FailChannelIn},
    {3013, userIn},
    {3014, userOut},
    {3016, showUserInfo},
    {3019, FailChannelIn_Self},
    {3021, roomOut},
    {3032, roomChangeFailure},
    {3041, showEmoticon},
    {3051, showRoomStateInPlaying},
    {3071, showKickPopup},
    {3081, kickResult},
    // A hand
    {3121, gameStart},
    {3123, setOpenCard},
    {3124, secondCard},
    {3125, showResultCardSelect},
    {3127, result},
    {3128, userCardSelect},
    {3211, regameJoin},
    {3311, betting},
    // Refusals to create or enter a user-made room
    {3412, roomListPopUp<4>},
    {3422, roomListPopUp<1>},
    {3423, roomListPopUp<2>},
    {3424, roomListPopUp<3>},
    {3425, roomListPopUp<6>},
    // Nickname and avatar
    {4011, SuccessChangeNickname},
    {4012, pass<&ParseCode::myroomNickname, &NicknameScreen::FailNicknameChange2>},
    {4013, pass<&ParseCode::myroomNickname, &NicknameScreen::FailNicknameChange>},
    {4021, pass<&ParseCode::myroomController, &MyRoomScreen::SuccessProfileChange>},
    // Jackpot
    {5011, SuccessJackpotInfo},
    {5012, pass<&ParseCode::mainController, &LobbyScreen::TouchPossible>},
    {5021, showJackPotInfomation},
    // Roulette
    {6011, SuccessRouletteResult},
    {6012, pass<&ParseCode::rouletteController, &RouletteScreen::FailRouletteResult>},
    // Gwang-select game
    {6021, SuccessSadariBetting},
    {6023, pass<&ParseCode::sadariController, &GwangSelectScreen::AlreadyBetting>},
    {6031, SuccessSadariResult},
    {6032, pass<&ParseCode::mini_game_main, &MiniGameHubScreen::FailGoJewelCatching>},
    // Mailbox
    {7011, SuccessMailBox},
    {7021, SuccessMailBoxRefresh},
    {7031, SuccessMailBoxAllGet},
    // Vault and own room
    {8011, SuccessDeposit},
    {8012, pass<&ParseCode::myroomVault, &VaultScreen::changeCanout>},
    {8021, SuccessWithdaw},
    {8022, pass<&ParseCode::myroomVault, &VaultScreen::changeCanout>},
    {8051, SuccessMission},
    {8052, pass<&ParseCode::mainController, &LobbyScreen::TouchPossible>},
    // Purchases
    {9011, SuccessPurchase},
    {9012, pass<&ParseCode::shopcontroller, &ShopScreen::Fail_9012>},
    {9013, pass<&ParseCode::shopcontroller, &ShopScreen::Fail_9013>},
    {9014, pass<&ParseCode::shopcontroller, &ShopScreen::Fail_9014>},
    {9015, pass<&ParseCode::shopcontroller, &ShopScreen::Fail_9015>},
    // Settings
    {9061, SuccessChangeVoice},
    {9066, SuccessMaxPurchase},
    {9067, pass<&ParseCode::settingController, &SettingsScreen::FailMaxPurchase>},
    {9081, SuccessReview},
    {9111, SuccessDayLossMoney},
    {9112, pass<&ParseCode::settingController, &SettingsScreen::Fail_DayLostMoney>},
    {9121, pass<&ParseCode::settingController, &SettingsScreen::Success_SelfLimit>},
    {10001, SuccessGoSetting},
    // Notices
    {10011, ServerOutOhMyGod},
    {10021, ShowPersonal_Notice},
};
static_assert(std::ranges::adjacent_find(kRoutes, std::greater_equal{}, &Route::code) == std::end(kRoutes),
              "routes are searched by ascending code");

}  // namespace

// Replies hold room passwords, so nothing of one is logged but its size, its code and the names of keys.
void ParseCode::PacketHandler(std::string_view receiveString) {
    const std::optional<Reply> reply = Reply::parse(receiveString);
    if (!reply) return logWarning("dropped a reply of {} bytes: not a JSON object", receiveString.size());

    try {
        code = reply->int32("code");
    } catch (const ReplyError& error) {
        return logWarning("dropped a reply: {}", error.what());
    }

    const Route* route = std::ranges::lower_bound(kRoutes, code, {}, &Route::code);
    if (route == std::end(kRoutes) || route->code != code) return;
    try {
        route->handler(*reply);
    } catch (const ReplyError& error) {
        logWarning("gave up reply {}: {}", route->code, error.what());
    }
}

std::vector<int> ParseCode::routedCodes() {
    std::vector<int> codes;
    for (const Route& route : kRoutes) codes.push_back(route.code);
    return codes;
}

void ParseCode::rebuildItemList() {
    ItemList.clear();
    for (auto* kind : {&CardItemList, &ProfileItemList, &VipItemList}) {
        std::ranges::sort(*kind, {}, &ItemData::item_num);
        ItemList.insert(ItemList.end(), kind->begin(), kind->end());
    }
}

}  // namespace darov
