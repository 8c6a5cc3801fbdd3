#pragma once

#include "platform/scene/input.h"
#include "platform/scene/label.h"

namespace darov {

struct TextInputStyle {
    Vec2 size{360, 52};
    std::string placeholder;
    /// In characters; what does not fit is dropped.
    std::size_t limit = 64;
    bool digitsOnly = false;
    /// Shows dots.
    bool secret = false;
    float textSize = 24;
    Align align = Align::Left;
    std::string box = "input_box";
};

/// One line of text to type into. It draws the syllable being composed, and keeps it when it loses the keyboard.
class TextInput : public TextTarget {
public:
    explicit TextInput(TextInputStyle style);

    std::string text() const;
    /// Calls no handler.
    void setText(std::string_view text);
    void focus();
    /// The colour of the text and the caret.
    void setInk(Color ink);

    /// After every change by the player, and on Enter.
    std::function<void()> onChange;
    std::function<void()> onSubmit;
    /// When it gains or loses the keyboard.
    std::function<void(bool focused)> onFocus;

    void insert(std::string_view text) override;
    void compose(std::string_view text) override;
    void edit(EditKey key) override;
    void focusChanged(bool focused) override;
    Rect caretArea() const override;
    bool takesSyllables() const override;

protected:
    void pressed() override;
    void advance(float seconds) override;

private:
    void accept(std::string_view text);
    std::u32string displayed() const;
    float widthOf(std::u32string_view characters) const;
    void refresh();

    TextInputStyle style_;
    std::u32string characters_;
    std::u32string composing_;
    std::size_t caretAt_ = 0;
    bool focused_ = false;
    float blink_ = 0;

    Ref<Node> window_;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Node> caret_;
    Ref<Node> underline_;
};

}  // namespace darov
