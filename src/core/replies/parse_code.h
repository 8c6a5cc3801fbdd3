#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/state/rows.h"
#include "platform/host/weak.h"

namespace darov {

// Declared in core/screens/.
class CardOpenScreen;
class GwangSelectScreen;
class JewelScreen;
class LoadingScreen;
class LobbyChannelsScreen;
class LobbyMailboxScreen;
class LobbyScreen;
class LobbySpinScreen;
class MiniGameHubScreen;
class MyRoomScreen;
class NicknameScreen;
class NoticeScreen;
class PurchaseScreen;
class RoomListScreen;
class RouletteScreen;
class SettingsScreen;
class ShopScreen;
class TickerScreen;
class VaultScreen;

/// Dispatches the server's replies: each one updates the shared state and then tells its screen, if that exists.
class ParseCode {
public:
    static ParseCode& Instance();

    /// Handles one reply. One that cannot be read is logged and goes no further than the value that failed.
    void PacketHandler(std::string_view receiveString);
    /// The codes that have a handler, ascending. Any other is ignored.
    static std::vector<int> routedCodes();

    /// The second half of leaving a table: settles the wallet at `asset` and opens the lobby or the room list.
    void roomOut2(std::int64_t asset);

    /// Sorts the three lists of owned items and joins them into ItemList.
    void rebuildItemList();

    /// Of the last reply whose code could be read.
    int code = 0;
    /// The room-entry gate: while it is up nothing is dispatched.
    std::atomic<bool> isGameRoomMaking = false;

    // The registry. A screen assigns itself to its field, which empties when the screen is destroyed. The table's field
    // is AllObject::GM.
    Weak<NoticeScreen> notices;
    Weak<TickerScreen> ticker;
    Weak<LoadingScreen> loadingController;
    Weak<LobbyScreen> mainController;
    Weak<LobbyChannelsScreen> lobbyChannels;
    Weak<LobbyMailboxScreen> lobbyMailbox;
    Weak<LobbySpinScreen> lobbySpin;
    /// The lobby's timed offer, or the shop.
    Weak<PurchaseScreen> purchase;
    Weak<RoomListScreen> choiceController;
    Weak<MyRoomScreen> myroomController;
    Weak<VaultScreen> myroomVault;
    Weak<NicknameScreen> myroomNickname;
    Weak<ShopScreen> shopcontroller;
    Weak<SettingsScreen> settingController;
    Weak<MiniGameHubScreen> mini_game_main;
    Weak<CardOpenScreen> ddangController;
    Weak<RouletteScreen> rouletteController;
    Weak<JewelScreen> jewel_Manager;
    Weak<GwangSelectScreen> sadariController;

    // Owned items, each kind by ascending number
    std::vector<ItemData> CardItemList;
    std::vector<ItemData> ProfileItemList;
    std::vector<ItemData> VipItemList;
    /// The three above, one after the other.
    std::vector<ItemData> ItemList;

    // Jackpot rankings, as received
    std::vector<JackpotData> TotalTotalJackPot;
    std::vector<JackpotData> TotaltwoCardJackPot;
    std::vector<JackpotData> TotalthreeCardJackPot;
    std::vector<JackpotData> WeekTotalJackPot;
    std::vector<JackpotData> WeektwoCardJackPot;
    std::vector<JackpotData> WeekthreeCardJackPot;

    /// In the order shown.
    std::vector<RoomListData> RoomList;

    // By ascending number
    std::vector<TodayMission_Data> TodayMissionList;
    std::vector<SadariData> sadaridataList;
    std::vector<ShopLimitData> ShopLimitList;
};

}  // namespace darov
