#include "table/actions/cc_action.h"

namespace darov::table {

using Kind = CCAction::Kind;

CCAction CCMoveTo::action(Ref<Node> node, Vec2 point, float time) {
    return {.kind = Kind::MoveTo, .target = std::move(node), .goal = {point, 0}, .duration = time};
}

CCAction CCMoveToLocal::action(Ref<Node> node, Vec2 point, float time) {
    return {.kind = Kind::MoveToLocal, .target = std::move(node), .goal = {point, 0}, .duration = time};
}

CCAction CCMoveBy::action(Ref<Node> node, Vec2 distance, float time) {
    return {.kind = Kind::MoveBy, .target = std::move(node), .goal = {distance, 0}, .duration = time};
}

CCAction CCScaleTo::action(Ref<Node> node, float scale, float time) {
    return action(std::move(node), Vec2{scale}, time);
}

CCAction CCScaleTo::action(Ref<Node> node, Vec2 scale, float time) {
    return {.kind = Kind::ScaleTo, .target = std::move(node), .goal = {scale, 0}, .duration = time};
}

CCAction CCRotateTo::action(Ref<Node> node, float angle, float time) {
    return {.kind = Kind::Turn, .target = std::move(node), .goal = {0, 0, angle}, .duration = time};
}

CCAction CCRotateTo::action(Ref<Node> node, Vec3 angles, float time) {
    return {.kind = Kind::Tip, .target = std::move(node), .goal = angles, .duration = time};
}

CCAction CCFadeIn::action(Ref<Node> node, float time) {
    return {.kind = Kind::FadeIn, .target = std::move(node), .goal = {1, 0, 0}, .duration = time};
}

CCAction CCFadeOut::action(Ref<Node> node, float time) {
    return {.kind = Kind::FadeOut, .target = std::move(node), .duration = time};
}

CCAction CCFadeTo::action(Ref<Node> node, float opacity, float time) {
    return {.kind = Kind::FadeTo, .target = std::move(node), .goal = {opacity, 0, 0}, .duration = time};
}

CCAction CCDelayTime::action(float time) {
    return {.duration = time};
}

CCAction CCCallIEumerator::action(Sequence sequence) {
    return {.kind = Kind::Call, .call = std::make_shared<std::optional<Sequence>>(std::move(sequence))};
}

CCAction CCEaseIn::action(CCAction inner, float rate) {
    inner.accelRate = rate;
    return inner;
}

CCAction CCEaseOut::action(CCAction inner, float rate) {
    inner.accelRate = 1 / rate;
    return inner;
}

}  // namespace darov::table
