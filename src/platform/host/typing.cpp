#include "platform/host/typing.h"

#include <cmath>

#include "platform/draw/sdl.h"
#include "platform/host/host.h"
#include "platform/scene/screen.h"

namespace darov {
namespace {

std::optional<EditKey> editKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

bool isModifier(SDL_Keycode key) {
    return (key >= SDLK_LCTRL && key <= SDLK_RGUI) || key == SDLK_CAPSLOCK || key == SDLK_NUMLOCKCLEAR ||
           key == SDLK_SCROLLLOCK || key == SDLK_MODE;
}

}  // namespace

void Typing::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_TEXTINPUT: {
            // The text of the key that ended the syllable may come before the input method's commit of it.
            const bool echo = !takenEarly_.empty() && takenEarly_ == event.text.text;
            if (echo) takenEarly_.clear();
            composing_.clear();
            if (target_ && !echo) target_->insert(event.text.text);
            return;
        }
        case SDL_TEXTEDITING:
            composing_ = event.edit.text;
            if (!composing_.empty()) takenEarly_.clear();
            if (!target_) return;
            // A syllable that the field cannot show would take the next keys out of sight.
            if (!composing_.empty() && !target_->takesSyllables()) return endComposing();
            target_->compose(composing_);
            return;
        case SDL_KEYDOWN: {
            if (!target_) return;
            const SDL_Keysym& key = event.key.keysym;
            // A key that the input method let through ends the syllable, though the input method may commit it only
            // after the key and its text.
            if (!isModifier(key.sym)) takeComposing();
            if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
                if (const Owned<char, SDL_free> text{SDL_GetClipboardText()}) target_->insert(text.get());
            } else if (const auto edit = editKey(key.sym)) {
                target_->edit(*edit);
            }
            return;
        }
        default: return;
    }
}

void Typing::takeComposing() {
    if (composing_.empty()) return;
    takenEarly_ = std::exchange(composing_, {});
    target_->insert(takenEarly_);
}

void Typing::endComposing() {
    takenEarly_ = std::exchange(composing_, {});
    target_->compose({});
    restartRoad();
}

bool Typing::takeBack() {
    if (!target_ || composing_.empty()) return false;
    takeComposing();
    restartRoad();
    return true;
}

void Typing::restartRoad() {
    road_.stop();
    road_.start(placed_.value_or(PointArea{}));
}

void Typing::windowFocused(bool focused) {
    windowFocused_ = focused;
    // The field still holds the keyboard, so it does not end the syllable itself; the input method may forget it.
    if (!focused && target_) takeComposing();
}

PointArea Typing::caretArea(const TextTarget& target, float pixelsPerPoint) const {
    const Rect caret = (host_.screen().toWindow() * target.toScreen()).apply(target.caretArea());
    const auto points = [pixelsPerPoint](float pixels) {
        return static_cast<int>(std::lround(pixels / pixelsPerPoint));
    };
    return {points(caret.min.x), points(caret.min.y), points(caret.size().x), points(caret.size().y)};
}

void Typing::followFocus(float pixelsPerPoint) {
    const Ref<TextTarget> focused = windowFocused_ ? host_.input().focused() : Ref<TextTarget>();
    if (focused == target_ && static_cast<bool>(focused) == started_) {
        // Pop-ups slide and text scrolls: the input method's windows follow the caret.
        if (!focused) return;
        const PointArea area = caretArea(*focused, pixelsPerPoint);
        if (area != placed_) road_.place(*(placed_ = area));
        return;
    }
    // A field keeps the syllable when it loses the keyboard, and stopping may make the input method commit it too.
    if (!composing_.empty()) takenEarly_ = std::exchange(composing_, {});
    target_ = focused;
    road_.stop();
    started_ = static_cast<bool>(focused);
    if (!focused) return;
    placed_ = caretArea(*focused, pixelsPerPoint);
    road_.start(*placed_);
}

}  // namespace darov
