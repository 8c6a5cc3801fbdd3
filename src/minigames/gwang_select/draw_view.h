#pragma once

#include <array>

#include "platform/scene/animator.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

namespace darov {

/// What the clips of the draw raise.
class DrawEvents {
public:
    // The chain, in its order.
    virtual void ShowShuffle() = 0;
    virtual void ShowStartAni() = 0;
    virtual void StartAni_1() = 0;
    virtual void StartAni_2() = 0;
    virtual void StartAni_3() = 0;
    virtual void StartResultCardAni() = 0;
    virtual void ResetCard() = 0;

    virtual void BlackCardTop() = 0;
    virtual void BlackCardDown() = 0;

protected:
    ~DrawEvents() = default;
};

/// A picture and the clips that move it.
struct DrawActor {
    void play(const std::string& state, float speed) const;
    /// Stops it and makes it transparent.
    void vanish(float seconds = 0) const;

    Ref<Sprite> sprite;
    Ref<Animator> animator;
};

/// Makes the two waiting cards twirl in turn. It plays over their other clips.
struct AnimationController {
    void start() const;
    void startAniBlack() const;
    void startAniRed() const;
    void stop() const;

    /// Its clip calls the two.
    Ref<Animator> ani;
    Ref<Animator> BlackCard_Ani;
    Ref<Animator> RedCard_Ani;
};

struct DrawView {
    Ref<Node> DardScreen;
    DrawActor backdrop;
    DrawActor shuffleCaption;
    DrawActor startCaption;
    /// Each card's sprite has a holder for its parent, whose depth decides which lies on top.
    DrawActor blackCard;
    DrawActor redCard;
    AnimationController twirls;
    DrawActor resultCard;
    std::array<Ref<Particles>, 4> effect;
};

/// `events` must outlive the nodes' last frame.
DrawView buildDraw(const Ref<Node>& content, DrawEvents& events);

}  // namespace darov
