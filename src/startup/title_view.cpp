/*
 * Composes the title picture and returns the handles that TitleScreen animates. Nodes are added
 * from back to front: night sky, then a front layer with lanterns, figures, cards and table, then
 * logo, petals, footer, touch prompt and connecting indicator. Sky and front layer are separate
 * parents so that setCameraHeight() can shift them by different amounts; everything added straight
 * to the stage stays still during the pan. Idle motion starts here, while the logo and footer
 * begin transparent and both panels wait for the caller.
 */
#include "startup/title_view.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

// Pixels to a unit of the camera's height: what is near moves faster than the sky.
constexpr float kBackParallax = 0.6f;
constexpr float kFrontParallax = 1.6f;

// `foot` is a position in the front layer, so a figure moves and scales with that layer.
struct CastMember {
    const char* sprite;
    Vec2 foot;
    float scale;
    float breathSeconds;
};

/// Back to front.
constexpr std::array<CastMember, 4> kCast{{
    {"figure_gambler", {-432, -204}, 0.8f, 4.6f},
    {"figure_rogue", {422, -204}, 0.8f, 4.1f},
    {"figure_dancer", {-246, -240}, 0.74f, 3.7f},
    {"figure_hostess", {246, -240}, 0.74f, 4.3f},
}};

void addBrightCards(const Ref<Node>& parent) {
    const auto hand = parent->add();
    const auto halo = hand->add<Sprite>("fx_glow").sized(520, 460).at(0, 70).tinted(palette::kGold).glowing();
    oscillate(halo, Property::Opacity, 0.45f, 0.8f, 3);
    // `side` drives both place and tilt. The outer cards stand 30 to either side and sway between
    // 19 and 23 degrees in opposite directions; for the middle card both ends are 0, so it stays
    // upright.
    for (const auto& [card, side] : {std::pair{"card_1", -1.f}, {"card_3", 0.f}, {"card_8", 1.f}}) {
        const auto sprite = hand->add<Sprite>(card).sized(96, 146).pivoted(0.5f, 0).at(side * 30, 0);
        oscillate(sprite, Property::Turn, -19 * side, -23 * side, 5);
    }
    // Moves the parent, so halo and cards rise and sink together.
    oscillate(hand, Property::Y, -118, -110, 5);
}

void addPetals(const Ref<Node>& stage) {
    // The burst fills the air at once, and the steady rate then replaces petals as they expire
    // after 6 to 10 seconds.
    const auto petals = stage->add<Particles>(ParticleStyle{.picture = "fx_petal",
                                                            .burst = 14,
                                                            .rate = 3.5f,
                                                            .life = {6, 10},
                                                            .area = {1500, 520},
                                                            .angle = {-62, -30},
                                                            .speed = {50, 100},
                                                            .size = {12, 26},
                                                            .spin = {-90, 90},
                                                            .additive = false});
    petals.at(-180, 260)->play();
}

Ref<Node> addLogo(const Ref<Node>& stage) {
    const auto title = stage->add().at(0, 208).faded(0).named("MainTitle");
    spin(title->add<Sprite>("fx_rays").sized(620, 620).tinted(rgb(0xffd890, 0.3f)).glowing(), 5);
    // The bobbing is on the sprite and not on the title node, whose own position and opacity stay
    // free for the caller.
    oscillate(title->add<Sprite>("logo_darov"), Property::Y, -3, 3, 4);
    title->add<Particles>(ParticleStyle{.rate = 3, .life = {0.5f, 0.9f}, .area = {400, 150}, .size = {14, 34}})->play();
    return title;
}

