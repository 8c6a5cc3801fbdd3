/*
 * Lays out the banner strip, its frame and a dot for each page, and reports a finished drag with
 * its total movement and its duration.
 */
#include "lobby/banner_view.h"

#include <fmt/core.h>

#include "platform/host/host.h"
#include "platform/scene/palette.h"

namespace darov {

void SwipeArea::dragBegan(const Drag&) {
    movement_ = Vec2{0};
    startTime_ = host().time();
}

void SwipeArea::dragEnded() {
    // A pause cancels the touch.
    if (!host().paused()) fire(onSwipe, movement_, host().time() - startTime_);
}

BannerView buildBanner(const Ref<Node>& anchor, int count) {
    constexpr Vec2 kSize{440, 160};
    constexpr float kDotPitch = 30;
    BannerView view;
    view.BannerEffect = anchor->add<Sprite>("main_banner_glow");
    anchor->add<Fill>(palette::kLacquer, kSize);
    view.strip = anchor->add<SwipeArea>().named("Banner").sized(kSize).clipping();
    for (int number = 1; number <= std::max(count, 1); ++number) {
        const auto item =
            view.strip->add<Sprite>("Main/main_banner").named(fmt::format("item_{}", number)).sized(kSize);
        // The others wait 892 units to the right, outside the clipped strip, until they are moved
        // in.
        view.items.push_back(item.at(number == 1 ? 0 : 2 * kBannerPitch, 0));
    }
    anchor->add<Sprite>("frame_gold").sized(kSize + 8.f);

    // Centres the row of dots on 1 for an even count and on 2.5 for an odd one: four dots start at
    // 1 - 45 = -44, five at 2.5 - 60 = -57.5.
    const float firstDot = (count % 2 == 0 ? 1 : 2.5f) - kDotPitch * static_cast<float>(count - 1) / 2;
    for (int page = 0; page < count; ++page) {
        view.circles.push_back(anchor->add<Sprite>()
                                   .named(fmt::format("circle_{}", page + 1))
                                   .at(firstDot + kDotPitch * static_cast<float>(page), -69));
    }
    return view;
}

}  // namespace darov
