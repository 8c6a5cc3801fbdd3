/*
 * Builds the hub's nodes under the content node it is given and returns handles to the parts the
 * screen needs later. One helper makes the four posters; each then gets its own moving decorations
 * as children, so that they travel with it as it rises. Taps are not wired here, and the event
 * badges stay hidden until the caller shows them.
 */
#include "minigames/hub/hub_view.h"

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr float kPitch = 306;
constexpr float kPosterY = -44;
constexpr Vec2 kCardSize{96, 146};

struct Poster {
    std::string_view picture;
    const char* lure;
    const char* terms;
};

/// The posters rise into their places one after another.
Ref<Button> addPoster(const Ref<Node>& content, float place, const Poster& poster) {
    // Places 0 to 3 lie evenly about the centre, at x = -459, -153, 153 and 459. A poster starts
    // 60 below its final height and fully transparent.
    const auto button = content->add<Button>(poster.picture).at((place - 1.5f) * kPitch, kPosterY - 60).faded(0);
    button->pressScale = 1.03f;
    // The moves all begin together, but place 0 takes 0.3 s and place 3 takes 0.54 s, which makes
    // them arrive in turn. The x is read back from the button so that only the height changes.
    button->moveTo({button->position.x, kPosterY}, 0.3f + place * 0.08f, Ease::OutBack);
    button->fadeTo(1, 0.15f + place * 0.08f);

    button->add<Label>(poster.lure, style::body(21)).at(0, -172).sized(236, 0);
    const auto pill = button->add<Sprite>("panel_pill").sized(196, 36).at(4, -213);
    pill->add<Sprite>("icon_starchip").sized(40, 40).at(-88, 0);
    pill->add<Label>(poster.terms, style::amount(19)).at(12, 0).sized(150, 0);
    button->add<Particles>(effects::twinkle({230, 280}, 2.5f)).at(0, 80).atDepth(1)->play();
    return button;
}

// The pivot is the middle of the card's lower edge and is placed at the foot, so the card rocks
// about that point and not about its centre.
void addRockingCard(const Ref<Node>& poster, std::string_view face, Vec2 foot, float from, float to) {
    const auto card = poster->add<Sprite>(face).sized(kCardSize).pivoted(0.5f, 0).at(foot);
    oscillate(card, Property::Turn, from, to, 2.8f);
}

void addPickaxe(const Ref<Node>& poster) {
    const auto pickaxe = poster->add<Sprite>("hub_pickaxe").pivoted(0.5f, 0.05f).at(84, 34).scaled(0.8f);
    const auto sparks = poster->add<Particles>(effects::starBurst(8, 170)).at(6, 70);
    const auto swing = poster->add<Animator>();
    // The last key repeats the first turn, 36, so the loop has no jump. The sparks fire at 1.05 s,
    // the time of the key that ends the stroke at 46; the two times have to change together.
    swing->addState(
        "swing", {.seconds = 1.5f,
                  .loop = true,
                  .tracks = {{pickaxe, Property::Turn, {{0, 36}, {0.9f, -2}, {1.05f, 46, Ease::InQuad}, {1.5f, 36}}}},
                  .events = {{1.05f, [sparks] { sparks->play(); }}}});
    swing->play("swing");
}

Ref<Node> addEventBadge(const Ref<Node>& poster, std::string name) {
    const auto badge = poster->add<Sprite>("hub_event").named(std::move(name)).at(0, 248).atDepth(2).hidden();
    oscillate(badge, Property::Scale, 1, 1.08f, 0.9f);
    return badge;
}

}  // namespace

HubView buildHub(const Ref<Node>& content) {
    HubView view;
    view.bar = addTopBar(content, "미니게임");
    content->add<Particles>(effects::petals())->play();

    view.cardOpen = addPoster(content, 0, {"hub_poster_card_open", "두 장을 열어 족보대로!", "한 판 30개"});
    addRockingCard(view.cardOpen, "card_110", {-26, -40}, 8, 15);
    // The signs mirror the first card's, so the pair opens and closes like a fan, from 16 degrees
    // apart to 30.
    addRockingCard(view.cardOpen, "card_10", {26, -40}, -8, -15);

    view.roulette = addPoster(content, 1, {"hub_poster_roulette", "돌리면 터지는 대박!", "한 판 100개"});
    spin(view.roulette->add<Sprite>("hub_wheel").at(0, 58), -32);
    // A child of the poster and not of the wheel, so it stands still while the wheel turns.
    view.roulette->add<Sprite>("hub_pointer").at(0, 164);
    view.Roulette_Event_Sprite = addEventBadge(view.roulette, "Roulette_Event_Sprite");

    view.gwangSelect = addPoster(content, 2, {"hub_poster_gwang", "3광이냐, 8광이냐!", "맞히면 2배"});
    addRockingCard(view.gwangSelect, "card_3", {-60, -56}, 7, 1);
    addRockingCard(view.gwangSelect, "card_8", {60, -56}, -1, -7);
    oscillate(view.gwangSelect->add<Sprite>("hub_versus").at(0, 8), Property::Scale, 0.95f, 1.12f, 1.4f);

    view.jewelMining = addPoster(content, 3, {"hub_poster_jewel", "캐고, 키우고, 바꾸고!", "채굴은 무료"});
    addPickaxe(view.jewelMining);
    view.Jewel_Event_Sprite = addEventBadge(view.jewelMining, "Jewel_Event_Sprite");
    return view;
}

}  // namespace darov
