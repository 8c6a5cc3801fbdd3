#pragma once

#include "platform/scene/node.h"
#include "slot/hit_info.h"

namespace darov::Rotaval {

/// How the machine comes in, or goes out.
struct EffectTransition {
    bool disableTransition = true;
    /// The machine itself when empty.
    Ref<Node> target;
    float duration = 2;
    float wait = 1;
    /// The opacity and the scale while it is away.
    float fade = 0;
    Curve fadeEase;
    Vec2 scale{0};
    Curve scaleEase = Ease::OutBack;
    Vec3 rotation{0};
    Curve rotationEase;

    void Play(Spindrel& slot, bool isOut, std::function<void()> onComplete) const;
};

enum class IntroType { None, Demo };

struct IntroEffect {
    bool playOnlyOnce = false;
    IntroType introType = IntroType::None;
    float wait = 1;
    float duration = 2;
    float delay = 0.1f;
    Vec3 rotation{0, 360, 0};
    Curve rotationEase = outQuart;
    /// Of the punch: swings a second, and how far it swings below the cell's own size, up to 1.
    int vibrato = 2;
    float elasticity = 5;
    bool isPlayed = false;

    void Play(Spindrel& slot);
};

struct LineSwitchEffect {
    float iconDuration = 1;
    Curve iconColorEase = flash;
    float pathDuration = 2;
    Curve pathColorEase = inOutFlash;
};

struct LineHitEffect {
    /// Shows the hits after the round, without locking the machine, instead of one by one as they are found.
    bool displayAsPlayback = false;
    bool drawLine = true;
    Vec2 iconScale{1.5f};
    Curve iconScaleEase = Ease::OutBack;
    Curve iconColorEase = flash;
    Curve pathColorEase = inFlash;

    Tween Play(const Line& line, float duration) const;
};

struct SymbolHitEffect {
    std::string id = "HitEffect";
    int ifChainsAtLeast = 0;
    const Symbol* ifSymbolMatches = nullptr;
    float duration = 0;
    /// From one cell of the chain to the next.
    float delay = 0.1f;
    Vec2 scale{1.5f};
    Curve scaleEase = Ease::OutBack;
    Vec3 rotation{0, 360, 0};
    Curve rotationEase = Ease::InOutBack;

    Tween Play(SymbolHolder& holder, int orderInLine, bool lift) const;
};

class SlotEffectManager {
public:
    explicit SlotEffectManager(Spindrel& slot) : slot_(slot) {}

    /// The symbol's own effect before a general one, and of those the one for the longest chain that was reached.
    const SymbolHitEffect* GetHitEffect(const HitInfo& info) const;
    Tween IlluminateLines(float duration, int count) const;

    /// Lifts hit cells above the machine while their effect plays.
    bool changeParentOfHitSymbol = true;
    EffectTransition transitionIn;
    EffectTransition transitionOut;
    IntroEffect introAnimation;
    LineSwitchEffect lineSwitchEffect;
    LineHitEffect lineHitEffect;
    std::vector<SymbolHitEffect> symbolHitEffects;

private:
    Spindrel& slot_;
};

}  // namespace darov::Rotaval
