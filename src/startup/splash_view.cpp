/*
 * Builds the studio mark of the splash and the single clip that animates it. The nodes are created
 * first, then tracks for them are collected in the clip, and last the finished clip is handed to
 * an animator on the mark. Most of the movement is timed around the strike of the gong, when the
 * heart, glow, ripple and sparks begin. Nothing plays by itself: the caller shows the mark and
 * plays the clip by name.
 */
#include "startup/splash_view.h"

#include "platform/scene/palette.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr int kPetals = 5;
/// When the gong of the splash sound strikes.
constexpr float kStrike = 0.4f;

// Takes a property from 0 to 1, beginning at `start` and lasting `seconds`. The second key needs
// an absolute time, hence the sum: the heart runs from 0.4 to 0.7.
Track rise(const Ref<Node>& node, Property property, float start, float seconds, Ease ease) {
    return {node, property, {{start, 0}, {start + seconds, 1, ease}}};
}

}  // namespace

SplashView buildSplashView(const Ref<Node>& stage) {
    stage->add<Fill>(palette::kBlack).spanning(Span::Both);
    const auto mark = stage->add().named("studioMark").faded(0).hidden();
    const auto emblem = mark->add().at(0, 70);
    const auto glow = emblem->add<Sprite>("fx_glow").sized(760, 760).tinted(rgb(0xff7a28, 0.5f)).glowing();
    const auto ripple = emblem->add<Sprite>("fx_ring").sized(300, 300).tinted(palette::kGold).glowing();
    const auto ring = emblem->add<Sprite>("studio_ring");
    // An empty parent for the petals. It is added here, between ring and heart, so that petals
    // created later still lie under the heart.
    const auto flower = emblem->add();
    const auto heart = emblem->add<Sprite>("studio_heart");
    const auto sparks = emblem->add<Particles>(ParticleStyle{.burst = 26,
                                                             .life = {0.7f, 1.3f},
                                                             .speed = {260, 620},
                                                             .drag = 2.4f,
                                                             .size = {10, 26},
                                                             .colors = {palette::kGold, palette::kCream}});
    const auto name = mark->add<Sprite>("studio_name");

    Clip clip{.seconds = kSplashSeconds};
    // The mark is fully visible from 0.15 to 1.9 and gone at 2.17, just before the clip ends at
    // 2.2. The ripple's opacity jumps from 0 to 0.8 within 0.02 seconds, so it appears with the
    // strike, and fades out by 1.1 while it is still widening.
    clip.tracks = {
        {mark, Property::Opacity, {{0, 0}, {0.15f, 1}, {kSplashSeconds - 0.3f, 1}, {kSplashSeconds - 0.03f, 0}}},
        {ring, Property::Scale, {{0, 0.6f}, {kStrike, 1, Ease::OutBack}}},
        {flower, Property::Turn, {{0, 50}, {0.9f, 0, Ease::OutCubic}}},
        rise(heart, Property::Scale, kStrike, 0.3f, Ease::OutBack),
        rise(glow, Property::Opacity, kStrike, 0.4f, Ease::OutQuad),
        {ripple, Property::Scale, {{kStrike, 0.9f}, {1.3f, 2.4f, Ease::OutCubic}}},
        {ripple, Property::Opacity, {{kStrike - 0.02f, 0}, {kStrike, 0.8f}, {1.1f, 0}}},
        rise(name, Property::Opacity, 0.55f, 0.45f, Ease::OutQuad),
        {name, Property::Y, {{0.55f, -170}, {1.1f, -146, Ease::OutCubic}}},
    };
    // One petal opens to each note of the opening run.
    for (float index = 0; index < kPetals; ++index) {
        // The pivot is the petal's foot, so all five turn and grow around the flower's centre, 72
        // degrees apart. The float index keeps the division exact for other petal counts.
        const auto petal = flower->add<Sprite>("studio_petal").pivoted(0.5f, 0).turned(-360 * index / kPetals);
        // Starts are 0.06 apart: the first petal opens at 0, the last at 0.24, fully open at 0.59,
        // while the whole flower is still turning.
        clip.tracks.push_back(rise(petal, Property::Scale, 0.06f * index, 0.35f, Ease::OutBack));
    }
    clip.events = {{kStrike, [sparks] { sparks->play(); }}};

    const auto animator = mark->add<Animator>();
    // The clip is moved away here, so every track and event must be in it by now.
    animator->addState(kSplashClip, std::move(clip));
    return {mark, animator};
}

}  // namespace darov
