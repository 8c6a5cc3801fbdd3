#pragma once

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace darov {

/// A picture that swells while it is pressed. Give it its size with sized(), not with scale, which the press uses.
class Button : public Sprite {
public:
    static constexpr float kPressSeconds = 0.05f;

    explicit Button(std::string_view sprite = {});

    /// Adds the text on the button, which shrinks to fit it.
    void addCaption(std::string text, const TextStyle& style);
    Ref<Label> caption() const { return caption_; }

    /// A disabled button is dimmed and swallows touches.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    void resize(Vec2 newSize) override;

    float pressScale = 1.05f;

protected:
    void pressed() override;
    void released() override;
    void tapped() override;

private:
    void fitCaption();

    Ref<Label> caption_;
    bool enabled_ = true;
    bool held_ = false;
};

/// A check box, switch, radio button or tab. Its tap handler runs after the change.
class Toggle : public Button {
public:
    Toggle(std::string onSprite, std::string offSprite);

    /// From now on one of them at most is on, and a tap never turns it off.
    static void group(const std::vector<Ref<Toggle>>& toggles);

    bool isOn() const { return on_; }
    /// Calls no handler.
    void setOn(bool on);
    /// For a caption that must stay readable on both pictures.
    void setCaptionColors(Color on, Color off);

protected:
    void tapped() override;

private:
    std::string onSprite_;
    std::string offSprite_;
    std::optional<std::pair<Color, Color>> captionColors_;
    std::vector<Ref<Toggle>> group_;
    bool on_ = false;
};

}  // namespace darov
