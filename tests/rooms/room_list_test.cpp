#include <set>

#include <fmt/core.h>

#include "core/state/user.h"
#include "core/text/money_text.h"
#include "core/text/name_rules.h"
#include "core/ui/list_view.h"
#include "platform/scene/input.h"
#include "platform/ui/text_input.h"
#include "standin/table/tables.h"
#include "support/game_test.h"
#include "support/table_player.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// The bound is inclusive: 1,000,000 gets into a gold room and 999,999 is refused.
constexpr std::int64_t kLeastGold = 1'000'000;
constexpr standin::Room kGoldTable{standin::Game::TwoCard, 6};
constexpr standin::Room kChipTable{standin::Game::ThreeCard, 6, true};

class RoomList : public GameTest {
protected:
    RoomList() {
        account();
        server().tables().script() = standin::TableScript::calm(2);
        // The order differs on purpose from the one on screen, where the open room comes first and
        // the locked one last. The first field is the hash that an entry request carries, and the
        // last is the number of players, so 2 shows as "2/5".
        rooms() = {{"locked", "우리끼리", "4321", kGoldTable, 1},
                   {"full", "만원", "", kGoldTable, 5},
                   {"chips", "별밤", "", kChipTable, 3},
                   {"open", "[ff0000]어서 와요", "", kGoldTable, 2}};
    }

    std::vector<standin::ListedRoom>& rooms() { return server().tables().rooms(); }

    void openList() {
        enter(SceneId::RoomList);
        drive().until([&] { return drive().isVisible("TouchRoomList"); }, "the rooms");
    }

    // The wait lets a pop-up or panel finish moving before the next tap or reading.
    void tapAndSettle(std::string_view name) {
        drive().tap(name);
        drive().wait(0.3);
    }

    void typeInto(std::string_view field, std::string_view text) {
        tapAndSettle(field);
        // The field may hold text already, as the room name does with its sample, so it is emptied
        // before typing. The cast throws if the named node is no text field.
        dynamic_cast<TextInput&>(*drive().find(field).node).setText("");
        drive().type(text);
    }

    // Leaves the form filled but unsent. The panel must be closed beforehand, because the first
    // step is to open it.
    void fillForm(std::string_view name, std::string_view password, std::string_view stake) {
        tapAndSettle("OpenMakeRoomPanel");
        typeInto("roomname_Input", name);
        typeInto("password_Input", password);
        drive().tap(stake);
    }

    void back() {
        drive().back();
        drive().wait(0.3);
    }

    /// Plays one hand in the room that has been asked for, leaves, and compares the wallet with the server's.
    void playAHandAndLeave(bool forGold) {
        // Both balances are noted before the table appears, as the checks at the end compare them
        // with what the hand has left.
        const std::int64_t gold = account().money;
        const std::int64_t starChips = account().starChips;
        untilScene(SceneId::Table);
        drive().untilText(account().nickname);
        drive().until([] { return User::Instance().isPlaying; }, "the deal");
        // Leaving is asked for during the hand, and the player then keeps acting until the table
        // scene is gone.
        drive().tap("exitButton");
        TablePlayer(drive(), TablePlayer::Style::Steady)
            .playUntil([] { return activeScene() != SceneId::Table; }, "the way out");

        ASSERT_EQ(activeScene(), SceneId::RoomList);
        EXPECT_EQ(server().tables().state(), nullptr);
        // Exactly one balance may move: gold when forGold is set, star chips otherwise. The hand
        // must therefore not end level.
        EXPECT_EQ(account().money != gold, forGold);
        EXPECT_EQ(account().starChips != starChips, !forGold);
        EXPECT_EQ(textOf("walletGold"), convertHangul(account().money));
        EXPECT_EQ(textOf("walletStarChip"), convertCount(account().starChips));
        drive().until([&] { return drive().isVisible("TouchRoomList"); }, "the rooms again");
    }

    // Takes the difference of two counts, so earlier polls don't matter. The list polls about
    // every two seconds: 4.5 seconds hold two polls, 2.5 hold one.
    int pollsIn(double seconds) {
        const int before = server().countOf(2020);
        drive().wait(seconds);
        return server().countOf(2020) - before;
    }

    /// The pictures and texts of a row, without its backing, lock and seats.
    std::vector<std::string> row(std::string_view name) {
        const Ref<Node> node = drive().find(name).node;
        std::vector<std::string> parts;
        for (const SeenNode& seen : drive().visibleNodes()) {
            if (seen.node == node || !seen.node->isWithin(*node)) continue;
            if (seen.sprite == "choice_img_seats" || seen.sprite == "icon_lock") continue;
            // A node with a name is listed by that name alone; one without gives its sprite or its
            // text. Expected rows therefore mix the two kinds.
            parts.push_back(seen.node->name.empty() ? seen.sprite + seen.text : seen.node->name);
        }
        return parts;
    }
};

