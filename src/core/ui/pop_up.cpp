/*
 * Builds pop-ups and settles which of them is in front. open() lifts a pop-up above its visible
 * siblings, and advance() and PopUpLayer::top() then read that depth, to hide covered close
 * buttons and to find the one the back key means. onClose() stores a single action for both the
 * close button and the back key.
 */
#include "core/ui/pop_up.h"

#include <algorithm>

namespace darov {
namespace {

constexpr Motion kPopUpMotion{.scale = 0.85f, .seconds = 0.2f, .ease = Ease::OutBack};
constexpr float kFrame = 36;

}  // namespace

PopUp::PopUp(const PopUpStyle& style) : AnimatedPanel(kPopUpMotion), backdrop_(addBackdrop()) {
    const Vec2 corner = style.size / 2.f;
    title_ = body()->add<Label>(style.title, style::strong(30, palette::kGold)).at(0, corner.y - 1).atDepth(11);
    if (!style.panel.empty()) {
        // The plate leaves 260 pixels of the panel's width free within its limits: a panel of 640
        // gets a plate of 380 and a title 270 wide. The title was added earlier, so depth 11 keeps
        // it over the plate's 10.
        const float plateWidth = std::clamp(style.size.x - 260, 280.f, 440.f);
        body()->add<Sprite>(style.panel).sized(style.size).atDepth(-1);
        body()->add<Sprite>("panel_title").sized(plateWidth, 68).at(0, corner.y - 2).atDepth(10);
        title_.sized(plateWidth - 110, 40);
    }
    if (style.closeButton) closeButton_ = body()->add<Button>("button_close").at(corner - 14.f).atDepth(12);
}

void PopUp::open() {
    // Depth is only ever raised. With visible siblings at 0 and 1 this pop-up goes to 2, and it
    // keeps that depth when opened again.
    for (const auto& sibling : parent()->children()) {
        if (sibling.get() != this && sibling->visible) depth = std::max(depth, sibling->depth + 1);
    }
    moveIn();
}

void PopUp::advance(float seconds) {
    AnimatedPanel::advance(seconds);
    if (!closeButton_) return;
    // Under another pop-up the close button is out of reach, and beside that one it would seem to be its own.
    const bool covered = std::ranges::any_of(parent()->children(), [this](const auto& sibling) {
        return sibling.get() != this && sibling->visible && sibling->depth > depth &&
               dynamic_cast<const PopUp*>(sibling.get());
    });
    closeButton_->visible = !covered;
}

void PopUp::onClose(Action action) {
    // The copy for the back key has to be taken before the action is moved into the button.
    backAction_ = action.call;
    if (closeButton_) closeButton_.onTap(std::move(action));
}

MessagePopUp::MessagePopUp(const MessageStyle& style) : PopUp({.size = style.size, .closeButton = false}) {
    // Laid out upwards from the lower edge. At the default height of 380 the button's centre is at
    // -122 and the text spans -76 to 140; a footnote takes the lowest 48 of that, so the text then
    // starts at -28.
    const float buttonsY = -style.size.y / 2 + kFrame + kButtonSize.y / 2;
    const float footnoteHeight = style.footnote ? 48 : 0;
    const float textBottom = buttonsY + kButtonSize.y / 2 + 14 + footnoteHeight;
    const float textTop = style.size.y / 2 - 50;
    const float width = style.size.x - 2 * kFrame - 16;

    text = body()
               ->add<Label>("", style::wrapped(style::ink(26)))
               .named("message")
               .at(0, (textTop + textBottom) / 2)
               .sized(width, textTop - textBottom);
    if (style.footnote) {
        footnote = body()
                       ->add<Label>("", style::ink(28))
                       .tinted(palette::kRedInk)
                       .at(0, textBottom - footnoteHeight / 2)
                       .sized(width, 0);
    }
    ok = addButton(body(), style.ok).named("ok").at(0, buttonsY);
    // Leaves cancel empty, which is how onClose() knows to bind ok instead.
    if (style.cancel.empty()) return;
    // Two buttons of 200 centred at 112 and -112 leave a gap of 24 between them.
    ok->position.x = kButtonSize.x / 2 + 12;
    cancel = addButton(body(), style.cancel, ButtonLook::Wood).named("cancel").at(-ok->position.x, buttonsY);
}

void MessagePopUp::show(std::string title, std::string message) {
    setTitle(std::move(title));
    text->setText(std::move(message));
    open();
}

void MessagePopUp::onClose(Action action) {
    (cancel ? cancel : ok).onTap(action);
    PopUp::onClose(std::move(action));
}

Ref<PopUp> PopUpLayer::top() const {
    PopUp* front = nullptr;
    for (const auto& child : children()) {
        auto* popUp = dynamic_cast<PopUp*>(child.get());
        // At equal depth the later child wins.
        if (popUp && popUp->hearsBackKey && popUp->visible && popUp->isIn() && (!front || popUp->depth >= front->depth))
            front = popUp;
    }
    return front;
}

bool PopUpLayer::back() {
    const Ref<PopUp> front = top();
    if (!front) return false;
    // While the pop-up is still moving the key does nothing, yet true is returned, so that the key
    // does not reach the scene behind.
    if (!front->moving()) fire(front->backAction_);
    return true;
}

}  // namespace darov
