/*
 * Shows queued messages one at a time in a panel on the overlay. show adds to the queue and starts
 * showAll unless it is already running; showAll then works across frames, waits until the toast's
 * time is up or its panel is told to leave, and destroys the panel before it builds the next. A
 * tap or clear only sends the panel out, and showAll does the rest.
 */
#include "platform/device/local/toasts.h"

#include "platform/host/host.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr char kShowing[] = "showing";

constexpr TextStyle kTitle{.size = 20, .color = palette::kGold, .font = Font::Heavy, .align = Align::Left};
constexpr TextStyle kText{.size = 21, .align = Align::Left, .lineHeight = 1.25f};

Ref<AnimatedPanel> buildToast(const Toast& toast) {
    // A second line makes the card 26 taller and moves its centre down 13, so the top edge stays
    // put: 298 + 56 and 285 + 69 are both 354.
    const float extra = toast.text.find('\n') == std::string::npos ? 0 : 13;
    const auto panel = host().overlay()->add<AnimatedPanel>(Motion{.offset = {0, 140}, .seconds = 0.3f});
    panel.at(0, 298 - extra).atDepth(2).anchored(edge::kTop);

    const auto card = panel->body()->add<Sprite>("panel_dark").sized(680, 112 + 2 * extra);
    card.onTap({"DismissToast", [panel] { panel->moveOut(); }});
    card->add<Sprite>(toast.icon).sized(56, 56).at(-280, 0);
    card->add<Label>(toast.title, kTitle).sized(540, 0).at(-234, 17 + extra);
    card->add<Label>(toast.text, kText).sized(540, 32 + 2 * extra).at(-234, -14);
    return panel;
}

}  // namespace

void Toasts::show(Toast toast) {
    waiting_.push_back(std::move(toast));
    if (!running(kShowing)) run(kShowing, showAll());
}

void Toasts::clear() {
    waiting_.clear();
    if (current_) current_->setIn(false);
}

Sequence Toasts::showAll() {
    while (!waiting_.empty()) {
        current_ = buildToast(waiting_.front());
        const double leaveAt = host().time() + waiting_.front().seconds;
        waiting_.pop_front();
        current_->moveIn();

        while (current_->isIn() && host().time() < leaveAt) co_await nextFrame();
        current_->moveOut();
        while (current_->moving()) co_await nextFrame();
        current_->destroy();
    }
}

}  // namespace darov
