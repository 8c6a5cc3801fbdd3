/*
 * Sends out short-lived pictures and moves them frame by frame. play() emits the burst and starts
 * the steady stream; advance() moves and ages what is there, drops what has outlived its life, and
 * only then emits, so a new particle is first drawn where it was born. draw() changes nothing: it
 * works out opacity and size from the share of its life that a particle has lived.
 */
#include "platform/scene/particles.h"

#include "platform/draw/canvas.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"

namespace darov {
namespace {

// Both are shares of a life. At 0.06 lived a particle is half faded in, and at 0.8 lived it is
// half faded out again.
constexpr float kFadeInShare = 0.12f;
constexpr float kFadeOutShare = 0.4f;

}  // namespace

// The picture's name is read from style_, not from the moved argument, which works because style_
// is declared before picture_.
Particles::Particles(ParticleStyle style)
    : style_(std::move(style)), picture_(host().catalogue().picture(style_.picture)), random_(host().random().next()) {
    additive = style_.additive;
}

void Particles::play() {
    emitting_ = style_.rate > 0;
    emittingFor_ = 0;
    for (int i = 0; i < style_.burst; ++i) emit();
}

void Particles::emit() {
    const auto roll = [this](Between range) { return random_.real(range.low, range.high); };
    const Vec2 place{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
    const Vec2 heading = direction(roll(style_.angle));
    // Rolled ahead of the others because the starting angle depends on it: a particle that does
    // not spin stays upright.
    const float spin = roll(style_.spin);
    particles_.push_back({.position = style_.area * place,
                          .velocity = heading * roll(style_.speed),
                          .width = roll(style_.size),
                          .angle = spin == 0 ? 0 : roll({0, 360}),
                          .spin = spin,
                          .life = roll(style_.life),
                          .color = random_.pick(style_.colors)});
}

void Particles::advance(float seconds) {
    if (!playing()) return;
    // Exponential, so two half steps slow a particle as much as one whole step; without drag the
    // factor is 1.
    const float kept = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + style_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    // The fraction left over is carried to the next frame. At 30 a second and 60 frames a second
    // each frame adds 0.5, so every second frame emits one.
    for (owed_ += style_.rate * seconds; owed_ >= 1; owed_ -= 1) emit();
    emittingFor_ += seconds;
    if (style_.duration > 0 && emittingFor_ >= style_.duration) stop();
}

void Particles::draw(Canvas& canvas, const Transform& toWindow, Color inherited) const {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        const float alpha = std::min({1.f, lived / kFadeInShare, (1 - lived) / kFadeOutShare});
        // Scales the picture to the wanted width: a particle of width 32 with growth 2 is 48 wide
        // halfway through its life.
        const float zoom = particle.width * std::lerp(1.f, style_.growth, lived) / picture_->width;
        const Vec2 along = direction(particle.angle) * zoom;
        canvas.drawPicture(*picture_, toWindow * Transform{along, {-along.y, along.x}, particle.position},
                           Rect::centred({picture_->width, picture_->height}),
                           {particle.color * color.withAlpha(color.a * alpha) * inherited, additive});
    }
}

}  // namespace darov
