#pragma once

#include "lobby/banner_view.h"
#include "lobby/lobby_shell.h"

namespace darov {

/// The strip of event banners: it moves on by itself or by a swipe, and a tap opens the banner's page.
class Banner : public Behaviour {
public:
    Banner(LobbyShell& shell, const Ref<Node>& anchor);

private:
    Sequence loadImage(std::size_t index);
    void TouchBanner(std::size_t index);
    void swiped(Vec2 movement, double seconds);

    void GoNext() { step(1); }
    void goPre() { step(-1); }
    void step(int direction);
    void MoveBanner();
    Ref<Sprite> currentItem() const;
    void showCircle() const;

    LobbyShell& shell_;
    const int banner_count;
    BannerView view_;
    int currentPage = 1;
};

}  // namespace darov
