/*
 * Turns effect settings into tweens and timelines. The transition and the intro hand their
 * timeline to the machine themselves, while the hit effects and IlluminateLines() return a tween
 * for the caller to place. The pose callbacks capture a copy of the effect, so a later change to
 * the settings does not reach one already built. Cells are captured by pointer or reference and
 * must outlive the playing.
 */
#include "slot/effects.h"

#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

constexpr int kIntroFlashes = 10;
// Shares of a symbol effect's duration.
constexpr float kSwellShare = 0.7f;
constexpr float kTurnShare = 0.6f;

template <class Value>
Value between(Value from, Value to, float amount) {
    return from + (to - from) * amount;
}

/// A swing that dies away by the end.
float punch(float progress, float swings, float elasticity) {
    // Each swing is 180 degrees, and the last factor shrinks it to nothing: halfway through it is
    // at half strength.
    const float swing = direction(180 * swings * progress).y * (1 - progress);
    return swing < 0 ? swing * std::clamp(elasticity, 0.f, 1.f) : swing;
}

}  // namespace

void EffectTransition::Play(Spindrel& slot, bool isOut, std::function<void()> onComplete) const {
    if (disableTransition || slot.debug.skipIntro) return onComplete();

    const Ref<Node> node = target ? target : slot.node;
    const auto pose = [effect = *this, node, isOut, turn = node->rotation](float progress) {
        // 1 is fully there and 0 is away, so one pose serves both directions. The rotation does
        // not use it: it runs from the present turn to the set one either way.
        const auto presence = [&](const Curve& ease) { return isOut ? 1 - ease(progress) : ease(progress); };
        node->opacity = between(effect.fade, 1.f, presence(effect.fadeEase));
        node->scale = between(effect.scale, Vec2{1}, presence(effect.scaleEase));
        if (effect.rotation != Vec3{0}) node->rotation = between(turn, effect.rotation, effect.rotationEase(progress));
    };
    // The timeline poses nothing until the wait is over, so without this a machine coming in would
    // stand there whole for that time.
    pose(0);
    auto timeline = std::make_shared<Timeline>();
    // onComplete goes first because it may hide the node, and the check after it depends on that.
    const auto finish = [onComplete = std::move(onComplete), pose, node, isOut] {
        onComplete();
        // What was put away must be whole again if it is brought back without a transition.
        if (isOut && node && !node->shown()) pose(0);
    };
    timeline->Join({.duration = duration, .onComplete = finish, .onUpdate = pose}, wait);
    slot.playEffect(std::move(timeline));
}

void IntroEffect::Play(Spindrel& slot) {
    if (introType == IntroType::None || (playOnlyOnce && isPlayed)) return;
    isPlayed = true;
    slot.AddEvent(Tween{wait});

    const Holders holders = slot.GetVisibleHolders();
    const auto pose = [effect = *this, holders](float progress) {
        const float swings = std::max(static_cast<float>(effect.vibrato) * effect.duration, 2.f);
        for (const SymbolHolder* holder : holders) {
            holder->image->rotation = effect.rotation * effect.rotationEase.thereAndBack(progress);
            holder->image->scale = Vec2{1 + punch(progress, swings, effect.elasticity)};
        }
    };
    auto timeline = std::make_shared<Timeline>();
    // With the default settings and 15 visible cells this is 2 + 0.1 * 15 = 3.5 seconds.
    const float litFor = duration + delay * static_cast<float>(holders.size());
    timeline->Join(slot.effects.IlluminateLines(litFor, kIntroFlashes), delay);
    timeline->Join({.duration = duration, .onUpdate = pose}, delay);
    slot.AddEvent(std::move(timeline));
}

Tween LineHitEffect::Play(const Line& line, float duration) const {
    auto timeline = timelineOf(line.HighlightLineIcon(duration, iconColorEase));
    timeline->Join({.duration = duration, .onUpdate = [effect = *this, node = line.node](float progress) {
                        node->scale = between(Vec2{1}, effect.iconScale, effect.iconScaleEase.thereAndBack(progress));
                    }});
    if (drawLine) timeline->Join(line.DrawPath(duration, pathColorEase));
    return asTween(std::move(timeline));
}

Tween SymbolHitEffect::Play(SymbolHolder& holder, int orderInLine, bool lift) const {
    Tween move{.duration = duration};
    move.onStart = [&holder, lift] {
        if (lift) holder.setLifted(true);
    };
    move.onUpdate = [effect = *this, &holder](float progress) {
        // The swell is over at 70% of the duration, and the cap holds it at its end for the rest.
        const float swell = effect.scaleEase.thereAndBack(std::min(progress / kSwellShare, 1.f));
        holder.image->scale = between(Vec2{1}, effect.scale, swell);
        holder.image->rotation = effect.rotation * effect.rotationEase(progress / kTurnShare);
    };
    move.onComplete = [&holder] { holder.setLifted(false); };

    auto timeline = std::make_shared<Timeline>();
    // With the default delay the third cell, order 2, starts 0.2 seconds after the first.
    const float start = delay * static_cast<float>(orderInLine);
    timeline->Join(std::move(move), start);
    timeline->Join(holder.HighlightBorder(duration), start);
    return asTween(std::move(timeline));
}

const SymbolHitEffect* SlotEffectManager::GetHitEffect(const HitInfo& info) const {
    // Scores compare from left to right: a reached effect for this very symbol, then a reached
    // general one, then the higher threshold. For a chain of 4, general effects for 3 and 5 score
    // (0, 1, 3) and (0, 0, 5), so the one for 3 wins.
    const auto fit = [&info](const SymbolHitEffect& effect) {
        const bool reached = effect.ifChainsAtLeast <= info.hitChains;
        return std::tuple(reached && effect.ifSymbolMatches == info.hitSymbol, reached && !effect.ifSymbolMatches,
                          effect.ifChainsAtLeast);
    };
    return symbolHitEffects.empty() ? nullptr : &*std::ranges::max_element(symbolHitEffects, {}, fit);
}

Tween SlotEffectManager::IlluminateLines(float duration, int count) const {
    LineManager& manager = slot_.lineManager;
    // Only the look changes. The empty option at the end puts each line back to its own
    // isLineEnabled, so the round's cost is untouched.
    auto timeline = timelineOf({.duration = duration,
                                .onStart = [&manager] { manager.EffectSwitchAllLines(true, false); },
                                .onComplete = [&manager] { manager.EffectSwitchAllLines({}, true); }});
    for (const auto& line : manager.lines) timeline->Join(line->HighlightLineIcon(duration, {}, count));
    return asTween(std::move(timeline));
}

}  // namespace darov::Rotaval
