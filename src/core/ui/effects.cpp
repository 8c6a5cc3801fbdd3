/*
 * Supplies the looks that screens share. The particle functions only return a style, in which
 * unnamed fields keep their defaults, while addRays() and addFigure() add nodes to a parent and
 * set them moving at once.
 */
#include "core/ui/effects.h"

#include "platform/scene/palette.h"

namespace darov::effects {

ParticleStyle twinkle(Vec2 area, float perSecond) {
    return {.rate = perSecond,
            .life = {0.6f, 1.2f},
            .area = area,
            .speed = {0, 14},
            .size = {14, 34},
            .growth = 0.5f,
            .colors = {palette::kGold, palette::kCream}};
}

ParticleStyle petals() {
    // The burst puts petals on screen at the start; then 2.5 a second, each living 6 to 9 s, keep
    // about 19 in the air.
    return {.picture = "fx_petal",
            .burst = 10,
            .rate = 2.5f,
            .life = {6, 9},
            .area = kDesignSize * 1.1f,
            .angle = {205, 245},
            .speed = {35, 80},
            .size = {14, 26},
            .spin = {-90, 90},
            .additive = false};
}

ParticleStyle starBurst(int count, float speed) {
    // Speeds spread from 30 percent to the full value, 156 to 520 by default, so the stars fill
    // the disc instead of forming a ring.
    return {.burst = count,
            .life = {0.6f, 1.2f},
            .speed = {speed * 0.3f, speed},
            .drag = 2,
            .size = {22, 56},
            .growth = 0.4f,
            .spin = {-180, 180},
            .colors = {palette::kGold, palette::kCream}};
}

ParticleStyle ring(float finalSize) {
    constexpr float kGrowth = 8;
    // The size starts at an eighth of the final one, since growth multiplies it by 8: 640 begins
    // at 80.
    return {.picture = "fx_ring",
            .burst = 1,
            .life = {0.6f},
            .size = {finalSize / kGrowth},
            .growth = kGrowth,
            .colors = {palette::kGold}};
}

ParticleStyle coins(float seconds) {
    // With the default 1.2 s, 12 coins at once and 45 a second make about 66, and the last is gone
    // some 3 s after the start.
    return {.picture = "fx_coin",
            .burst = 12,
            .rate = 45,
            .duration = seconds,
            .life = {1.3f, 1.8f},
            .area = {80, 20},
            .angle = {55, 125},
            .speed = {480, 860},
            .gravity = {0, -1150},
            .size = {28, 46},
            .spin = {-360, 360},
            .additive = false};
}

ParticleStyle confetti() {
    // Everything leaves in one burst, without a rate; drag then brakes the fast pieces so that
    // they flutter down.
    return {.picture = "fx_confetti",
            .burst = 110,
            .life = {1.6f, 2.8f},
            .area = {200, 40},
            .angle = {20, 160},
            .speed = {300, 1100},
            .gravity = {0, -420},
            .drag = 1.8f,
            .size = {10, 20},
            .spin = {-540, 540},
            .colors = {palette::kGold, rgb(0xe8412c), rgb(0x3fa9f5), rgb(0x5ed16a), palette::kCream},
            .additive = false};
}

Ref<Sprite> addRays(const Ref<Node>& parent, float side) {
    const auto rays = parent->add<Sprite>("fx_rays").sized(side, side).tinted(palette::kGold.withAlpha(0.7f)).glowing();
    spin(rays, -18);
    return rays;
}

Figure addFigure(const Ref<Node>& parent, const std::string& picture, float breathSeconds) {
    const auto root = parent->add();
    // The pivot on the lower edge keeps the base still while breathing stretches the height by 1
    // percent.
    const auto body = root->add<Sprite>(picture).pivoted(0.5f, 0);
    oscillate(body, Property::ScaleY, 1, 1.01f, breathSeconds);

    // Needs a second sprite named like the picture plus "_blink". As a child of the body with the
    // same pivot, it stays aligned while the body breathes.
    const auto lids = body->add<Sprite>(picture + "_blink").pivoted(0.5f, 0).faded(0);
    const auto blinkAt = [&](float time) {
        // The lids close in 0.03 s, stay shut until 0.14 and are open again at 0.17, counted from
        // `time`. A state must outlast that: "blink" has 0.2 s, and "idle" ends its blink at 3.77
        // of 4.3 s.
        return Track{lids, Property::Opacity, {{time, 0}, {time + 0.03f, 1}, {time + 0.14f, 1}, {time + 0.17f, 0}}};
    };
    const auto eyes = body->add<Animator>();
    eyes->addState("blink", {.seconds = 0.2f, .tracks = {blinkAt(0)}});
    eyes->addState("idle", {.seconds = 4.3f, .loop = true, .tracks = {blinkAt(3.6f)}});
    eyes->play("idle");
    return {root, eyes};
}

}  // namespace darov::effects
