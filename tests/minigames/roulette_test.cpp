#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/user.h"
#include "minigames/scripted_scene_test.h"
#include "platform/audio/audio.h"

namespace darov {
namespace {

class Roulette : public ScriptedSceneTest {
protected:
    void enterWith(int tickets, int starChips) {
        account().rouletteTickets = tickets;
        account().starChips = starChips;
        enter(SceneId::Roulette);
    }

    void spinTo(int slice) {
        // heard looks through this history, so a sound left from the spin before would end the
        // wait at once.
        host().audio().history().clear();
        server().luck().rouletteSlice = slice;
        drive().tap("ClickStartBtn");
        drive().until([&] { return heard("result_good") || heard("result_bad"); }, "the wheel to rest");
    }

    /// The picture straight below the selector.
    std::string selectedPrize() {
        const Vec2 selector = drive().find("selector").rect.centre();
        for (const SeenNode& seen : drive().visibleNodes()) {
            const Vec2 offset = seen.rect.centre() - selector;
            // Being in line with the selector is not enough, because the picture on the opposite
            // side of the wheel shares its x; the limit of 200 on y excludes that one.
            if (seen.node->name.starts_with("prize") && std::abs(offset.x) < 1 && offset.y < 200) return seen.sprite;
        }
        return "none";
    }

