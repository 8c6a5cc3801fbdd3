/*
 * Moves content along one axis and shows the position with a thumb. Every movement goes through
 * setOffset(), which shifts the content, places the thumb and reports the move. advance() does one
 * of three things: it measures the speed while a finger holds the content, springs back when the
 * offset is past an end, or lets the content glide until friction has nearly stopped it.
 */
#include "platform/ui/scroll_view.h"

namespace darov {
namespace {

// Per second.
constexpr float kFriction = 5;
constexpr float kSpring = 16;

constexpr float kStretchPastEnd = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 110;
constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 36;

}  // namespace

ScrollView::ScrollView(Vec2 viewSize, Axis axis) : axis_(axis) {
    size = viewSize;
    clips = true;
    touchable = true;
    content_ = add();
    thumb_ = add<Sprite>("scroll_thumb").turned(axis == Axis::Horizontal ? 90 : 0).hidden();
}

// Leaves the offset alone; if shorter content puts it past the new end, advance() springs it back.
void ScrollView::setContentLength(float length) {
    contentLength_ = length;
    placeThumb();
}

void ScrollView::scrollTo(float offset) {
    velocity_ = 0;
    setOffset(std::clamp(offset, 0.f, maxOffset()));
}

void ScrollView::setOffset(float offset) {
    if (std::exchange(offset_, offset) == offset) return;
    // With y up, vertical content rises as the offset grows, which brings its lower part into
    // view.
    content_->position = axis_ == Axis::Horizontal ? Vec2{-offset, 0} : Vec2{0, offset};
    placeThumb();
    fire(onMove);
}

void ScrollView::placeThumb() {
    thumb_->show(maxOffset() > 0);
    // From here on maxOffset() is above 0, which the division by it needs.
    if (!thumb_->visible) return;
    // The thumb's share of the view equals the view's share of the content: a view of 400 on 1600
    // gives 100.
    const float length = std::max(kShortestThumb, viewLength() * viewLength() / contentLength_);
    const float along = (std::clamp(offset_ / maxOffset(), 0.f, 1.f) - 0.5f) * (viewLength() - length);
    const Vec2 edge = (size - kThumbWidth) / 2.f;
    thumb_->resize({kThumbWidth, length});
    thumb_->position = axis_ == Axis::Horizontal ? Vec2{along, -edge.y} : Vec2{edge.x, -along};
}

void ScrollView::dragBegan(const Drag& /*drag*/) {
    held_ = true;
    velocity_ = 0;
    lastFrameOffset_ = offset_;
}

void ScrollView::dragged(const Drag& drag) {
    const Vec2 delta = toScreen().inverse().turn(drag.delta);
    const float along = axis_ == Axis::Horizontal ? -delta.x : delta.y;
    setOffset(offset_ + along * (overshoot() != 0 ? kStretchPastEnd : 1));
}

bool ScrollView::wheeled(float notches) {
    if (!takesDrags()) return false;
    // The speed at which friction brings it to rest one step further on.
    velocity_ -= notches * kWheelStep * kFriction;
    return true;
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (held_) {
        // Blends in 0.4 of this frame's speed, which evens out jerky input. Holding still lets it
        // die away, from 1000 to 600 to 360, so a late release does not fling the content.
        velocity_ = std::lerp(velocity_, (offset_ - std::exchange(lastFrameOffset_, offset_)) / seconds, 0.4f);
    } else if (const float past = overshoot(); past != 0) {
        velocity_ = 0;
        // The exponential only approaches the end, so the last pixel is taken at once. At 60
        // frames a second an overshoot of 100 shrinks to about 77 in one frame.
        setOffset(offset_ - past + (std::abs(past) < 1 ? 0 : past * std::exp(-kSpring * seconds)));
    } else if (std::abs(velocity_) > kRestingSpeed) {
        velocity_ *= std::exp(-kFriction * seconds);
        // Momentum halts at the ends; it does not stretch past them as a drag does.
        setOffset(std::clamp(offset_ + velocity_ * seconds, 0.f, maxOffset()));
        if (offset_ == 0 || offset_ == maxOffset()) velocity_ = 0;
    }
}

}  // namespace darov
