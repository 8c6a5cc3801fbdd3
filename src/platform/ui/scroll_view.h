#pragma once

#include "platform/scene/sprite.h"

namespace darov {

enum class Axis { Horizontal, Vertical };

/// A clipped window on longer content, moved by dragging, momentum and the wheel.
///
/// At offset 0 the content's origin is the view's centre; it starts at the left or top edge and runs right or down.
class ScrollView : public Node {
public:
    ScrollView(Vec2 viewSize, Axis axis);

    Ref<Node> content() const { return content_; }
    Axis axis() const { return axis_; }
    /// Content that fits cannot be dragged.
    void setContentLength(float length);

    float offset() const { return offset_; }
    float maxOffset() const { return std::max(0.f, contentLength_ - viewLength()); }
    void scrollTo(float offset);

    /// The bar that shows the position; tint it for a light ground, or fade it out.
    Ref<Sprite> thumb() const { return thumb_; }

    bool enabled = true;
    std::function<void()> onMove;

protected:
    void advance(float seconds) override;
    bool takesDrags() const override { return enabled && maxOffset() > 0; }
    void dragBegan(const Drag& drag) override;
    void dragged(const Drag& drag) override;
    void dragEnded() override { held_ = false; }
    bool wheeled(float notches) override;

private:
    float viewLength() const { return axis_ == Axis::Horizontal ? size.x : size.y; }
    float overshoot() const { return offset_ - std::clamp(offset_, 0.f, maxOffset()); }
    void setOffset(float offset);
    void placeThumb();

    Axis axis_;
    Ref<Node> content_;
    Ref<Sprite> thumb_;
    float contentLength_ = 0;
    float offset_ = 0;
    float lastFrameOffset_ = 0;
    float velocity_ = 0;
    bool held_ = false;
};

}  // namespace darov