    std::string startPicture() { return drive().find("ClickStartBtn").sprite; }
};

TEST_F(Roulette, RestsOnEachSliceWithThePrizeThatIsPaid) {
    // What the pictures 1 to 8 say.
    const std::vector<std::int64_t> printed{100'000,   300'000,     1'000'000,   2'500'000,
                                            5'000'000, 300'000'000, 500'000'000, 1'000'000'000};
    enterWith(0, 800);
    // The eight slices come once each and out of order, so the wheel also turns from different
    // resting places. At 100 chips a spin the 800 run out exactly.
    for (const int slice : {5, 3, 0, 7, 2, 6, 1, 4}) {
        SCOPED_TRACE(slice);
        account().mailbox.clear();
        spinTo(slice);
        // The amount paid leads to the picture's number: 2,500,000 stands at index 3, so rank is 4
        // and roulette_icon_prize_4 is expected. From that rank on a prize counts as good.
        const auto rank = std::ranges::find(printed, account().mailbox.at(0).count) - printed.begin() + 1;
        EXPECT_EQ(selectedPrize(), fmt::format("roulette_icon_prize_{}", rank));

        drive().wait(1);
        const bool good = rank >= 4;
        EXPECT_EQ(heard("result_good"), good);
        EXPECT_EQ(drive().isVisible("maiden"), good);
        for (int each = 0; each < 8; ++each) {
            EXPECT_EQ(drive().isVisible(fmt::format("highlight{}", each)), each == slice);
        }
        // Lets the show finish, since the start button does not respond before that.
        drive().wait(2.3);
    }
    EXPECT_EQ(textOf("starChips"), "0개");
}

TEST_F(Roulette, TheDancersKeepClearOfTheWheelAndTheStartButton) {
    enterWith(0, 800);
    spinTo(6);
    for (int moment = 0; moment < 8; ++moment) {
        drive().wait(0.35);
        SCOPED_TRACE(moment);
        const auto seen = drive().visibleNodes();
        const auto rectOf = [&](std::string_view sprite) {
            return std::ranges::find(seen, sprite, &SeenNode::sprite)->rect;
        };
        const Rect rim = rectOf("roulette_rim");
        const Rect start = drive().find("ClickStartBtn").rect;
        // What is seen is cut at the screen's edges, so a part that reaches one has left it.
        const Rect screen{{1, 1}, {1279, 719}};
        int parts = 0;
        for (const SeenNode& part : seen) {
            if (!part.sprite.starts_with("puppet_")) continue;
            ++parts;
            // The point of the part's rectangle closest to the wheel's centre. When the rectangle
            // spans the centre's x, only the vertical gap counts. Comparing the distance with half
            // the rim's width tests against the circle and not its bounding square.
            const Vec2 nearest{std::clamp(rim.centre().x, part.rect.min.x, part.rect.max.x),
                               std::clamp(rim.centre().y, part.rect.min.y, part.rect.max.y)};
            EXPECT_GE(length(nearest - rim.centre()), rim.size().x / 2) << part.sprite << " is over the wheel";
            EXPECT_TRUE(part.rect.intersection(start).empty()) << part.sprite << " is over the start button";
            EXPECT_EQ(part.rect.intersection(screen), part.rect) << part.sprite << " leaves the screen";
        }
        // Without a dancer in sight the checks above would pass unnoticed.
        EXPECT_GT(parts, 0);
    }
}

TEST_F(Roulette, ATicketPaysFirstAndNothingIsServedUntilTheShowIsOver) {
    // 99 chips are one short of a spin, so the first can be paid only by the ticket and the second
    // cannot be paid at all.
    enterWith(1, 99);
    EXPECT_EQ(textOf("freeTickets"), "보유 무료이용권 : 1");
    spinTo(3);
    EXPECT_EQ(startPicture(), "roulette_btn_freestart_push");
    EXPECT_EQ(textOf("freeTickets"), "보유 무료이용권 : 0");

    // Still inside the show: start, shop and both ways back are tried and must be ignored, not
    // queued for later.
    drive().wait(2.8);
    for (const char* control : {"ClickStartBtn", "TouchStarChip", "ClickBack"}) drive().tap(control);
    drive().back();
    drive().wait(0.6);
    ASSERT_EQ(activeScene(), SceneId::Roulette);
    EXPECT_EQ(startPicture(), "roulette_btn_start");
    EXPECT_FALSE(drive().showsText("보유 무료이용권"));

    drive().tap("ClickStartBtn");
    drive().untilText("스타칩이 부족합니다.");
    drive().wait(0.3);
    EXPECT_EQ(server().countOf(6010), 1);
    // The first back closes the message and the second leaves the scene.
    drive().back();
    drive().wait(0.3);
    drive().back();
    untilScene(SceneId::MiniGameHub);
}

TEST_F(Roulette, TheEventsPrizesAreOnTheWheelBeforeItCanBeSpun) {
    account().rouletteEvent = true;
    enterLobby();
    Darov::Instance().IsRoulette_Event = true;
    loadScene(SceneId::Roulette);
    drive().wait(0.2);
    // Tapped 0.2 seconds after loading, before the event's prizes have replaced the usual ones; a
    // spin now could rest on a picture that is not what gets paid.
    drive().tap("ClickStartBtn");
    drive().wait(0.6);
    EXPECT_EQ(server().countOf(6010), 0);
    EXPECT_TRUE(drive().isVisible("eventBanner"));

    spinTo(6);
    EXPECT_EQ(selectedPrize(), "roulette_icon_prize_e8");
}

TEST_F(Roulette, ARefusalOrAnUnknownSliceLeavesItIdle) {
    ScriptedPeer& peer = open(SceneId::Roulette);
    User::Instance().coin = 500;
    // The slices run from 0 to 7, so these are the nearest values outside on either side.
    for (const int slice : {-1, 8}) {
        peer.answer(6010, fmt::format(R"({{"code":6011,"result":{},"coin":400,"roulette_coin":0}})", slice));
        drive().tap("ClickStartBtn");
        drive().wait(0.3);
        EXPECT_EQ(startPicture(), "roulette_btn_start");
    }
    EXPECT_FALSE(heard("roulette_wheel"));
    // The balance in the answer is taken over even though the wheel never turned.
    EXPECT_EQ(textOf("starChips"), "400개");

    // The scene believes in two tickets and sends the request; the refusal has to clear them, so
    // the ticket label disappears.
    User::Instance().roulette_coin = 2;
    peer.answer(6010, R"({"code":6012})");
    drive().tap("ClickStartBtn");
    drive().wait(0.4);
    EXPECT_EQ(textOf("message"), "스타칩이 부족합니다.");
    EXPECT_FALSE(drive().showsText("보유 무료이용권"));
    EXPECT_EQ(peer.requests(6010).size(), 3u);

    drive().tap("CloseOneButtonPopUP");
    drive().tap("TouchStarChip");
    untilScene(SceneId::Shop);
}

}  // namespace
}  // namespace darov