// The rows of the fixture's rooms, as the list orders them.
constexpr const char* kOpenRow = "0";
constexpr const char* kChipRow = "1";
constexpr const char* kFullRow = "2";
constexpr const char* kLockedRow = "3";

TEST_F(RoomList, IsReachedFromTheLobbyAndFollowsTheServer) {
    // The list starts out empty to bring up the notice, and the rooms are put back once it has
    // been seen.
    const auto listed = std::exchange(rooms(), {});
    enterLobby();
    drive().tap("channel_6");
    drive().untilText("개설된 방이 없습니다.");
    EXPECT_EQ(textOf("nickname"), account().nickname);

    rooms() = listed;
    EXPECT_EQ(pollsIn(4.5), 2);
    EXPECT_FALSE(drive().showsText("개설된 방이 없습니다."));
    EXPECT_THAT(row(kOpenRow), ElementsAre("choice_img_2darov", "[ff0000]어서 와요", "icon_money", "1만", "2/5"));
    EXPECT_THAT(row(kChipRow), ElementsAre("choice_img_3darov", "별밤", "icon_chip", "1개", "3/5"));
    EXPECT_THAT(row(kFullRow), testing::IsSupersetOf({"5/5", "no_touch_cover"}));
    EXPECT_THAT(row(kLockedRow), testing::IsSupersetOf({"우리끼리", "(비공개방)"}));

    back();
    untilScene(SceneId::Lobby);
}

TEST_F(RoomList, APollLeavesADragAlone) {
    rooms().clear();
    // Each room has a password, so a drag mistaken for a tap would open the password pop-up. With
    // nothing else to tell them apart the rooms keep the server's order, and row 8 holds room 8.
    for (int number = 0; number < 60; ++number)
        rooms().push_back({std::to_string(number), fmt::format("방 {}", number), "1", kGoldTable, 2});
    openList();
    const auto& list = dynamic_cast<ScrollView&>(*drive().find("roomList").node);
    const Ref<Node> firstRow = drive().find("0").node;

    const int polls = server().countOf(2020);
    // The finger travels 660 - 180 = 480 pixels in five seconds, long enough for two polls to
    // arrive in mid-drag.
    drive().drag({800, 660}, {800, 180}, 5);
    EXPECT_GE(server().countOf(2020), polls + 2);
    EXPECT_NEAR(list.offset(), 480, 16);
    // The reference turns false once its node is destroyed, so it shows whether a refresh kept the
    // row.
    EXPECT_TRUE(firstRow) << "the rows were built anew";
    EXPECT_THAT(row("8"), testing::Contains("방 8"));
    EXPECT_FALSE(drive().isVisible("passWordPopUp"));
}

TEST_F(RoomList, ATapIsIgnoredWhenItsRoomHasGoneMeanwhile) {
    openList();
    // Cutting to three rooms removes "open", the last on the server but the first on screen.
    // Cutting to none then empties the list under the finger.
    for (const std::size_t roomsLeft : {3, 0}) {
        const Vec2 point = drive().find(kOpenRow).rect.centre();
        rooms().resize(roomsLeft);
        // A press held still for 2.5 seconds spans a poll, so the room is gone by the time the
        // finger lifts.
        drive().drag(point, point, 2.5);
    }
    EXPECT_EQ(server().countOf(3420), 0);
}

TEST_F(RoomList, EntersAnOpenRoomWithJustEnoughGold) {
    account().money = kLeastGold;
    openList();
    drive().tap(kOpenRow);
    EXPECT_THAT(untilRequest(3420).fields,
                UnorderedElementsAre(Pair("channel", "twoCard_6"), Pair("hash", "open"), Pair("password", "")));
    playAHandAndLeave(true);
}

TEST_F(RoomList, EntersAStarChipRoomWithTwoChipsAndNoGold) {
    account().money = 0;
    account().starChips = 2;
    account().vault = 1;  // or the login would bring a free recharge
    openList();
    drive().tap(kChipRow);
    EXPECT_EQ(untilRequest(3420).text("channel"), "threeCard_6");
    playAHandAndLeave(false);
}