void addTouchPrompt(TitleView& view, const Ref<Node>& stage) {
    view.TouchGameObj = stage->add<AnimatedPanel>(Motion{.seconds = 0.4f});
    const auto prompt = view.TouchGameObj->body();
    const TextStyle style{.size = 34, .font = Font::Heavy, .outline = 3};
    const auto words = prompt->add<Label>("화면을 터치해 주세요", style).at(0, kLineRest.y);
    oscillate(words, Property::Brightness, 1, 0.78f, 1.8f);
    // Half the design width would be the edge; 0.7 puts the lines well beyond it, where they wait
    // until the end of the pan.
    const float outside = kDesignSize.x * 0.7f;
    view.LeftLine = prompt->add<Sprite>("title_rule").pivoted(0.35f, 0.5f).at(-outside, kLineRest.y);
    // Mirrored by the negative scale, so the off-centre pivot and the drawing match the left line
    // in reverse.
    view.RightLine = prompt->add<Sprite>("title_rule").pivoted(0.35f, 0.5f).at(outside, kLineRest.y).scaled(-1, 1);
    // Belongs to the prompt's panel and is added last, so it covers the words and lines and takes
    // a tap anywhere.
    view.touchArea = prompt->add().sized(kDesignSize).spanning(Span::Both);
}

void addConnectingIndicator(TitleView& view, const Ref<Node>& stage) {
    view.ConnectGameObj = stage->add<AnimatedPanel>(Motion{.offset = {0, -30}}).at(0, -280);
    const auto strip = view.ConnectGameObj->body();
    strip->add<Sprite>("panel_notice").sized(560, 68);
    addSpinner(strip, 40).at(-100, 0);
    // Left-aligned at a fixed start, so the words do not shift as the dots come and go. The text
    // stays empty until ConnectLabelAni() runs.
    view.ConnectLebel =
        strip->add<Label>("", TextStyle{.size = 28, .font = Font::Bold, .align = Align::Left}).at(-64, 0);
}

}  // namespace

void TitleView::setCameraHeight(float height) const {
    // A rising camera makes the picture sink, hence the minus. The height is absolute, so repeated
    // calls do not add up.
    back->position.y = -height * kBackParallax;
    front->position.y = -height * kFrontParallax;
}

TitleView buildTitleView(const Ref<Node>& stage) {
    TitleView view;
    // Larger than the screen, so that the pan never shows its edge.
    view.back = stage->add<Sprite>("bg_night").sized(kDesignSize * 1.04f).spanning(Span::Cover);

    view.front = stage->add();
    for (const float side : {-1.f, 1.f}) {
        // The pivot is the top middle, so each lantern swings from the point it hangs by.
        const auto lantern = view.front->add<Sprite>("title_lantern").pivoted(0.5f, 1).at(side * 548, 486);
        // Opposite directions and periods of 3.9 and 4.9 seconds keep the pair out of step.
        oscillate(lantern, Property::Turn, -2 * side, 2 * side, 4.4f + side / 2);
    }
    // Cast and eyes share an index, so the eyes array must grow with the cast. The first entry is
    // also the figure that TitleScreen lets blink first.
    for (std::size_t index = 0; index < kCast.size(); ++index) {
        const CastMember& member = kCast[index];
        const effects::Figure figure = effects::addFigure(view.front, member.sprite, member.breathSeconds);
        figure.root.at(member.foot).scaled(member.scale);
        view.eyes[index] = figure.eyes;
    }
    addBrightCards(view.front);
    // Its top middle is the design area's bottom; the rest is for windows of other shapes.
    view.front->add<Sprite>("title_table").at(0, -329);

    // On the stage and not in the front layer, so the logo neither pans nor grows with the
    // picture.
    view.MainTitle = addLogo(stage);
    addPetals(stage);

    // The last two digits are the minor and patch numbers and the rest is the major: 123 reads
    // 1.2.3, and 1204 reads 12.0.4.
    const int version = Darov::Instance().GameVersion;
    const std::string footer = fmt::format("매화등 공방  ·  버전 {}.{}.{}  ·  청소년 이용불가", version / 100,
                                           version / 10 % 10, version % 10);
    view.CopyRight = stage->add<Label>(footer, TextStyle{.size = 17, .color = palette::kMuted}).at(0, -330).faded(0);

    addTouchPrompt(view, stage);
    addConnectingIndicator(view, stage);
    return view;
}

}  // namespace darov
