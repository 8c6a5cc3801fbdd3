/*
 * Checks what reaches the screen: markup parsing, text fitting, depth, clipping, window shapes,
 * batching, tweens and clips. Tests put nodes on the engine's stage, run frames with drive, then
 * look at one of three things: the vertices an offscreen Display records, the pixels it captures,
 * or the nodes' own state. Window settings are made before the frame that is to use them.
 */
#include <set>

#include "platform/draw/canvas.h"
#include "platform/draw/display.h"
#include "platform/scene/animator.h"
#include "platform/scene/input.h"
#include "platform/scene/label.h"
#include "platform/scene/markup.h"
#include "platform/scene/screen.h"
#include "platform/scene/sprite.h"
#include "support/host_test.h"

namespace darov {
namespace {

using testing::ElementsAre;

using DrawingTest = HostTest;

// Pixels are four bytes each, in rows without padding: in an image 640 wide, (320, 240) starts at
// byte (240 * 640 + 320) * 4 = 615680. The fourth byte is left out, so results compare with
// 0xRRGGBB. The point must lie inside the image.
std::uint32_t colorAt(const Image& image, int x, int y) {
    const auto* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

TEST(MarkupTest, TakesOnlyRealTags) {
    // Six or eight hex digits, [b] and [-] count as tags; five digits, a stray g or empty brackets
    // stay as text. In the last case each of the three malformed UTF-8 bytes becomes its own
    // U+FFFD.
    const std::pair<const char*, const char*> cases[]{
        {"[FFC028]내 선택[-] : [b]3광", "내 선택 : 3광"},    {"[진행중] [2장 다로브]", "[진행중] [2장 다로브]"},
        {"[ffc02][ffc028g][][-]a[", "[ffc02][ffc028g][]a["}, {"[[ff000080]x]", "[x]"},
        {"a\xff\xec\x95z", "a\uFFFD\uFFFD\uFFFDz"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(stripMarkup(text), plain);

    // Colours nest: the first [-] ends the blue and brings c back to red, and the second leaves d
    // with no colour. Eight digits carry alpha last, here 0.
    const auto styled = parseMarkup("[ff0000]a[0000ff00]b[-]c[-][b]d");
    EXPECT_EQ(styled[1].color, rgb(0x0000ff, 0));
    EXPECT_EQ(styled[2].color, rgb(0xff0000));
    EXPECT_TRUE(!styled[3].color && styled[3].bold && !styled[2].bold);
}

TEST_F(DrawingTest, TextStaysInItsRoom) {
    const std::string text = "아주 긴 문장이 좁은 자리에 들어가야 합니다 가나다라마바사아자차카타파하가나다라마바사";
    // A zero height in the room sets no limit: wrapped text then grows past 120, while a height of
    // 80 makes it shrink to fit. Without wrapping, the single line shrinks to the width instead,
    // which leaves it under 10 high.
    const auto extent = [&](bool wrap, Vec2 room) {
        return engine.stage()->add<Label>(text, TextStyle{.wrap = wrap}).sized(room)->bounds().size();
    };
    EXPECT_NEAR(extent(false, {200, 0}).x, 200, 0.1);
    EXPECT_LT(extent(false, {200, 0}).y, 10);
    EXPECT_LE(extent(true, {200, 0}).x, 200);
    EXPECT_GT(extent(true, {200, 0}).y, 120);
    EXPECT_THAT(extent(true, {200, 80}).y, testing::AllOf(testing::Gt(50), testing::Le(80)));
}

TEST_F(DrawingTest, TextInAPictureStretchedOneWayIsShrunkEvenlyAboutItsPosition) {
    Display display(engine, Display::Kind::Offscreen);
    const auto letters = [&](Vec2 scale) {
        const auto label =
            engine.stage()->add<Label>("WW뷁", TextStyle{.size = 40}).at(100, 50).scaled(scale.x, scale.y);
        std::vector<Vec2> corners;
        for (const Canvas::Vertex& corner : display.record().vertices()) corners.push_back(corner.position);
        // Hidden so that the next recording holds only the next label's corners.
        label->hide();
        return corners;
    };
    const std::vector<Vec2> even = letters({0.5f, 0.5f});
    // Two empty recordings would compare equal and prove nothing.
    ASSERT_FALSE(even.empty());
    // The smaller of the two scales wins on both axes, so all three recordings match corner for
    // corner.
    EXPECT_EQ(letters({0.5f, 1}), even);
    EXPECT_EQ(letters({1, 0.5f}), even);
}

TEST_F(DrawingTest, ShrunkLettersOfOneWidthStandEvenlyApartOnWholePixels) {
    // At this size a design pixel is 1024 / 1280 = 0.8 window pixels, so the letters' natural
    // spacing seldom falls on whole pixels.
    engine.screen().windowSize = {1024, 768};
    Display display(engine, Display::Kind::Offscreen);
    for (const float room : {150.f, 163.f, 171.f, 187.f}) {
        for (const Align align : {Align::Left, Align::Center}) {
            const auto label = engine.stage()
                                   ->add<Label>("뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁", TextStyle{.size = 24, .align = align})
                                   .at(3.3f, 0)
                                   .sized(room, 0);
            std::vector<float> lefts;
            const auto corners = display.record().vertices();
            // Each letter is a quad of four vertices; the first one's x stands for the letter's
            // left.
            for (std::size_t quad = 0; quad < corners.size(); quad += 4) lefts.push_back(corners[quad].position.x);
            // A label still on the stage would add its twelve quads to the next recording and fail
            // the count below.
            label->destroy();
            drive.frame();
            ASSERT_EQ(lefts.size(), 12) << room;
            std::set<float> gaps;
            // The set compares floats exactly, so a single pair of letters a pixel further apart
            // adds a second entry.
            for (std::size_t i = 1; i < lefts.size(); ++i) gaps.insert(lefts[i] - lefts[i - 1]);
            EXPECT_EQ(gaps.size(), 1) << room << ": the letters are " << testing::PrintToString(gaps) << " apart";
            // Eleven gaps plus one more for the last letter give the line's width. A room of 150
            // allows 150 * 0.8 + 1 = 121 pixels.
            EXPECT_LE(lefts.back() - lefts.front() + *gaps.begin(), room * 0.8f + 1) << room;
        }
    }
}

TEST_F(DrawingTest, DepthClipAndUnitsDecideThePixels) {
    engine.screen().windowSize = {640, 480};
    // Children's positions count in hundreds of design pixels from the design area's lower left
    // corner, but their sizes do not: (6.4, 3.6) is the stage's centre, and the red square is 100
    // design pixels wide, or 50 in this window.
    const auto table = engine.stage()->add().at(-640, -360).inUnits(100);
    // Added before the green one, so only its depth can put it on top.
    table->add<Fill>(rgb(0xff0000), Vec2{100}).at(6.4f, 3.6f).atDepth(1);
    table->add<Fill>(rgb(0x00ff00), Vec2{200}).at(6.4f, 3.6f);
    table->add().at(1, 6.2f).sized(40, 40).clipping()->add<Fill>(rgb(0x0000ff));
    drive.frame();

    const Image frame = Display(engine, Display::Kind::Offscreen).capture();
    EXPECT_EQ(colorAt(frame, 320, 240), 0xff0000);
    EXPECT_EQ(colorAt(frame, 360, 240), 0x00ff00);
    // The clip's centre is at design (-540, 260), which is pixel (320 - 270, 240 - 130), as image
    // rows run downwards. It reaches from x 40 to 60, so 65 is outside.
    EXPECT_EQ(colorAt(frame, 50, 110), 0x0000ff);
    EXPECT_EQ(colorAt(frame, 65, 110), 0);
}

TEST_F(DrawingTest, OnlyABackdropReachesPastTheDesignAreaOfAWindowThatKeepsTheDesignsShape) {
    // 1280x720 fits 960x540 of it, leaving 120 pixels on either side.
    engine.screen().windowSize = {1200, 540};
    engine.screen().spills = false;
    engine.stage()->add<Fill>(rgb(0x00ff00), kDesignSize * 2.f);
    drive.frame();
    const Image plain = Display(engine, Display::Kind::Offscreen).capture();
    EXPECT_EQ(colorAt(plain, 600, 270), 0x00ff00);
    // The green fill is twice the design size and would cover this corner if it were not cut off
    // at the design area.
    EXPECT_EQ(colorAt(plain, 5, 5), 0);

    engine.stage()->add<Fill>(rgb(0xff0000), kDesignSize * 2.f).atDepth(1).coveringSurround();
    drive.frame();
    const Image covered = Display(engine, Display::Kind::Offscreen).capture();
    for (const auto [x, y] : {std::pair{600, 270}, {5, 5}, {1195, 535}}) EXPECT_EQ(colorAt(covered, x, y), 0xff0000);
}

TEST_F(DrawingTest, AnchoredNodesKeepToTheWindowsEdgesAndSpanningOnesGrowToThem) {
    const auto stage = engine.stage();
    const auto corner = stage->add().sized(40, 40).at(600, 320).anchored(edge::kTopRight).blocking();
    const auto bar = stage->add<Fill>(rgb(0x00ff00), Vec2{1280, 80}).at(0, -320).anchored(edge::kBottom);
    bar.spanning(Span::Width);
    const auto back = stage->add<Fill>(rgb(0xff0000)).spanning(Span::Cover);
    // Under a parent at half the size, an edge is twice as far in the parent's pixels.
    const auto small = stage->add().scaled(0.5f);
    const auto inner = small->add().sized(40, 40).at(-1200, 0).anchored(edge::kLeft);

    struct Case {
        Vec2 window;
        Vec2 corner;
        Rect bar;
        Vec2 back;
    };
    const Case cases[]{
        // 20:9 shows 1600x720 design pixels, 4:3 1280x960, and 16:9 just the design area.
        {{2400, 1080}, {760, 320}, {{-800, -360}, {800, -280}}, {1600, 900}},
        {{1024, 768}, {600, 440}, {{-640, -480}, {640, -400}}, {1706.67f, 960}},
        {{1280, 720}, {600, 320}, {{-640, -360}, {640, -280}}, {1280, 720}},
    };
    for (const Case& given : cases) {
        engine.screen().windowSize = given.window;
        drive.frame();
        // Half of the extra width or height is added to an anchored position: 1600 design pixels
        // are 320 more than 1280, so x goes from 600 to 760.
        const Vec2 place = corner->toScreen().origin;
        EXPECT_NEAR(place.x, given.corner.x, 0.01) << given.window.x;
        EXPECT_NEAR(place.y, given.corner.y, 0.01) << given.window.x;
        // Touches must find the node where it is now drawn, not where it was placed.
        EXPECT_EQ(engine.input().hitTest(given.corner), corner) << given.window.x;
        const Rect barRect = bar->toScreen().apply(bar->bounds());
        EXPECT_NEAR(barRect.min.x, given.bar.min.x, 0.01) << given.window.x;
        EXPECT_NEAR(barRect.max.y, given.bar.max.y, 0.01) << given.window.x;
        // Span::Cover keeps the 16:9 shape and grows until both sides are covered: 960 high needs
        // 960 * 16 / 9 = 1706.67 across.
        EXPECT_NEAR(back->size.x, given.back.x, 0.01) << given.window.x;
        EXPECT_NEAR(back->size.y, given.back.y, 0.01) << given.window.x;
        EXPECT_NEAR(inner->toScreen().origin.x, -600 - (given.corner.x - 600), 0.01) << given.window.x;
    }
}

TEST_F(DrawingTest, SmallPicturesAndTextAreOneBatch) {
    for (const char* icon : {"icon_gold", "icon_diamond", "icon_vault"}) {
        // Pictures and outlined text alternate here, so a break between the two kinds would give
        // more than one batch.
        engine.stage()->add<Sprite>(icon)->add<Label>("광땡", TextStyle{.outline = 2});
    }
    Display display(engine, Display::Kind::Offscreen);
    EXPECT_EQ(display.record().batches().size(), 1);
}

TEST_F(DrawingTest, ANewTweenReplacesTheRunningOneAndEndsExactly) {
    const auto node = engine.stage()->add();
    node->moveTo({100, 0}, 1);
    node->scaleTo(2.f, 1, Ease::OutBack);
    drive.wait(0.5);
    EXPECT_NEAR(node->position.x, 50, 0.01);
    // OutBack overshoots its target before it settles, hence more than 2 halfway through.
    EXPECT_GT(node->scale.x, 2);
    node->moveTo({-7, 0}, 0.1f);
    // Only the move is replaced; the scaling runs on to its end. The wait that follows also
    // outlasts the first move, which would otherwise finish at 100.
    drive.wait(1);
    EXPECT_EQ(node->position.x, -7);
    EXPECT_EQ(node->scale.x, 2);
}

TEST_F(DrawingTest, AClipRaisesEveryEventHoweverFastItPlaysAndMayChain) {
    const auto node = engine.stage()->add();
    const auto animator = node->add<Animator>();
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(node->position.x); };
    animator->addState(
        "out", {.tracks = {{node, Property::X, {{0, 0}, {1, 10, Ease::Linear}}}}, .events = {{0.5f, look}, {1, look}}});
    animator->addState("back", {.tracks = {{node, Property::X, {{0, 10}, {1, -5}}}}, .events = {{1, look}}});
    // Added after the look at the same moment, so 10 is recorded before the next clip moves the
    // node.
    animator->addEvent("out", {1, [&] { animator->play("back"); }});

    // A one-second clip now lasts 0.01 seconds, less than a frame. Each event must still see the
    // node as it stands at the event's own time: 5 halfway, 10 at the end, then -5 from the
    // chained clip.
    animator->speed = 100;
    animator->play("out");
    drive.wait(0.1);
    EXPECT_THAT(seen, ElementsAre(5, 10, -5));
    EXPECT_FALSE(animator->playing());
}

}  // namespace
}  // namespace darov
