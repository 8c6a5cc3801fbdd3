/*
 * Turns a strip of pictures page by page. The constructor builds the items, starts loading their
 * pictures and sets a timer; the timer and swipes both lead to step, which slides one item out and
 * the next in, updates the circles and sets the timer anew. Pages and banners differ in order, so
 * currentItem goes through bannerOnPage, while taps and downloads use the banner's own index from
 * 0.
 */
#include "lobby/banner.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "platform/host/host.h"
#include "platform/io/http.h"

namespace darov {
namespace {

constexpr double kTimeoutSeconds = 5;
constexpr double kSecondsPerPage = 5;
constexpr float kSlideSeconds = 0.3f;

/// Banner 3 always comes last: 1 2 4 5 3.
int bannerOnPage(int page, int count) {
    // With four banners, page 3 shows banner 4 and page 4 shows banner 3.
    if (page < 3) return page;
    return page == count ? 3 : page + 1;
}

bool isSidewaysSwipe(Vec2 movement, double seconds) {
    constexpr float minSwipeDist = 50;
    constexpr double maxSwipeTime = 0.5;
    // Within 30 degrees of the horizontal, at any speed or length; no movement at all fails, as 0
    // < 0 is false.
    if (host().platform() == Platform::Desktop) return std::abs(movement.y) < length(movement) / 2;
    return seconds < maxSwipeTime && length(movement) > minSwipeDist && std::abs(movement.x) > std::abs(movement.y);
}

float bannerEffectScale() {
    const std::pair aspect{Darov::Instance().war, Darov::Instance().har};
    if (aspect == std::pair{2, 1}) return 1.2f;
    return aspect == std::pair{37, 18} || aspect == std::pair{349, 180} ? 1.22f : 1.05f;
}

}  // namespace

// banner_count is declared before view_, so it is already clamped when buildBanner gets it.
Banner::Banner(LobbyShell& shell, const Ref<Node>& anchor)
    : shell_(shell),
      banner_count(std::clamp(Darov::Instance().banner_count, 0, kMaxBanners)),
      view_(buildBanner(anchor, banner_count)) {
    view_.BannerEffect.scaled(bannerEffectScale(), 1);
    view_.strip->onSwipe = [this](Vec2 movement, double seconds) { swiped(movement, seconds); };
    for (std::size_t index = 0; std::cmp_less(index, banner_count); ++index) {
        view_.items[index].onTap(BIND(TouchBanner, index));
        run(loadImage(index));
    }
    showCircle();
    MoveBanner();
}

Sequence Banner::loadImage(std::size_t index) {
    // A reference into Darov, so a picture once loaded is kept there for later visits and not
    // fetched again.
    SharedImage& held = Darov::Instance().banner[index];
    if (!held) {
        const std::string url = fmt::format("{}/zarvekdarov/images/{}.png", Deployment::Instance().webHost, index + 1);
        held = co_await httpGetImage(url, kTimeoutSeconds);
    }
    // Otherwise the built-in picture stays, and the next visit tries again.
    if (held) view_.items[index]->setImage(held);
}

void Banner::TouchBanner(std::size_t index) {
    if (!Darov::Instance().bannerTouch[index]) return;
    playButtonSound();
    shell_.ShowWebView("이벤트", fmt::format("{}/zarvekdarov/_{}.html", Deployment::Instance().webHost, index + 1));
}

void Banner::swiped(Vec2 movement, double seconds) {
    if (isSidewaysSwipe(movement, seconds)) movement.x < 0 ? GoNext() : goPre();
}

void Banner::step(int direction) {
    // With one banner there is nowhere to go, and with none the remainder below would divide by
    // zero. The timer is not set again either.
    if (banner_count < 2) return;
    const Vec2 entrance{kBannerPitch * static_cast<float>(direction), 0};
    currentItem()->moveTo(-entrance, kSlideSeconds, Ease::OutQuad);
    currentItem()->fadeTo(0, kSlideSeconds);

    // Adding banner_count keeps the dividend from going negative: back from page 1 of 5 gives (1 -
    // 1 - 1 + 5) % 5 + 1 = 5.
    currentPage = (currentPage - 1 + direction + banner_count) % banner_count + 1;
    currentItem().at(entrance).faded(0);
    currentItem()->moveTo(Vec2{0}, kSlideSeconds, Ease::OutQuad);
    currentItem()->fadeTo(1, kSlideSeconds);
    showCircle();
    MoveBanner();
}

void Banner::MoveBanner() {
    // A swipe drops the pending turn, so the new page gets its full five seconds.
    stop("MoveBanner");
    after("MoveBanner", kSecondsPerPage, [this] { GoNext(); });
}

Ref<Sprite> Banner::currentItem() const {
    return view_.items[static_cast<std::size_t>(bannerOnPage(currentPage, banner_count) - 1)];
}

void Banner::showCircle() const {
    for (int page = 1; const auto& circle : view_.circles)
        circle->setSprite(page++ == currentPage ? "main_img_circle_on" : "main_img_circle_off");
}

}  // namespace darov
