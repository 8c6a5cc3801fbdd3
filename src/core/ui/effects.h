#pragma once

#include "platform/scene/animator.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

/// The particle effects that several screens share: `parent->add<Particles>(effects::coins())->play()`.
namespace darov::effects {

// These go on until stopped.
/// Stars that twinkle here and there in an area.
ParticleStyle twinkle(Vec2 area, float perSecond = 8);
/// Blossom drifting across the whole screen.
ParticleStyle petals();

// These end by themselves.
ParticleStyle starBurst(int count = 36, float speed = 520);
/// One ring of light that widens and fades.
ParticleStyle ring(float finalSize = 640);
/// A fountain of coins.
ParticleStyle coins(float seconds = 1.2f);
ParticleStyle confetti();

/// The slowly turning sunburst behind a prize.
Ref<Sprite> addRays(const Ref<Node>& parent, float side);

/// A half-length figure that breathes and blinks.
struct Figure {
    /// Its origin is the middle of the lower edge.
    Ref<Node> root;
    /// Blinks evenly by itself. For another rhythm, stop it and play "blink" each time.
    Ref<Animator> eyes;
};

Figure addFigure(const Ref<Node>& parent, const std::string& picture, float breathSeconds = 4);

}  // namespace darov::effects
