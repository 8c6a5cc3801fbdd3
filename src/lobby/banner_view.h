#pragma once

#include "platform/scene/sprite.h"

namespace darov {

/// From the frame to the places beside it.
inline constexpr float kBannerPitch = 446;

/// Reports a drag across itself or its children once it has ended.
class SwipeArea : public Node {
public:
    std::function<void(Vec2 movement, double seconds)> onSwipe;

private:
    bool takesDrags() const override { return true; }
    void dragBegan(const Drag& drag) override;
    void dragged(const Drag& drag) override { movement_ = drag.total; }
    void dragEnded() override;

    Vec2 movement_{0};
    double startTime_ = 0;
};

struct BannerView {
    Ref<SwipeArea> strip;
    Ref<Node> BannerEffect;
    /// By banner. The first is there even when there is no banner.
    std::vector<Ref<Sprite>> items;
    /// By page.
    std::vector<Ref<Sprite>> circles;
};

BannerView buildBanner(const Ref<Node>& anchor, int count);

}  // namespace darov
