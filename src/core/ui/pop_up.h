#pragma once

#include "core/ui/theme.h"
#include "platform/ui/animated_panel.h"

namespace darov {

struct PopUpStyle {
    std::string title;
    Vec2 size{640, 380};
    bool closeButton = true;
    /// Empty for a pop-up that draws itself; it then has no title plate either.
    std::string panel = "panel_paper";
};

/// A panel over a dark backdrop. Its contents go into body(), with the origin at the panel's centre; the title plate
/// reaches 40 pixels into it and 36 above it.
class PopUp : public AnimatedPanel {
public:
    explicit PopUp(const PopUpStyle& style);

    /// Comes in front of the pop-ups that are open already.
    void open();
    virtual void close() { moveOut(); }

    /// What the close button and the back key do. Without it the back key is swallowed.
    virtual void onClose(Action action);
    void setTitle(std::string title) { title_->setText(std::move(title)); }

    Ref<Button> closeButton() const { return closeButton_; }
    Ref<Node> backdrop() const { return backdrop_; }

    /// False for a pop-up that the back key passes by, to whatever is behind it.
    bool hearsBackKey = true;

protected:
    void advance(float seconds) override;

private:
    friend class PopUpLayer;

    Ref<Node> backdrop_;
    Ref<Label> title_;
    Ref<Button> closeButton_;
    std::function<void()> backAction_;
};

struct MessageStyle {
    std::string ok = "확인";
    /// Empty for a single button.
    std::string cancel;
    Vec2 size{660, 380};
    /// Leaves a line under the text for a countdown or an amount.
    bool footnote = false;
};

/// A title, a text and one or two buttons.
class MessagePopUp : public PopUp {
public:
    explicit MessagePopUp(const MessageStyle& style = {});

    void show(std::string title, std::string message);
    /// Also binds the cancel button, or the only one.
    void onClose(Action action) override;

    Ref<Label> text;
    Ref<Label> footnote;
    Ref<Button> ok;
    Ref<Button> cancel;
};

/// Holds a scene's pop-ups, and so knows which one the back key means.
class PopUpLayer : public Node {
public:
    PopUpLayer() { depth = 100; }

    /// The frontmost open one that hears the back key, or an empty handle.
    Ref<PopUp> top() const;
    bool anyOpen() const { return static_cast<bool>(top()); }

    /// Closes the frontmost pop-up, once it has finished opening. Returns whether one is open.
    bool back();
};

}  // namespace darov
