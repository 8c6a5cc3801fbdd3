#include <SDL.h>
#include <X11/keysym.h>
#include <fmt/core.h>

#include "platform/host/ibus_road.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"
#include "support/host_test.h"

namespace darov {
namespace {

// X's modifier masks.
constexpr unsigned kShift = 1 << 0;
constexpr unsigned kControl = 1 << 2;

/// Where the input method's events come from; it records what it was told.
class RecordingRoad : public TextRoad {
public:
    void start(const PointArea& area) override {
        said += "start ";
        placed.push_back(area);
    }
    void place(const PointArea& area) override { placed.push_back(area); }
    void stop() override { said += "stop "; }
    std::string said;
    /// Where its windows were sent, in window points.
    std::vector<PointArea> placed;
};

/// Two fields and a button, fed with the window's events in the order an input method sends them.
class TypingTest : public HostTest {
protected:
    TypingTest() {
        field->focus();
        follow();
    }

    void follow() {
        drive.frame();
        typing.followFocus(1);
    }
    void send(SDL_Event event) {
        typing.handle(event);
        follow();
    }
    void composing(std::string_view text) {
        SDL_Event event{.edit = {.type = SDL_TEXTEDITING}};
        text.copy(event.edit.text, sizeof event.edit.text - 1);
        send(event);
    }
    void committing(std::string_view text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, sizeof event.text.text - 1);
        send(event);
    }
    void pressing(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        send(SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }
    /// 달 and 빛 as a Korean input method builds them: each syllable is committed once the next one begins.
    void typeMoonlight() {
        for (const char* step : {"ㄷ", "다", "달", "닯"}) composing(step);
        committing("달");
        for (const char* step : {"비", "빛"}) composing(step);
    }

    const Ref<Node> stage = engine.stage();
    const Ref<TextInput> field = stage->add<TextInput>(TextInputStyle{}).named("field").at(0, 100);
    const Ref<TextInput> other = stage->add<TextInput>(TextInputStyle{}).named("other").at(0, -100);
    const Ref<Button> button = stage->add<Button>("button_gold").sized(200, 60).onTap({"elsewhere", [] {}});
    RecordingRoad road;
    Typing typing{engine, road};
};

TEST_F(TypingTest, ASyllableHeldWhenTheFieldLosesTheKeyboardIsTypedOnce) {
    // One input method commits it when it is stopped, and the commit arrives once the next field has started it; the
    // other forgets it.
    for (const bool commitsOnStop : {true, false}) {
        for (const char* next : {"field", "other"}) {
            field->setText("");
            other->setText("");
            field->focus();
            follow();
            typeMoonlight();
            EXPECT_TRUE(drive.showsText("달빛"));
            drive.tap("elsewhere");
            follow();
            drive.tap(next);
            follow();
            if (commitsOnStop) committing("빛");
            EXPECT_EQ(field->text() + "|" + other->text(), "달빛|") << commitsOnStop << next;
            for (const char* step : {"ㅂ", "바"}) composing(step);
            committing("바");
            EXPECT_EQ(field->text() + other->text(), "달빛바") << commitsOnStop << next;
        }
    }
    EXPECT_THAT(road.said, testing::StartsWith("stop start stop stop start"));
}

TEST_F(TypingTest, ASyllableOpenWhenTheWindowLosesTheKeyboardIsKept) {
    // Told of the lost focus, one input method forgets the syllable, another commits it late.
    for (const bool commitsLate : {false, true}) {
        field->setText("");
        typeMoonlight();
        road.said.clear();
        typing.windowFocused(false);
        follow();
        EXPECT_EQ(road.said, "stop ");
        EXPECT_EQ(field->text(), "달빛") << commitsLate;
        composing("");
        if (commitsLate) committing("빛");
        EXPECT_EQ(field->text(), "달빛") << commitsLate;
        EXPECT_EQ(engine.input().focused(), field);

        road.said.clear();
        typing.windowFocused(true);
        follow();
        EXPECT_THAT(road.said, testing::EndsWith("start "));
        for (const char* step : {"ㅂ", "바"}) composing(step);
        committing("바");
        EXPECT_EQ(field->text(), "달빛바") << commitsLate;
    }
}

TEST_F(TypingTest, TheInputMethodsWindowsFollowTheCaret) {
    // An empty field's caret at its left margin, the full height of the field.
    ASSERT_EQ(road.placed.size(), 1);
    const PointArea empty = road.placed.back();
    EXPECT_EQ(empty, (PointArea{476, 234, 2, 52}));

    // Composing leaves them where the syllable starts; each commit moves them on.
    typeMoonlight();
    ASSERT_EQ(road.placed.size(), 2);
    const PointArea afterOne = road.placed.back();
    EXPECT_GT(afterOne.x, empty.x + 10);
    EXPECT_EQ(afterOne.y, empty.y);

    // A pop-up sliding up with its field.
    for (const float y : {120.f, 160.f}) {
        field->position.y = y;
        follow();
        EXPECT_EQ(road.placed.back().y, 360 - static_cast<int>(y) - 26);
    }
    EXPECT_EQ(road.placed.size(), 4);
    follow();
    EXPECT_EQ(road.placed.size(), 4) << "sent again though nothing moved";
    typing.windowMoved();
    follow();
    EXPECT_EQ(road.placed.size(), 5);
}

TEST_F(TypingTest, AFieldThatCannotShowASyllableEndsIt) {
    struct Case {
        TextInputStyle style;
        std::string typed;
    };
    for (const Case& c : {Case{TextInputStyle{.limit = 1}, "달"}, Case{TextInputStyle{.digitsOnly = true}, ""}}) {
        const Ref<TextInput> small = stage->add<TextInput>(c.style).at(0, -200);
        small->focus();
        follow();
        for (const char* step : {"ㄷ", "다", "달", "닯"}) composing(step);
        committing("달");
        road.said.clear();
        composing("비");
        // The input method is told to forget the syllable rather than build it out of sight, and its commit of it,
        // on being stopped, is dropped.
        EXPECT_EQ(road.said, "stop start ") << c.typed;
        composing("");
        committing("비");
        EXPECT_EQ(small->text(), c.typed);
        pressing(SDLK_BACKSPACE);
        EXPECT_EQ(small->text(), "");
        small->destroy();
    }
}

TEST_F(TypingTest, EscapeWhileASyllableIsOpenIsTheInputMethods) {
    // It may have closed its list of choices with the key: the syllable ends, and the scene does not go back.
    typeMoonlight();
    road.said.clear();
    EXPECT_TRUE(typing.takeBack());
    EXPECT_EQ(road.said, "stop start ");
    composing("");
    committing("빛");
    EXPECT_EQ(field->text(), "달빛");
    EXPECT_EQ(engine.input().focused(), field);
    // The next one is the scene's.
    EXPECT_FALSE(typing.takeBack());
    for (const char* step : {"ㅂ", "바"}) composing(step);
    committing("바");
    EXPECT_FALSE(typing.takeBack());
    EXPECT_EQ(field->text(), "달빛바");
}

TEST_F(TypingTest, APasteOrADigitComesAfterTheSyllableThatItsKeyEnds) {
    // The clipboard needs a display.
    struct Video {
        Video() {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        bool started;
    } video;
    ASSERT_TRUE(video.started) << SDL_GetError();
    ASSERT_EQ(SDL_SetClipboardText("한판 하자"), 0) << SDL_GetError();
    typeMoonlight();
    // The key reaches the window before the input method's commit of the syllable.
    pressing(SDLK_LCTRL, KMOD_LCTRL);
    pressing(SDLK_v, KMOD_LCTRL);
    composing("");
    committing("빛");
    EXPECT_EQ(field->text(), "달빛한판 하자");

    // So do a typed digit and its text; a shift key ends nothing.
    field->setText("");
    typeMoonlight();
    pressing(SDLK_LSHIFT, KMOD_LSHIFT);
    EXPECT_EQ(field->text(), "달");
    pressing(SDLK_1);
    committing("1");
    committing("빛");
    EXPECT_EQ(field->text(), "달빛1");

    // An input method that commits first.
    field->setText("");
    typeMoonlight();
    committing("빛");
    composing("");
    pressing(SDLK_v, KMOD_RCTRL);
    EXPECT_EQ(field->text(), "달빛한판 하자");
    pressing(SDLK_BACKSPACE);
    pressing(SDLK_HOME);
    committing("새");
    EXPECT_EQ(field->text(), "새달빛한판 하");
}

TEST_F(TypingTest, KeysThatTheInputMethodHandsBackEditTheField) {
    typeMoonlight();
    committing("빛");
    const auto handBack = [this](unsigned keysym, unsigned modifiers = 0) {
        eventsOfKey(keysym, modifiers, true, [this](const SDL_Event& event) { send(event); });
    };
    for (const unsigned keysym : {XK_1, XK_space, XK_period, XK_BackSpace, XK_Left, XK_Left, XK_BackSpace, XK_Home,
                                  XK_Delete, XK_End, XK_KP_2}) {
        handBack(keysym);
    }
    EXPECT_EQ(field->text(), "1 2");
    handBack(XK_a, kControl);
    handBack(XK_Tab);
    EXPECT_EQ(field->text(), "1 2");
    handBack(XK_Return);
    EXPECT_FALSE(engine.input().focused());

    // A key that it declines brings its own key down from SDL, and needs only its text.
    std::vector<std::string> made;
    const auto note = [&made](const SDL_Event& event) {
        made.push_back(event.type == SDL_TEXTINPUT
                           ? event.text.text
                           : fmt::format("{}+{:x}", SDL_GetKeyName(event.key.keysym.sym), event.key.keysym.mod));
    };
    eventsOfKey(XK_BackSpace, 0, false, note);
    eventsOfKey(XK_A, kShift, false, note);
    eventsOfKey(XK_v, kControl, false, note);
    eventsOfKey(XK_v, kControl, true, note);
    eventsOfKey(XK_Escape, 0, true, note);
    eventsOfKey(0x1000000 + U'빛', 0, true, note);
    EXPECT_THAT(made, testing::ElementsAre("A", "V+40", "Escape+0", "빛"));
}

}  // namespace
}  // namespace darov
