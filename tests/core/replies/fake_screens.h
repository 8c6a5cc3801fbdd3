/*
 * Provides one fake per scene for the reply tests; each registers itself for the interfaces it
 * implements and writes every noted call into a shared list of strings. Constructing a fake makes
 * it the receiver: the dispatcher calls through the registered pointers, the override formats its
 * name and arguments, and the test compares the list. FakeScene holds the list and the formatting,
 * and FakeMenu adds the notices and the ticker that scenes from the lobby on share. Order matters
 * in the list, so tests can check sequence as well as content.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/replies/parse_code.h"
#include "core/screens/loading_screen.h"
#include "core/screens/lobby_screen.h"
#include "core/screens/mini_game_screens.h"
#include "core/screens/my_room_screen.h"
#include "core/screens/notice_screen.h"
#include "core/screens/purchase_screen.h"
#include "core/screens/room_list_screen.h"
#include "core/screens/settings_screen.h"
#include "core/screens/shop_screen.h"
#include "core/screens/table_screen.h"
#include "core/screens/ticker_screen.h"
#include "core/state/all_object.h"
#include "platform/host/behaviour.h"

namespace darov {

/// What screens were told, in order: "showChat 1 4".
using Calls = std::vector<std::string>;

/// A scene that registers itself as the real one does, and only notes what it is told.
class FakeScene : public Scene {
public:
    explicit FakeScene(Calls& calls) : calls_(calls) {}

protected:
    // The comma fold appends the arguments from left to right, each after a space; without
    // arguments the bare name remains. Booleans appear as true or false. An empty string still
    // adds its space, so the entry then ends in a blank.
    template <class... Args>
    void note(std::string call, const Args&... args) {
        ((call += fmt::format(" {}", args)), ...);
        calls_.push_back(std::move(call));
    }

    // Picks one text field of each row through a member pointer and joins the values in row order:
    // titles "a" and "b" give "[a][b]", an empty text gives "[]", and no rows give an empty
    // string.
    template <class Row>
    static std::string listed(const std::vector<Row>& rows, std::string Row::* text) {
        std::string list;
        for (const Row& row : rows) list += "[" + row.*text + "]";
        return list;
    }

    // Initialized with the base, before any derived constructor body runs, so those bodies can
    // register through it.
    ParseCode& registry = ParseCode::Instance();

private:
    // Refers to the caller's list, which must outlive the scene. Scenes built one after another
    // can thus write into the same list.
    Calls& calls_;
};

// clang-format off
#define NOTED(method) void method() override { note(#method); }
// #method turns the name into the logged text, so an entry matches the interface's spelling
// exactly, odd ones included. Because of override, a method renamed in the interface stops
// compiling here instead of going silently unnoted.
#define NOTED_WITH(method, Type) void method(Type value) override { note(#method, value); }
// clang-format on

struct FakeLoading : FakeScene, LoadingScreen {
    // Built on FakeScene, not FakeMenu, so it registers neither notices nor ticker. Replies meant
    // for those leave no entry from this scene.
    explicit FakeLoading(Calls& calls) : FakeScene(calls) { registry.loadingController = this; }

    NOTED(stopWaiting)
    NOTED(LoginSuccess)
    NOTED(LackNickname)
    NOTED(showAdultPopUp)
    NOTED_WITH(ShowWarningPopUp, int)
    NOTED_WITH(showShowWarningPopUp_Time, int)
    NOTED_WITH(Reveice_1111, const std::string&)
};

/// Any scene from the lobby on.
struct FakeMenu : FakeScene, NoticeScreen, TickerScreen {
    // Runs before the constructor body of each scene derived from it, so the notices and the
    // ticker are registered ahead of the scene's own interfaces.
    explicit FakeMenu(Calls& calls) : FakeScene(calls) {
        registry.notices = this;
        registry.ticker = this;
    }

    NOTED(ShowServer_Out_Panel)
    NOTED(ShowPersonalNotice)
    NOTED(ShowNetWorkClosePopUp)
    NOTED(ShowJackPot)
    NOTED(ShowJewel)
};

// One object fills five registry slots. Whichever of them the dispatcher calls through, the entry
// lands in the same list, in the order of the calls.
struct FakeLobby : FakeMenu, LobbyScreen, LobbyChannelsScreen, LobbyMailboxScreen, LobbySpinScreen, PurchaseScreen {
    explicit FakeLobby(Calls& calls) : FakeMenu(calls) {
        registry.mainController = this;
        registry.lobbyChannels = this;
        registry.lobbyMailbox = this;
        registry.lobbySpin = this;
        registry.purchase = this;
    }

    NOTED_WITH(ShowChanceInShop, bool)
    NOTED(TouchPossible)
    NOTED(showChannelCount)
    NOTED(FailChannelIn_Self)
    NOTED(ReceiveSpinResult)
    NOTED(SuccessPurchase)

    void SuccessMailBox(const std::vector<MessageData>& mails) override {
        // Logs all titles first and all dates second, so two mails read as "[title1][title2]
        // [date1][date2]", not as pairs.
        note("SuccessMailBox", listed(mails, &MessageData::title), listed(mails, &MessageData::date_string));
    }
    void SuccessMailBoxRefresh(const std::vector<MessageData>& mails) override {
        // Notes just the number of mails; a test that cares about their content has to look
        // elsewhere.
        note("SuccessMailBoxRefresh", mails.size());
    }
    void SussceeMailBoxAllGet(const std::vector<MessageData>& mails,
                              const std::vector<MessageGetAllData>& received) override {
        // Mixes both forms: the count of remaining mails, then the text of each item received.
        note("SussceeMailBoxAllGet", mails.size(), listed(received, &MessageGetAllData::item_text));
    }
};

struct FakeRoomList : FakeMenu, RoomListScreen {
    explicit FakeRoomList(Calls& calls) : FakeMenu(calls) { registry.choiceController = this; }

    NOTED(TouchPossible)
    NOTED_WITH(setPopUpText, int)

    void RefreshRoomList(const std::vector<RoomListData>& rooms) override {
        // Room names keep the order in which they were passed, which lets a test check the sorting
        // from this one entry.
        note("RefreshRoomList", listed(rooms, &RoomListData::roomname));
    }
};

struct FakeMyRoom : FakeMenu, MyRoomScreen, VaultScreen, NicknameScreen {
    // Profile, vault and nickname each have their own registry slot, all filled by this object.
    explicit FakeMyRoom(Calls& calls) : FakeMenu(calls) {
        registry.myroomController = this;
        registry.myroomVault = this;
        registry.myroomNickname = this;
    }

    NOTED(SuccessProfileChange)
    NOTED(SuccessDeposit)
    NOTED(SuccessWithdaw)
    NOTED(changeCanout)
    NOTED(SuccessNicknameChange)
    NOTED(FailNicknameChange)
    NOTED(FailNicknameChange2)
};

struct FakeShop : FakeMenu, ShopScreen, PurchaseScreen {
    // Takes the same purchase slot as FakeLobby, so a purchase is noted by whichever of the two
    // was built last.
    explicit FakeShop(Calls& calls) : FakeMenu(calls) {
        registry.shopcontroller = this;
        registry.purchase = this;
    }

    NOTED(SuccessTnkPoint)
    NOTED(FailTnkPoint)
    NOTED(SuccessPurchase)
    NOTED(Fail_9012)
    NOTED(Fail_9013)
    NOTED(Fail_9014)
    NOTED(Fail_9015)
};

struct FakeSettings : FakeMenu, SettingsScreen {
    explicit FakeSettings(Calls& calls) : FakeMenu(calls) { registry.settingController = this; }

    NOTED(SuccessMaxPurchase)
    NOTED(FailMaxPurchase)
    NOTED(Success_DayLostMoney)
    NOTED(Fail_DayLostMoney)
    NOTED(Success_SelfLimit)
};

struct FakeHub : FakeMenu, MiniGameHubScreen {
    explicit FakeHub(Calls& calls) : FakeMenu(calls) { registry.mini_game_main = this; }

    NOTED(SuccessGoJewelCatching)
    NOTED(FailGoJewelCatching)
};

struct FakeCardOpen : FakeMenu, CardOpenScreen {
    explicit FakeCardOpen(Calls& calls) : FakeMenu(calls) { registry.ddangController = this; }

    NOTED(DDangMiniGameFail)
    NOTED(NotEnoughStarChip)
    NOTED(ReceviceSelect2Card)
    NOTED(ReceviceSelect2Card_regame)

    void GameStart(const CardOpenRound& round) override {
        // Flattens the round into four values: both card numbers, the regame count and the reward.
        note("GameStart", round.card1_Num, round.card2_Num, round.regame_Count, round.reward_asset);
    }
};

struct FakeRoulette : FakeMenu, RouletteScreen {
    explicit FakeRoulette(Calls& calls) : FakeMenu(calls) { registry.rouletteController = this; }

    NOTED(StartRoulette)
    NOTED(FailRouletteResult)
};

struct FakeJewel : FakeMenu, JewelScreen {
    explicit FakeJewel(Calls& calls) : FakeMenu(calls) { registry.jewel_Manager = this; }

    NOTED(ShowMyJewel)
    NOTED(SuccessJewelChange)
    NOTED(SuccessJewelLevelUp)
    NOTED_WITH(FailJewelLevelUp, bool)
    NOTED(FailJewel_NotEnoughChip)
    NOTED(Jewel_NotTime)
};

struct FakeGwangSelect : FakeMenu, GwangSelectScreen {
    explicit FakeGwangSelect(Calls& calls) : FakeMenu(calls) { registry.sadariController = this; }

    NOTED(successBetting)
    NOTED(AlreadyBetting)
    NOTED(NewGameStart)
};

struct FakeTable : FakeMenu, TableScreen {
    // The table is reached through AllObject's GM, not through the ParseCode registry that the
    // other scenes use for their main interface.
    explicit FakeTable(Calls& calls) : FakeMenu(calls) { AllObject::Instance().GM = this; }

    NOTED_WITH(userIn, int)
    NOTED_WITH(userOut, int)
    NOTED_WITH(showUserInfo, int)
    NOTED(snapshotArrived)
    NOTED(setScreen)
    NOTED_WITH(setGameName, const std::string&)
    NOTED(gamestart)
    NOTED(getCard)
    NOTED_WITH(changeCardSelectMark, int)
    NOTED(setOtherOpenCard)
    NOTED(showResult)
    NOTED_WITH(showKickAgreePopup, int)
    NOTED_WITH(showKickReserveSprite, int)
    NOTED(showJackpotMoney)
    NOTED(changeRoomFailed)
    NOTED_WITH(roomOutSound, std::int64_t)

    bool isHiddenTime() const override { return squeezing; }
    void showBetting(int seat, std::int64_t money) override { note("showBetting", seat, money); }
    void showResultCardSelectAfter(float delay, float seconds) override {
        // Both times are cut to whole numbers, so a delay of 1.5 is logged as 1; tests cannot tell
        // fractions apart.
        note("showResultCardSelectAfter", static_cast<int>(delay), static_cast<int>(seconds));
    }
    void showUserRegameJoin(int seat, bool join) override { note("showUserRegameJoin", seat, join); }
    void showChat(int seat, int chat) override { note("showChat", seat, chat); }
    void showPopUp(const std::string& text, bool isForever) override { note("showPopUp", text, isForever); }
    // Gives entries such as "showJackpotOther 700 [3장 다로브] 행운". Names go in unquoted, so a blank
    // inside one looks like a separator.
    void showJackpotOther(std::int64_t money, const std::string& game, const std::string& nickname) override {
        note("showJackpotOther", money, game, nickname);
    }

    // Answer of isHiddenTime, open for a test to set. That method is a query and leaves no entry
    // in the list.
    bool squeezing = false;
};

#undef NOTED
#undef NOTED_WITH

}  // namespace darov
