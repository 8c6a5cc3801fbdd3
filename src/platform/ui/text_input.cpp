/*
 * Edits one line of UTF-32 characters and draws it in a clipped window. The committed characters,
 * the piece being composed and the caret index are the shared state. displayed() merges them, and
 * refresh() places the label, caret and underline from that merge, so a method that changes this
 * state must end in refresh() or the drawing goes stale. onChange is fired by insert() and edit()
 * rather than by accept(), which is how setText() stays silent.
 */
#include "platform/ui/text_input.h"

#include "platform/host/host.h"
#include "platform/host/text.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr float kMargin = 16;
constexpr float kCaretWidth = 2;
// Flush against a syllable, the caret would read as one of its strokes.
constexpr float kCaretGap = 2;

bool isControl(char32_t character) {
    return character < ' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

TextInput::TextInput(TextInputStyle style) : style_(std::move(style)) {
    size = style_.size;
    touchable = true;
    action = "focus";
    add<Sprite>(style_.box).sized(size);
    window_ = add().sized(size.x - 2 * kMargin, size.y).clipping();

    const float room = window_->size.x;
    const TextStyle hint{.size = style_.textSize * 0.85f, .color = palette::kFadedInk, .align = style_.align};
    placeholder_ = window_->add<Label>(style_.placeholder, hint).sized(room, 0);
    placeholder_->position.x = (placeholder_->pivot.x - 0.5f) * room;
    // Left-aligned whatever the style asks: refresh() does the alignment by moving the whole
    // label, so widths can be measured from its left edge.
    label_ = window_->add<Label>(
        "", TextStyle{.size = style_.textSize, .color = palette::kInk, .align = Align::Left, .markup = false});
    caret_ = window_->add<Fill>(palette::kInk, Vec2{kCaretWidth, style_.textSize * 1.1f}).pivoted(0, 0.5f);
    underline_ = window_->add<Fill>(palette::kInk, Vec2{0}).pivoted(1, 0.5f);
    refresh();
}

std::string TextInput::text() const {
    return encodeUtf8(characters_);
}

void TextInput::setText(std::string_view text) {
    characters_.clear();
    caretAt_ = 0;
    accept(text);
}

void TextInput::focus() {
    host().input().focus(this);
}

void TextInput::setInk(Color ink) {
    label_->color = caret_->color = underline_->color = ink;
}

void TextInput::accept(std::string_view text) {
    composing_.clear();
    for (const char32_t character : decodeUtf8(text)) {
        if (characters_.size() >= style_.limit) break;
        // Skipped characters do not count towards the limit: with digitsOnly and a limit of 3,
        // "12a3" still gives 123.
        if (isControl(character) || (style_.digitsOnly && (character < '0' || character > '9'))) continue;
        characters_.insert(caretAt_++, 1, character);
    }
    refresh();
}

void TextInput::insert(std::string_view text) {
    accept(text);
    fire(onChange);
}

void TextInput::compose(std::string_view text) {
    // accept() never lets the characters exceed the limit, so this unsigned subtraction cannot
    // wrap. At the limit it gives 0 and nothing is composed.
    composing_ = style_.digitsOnly ? U"" : decodeUtf8(text).substr(0, style_.limit - characters_.size());
    refresh();
}

void TextInput::edit(EditKey key) {
    // While a syllable is being built these keys are the input method's.
    if (!composing_.empty() && key != EditKey::Enter) return;
    const std::size_t before = characters_.size();
    switch (key) {
        case EditKey::Backspace:
            if (caretAt_ > 0) characters_.erase(--caretAt_, 1);
            break;
        // With the caret at the end this erases nothing, as erase() accepts a position equal to
        // the size.
        case EditKey::Delete: characters_.erase(caretAt_, 1); break;
        case EditKey::Left: caretAt_ -= caretAt_ > 0 ? 1 : 0; break;
        case EditKey::Right: caretAt_ = std::min(caretAt_ + 1, before); break;
        case EditKey::Home: caretAt_ = 0; break;
        case EditKey::End: caretAt_ = before; break;
        case EditKey::Enter: host().input().focus({}); return fire(onSubmit);
    }
    refresh();
    // Caret moves and a Backspace at the start leave the size alone and so report no change.
    if (characters_.size() != before) fire(onChange);
}

void TextInput::focusChanged(bool focused) {
    focused_ = focused;
    // Through insert() rather than accept(), so the kept syllable reaches onChange, and does so
    // before onFocus.
    if (!composing_.empty()) insert(encodeUtf8(composing_));
    refresh();
    fire(onFocus, focused);
}

Rect TextInput::caretArea() const {
    // Where the syllable starts, which is where the input method's list of choices belongs.
    const float half = window_->size.x / 2;
    const float x = std::clamp(label_->position.x + widthOf(displayed().substr(0, caretAt_)), -half, half);
    const Rect field = bounds();
    return {{x, field.min.y}, {x + kCaretWidth, field.max.y}};
}

bool TextInput::takesSyllables() const {
    return !style_.digitsOnly && characters_.size() < style_.limit;
}

void TextInput::pressed() {
    focus();
    if (composing_.empty()) {
        const float x = label_->toScreen().inverse().apply(host().input().pointer()).x;
        const std::u32string shown = displayed();
        // The caret passes a character once the pointer is beyond its right edge less a third of
        // the text size: at size 24, a first character that ends at 20 is passed for x above 12.
        caretAt_ = 0;
        while (caretAt_ < shown.size() && widthOf(shown.substr(0, caretAt_ + 1)) - style_.textSize / 3 < x) ++caretAt_;
        refresh();
    }
    TextTarget::pressed();
}

std::u32string TextInput::displayed() const {
    std::u32string shown = characters_;
    shown.insert(caretAt_, composing_);
    return style_.secret ? std::u32string(shown.size(), U'●') : shown;
}

float TextInput::widthOf(std::u32string_view characters) const {
    float ems = 0;
    for (const char32_t character : characters) ems += host().fonts().glyph(Font::Body, character).advance;
    return ems * style_.textSize;
}

void TextInput::refresh() {
    const std::u32string shown = displayed();
    const float room = window_->size.x - kCaretGap - kCaretWidth;
    const float caretX = widthOf(shown.substr(0, caretAt_ + composing_.size()));
    // Spare room is shared out by the pivot. Without any, the text slides by what the caret lacks:
    // at the default width the room is 324, so a caret at 400 shifts the text by -76, and one at
    // 100 does not move it.
    const float spare = room - widthOf(shown);
    // Text that does not fit slides so that the caret stays in sight.
    const float indent = spare >= 0 ? spare * placeholder_->pivot.x : std::min(0.f, room - caretX);

    label_->setText(encodeUtf8(shown));
    label_->position.x = indent - window_->size.x / 2;
    placeholder_->show(shown.empty() && !focused_);
    caret_->position.x = label_->position.x + caretX + (caretAt_ == characters_.size() ? kCaretGap : 0);
    caret_->show(focused_);
    underline_->position = {caret_->position.x, -style_.textSize * 0.6f};
    underline_->size = {widthOf(shown.substr(caretAt_, composing_.size())), 2};
    // Each change restarts the blink, so the caret stays visible for the next 0.55 seconds.
    blink_ = 0;
}

void TextInput::advance(float seconds) {
    if (!focused_) return;
    if (!shown()) return host().input().focus({});
    blink_ = std::fmod(blink_ + seconds, 1.f);
    caret_->show(blink_ < 0.55f);
}

}  // namespace darov
