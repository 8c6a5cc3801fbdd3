#pragma once

#include "core/sound/sound.h"
#include "platform/scene/label.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

namespace darov::table {

/// A picture that shrinks under the finger with a click.
class TableButton : public Sprite {
public:
    explicit TableButton(std::string_view sprite = {}) : Sprite(sprite) { touchable = true; }

    /// One that is not lit ignores the finger.
    bool lit = true;
    bool clicks = true;
    float pressScale = 0.9f;

protected:
    void pressed() override;
    void released() override;
    void tapped() override;

private:
    EffectPlayer click_;
    bool held_ = false;
};

/// `face` is one of the shared button pictures.
Ref<TableButton> addTextButton(const Ref<Node>& parent, std::string name, std::string_view face, std::string caption,
                               Vec2 size);

/// Lights and particles that start together. It is hidden until it plays.
class Effect : public Node {
public:
    Effect() { visible = false; }

    void play();
    void stop();

    Ref<Particles> addParticles(ParticleStyle style) {
        return emitters_.emplace_back(add<Particles>(std::move(style)));
    }
    /// A pool of light that breathes.
    Ref<Sprite> addGlow(Vec2 extent, Color tint);

private:
    std::vector<Ref<Particles>> emitters_;
};

/// The time left for a choice.
class Gauge : public Node {
public:
    Gauge();

    /// 0 to 1.
    void setLevel(float level);

private:
    Ref<Sprite> bar_;
};

/// A number on a disc.
struct Badge {
    Ref<Node> disc;
    Ref<Label> number;
};

Badge addBadge(const Ref<Node>& parent, Vec2 position, float side, std::string numberName);

/// Shows "`prefix``number`" if there is such a picture, because the number came from the server.
bool showNumbered(const Ref<Sprite>& sprite, std::string_view prefix, int number);

}  // namespace darov::table