// Follows one password pop-up through an empty, an overlong and a right password. The first is
// stopped on the client, the second is refused by the server, and the third leads to the table.
TEST_F(RoomList, ALockedRoomTakesItsPassword) {
    openList();
    tapAndSettle(kLockedRow);
    drive().tap("SendPassWordRoomGo");
    EXPECT_EQ(textOf("passWord_Explan_Label"), "*비밀번호를 입력하세요.");
    EXPECT_EQ(server().countOf(3420), 0);

    typeInto("passWord_Input", "12345678901234");
    EXPECT_FALSE(drive().showsText("1234"));
    // Held as long as a finger would, while the pop-up drops back from above the keyboard.
    const Vec2 confirm = drive().find("SendPassWordRoomGo").rect.centre();
    drive().drag(confirm, confirm, 0.2);
    // Fourteen digits were typed and the field kept the first twelve.
    EXPECT_EQ(untilRequest(3420).text("password"), "123456789012");
    drive().untilText("비밀번호가 틀렸습니다.");
    EXPECT_EQ(pollsIn(4), 2);

    back();
    tapAndSettle(kLockedRow);
    EXPECT_EQ(textOf("passWord_Explan_Label"), "*비밀번호는 12자까지 입력 가능합니다.");
    tapAndSettle("passWord_Input");
    // Typed without clearing the field first, so digits left over from the refused attempt would
    // spoil the password and the entry would fail.
    drive().type("4321");
    drive().tap("SendPassWordRoomGo");
    playAHandAndLeave(true);
}

TEST_F(RoomList, CreatesARoomWhoseNameKeepsItsBlanks) {
    openList();
    // The block bars gold rooms, as RefusesCreationWithoutAsking shows, and must not stand in the
    // way of a star chip room.
    User::Instance().isBlock = true;
    fillForm("  우리 [b]동네 1번방 ", "0077", "StarChip_Toggle");
    drive().tap("Card_3_Toggle");
    drive().tap("SendCreateRoom");
    // The blanks at both ends and the [b] tag are gone while the inner blanks stay. The password
    // is sent as text, so 0077 keeps its zeros.
    EXPECT_THAT(untilRequest(3410).fields,
                UnorderedElementsAre(Pair("channel", "threeCard_6"), Pair("roomname", "우리 동네 1번방"),
                                     Pair("password", "0077"), Pair("type", "coin")));
    playAHandAndLeave(false);
}

TEST_F(RoomList, TheFormAsItOpensMakesAnOpenGoldRoom) {
    openList();
    tapAndSettle("OpenMakeRoomPanel");
    drive().tap("SendCreateRoom");
    // The room name is left out of the comparison, since the form opens with one of several
    // samples.
    EXPECT_THAT(untilRequest(3410).fields,
                testing::IsSupersetOf({Pair("channel", "twoCard_6"), Pair("password", ""), Pair("type", "gold")}));
    playAHandAndLeave(true);
}

TEST_F(RoomList, TheFormOffersTheFirstFiveSampleNamesOnly) {
    openList();
    std::set<std::string> offered;
    // If the five names are equally likely, the chance that 60 openings miss one of them is about
    // 5 × 0.8^60, less than one in 100,000.
    for (int open = 0; open < 60; ++open) {
        tapAndSettle("OpenMakeRoomPanel");
        offered.insert(dynamic_cast<TextInput&>(*drive().find("roomname_Input").node).text());
        back();
    }
    EXPECT_THAT(offered, UnorderedElementsAre("오늘도 신명나게 자르벡 다로브", "이것이 자르벡이다 자르벡 다로브",
                                              "오늘도 신나게 다로브 한판", "역시 자르벡 다로브가 최고야",
                                              "화끈하게 한판 하실 분"));
}

TEST_F(RoomList, TheVaultAskedForOnTheWayInDoesNotPullThePlayerFromTheTable) {
    openList();
    // Both within a frame, which is how a slow server sees two quick taps.
    for (const char* control : {kChipRow, "TouchBalance"}) {
        // Goes to the input directly because a tap through the driver could let frames pass, and
        // the first tap's lock would then swallow the second.
        const Vec2 point = drive().find(control).node->toScreen().origin;
        host().input().press(point);
        host().input().release(point);
    }
    untilRequest(8050);
    drive().wait(2);
    EXPECT_EQ(activeScene(), SceneId::Table);
    // The vault's reply must not leave a wish to go there behind, or the player would be taken
    // away later.
    EXPECT_FALSE(Darov::Instance().goBank);
}

TEST_F(RoomList, RefusesEntryWithoutAsking) {
    account().money = kLeastGold - 1;
    account().starChips = 1;
    openList();
    // The full room also asks for more gold than the player has, so its message shows that
    // fullness is checked first. The locked room is refused for lack of gold before its password
    // is asked for.
    for (const auto& [name, message] : {std::pair{kFullRow, "방이 이미 가득차 있습니다."},
                                        {kLockedRow, "금이 부족합니다.\n100만 이상 소지시 입장 가능합니다."},
                                        {kChipRow, "스타칩이 부족합니다.\n2개 이상 소지시 입장 가능합니다."}}) {
        tapAndSettle(name);
        EXPECT_EQ(textOf("message"), message);
        back();
    }
    EXPECT_EQ(server().countOf(3420), 0);
    EXPECT_EQ(pollsIn(4.05), 2);
    back();
    EXPECT_EQ(activeScene(), SceneId::Lobby);
}

