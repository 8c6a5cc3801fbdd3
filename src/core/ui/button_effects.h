#pragma once

#include "core/sound/sound.h"
#include "platform/scene/sprite.h"

// Small behaviours that views attach to their nodes.
namespace darov {

/// The press effects for controls that are not a Button, and the two sounds every scene has.
class ButtonControll {
public:
    static constexpr float scaleTo = 1.1f;
    static constexpr float scaleToBic = 1.2f;
    static constexpr float scaleToSmall = 1.05f;
    static constexpr float scaleToSmall03 = 1.03f;
    static constexpr float scaleFrom = 1;

    /// Swells to `scale`, one of the above.
    static void ButtonPress(Node& button, float scale = scaleTo);
    static void ButtonRelease(Node& button);
    /// These two also bring the child named "Sprite" forward in grey, and back.
    static void ButtonPressBic(Node& button);
    static void ButtonReleaseForBic(Node& button);

    /// Binds a node's press and release to the effect.
    static void attach(const Ref<Node>& button, float scale = scaleTo);

    void ButtonSound() { audio_.play("nomal_Button"); }
    void PlayNotiSound() { audio_.play("noti_audioClip"); }

private:
    EffectPlayer audio_;
};

/// Lifts a node above its siblings, and lets it down again.
struct DepthPlus {
    static void Plus(Node& node) { node.depth = 1; }
    static void Minus(Node& node) { node.depth = 0; }
};

/// The title card that keeps turning, with another picture on each face.
class Rotation : public Node {
public:
    Rotation();

    const Ref<Sprite> CardImage;

protected:
    void advance(float seconds) override;
};

/// Keeps lights blinking: one slow pulse, one quick.
Sequence AlphaTest(std::vector<Ref<Node>> round_white);

}  // namespace darov
