#pragma once

#include "platform/host/random.h"
#include "platform/scene/node.h"

namespace darov {

struct Picture;

struct Between {
    float low = 0;
    float high = low;
};

/// Distances are design pixels, times seconds, angles degrees.
struct ParticleStyle {
    std::string picture = "fx_spark";
    /// Sent out at once by play(), and then each second.
    int burst = 0;
    float rate = 0;
    /// How long `rate` holds; 0 until stop().
    float duration = 0;
    Between life{1};
    /// The box around the emitter in which particles are born.
    Vec2 area{0};
    Between angle{0, 360};
    Between speed{0};
    Vec2 gravity{0};
    /// Speed falls by this factor of e each second.
    float drag = 0;
    /// Width at birth; by its death a particle has grown by `growth`.
    Between size{32};
    float growth = 1;
    Between spin{0};
    /// Each particle takes one at random.
    std::vector<Color> colors{Color{}};
    bool additive = true;
};

class Particles : public Node {
public:
    explicit Particles(ParticleStyle style);

    void play();
    /// Sends out no more; those under way live out their time unless cleared.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    bool playing() const { return emitting_ || !particles_.empty(); }

protected:
    void advance(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWindow, Color inherited) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float width;
        float angle;
        float spin;
        float life;
        Color color;
        float age = 0;
    };

    void emit();

    ParticleStyle style_;
    const Picture* picture_;
    // Its own, so that how long an effect is shown never changes the game's chances.
    Random random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittingFor_ = 0;
    float owed_ = 0;
};

}  // namespace darov