TEST_F(RoomList, RefusesCreationWithoutAsking) {
    struct Case {
        std::string name;
        const char* message;
        // Whether the form is still open once the message has been closed. It stays after a bad
        // name and closes after the other refusals.
        bool panelStays = false;
        const char* password = "";
        const char* stake = "Gold_Toggle";
        std::int64_t gold = kLeastGold;
        bool blocked = false;
    };
    const std::vector<Case> cases{
        {"   ", "방이름은 한글, 영어, 숫자만 가능합니다.", true},
        {"우리-방", "방이름은 한글, 영어, 숫자만 가능합니다.", true},
        {fmt::format("방 {}", bannedWords().front()), "방이름으로 적합하지 않은 단어가 있습니다.", true},
        {.name = "방", .message = "비밀번호는 숫자만 입력가능합니다.", .password = "12a"},
        {.name = "방", .message = "2개 이상 소지시 생성 가능합니다.", .stake = "StarChip_Toggle"},
        {.name = "방", .message = "100만 이상 소지시 생성 가능합니다.", .gold = kLeastGold - 1},
        {.name = "방", .message = "스타칩 시드 게임방 이용을 부탁드립니다.", .gold = 0, .blocked = true},
    };
    account().starChips = 1;
    openList();
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.message);
        // Set on the client's own user, because the login has already copied the account and the
        // cases change the gold while the list is open.
        User::Instance().asset = refused.gold;
        User::Instance().isBlock = refused.blocked;
        fillForm(refused.name, refused.password, refused.stake);
        tapAndSettle("SendCreateRoom");
        EXPECT_THAT(textOf("message"), testing::EndsWith(refused.message));
        back();
        ASSERT_EQ(drive().canTap("SendCreateRoom"), refused.panelStays);
        // The form has to be closed here, as fillForm opens it anew for the next case.
        if (refused.panelStays) back();
    }
    EXPECT_EQ(server().countOf(3410), 0);
}

TEST_F(RoomList, AnAnnouncedShutdownBarsEntryAndCreation) {
    openList();
    Darov::Instance().ServerOutOhMyGod = true;
    for (const char* control : {kOpenRow, "OpenMakeRoomPanel"}) {
        tapAndSettle(control);
        EXPECT_THAT(textOf("message"), testing::StartsWith("서버 점검 공지중에는 입장할 수 없습니다."));
        tapAndSettle("CloseOneButtonPopUp");
    }
    EXPECT_EQ(server().countOf(3420), 0);
    drive().tap("ClickBack");
    untilScene(SceneId::Lobby);
}

// The announcement comes after the pop-up or form has opened, so the check made at opening isn't
// enough: it has to be made again on sending.
TEST_F(RoomList, AShutdownAnnouncedWhileTypingBarsTheRoomToo) {
    openList();
    tapAndSettle(kLockedRow);
    typeInto("passWord_Input", "4321");
    Darov::Instance().ServerOutOhMyGod = true;
    tapAndSettle("SendPassWordRoomGo");
    EXPECT_THAT(textOf("message"), testing::StartsWith("서버 점검 공지중에는 입장할 수 없습니다."));
    back();

    Darov::Instance().ServerOutOhMyGod = false;
    tapAndSettle("OpenMakeRoomPanel");
    Darov::Instance().ServerOutOhMyGod = true;
    tapAndSettle("SendCreateRoom");
    EXPECT_THAT(textOf("message"), testing::StartsWith("서버 점검 공지중에는 입장할 수 없습니다."));
    back();
    EXPECT_EQ(server().countOf(3420) + server().countOf(3410), 0);
    // One step back reaches the lobby, which shows that neither the password pop-up nor the form
    // was left open.
    back();
    untilScene(SceneId::Lobby);
}

TEST_F(RoomList, ALostLinkLeadsBackToTheLobby) {
    openList();
    server().dropLink();
    drive().untilText("네트워크 연결이 끊어졌습니다.");
    untilScene(SceneId::Lobby);
}

TEST_F(RoomList, TheOwnLossLimitCountsDown) {
    openList();
    // 86,401 seconds are one day and one second. The limit is set after the list has opened, so
    // the client learns of it from the answer to its entry request.
    account().lossBlockEnd = now().plusSeconds(86'400 + 1);
    drive().tap(kOpenRow);
    drive().untilText("남은 시간 : 1일 00시간 00분 01초", 0.5);
    EXPECT_EQ(pollsIn(2.5), 1);
    // Some 2.5 seconds later two full seconds have gone: 86,401 - 2 = 86,399, or 23:59:59.
    EXPECT_TRUE(drive().showsText("남은 시간 : 23시간 59분 59초"));
}

}  // namespace
}  // namespace darov
