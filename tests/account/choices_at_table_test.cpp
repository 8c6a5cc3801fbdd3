/*
 * Follows choices made in two account screens to the table, where they must show in the avatar,
 * the card back and the order of the buttons.
 */
#include "account/account_screen_test.h"
#include "standin/table/tables.h"

namespace darov {
namespace {

using ChoicesAtTable = AccountScreenTest;

TEST_F(ChoicesAtTable, TheTableShowsTheChosenAvatarCardBackAndButtonOrder) {
    // Owned items and the table's script are set before the first scene opens.
    account().cardBacks = {{13}};
    account().avatars = {{22}};
    server().tables().script() = standin::TableScript::calm(2);

    openFromLobby("GoMyRoomScene", SceneId::MyRoom);
    tap("SelectItem");
    tap("useItem0");
    tap("useItem1");
    back();
    openFromLobby("GoSettingScene", SceneId::Settings);
    tap("SelectBackGround");
    // Dragging one entry onto the other changes the button order that the last check reads.
    drive().drag(drive().find("6").rect.centre(), drive().find("1").rect.centre(), 0.4);
    back();

    openFromLobby("channel_1", SceneId::Table);
    const auto shows = [this](auto&& wanted) { return std::ranges::any_of(drive().visibleNodes(), wanted); };
    const auto isChosenBack = [](const SeenNode& seen) {
        const auto* sprite = dynamic_cast<const Sprite*>(seen.node.get());
        return seen.sprite == "card_back" && sprite->collection() == "CardBack13";
    };
    // Waits for both a card back and the button, since the checks below need them on screen.
    drive().until([&] { return shows(isChosenBack) && drive().isVisible("halfButton"); }, "the deal");
    EXPECT_TRUE(shows([](const SeenNode& seen) { return seen.sprite == "Character/char_22"; }));
    EXPECT_LT(drive().find("halfButton").rect.min.x, drive().find("dieButton").rect.min.x);
}

}  // namespace
}  // namespace darov
